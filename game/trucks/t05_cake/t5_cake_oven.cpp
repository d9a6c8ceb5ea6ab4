// The cake kitchen's oven: the raw cake bakes on its trays, the cake plates
// take it with their cream, candy and whip-cream toppings.
#include <string>

#include "core/custom_actions.h"
#include "core/double_tap.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_cfg.h"
#include "trucks/t05_cake/t5_item_ids.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"
#include "trucks/t05_cake/t5_station_ids.h"

using namespace engine;
using namespace t5parts;
using namespace t5station;

namespace {

// Index 0 and 1 are the lower oven's right and left places, 2 and 3 the upper oven's. The corner
// tables in buildOvenPlace use the same order, so a change here must be made there too.
const std::array<Vec2, 4> kOvenSlotAt{Vec2(1043, 163), Vec2(852, 163), Vec2(1037, 277),
                                      Vec2(853, 275)};

// Unlike the oven places, plates run left to right: 0 and 1 in the lower row, 2 and 3 in the upper
// row.
const std::array<Vec2, 4> kPlateAt{Vec2(483, 204), Vec2(657, 203), Vec2(496, 326), Vec2(645, 326)};

// The upper row is drawn smaller, at 0.85.
const std::array<float, 4> kPlateScale{1, 1, 0.85f, 0.85f};

}  // namespace

// Without the cake recipe nothing is built, so the oven, plate and bowl pointers stay null and
// cakeTapSprites stays empty. Otherwise the sprites come first, because the tap list, the stations
// and the cooker all copy their pointers.
void T5_Cake::setupCake() {
    if (!owned(t5recipe::kCake)) return;
    const Item ovenItem = cfg()->getItemDetails(t5item::kOven);
    const int ovens = listAt(ovenItem.count, ovenItem.level, 2);
    lowerOven = createTPSprite(playArea, "T5C_CakeOvenBase1.png", Vec2(927, 200), 4);
    upperOven = createTPSprite(playArea, "T5C_CakeOvenBase3.png", Vec2(927, 299), 6);
    // With two places or fewer the upper base is hidden but still created, since places 2 and 3
    // hang their layers on it. With three it is shown with its own picture, and with four it keeps
    // the picture it was made with.
    if (ovens <= 2) upperOven->setVisible(false);
    if (ovens == 3) upperOven->setTexture("T5C_CakeOvenBase3_1.png");
    // All four places and plates are built whatever the oven count, so the arrays have no gaps;
    // locking comes afterwards. Adding i to kOvenSlot1 needs the four slot identities to be
    // consecutive, and the same holds for kCakePlate1.
    for (int i = 0; i < 4; ++i) {
        buildOvenPlace(i, ovens);
        ovenSlots[i] =
            stationSprite(playArea, numbered("T5C_CakeDummy", i + 1),
                          {.at = kOvenSlotAt[i], .index = i, .identity = kOvenSlot1 + i});
        buildCakePlate(i);
    }
    finishOvens(ovens);
    setUpCakeStorages();
    cakeTapSprites = {ovenSlots[0],  ovenSlots[1],  ovenSlots[2],  ovenSlots[3],
                      cakePlates[0], cakePlates[1], cakePlates[2], cakePlates[3],
                      rawCake,       creamBowl,     candyBowl,     whipBowl};
    // The stations receive the addresses of oven and ovenPlating before setUpOvenLine fills them.
    // That works because it assigns into the same two members, so the addresses stay good.
    registerCakeStations();
    lockSlotsAbove(ovenSlots, cfg(), t5item::kOven);
    lockSlotsAbove(cakePlates, cfg(), t5item::kCakePlate);
    setUpOvenLine();
}

