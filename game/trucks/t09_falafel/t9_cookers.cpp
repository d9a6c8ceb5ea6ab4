// The falafel kitchen's two cooker lines: the falafel fryers with their
// plates, sauce and cucumber, and the toasters with the spooky slices' plates,
// red sauce and cheese.
#include <cstdlib>
#include <string>
#include <tuple>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t09_falafel/t9_cfg.h"
#include "trucks/t09_falafel/t9_falafel.h"
#include "trucks/t09_falafel/t9_item_ids.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"
#include "trucks/t09_falafel/t9_station_ids.h"

using namespace engine;
using namespace t9parts;
using namespace t9station;

namespace {

constexpr int kPulse = 7;  // the action tag of a toaster's pulse
// A storage's tap on a free machine: the storage swells and every piece
// hops, 0.015 s after the one before.
const StorageHop kFeedsFast{.stagger = 0.015f};

// Frying food jiggles: forever, a 0.7 s wait, then the start of a 0.7 s move
// to a fresh offset of at most 2 on each axis from where it lies; the next
// wait runs with the move, so the food never rests.
void jiggle(Node* piece) {
    // The rest place is read once and captured, so each offset is measured from it and not from
    // where the last move ended; otherwise the piece would slowly wander off. Calling
    // stopAllActions on the piece ends both this loop and the move under way, which the cook hooks
    // rely on before they start a new jiggle.
    const Vec2 home = centreOf(piece->getParent());
    piece->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.7f), CallFunc::create([piece, home] {
            Random& rnd = Random::get();
            const Vec2 to = home + Vec2(float(rnd.uniformInt(-2, 2)), float(rnd.uniformInt(-2, 2)));
            piece->runAction(MoveTo::create(0.7f, to));
        }))));
}

// The rows, front to back, numbered from slot 0.
const SpriteRowSpec kFryers{.picture = "T9FF_FalafelPan1.png",
                            .at = {Vec2(430, 170), Vec2(444, 255), Vec2(452, 328)},
                            .scale = {1.0f, 0.88f, 0.79f},
                            .firstIdentity = t9station::kFryer1,
                            .z = {12, 11, 10},
                            .item = t9item::kTikkiFryMachine,
                            .firstSlot = 0};
// The z values fall from 12 to 10 towards the back, so a nearer plate is drawn over a farther one.
const SpriteRowSpec kFalafelPlates{.picture = "T9FF_FalafelPlate1.png",
                                   .at = {Vec2(695, 175), Vec2(681, 259), Vec2(670, 333)},
                                   .scale = {1.0f, 0.88f, 0.77f},
                                   .firstIdentity = t9station::kFalafelPlate1,
                                   .z = {12, 11, 10},
                                   .item = t9item::kFalafelPlate,
                                   .firstSlot = 0};
// The scales are used again after setup: setUpToasterLine takes scale[index] as the size a toaster
// returns to once its pulse stops.
const SpriteRowSpec kToasters{.picture = "T9FF_Toaster1.png",
                              .at = {Vec2(1014, 180), Vec2(972, 255), Vec2(937, 325)},
                              .scale = {1.0f, 0.93f, 0.87f},
                              .firstIdentity = t9station::kToaster1,
                              .z = {12, 11, 10},
                              .item = t9item::kToaster,
                              .firstSlot = 0};
const SpriteRowSpec kBreadPlates{.picture = "T9FF_BreadPlate1.png",
                                 .at = {Vec2(856, 170), Vec2(823, 255), Vec2(798, 332)},
                                 .scale = {1.0f, 0.89f, 0.83f},
                                 .firstIdentity = t9station::kBreadPlate1,
                                 .z = {12, 11, 10},
                                 .item = t9item::kSpookySlicePlate,
                                 .firstSlot = 0};

// How the toppings come on: a sauce slides down from above its place onto
// it, the cheese drops from 20 above, piece after piece, and the cucumber
// grows in, piece after piece.
ToppingMotion kSauceSlides(float above) {
    // The height is a parameter because the two sauces differ: the cucumber sauce starts 30 above
    // its place, the red sauce 28.
    return {.entry = {.slide = {.from = Vec2(0, above), .time = 0.2f, .ease = Easing::BackOut}}};
}
const ToppingMotion kCheeseDrops{
    .entry = {.slide = {.from = Vec2(0, 20), .time = 0.12f, .ease = Easing::BackOut},
              .pace = {.stagger = 0.02f}}};
const ToppingMotion kCucumberGrows{.entry = {.grow = {.time = 0.1f}, .pace = {.stagger = 0.02f}}};

}  // namespace

// --- Falafel -------------------------------------------------------------------

void T9_Falafel::setupFalafel() {
    // Without the recipe nothing here is built, and since the stations are registered at the end
    // of this chain, none of them is added either.
    if (!owned(t9recipe::kFalafel)) return;
    // Each fryer stands before its plate, both at one z.
    fryers = spriteRow(kFryers);
    falafelPlates = spriteRow(kFalafelPlates);
    for (int i = 0; i < 3; ++i) {
        MSSprite* fryer = fryers[i];
        // The oil lies by its corner at (2, 42); the bubbles are clipped to
        // its picture centred at (58, 83), over its upper part.
        MSSprite* oil = cornerLayer(fryer, "T9FF_OilFrame0.png",
                                    {.at = Vec2(2, 42), .z = 1, .tag = slot::kKeepShown});
        // fryerAtRest sets this same 0.95 after a reset, so the two values must change together.
        oil->setScale(0.95f);
        oil->runAction(frameLoop("T9FF_OilFrame", 0, 15));
        // Small bubbles in the oil all the time, big ones while it fries.
        for (auto [file, tag, z] : {std::tuple{"CMNBubbleMin.plist", kSmallBubbles, 1},
                                    std::tuple{"CMNBubbleMax.plist", kBigBubbles, 15}}) {
            // The clip and the emitter inside it carry the same tag. Finding the emitter therefore
            // takes two steps: the tag on the fryer gives the clip, and the same tag on the clip
            // gives the particles. The hooks and fryerAtRest both depend on this.
            ClippingNode* clip = pictureClip(fryer, "T9FF_OilFrame0.png", Vec2(58, 83), z, 0.1f);
            clip->setScale(0.95f);
            clip->setTag(tag);
            // Just the small bubbles run from the start; the big ones wait until onStart restarts
            // them.
            ParticleSystem* bubbles =
                emitter(clip, file, {.z = 1, .tag = tag, .running = tag == kSmallBubbles});
            if (bubbles && tag == kBigBubbles) bubbles->setRotation(5);
        }
        // Twelve pictures make four pieces in three states. The division gives n = 2 to 5 the tag
        // kRaw, 6 to 9 kRaw + 1 and 10 to 13 kRaw + 2, so kCooked and kBurnt must follow kRaw in
        // that order. The z runs from 3 to 14, which keeps the food over the oil at 1 and under
        // the front picture at 15.
        for (int n = 2; n <= 13; ++n)
            layerOn(fryer, numbered("T9FF_FalafelPan", n),
                    {.z = n + 1, .tag = slot::kRaw + (n - 2) / 4, .visible = false});
        layerOn(fryer, "T9FF_FalafelPan14.png", {.z = 15, .tag = slot::kKeep});
        // Steam and smoke rise from the same point and are told apart by tag alone, so that either
        // can be started without the other.
        emitter(fryer, SteamPlistData,
                {.at = Vec2(58, 87), .z = 14, .scale = 0.9f, .tag = slot::kSteam});
        emitter(fryer, BurnPlistData,
                {.at = Vec2(58, 87), .z = 14, .scale = 0.9f, .tag = slot::kSmoke});

        MSSprite* plate = falafelPlates[i];
        // The plate's parts start hidden and are shown by tag. The falafel is four pictures under
        // one tag, matching the four pieces in a fryer, so plating reveals them together.
        layerOn(plate, "T9FF_FalafelPlate2.png", {.z = 1, .tag = kCucumber, .visible = false});
        layers(plate, "T9FF_FalafelPlate", 3, 6, kFalafel, false);
        layerOn(plate, "T9FF_FalafelPlate7.png", {.z = 1, .tag = kCucumberSauce, .visible = false});
    }
    lockRow(kFryers, fryers, cfg());
    lockRow(kFalafelPlates, falafelPlates, cfg());

    // The raw falafel has no lockItem, unlike the sauce and the cucumber, which are each tied to
    // an item of their own.
    falafelStorage = storageOf(cfg(), "T9FF_FalafelRaw", 9,
                               {.at = Vec2(468, 62), .z = 5, .identity = kFalafelStorage});
    cucumberSauceStorage = storageOf(cfg(), "T9FF_FalafelSauce", 6,
                                     {.at = Vec2(557, 173),
                                      .z = 12,
                                      .identity = kCucumberSauceStorage,
                                      .lockItem = t9item::kCucumberSauce});
    cucumberStorage = storageOf(cfg(), "T9FF_FalafelVeg", 2,
                                {.at = Vec2(562, 299),
                                 .z = 11,
                                 .identity = kCucumberStorage,
                                 .lockItem = t9item::kCucumber});

    // The list takes the pointers as they are now, so it can be filled only after both rows and
    // the three storages exist.
    falafelSprites = {falafelStorage,   fryers[0], cucumberSauceStorage,
                      falafelPlates[0], fryers[1], cucumberStorage,
                      falafelPlates[1], fryers[2], falafelPlates[2]};
    // This comes last because the cooker line and the plating are built from the fryers and plates
    // made above.
    setUpFryerLine();
}