// One place in an oven base: its inner, its tray with the cake's looks, its light,
// door and glow. The inner, light and door pictures are the whole base's size and
// lie by their corner at its origin; each tray lies by its corner at its place, and
// each glow by its corner at its place on its door.
void T5_Cake::buildOvenPlace(int i, int ovens) {
    const Vec2 trayCorner[4] = {Vec2(267, 15), Vec2(89, 15), Vec2(252, 20), Vec2(78, 20)};
    const Vec2 glowCorner[4] = {Vec2(260, 9), Vec2(83, 9), Vec2(247, 16), Vec2(69, 16)};
    MSSprite* base = i < 2 ? lowerOven : upperOven;
    ovenInners[i] = cornerLayer(base, numbered("T5C_OvenInner", i), {.visible = false});
    // The tray carries the cake's raw, cooked and burnt pictures at one depth. No member points to
    // them: the baking steps walk the tray's children and pick them by tag, so the tags must stay
    // distinct.
    MSSprite* tray =
        cornerLayer(base, "T5C_OvenPlate1.png", {.at = trayCorner[i], .visible = false});
    layerOn(tray, "T5C_OvenPlate2.png", {.z = 1, .tag = slot::kRaw, .visible = false});
    layerOn(tray, "T5C_OvenPlate3.png", {.z = 1, .tag = slot::kCooked, .visible = false});
    layerOn(tray, "T5C_OvenPlate4.png", {.z = 1, .tag = slot::kBurnt, .visible = false});
    // This layer is not hidden at the start, and the baking steps leave its opacity and visibility
    // alone, so it shows along with the tray.
    layerOn(tray, "T5C_OvenPlate5.png", {.z = 2, .tag = slot::kKeep});
    ovenTrays[i] = tray;
    ovenLights[i] =
        cornerLayer(base, ovenPicture("T5C_OvenLight", i, 0), {.z = 5, .visible = false});
    // Doors are shown for the places that exist: with ovens at 3, doors 0 to 2 are visible and
    // door 3 is hidden.
    ovenDoors[i] =
        cornerLayer(base, ovenPicture("T5C_OvenDoor", i, 0), {.z = 6, .visible = i < ovens});
    ovenGlows[i] =
        cornerLayer(ovenDoors[i], "T5C_ovenRedEffect.png", {.at = glowCorner[i], .z = -1});
    // The glow is switched by opacity rather than visibility, because bakeStarted pulses it with
    // fades.
    ovenGlows[i]->setOpacity(0);
}

// One cake plate with its cake, cream, whip, trim and candy parts and its spider, hidden.
void T5_Cake::buildCakePlate(int i) {
    // Depth falls as the index rises, from 11 for plate 0 to 8 for plate 3, so the lower row
    // stands in front of the upper one.
    MSSprite* plate = stationSprite(playArea, "T5C_CakePlate1.png",
                                    {.at = kPlateAt[i],
                                     .z = 11 - i,
                                     .index = i,
                                     .identity = kCakePlate1 + i,
                                     .scale = kPlateScale[i]});
    // The parts at one depth draw in the order they are laid on; the
    // spider, added last, stands over the whip cream it comes with.
    layerOn(plate, "T5C_CakePlate2.png", {.z = 1, .tag = kCake, .visible = false});
    layerOn(plate, "T5C_CakePlate3.png", {.z = 1, .tag = kCream, .visible = false});
    layerOn(plate, "T5C_CakePlate4.png", {.z = 1, .tag = kWhip, .visible = false});
    layerOn(plate, "T5C_CakePlate5.png", {.z = 1, .tag = kPlateTrim, .visible = false});
    // Six candy pieces share one tag, so a single topping brings them in as a group.
    for (int n = 6; n <= 11; ++n)
        layerOn(plate, numbered("T5C_CakePlate", n), {.z = 1, .tag = kCandy, .visible = false});
    // The skeleton loops from the start but stays hidden until toppingTap adds whip cream. It is
    // kept as a plain Node, which is why later users cast it back.
    plateSpiders[i] = loopingSkeleton(plate, "Spider", Vec2(79, 72), 1, 1);
    plateSpiders[i]->setVisible(false);
    cakePlates[i] = plate;
}

// The oven bases' fronts, the stone, and the rope over the upper oven once it is there.
void T5_Cake::finishOvens(int ovens) {
    createTPSprite(lowerOven, "T5C_CakeOvenBase2.png", centreOf(lowerOven), 4);
    createTPSprite(upperOven, "T5C_CakeOvenBase4.png", centreOf(upperOven), 4);
    createTPSprite(playArea, "T5C_OvenStone.png", Vec2(933, 248), 4);
    // With three or four places the rope sits at height 312 by the upper oven; with fewer, the
    // same picture sits at 228.
    if (ovens >= 3)
        createTPSprite(playArea, "T5C_OvenRop.png", Vec2(925, 312), 6);
    else
        createTPSprite(playArea, "T5C_OvenRop.png", Vec2(940, 228), 4);
}

void T5_Cake::setUpCakeStorages() {
    // The raw cake has no lockItem, while the three topping bowls each name one.
    rawCake =
        storageOf(cfg(), "T5C_CakeRaw", 5, {.at = Vec2(939, 54), .z = 2, .identity = kRawCake});
    creamBowl = storageOf(
        cfg(), "T5C_CakeCream", 4,
        {.at = Vec2(565, 69), .z = 13, .identity = kCreamBowl, .lockItem = t5item::kCream});
    candyBowl = storageOf(
        cfg(), "T5C_CandyBowl", 11,
        {.at = Vec2(415, 70), .z = 13, .identity = kCandyBowl, .lockItem = t5item::kCandy});
    whipBowl =
        storageOf(cfg(), "T5C_WhipCream", 3,
                  {.at = Vec2(713, 73), .z = 13, .identity = kWhipBowl, .lockItem = t5item::kWhip});
    // This spider belongs to the bowl and is separate from plateSpiders, so resetting a plate does
    // not touch it.
    loopingSkeleton(whipBowl, "Spider", Vec2(60, 30), 0.8f, 1);
}

// Connects the cooker's three events to bakeStarted, baked and burnt, and sets how food reaches
// the plates. The hooks capture this, which holds because the cooker and the plating are members
// of the same scene.
void T5_Cake::setUpOvenLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float v, bool burning) {
        bakeStarted(slot, t, v, burning);
    };
    hooks.onCooked = [this](MSSprite* slot, float v, bool burning) { baked(slot, v, burning); };
    hooks.onBurnt = [this](MSSprite* slot) { burnt(slot); };
    oven = SlotCooker(this, cfg(), t5item::kOven, ovenSlots, hooks);

    Plating::Params plating;
    plating.targets = rowOf(cakePlates);
    // The new cake pieces drop from 60 above the plate's middle, 0.03 s apart.
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kCake,
                  dropsOnto({.at = centreOf(plate), .above = 60, .time = 0.1f, .stagger = 0.03f}));
    };
    // The burnt cake's picture is the tray, found through the slot's index. Its burnt layer is
    // forced to full opacity first, so that it does not depend on how far the fade in baked had
    // got.
    plating.burntFood = [this](MSSprite* slot) {
        MSSprite* tray = ovenTrays[slot->getIndex()];
        for (Node* n : tray->getChildren())
            if (n->getTag() == slot::kBurnt) {
                n->setVisible(true);
                n->setOpacity(255);
            }
        return tray;
    };
    ovenPlating = Plating(this, plating);
}

// Gives the place its baking look and cross-fades raw into cooked over the whole bake time t. With
// t at 6, both pictures are halfway after 3 seconds. The burn time and flag are not needed until
// baked.
void T5_Cake::bakeStarted(MSSprite* slot, float t, float, bool) {
    const int i = slot->getIndex();
    runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
    ovenInners[i]->setVisible(true);
    playSound("oven door_truck 2.mp3", false);
    ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 1));
    ovenLights[i]->setTexture(ovenPicture("T5C_OvenLight", i, 0));
    ovenLights[i]->setVisible(true);
    Random& rnd = Random::get();
    MSSprite* glow = ovenGlows[i];
    // The pulse of an earlier bake must stop first, or two endless fades would work on the same
    // opacity.
    glow->stopAllActions();
    // The random values are drawn once, when the action is made, so one bake repeats a steady
    // flicker of 0.4 to 0.6 seconds while neighbouring ovens differ. It never ends by itself:
    // baked, burnt or resetOvenSlot has to stop it.
    glow->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(float(rnd.uniformReal(0.2, 0.3)), float(250 + rnd.uniformInt(0, 5))),
        FadeTo::create(float(rnd.uniformReal(0.2, 0.3)), float(80 + rnd.uniformInt(0, 20))))));
    MSSprite* tray = ovenTrays[i];
    tray->setVisible(true);
    for (Node* n : tray->getChildren()) {
        // Old fades are stopped on each layer before opacities are set, since a fade still running
        // would overwrite them.
        n->stopAllActions();
        if (n->getTag() == slot::kRaw) {
            n->setOpacity(255);
            n->setVisible(true);
            n->runAction(FadeOut::create(t));
        } else if (n->getTag() == slot::kCooked) {
            n->setOpacity(0);
            n->setVisible(true);
            n->runAction(FadeIn::create(t));
        }
    }
}