// Gives the fryer line its looks for each cooking stage, then builds the plating and registers the
// stations. The order matters: the stations receive the addresses of fryerLine and fryerPlating,
// so both are filled before registration.
void T9_Falafel::setUpFryerLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* fryer, float t, float, bool) {
        // The sound is given the cooking time t, so its length follows the fryer's speed.
        runAction(SoundAction::create("crab fry_truck 3.mp3", t, 0));
        restartParticles(fryer, slot::kSteam);
        // This finds the clip, not the emitter; restartParticles then looks inside it for the
        // particles.
        if (Node* big = fryer->getChildByTag(kBigBubbles)) {
            restartParticles(big, kBigBubbles);
            // A stop timer left from an earlier batch would cut the new bubbles short, so it is
            // dropped first. The new one ends them at 40% of the cooking time: with t = 10 s,
            // after 4 s.
            big->stopAllActions();
            big->runAction(Sequence::create(DelayTime::create(0.4f * t), CallFunc::create([big] {
                                                stopParticles(big, kBigBubbles);
                                            })));
        }
        // k counts every child, not just the raw pieces. The oil comes before them, so even the
        // first piece waits a moment, and neighbouring pieces appear 0.03 s apart.
        float k = 0;
        for (Node* c : fryer->getChildren()) {
            if (c->getTag() == slot::kRaw) {
                // The last batch may have left a fade and an endless jiggle on this piece. Both
                // must go before new ones start, or two jiggles would pull it about at once.
                c->stopAllActions();
                c->setOpacity(255);
                c->setVisible(true);
                c->setScale(0);
                // The raw piece fades out over the same t in which the cooked one fades in, so the
                // food seems to change colour gradually.
                c->runAction(FadeOut::create(t));
                // A scale move of zero length makes the piece pop from nothing to full size once
                // its wait is over.
                c->runAction(Sequence::create(DelayTime::create(k * 0.03f), ScaleTo::create(0, 1)));
                jiggle(c);
            } else if (c->getTag() == slot::kCooked) {
                fadeInOver(c, t);
                // An earlier jiggle can have left the piece off centre, so it is put back before
                // the next one begins.
                c->setPosition(centreOf(fryer));
                jiggle(c);
            }
            k += 1;
        }
    };
    hooks.onCooked = [](MSSprite* fryer, float b, bool burning) {
        cookedFadesToBurnt(fryer, b, burning);
        // The burnt pieces move only if this batch can burn; otherwise they are not needed and
        // stay still.
        if (burning) forChildren(fryer, slot::kBurnt, [](Node* c) { jiggle(c); });
    };
    fryerLine = SlotCooker(this, cfg(), t9item::kTikkiFryMachine, fryers, hooks);

    // The plates' kFalafel parts are the target here and again in the cooker row's output, so both
    // must name the same part.
    fryerPlating = Plating(this, snapOnto(falafelPlates, kFalafel));
    registerFalafelStations();
}