// Runs when the cake is done. If it cannot burn, the oven shuts down but the tray stays visible
// with the cooked cake on it. If it can, the glow and inner keep going, the light changes to its
// second picture, and the burn begins.
void T5_Cake::baked(MSSprite* slot, float v, bool burning) {
    const int i = slot->getIndex();
    if (!burning) {
        // Nothing more to wait for: the oven goes back to its idle look.
        ovenInners[i]->setVisible(false);
        playSound("oven door_truck 2.mp3", false);
        ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 0));
        ovenLights[i]->setVisible(false);
        ovenGlows[i]->stopAllActions();
        ovenGlows[i]->setOpacity(0);
        return;
    }
    ovenLights[i]->setTexture(ovenPicture("T5C_OvenLight", i, 1));
    for (Node* n : ovenTrays[i]->getChildren()) {
        if (n->getTag() == slot::kCooked) {
            n->stopAllActions();
            n->setOpacity(255);
            n->setVisible(true);
            // The cooked look holds for half of v, then gives way to the burnt one over the other
            // half. With v at 8, nothing changes for 4 seconds and the cross-fade takes the next
            // 4.
            fadeAfter(n, v / 2, v / 2, 0);
        } else if (n->getTag() == slot::kBurnt) {
            n->stopAllActions();
            n->setOpacity(0);
            n->setVisible(true);
            fadeAfter(n, v / 2, v / 2, 255);
        }
    }
}

// Gives the oven the same idle look as a finished bake without burning. The tray is left alone, so
// the burnt cake stays in view until it is taken and resetOvenSlot hides it.
void T5_Cake::burnt(MSSprite* slot) {
    const int i = slot->getIndex();
    ovenLights[i]->setVisible(false);
    ovenInners[i]->setVisible(false);
    playSound("oven door_truck 2.mp3", false);
    ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 0));
    ovenGlows[i]->stopAllActions();
    ovenGlows[i]->setOpacity(0);
}

// Links the cake's path: a tap on the raw cake feeds the oven slots, the slots send their cake to
// the plates through ovenPlating, the bowls add toppings there, and the plates are the dishes.
void T5_Cake::registerCakeStations() {
    const std::vector<MSSprite*> plates = rowOf(cakePlates);
    // The raw cake only takes the tap's own squash.
    stations.add(feedStorageLessonWhenFed(
        this,
        {.storage = rawCake, .feeds = {.station = kOvenSlot1}, .line = &oven, .hop = kNoHop}));
    // The table is local, but the tap handlers outlive it. Each one therefore copies the rule
    // pointer, which leads to the named rule and not to the table entry.
    const std::pair<MSSprite*, const ToppingRule*> bowls[] = {
        {creamBowl, &kCreamRule}, {candyBowl, &kCandyRule}, {whipBowl, &kWhipRule}};
    for (const auto& [bowl, rule] : bowls)
        stations.add(
            toppingRow({.storage = bowl,
                        .dishes = plates,
                        .rule = *rule,
                        .tap = [this, rule = rule](MSSprite* b) { toppingTap(b, *rule); }}));
    // The cake's pictures hang on the tray and not on the slot, so the row's own reset is followed
    // by resetOvenSlot, which clears the tray and the oven's look. The kCake part named here is
    // the one plating.show drops in.
    stations.add(
        cookerRow(this, {.slots = ovenSlots,
                         .item = t5item::kOven,
                         .plating = &ovenPlating,
                         .reset = {.kind = SlotReset::NoChildren,
                                   .after = [this](MSSprite* slot) { resetOvenSlot(slot); }},
                         .output = {.targets = plates, .part = kCake},
                         .cooking = {.barScale = 1.0f}}));
    stations.add(
        dishRow(this, {.dishes = plates,
                       .item = t5item::kCakePlate,
                       .reset = {.after = [this](MSSprite* plate) { resetCakePlate(plate); }},
                       .dish = {.rules = &kCakeRules, .partItems = kCakeItems}}));
}