namespace {

// A reset gives the oil back its rest scale and starts its small bubbles again.
void fryerAtRest(MSSprite* fryer) {
    // Runs after the fryer row's own reset, as its reset.after. The big bubbles are left alone,
    // since onStart is what starts them.
    if (Node* oil = fryer->getChildByTag(slot::kKeepShown)) oil->setScale(0.95f);
    if (Node* clip = fryer->getChildByTag(kSmallBubbles)) restartParticles(clip, kSmallBubbles);
}

}  // namespace

// Joins the steps of a falafel order: the storage feeds a fryer through fryerLine, the fryer's
// food goes through fryerPlating onto a plate, the sauce and cucumber taps add to that plate, and
// the dish row handles the finished plate. Call it only after the line and the plating are built.
void T9_Falafel::registerFalafelStations() {
    // Just the front fryer's identity is given; it is the same kFryer1 from which the row's
    // identities start in kFryers.
    stations.add(feedStorageLessonWhenFed(this, {.storage = falafelStorage,
                                                 .feeds = {.station = t9station::kFryer1},
                                                 .line = &fryerLine,
                                                 .hop = kFeedsFast}));
    stations.add(toppingTapRow(this, {.storage = cucumberSauceStorage,
                                      .dishes = falafelPlates,
                                      .rule = kCucumberSauceRule,
                                      .sound = "cream add.mp3",
                                      .motion = kSauceSlides(30)}));
    stations.add(toppingTapRow(this, {.storage = cucumberStorage,
                                      .dishes = falafelPlates,
                                      .rule = kCucumberRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kCucumberGrows}));
    // The item, slots and plating must be those the fryer line was built with, or cooking and
    // plating would act on different machines.
    stations.add(cookerRow(this, {.slots = fryers,
                                  .item = t9item::kTikkiFryMachine,
                                  .plating = &fryerPlating,
                                  .reset = {.after = fryerAtRest},
                                  .output = {.targets = rowOf(falafelPlates), .part = kFalafel},
                                  // The farther fryers are drawn smaller.
                                  .cooking = {.barScales = {1.0f, 0.88f, 0.79f}}}));
    stations.add(
        dishRow(this, {.dishes = falafelPlates,
                       .item = t9item::kFalafelPlate,
                       .dish = {.pickUpSound = "pick 1_common.mp3", .rules = &kFalafelRules}}));
}

// --- Spooky slices -----------------------------------------------------------------

void T9_Falafel::setupBread() {
    // As with the falafel, a kitchen without this recipe gets no toasters, plates, storages or
    // stations.
    if (!owned(t9recipe::kSpookySlice)) return;
    // Each toaster stands before its plate, both at one z.
    toasters = spriteRow(kToasters);
    breadPlates = spriteRow(kBreadPlates);
    for (int i = 0; i < 3; ++i) {
        MSSprite* toaster = toasters[i];
        // The lever shares the tag kKeep with another picture below, so it is given a name, by
        // which onStart finds it.
        layerOn(toaster, "T9FF_Toaster2.png", {.z = 3, .tag = slot::kKeep})->setName("Switch");
        // Raw, cooked and burnt toast are one picture each at the same z, so the hooks can fade
        // one into the next in place.
        layerOn(toaster, "T9FF_Toaster3.png", {.z = 1, .tag = slot::kRaw, .visible = false});
        layerOn(toaster, "T9FF_Toaster4.png", {.z = 1, .tag = slot::kCooked, .visible = false});
        layerOn(toaster, "T9FF_Toaster5.png", {.z = 1, .tag = slot::kBurnt, .visible = false});
        layerOn(toaster, "T9FF_Toaster6.png", {.z = 1, .tag = slot::kKeep});
        // The eyes start 0, 0.2 and 0.4 s in, so the three toasters do not move in step.
        loopSkeletonAfter(skeletonOn(toaster, "TosterEye", Vec2(103.02f, 13.67f), 1), i * 0.2f, 1);

        MSSprite* plate = breadPlates[i];
        // These parts stay hidden until a topping tap or the plating shows them by tag.
        layerOn(plate, "T9FF_BreadPlate2.png", {.z = 1, .tag = kCheese, .visible = false});
        layerOn(plate, "T9FF_BreadPlate3.png", {.z = 1, .tag = kToast, .visible = false});
        layerOn(plate, "T9FF_BreadPlate4.png", {.z = 1, .tag = kRedSauce, .visible = false});
    }
    lockRow(kToasters, toasters, cfg());
    lockRow(kBreadPlates, breadPlates, cfg());

    breadStorage = storageOf(cfg(), "T9FF_BreadRaw", 6,
                             {.at = Vec2(1033, 28), .z = 14, .identity = kBreadStorage});
    redSauceStorage = storageOf(cfg(), "T9FF_BreadSauce", 4,
                                {.at = Vec2(743, 65),
                                 .z = 14,
                                 .identity = kRedSauceStorage,
                                 .lockItem = t9item::kRedSauce});
    cheeseStorage = storageOf(
        cfg(), "T9FF_BreadCheese", 4,
        {.at = Vec2(878, 67), .z = 14, .identity = kCheeseStorage, .lockItem = t9item::kCheese});

    // Filled only now, once the storages and both rows exist, because it copies their pointers.
    breadSprites = {breadStorage,    toasters[0],    toasters[1],    toasters[2],   cheeseStorage,
                    redSauceStorage, breadPlates[0], breadPlates[1], breadPlates[2]};
    setUpToasterLine();
}

// Sets the toaster's movements for the start, cooked and burnt stages, then builds the line and
// the plating before registering the stations, which are handed pointers to both.
void T9_Falafel::setUpToasterLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* toaster, float t, float, bool) {
        runAction(SoundAction::create("toaster run_truck 9.mp3", t, 0));
        // It squashes as it starts, then hums once the squash is over.
        TapEffect(toaster);
        // The pulse is relative to the toaster's own size: the back one, at 0.87, swings between
        // about 0.861 and 0.879.
        const float s = toaster->getScaleX();
        // The wait keeps the pulse from fighting the squash over the scale. The count is the
        // largest 32-bit unsigned number; at 0.2 s a round that is some 27 years, so in practice
        // the pulse ends only when it is stopped by its tag.
        Action* pulse =
            Sequence::create(DelayTime::create(0.3f),
                             Repeat::create(Sequence::create(ScaleTo::create(0.1f, s * 0.99f),
                                                             ScaleTo::create(0.1f, s * 1.01f)),
                                            4294967295u));
        // The tag lets the pulse be stopped alone, without cutting off other actions on the
        // toaster.
        pulse->setTag(kPulse);
        toaster->runAction(pulse);
        if (Node* lever = toaster->getChildByName("Switch")) {
            // The lever goes down, stays there for t and is home again after t + 0.2 s. Its home
            // is wherever it is now, so it has to be up when a batch starts.
            const Vec2 home = lever->getPosition();
            lever->runAction(Sequence::create(MoveTo::create(0.1f, home + Vec2(-6, -18)),
                                              DelayTime::create(t), MoveTo::create(0.1f, home)));
        }
        const Vec2 home = centreOf(toaster);
        forChildren(toaster, slot::kRaw, [t, home](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setVisible(true);
            // The bread starts at the raised place, 18 right and 50 up, and drops into the slot in
            // 0.1 s while its slower fade to toast runs on.
            c->setPosition(home + Vec2(18, 50));
            c->runAction(FadeOut::create(t));
            c->runAction(EaseBackOut::create(MoveTo::create(0.1f, home)));
        });
        forChildren(toaster, slot::kCooked, [t, home](Node* c) {
            fadeInOver(c, t);
            // Toast that popped up in an earlier batch is still at the raised place, so it is
            // moved back into the slot.
            c->setPosition(home);
        });
    };
    // The toaster stops pulsing at its own scale.
    auto rest = [](MSSprite* toaster) {
        // The pulse can stop mid-swing, up to 1% off the proper size, so the scale is then set
        // outright. The index must be 0 to 2 to fit the row's three scales.
        toaster->stopActionByTag(kPulse);
        toaster->setScale(kToasters.scale[std::size_t(toaster->getIndex())]);
    };
    hooks.onCooked = [rest](MSSprite* toaster, float b, bool burning) {
        // Toast that cannot burn stays in the slot and the toaster settles at once. If it can
        // burn, the pulse goes on until onBurnt calls rest.
        if (!burning) {
            rest(toaster);
            return;
        }
        // The toast pops up and turns burnt there over the burn time.
        const Vec2 home = centreOf(toaster);
        TapEffect(toaster);
        forChildren(toaster, slot::kCooked, [b, home](Node* c) {
            // The fade-in from cooking is cleared and full opacity set, so the pop-up starts from
            // finished toast.
            c->stopAllActions();
            c->setOpacity(255);
            c->setScale(1);
            c->setPosition(home);
            c->setVisible(true);
            c->runAction(EaseBackOut::create(MoveTo::create(0.1f, home + Vec2(18, 50))));
            // The toast stays as it is for the first half of the burn time and fades during the
            // second: with b = 10 s, it starts at 5 s and is gone at 10 s.
            fadeAfter(c, 0.5f * b, 0.5f * b, 0);
        });
        forChildren(toaster, slot::kBurnt, [b, home](Node* c) {
            c->stopAllActions();
            c->setOpacity(0);
            c->setScale(1);
            // The burnt picture waits unseen at the raised place, where the toast is heading. Its
            // fade has the same timing, so one replaces the other without a jump.
            c->setPosition(home + Vec2(18, 50));
            c->setVisible(true);
            fadeAfter(c, 0.5f * b, 0.5f * b, 255);
        });
    };
    // This ends the pulse that onCooked left running for toast that burns.
    hooks.onBurnt = rest;
    toasterLine = SlotCooker(this, cfg(), t9item::kToaster, toasters, hooks);

    // The toast drops from 25 above the plate's middle, eased, shrinking from 1.2.
    Plating::Params toast = platingOnto(breadPlates, kToast, 0, [](MSSprite* part, float) {
        // The shrinking takes 0.1 s and the drop 0.2 s, so the toast has its final size halfway
        // down.
        enterPart(part, {.grow = {.time = 0.1f, .ease = Easing::Plain, .from = Vec2(1.2f, 1.2f)},
                         .slide = {.from = Vec2(0, 25), .time = 0.2f, .ease = Easing::BackOut},
                         .place = {.at = centreOf(part->getParent())}});
    });
    toast.sound = "";
    toasterPlating = Plating(this, toast);
    registerBreadStations();
}