// Brings a place back to its empty look. Baked and burnt do not cover this: while a cooked cake is
// on its way to burning, the light, inner and glow are still on, so they have to be turned off
// here too.
void T5_Cake::resetOvenSlot(MSSprite* slot) {
    const int i = slot->getIndex();
    MSSprite* tray = ovenTrays[i];
    tray->stopAllActions();
    tray->setVisible(false);
    resetNode(tray, false, true);
    ovenInners[i]->setVisible(false);
    ovenLights[i]->setVisible(false);
    playSound("oven door_truck 2.mp3", false);
    ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 0));
    ovenGlows[i]->stopAllActions();
    ovenGlows[i]->setOpacity(0);
}

// Hides the spider and puts it back on its looping animation, ready for the next whip cream. If
// the cast fails the spider is skipped, but the pick-up sound still plays.
void T5_Cake::resetCakePlate(MSSprite* plate) {
    if (auto* spider = dynamic_cast<SkeletonAnimation*>(plateSpiders[plate->getIndex()])) {
        spider->setVisible(false);
        spider->setAnimation(0, "animation", true);
    }
    playSound("oven plate pick_truck 2.mp3", false);
}

// A bowl's topping goes onto the first cake plate its rule takes: the
// pictures drop in, and whip cream wakes the plate's spider.
void T5_Cake::toppingTap(MSSprite* bowl, const ToppingRule& rule) {
    if (refuseBusyTap(bowl)) return;
    const std::vector<MSSprite*> plates = rowOf(cakePlates);
    // A plate at step 0 is refused whatever the rule says. Each topping raises the step by one, so
    // a plate at step 1 goes to 2 and can still take another topping if that rule accepts it. The
    // handlers hold rule by reference, and source is used only within this call.
    const ToppingSource source{
        bowl, plates, [&rule](MSSprite* d) { return d->getActionStep() >= 1 && rule.accepts(d); },
        [this, &rule](MSSprite* plate) {
            TapEffect(plate);
            // The new pieces drop from 80 above the plate's middle, growing
            // from nothing; the candies one after another.
            enterPart(plate, rule.part,
                      {.grow = {.time = 0.08f, .ease = Easing::Plain},
                       .slide = {.from = Vec2(0, 80), .time = 0.15f},
                       .pace = {.delay = rule.part == kCream ? 0 : 0.1f,
                                .stagger = rule.part == kCandy ? 0.08f : 0},
                       .pick = {.newOnly = true},
                       .place = {.at = centreOf(plate)}});
            if (rule.part != kWhip) return;
            if (auto* spider = dynamic_cast<SkeletonAnimation*>(plateSpiders[plate->getIndex()])) {
                spider->setVisible(true);
                // The entry animation plays once, and the looping one is queued behind it. Setting
                // both directly would replace the first before it was seen.
                spider->setAnimation(0, "Aply", false);
                spider->addAnimation(0, "animation", true);
            }
        }};
    MSSprite* plate = source.add();
    // When no plate takes the topping, the tap ends here with no step change, sound or bowl jump.
    if (!plate) return;
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
    playSound(rule.part == kCream ? "cream add.mp3" : "extra item add.mp3", false);
    JumpAllChild(bowl, 0.02f);
}