// Follows the falafel's path with the bread's parts: storage, toaster, plate, toppings, dish. It
// needs toasterLine and toasterPlating built first.
void T9_Falafel::registerBreadStations() {
    stations.add(feedStorageLessonWhenFed(this, {.storage = breadStorage,
                                                 .feeds = {.station = t9station::kToaster1},
                                                 .line = &toasterLine,
                                                 .hop = kFeedsFast}));
    stations.add(toppingTapRow(this, {.storage = redSauceStorage,
                                      .dishes = breadPlates,
                                      .rule = kRedSauceRule,
                                      .sound = "cream add.mp3",
                                      .motion = kSauceSlides(28)}));
    stations.add(toppingTapRow(this, {.storage = cheeseStorage,
                                      .dishes = breadPlates,
                                      .rule = kCheeseRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kCheeseDrops}));
    // One bar scale serves all three toasters, where the fryers have one each. No reset.after is
    // given, as there is no oil or bubbling to restore.
    stations.add(cookerRow(this, {.slots = toasters,
                                  .item = t9item::kToaster,
                                  .plating = &toasterPlating,
                                  .output = {.targets = rowOf(breadPlates), .part = kToast},
                                  .cooking = {.barScale = 1.0f}}));
    // kBreadRules governs these plates, as kFalafelRules does the falafel ones, so the two dishes
    // keep separate topping rules.
    stations.add(
        dishRow(this, {.dishes = breadPlates,
                       .item = t9item::kSpookySlicePlate,
                       .dish = {.pickUpSound = "pick 2_common.mp3", .rules = &kBreadRules}}));
}
