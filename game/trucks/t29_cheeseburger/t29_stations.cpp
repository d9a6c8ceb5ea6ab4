// The cheese burger kitchen's cookers: frying pans whose patties go onto the
// burger plates with cabbage, cheese and tomato; ovens whose cupcakes go onto
// the cupcake plates with scary paste or smoothie cream.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t29_cheeseburger/t29_cfg.h"
#include "trucks/t29_cheeseburger/t29_cheese_burger.h"
#include "trucks/t29_cheeseburger/t29_item_ids.h"
#include "trucks/t29_cheeseburger/t29_kitchen_parts.h"
#include "trucks/t29_cheeseburger/t29_station_ids.h"

using namespace engine;
using namespace t29parts;

namespace {

// Two of an oven's pictures, numbers 2 and 6, carry this tag, so one forChildren call brings both
// up.
constexpr int kOvenPart = 1208;  // shown from the start of baking until the oven is reset
constexpr int kOvenLight = 1201;
// Kept at file level because two methods read it: setupBurger places the pans from it, and
// startPanLine takes from it the point a pan returns to after its turn.
const SpriteRowSpec kPanRow{.picture = "QorT29_BurgerPan1.png",
                            .at = {Vec2(647, 114), Vec2(637, 209), Vec2(630, 298)},
                            .scale = {1.0f, 0.9f, 0.8f},
                            .firstIdentity = t29station::kPan1,
                            .z = {12, 11, 10},
                            .firstSlot = 0};
// Sizes of the cooking bars for slots 0, 1 and 2. Pans and ovens share them, though the ovens
// themselves all stand at scale 1.
const std::vector<float> kRowScales = {1.0f, 0.9f, 0.8f};

// A patty sizzling in the pan, for ever: every 0.16 s it moves over 0.08 s
// to a point drawn within 0.2 of `at` each way.
void sizzle(Node* patty, const Vec2& at) {
    // Each move takes half of the 0.16 s round, so it is over before the next begins. The points
    // are drawn around the fixed `at`, not the present position, so the patty trembles without
    // drifting. The loop has no end of its own; something must stop the patty's actions.
    patty->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([patty, at] {
            // Drawn inside the callback so that each round gets a new point; drawn outside, the
            // loop would repeat one point and the patty would stand still after the first move.
            Random& rnd = Random::get();
            const Vec2 d(float(rnd.uniformReal(-0.2, 0.2)), float(rnd.uniformReal(-0.2, 0.2)));
            patty->runAction(MoveTo::create(0.08f, at + d));
        }),
        DelayTime::create(0.16f))));
}

// The slot's steam starts `from` seconds into the cooking and stops `length` later.
void puffSteam(Node* slot, float from, float length) {
    // The cast relies on the children tagged kSteam being emitters, as both set-ups make them. The
    // parameter named slot does not hide the slot namespace, because a name before :: is looked up
    // among namespaces and types only.
    forChildren(slot, slot::kSteam, [from, length](Node* steam) {
        auto* p = static_cast<ParticleSystem*>(steam);
        steam->runAction(Sequence::create(
            DelayTime::create(from), CallFunc::create([p] { p->resetSystem(); }),
            DelayTime::create(length), CallFunc::create([p] { p->stopSystem(); })));
    });
}

// The oil stops bubbling and goes with the patty.
void panAtRest(MSSprite* pan) {
    // Undoes the -10 degree tilt in case the reset comes in the middle of the turn.
    pan->setRotation(0);
    // The bubbling frames and the shrinking were both started on the oil layer itself, so stopping
    // its actions ends the two together; the next start shows the layer again.
    forChildren(pan, slot::kKeepShown, [](Node* oil) {
        oil->stopAllActions();
        oil->setVisible(false);
    });
}

// The cabbage grows in under the patty, which hops (the cheese too, where on).
void cabbageOn(MSSprite* plate) {
    // The cheese picture is a child of the plate from set-up on, hidden until added, so finding it
    // proves nothing. Its action step tells whether it is on the burger, and a cheese not yet laid
    // is left alone.
    for (MSSprite* cheese : childrenTagged(plate, kCheese))
        if (cheese->getActionStep() > 0) {
            cheese->stopAllActions();
            cheese->runAction(hopInPlace());
        }
    // No such check for the patty: kCabbageRule asks for one, so it is on the plate by now.
    for (MSSprite* patty : childrenTagged(plate, kPatty)) patty->runAction(hopInPlace());
    enterPart(plate, kCabbage, {.grow = {.time = 0.1f}, .place = {.at = Vec2(0, -15)}});
}

// The cheese lands swinging, low while no tomato is on.
void cheeseOn(MSSprite* plate) {
    // Cheese and tomato can come in either order once cabbage is on. Patty, cabbage, tomato, then
    // cheese lands at (0, 0), where tomatoOn has raised the rest; patty, then cheese lands at (0,
    // -15), level with the patty.
    const Vec2 at = partCount(plate, kTomato) > 0 ? Vec2(0, 0) : Vec2(0, -15);
    PartEntry lands = growsHopping({.grow = 0.08f, .height = 35});
    lands.place.at = at;
    lands.swing = landingTurns(30);
    enterPart(plate, kCheese, lands);
}

// Each tomato grows in, 0.08 s after the one before, while the burger under
// it settles back in place and hops.
void tomatoOn(MSSprite* plate) {
    // A plate has two tomato pictures, so the loop runs twice and the waits are 0 and 0.08 s. Both
    // passes happen within this one call: the second stops the hops the first began and starts
    // them anew, which leaves one hop per piece.
    float wait = 0;
    for (MSSprite* tomato : childrenTagged(plate, kTomato)) {
        for (MSSprite* patty : childrenTagged(plate, kPatty)) {
            patty->stopAllActions();
            // A quick player can add the tomato while the patty is still growing or swinging from
            // its landing. Stopped half way it would keep that tilt and size, so both are set
            // outright, and the patty goes up from (0, -15) to the middle.
            patty->setRotation(0);
            patty->setScale(1);
            patty->setPosition(Vec2(0, 0));
        }
        for (MSSprite* cabbage : childrenTagged(plate, kCabbage)) {
            cabbage->stopAllActions();
            cabbage->setScale(1);
            cabbage->setPosition(Vec2(0, 0));
        }
        // Cheese is optional under tomato, so only a cheese that is on takes part; cabbage above
        // needs no check, as kTomatoRule asks for it.
        for (MSSprite* cheese : childrenTagged(plate, kCheese))
            if (cheese->getActionStep() > 0) {
                cheese->stopAllActions();
                cheese->setRotation(0);
                cheese->setPosition(Vec2(0, 0));
                cheese->runAction(hopInPlace());
            }
        for (MSSprite* patty : childrenTagged(plate, kPatty)) patty->runAction(hopInPlace());
        enterPart(tomato,
                  {.grow = {.time = 0.1f}, .pace = {.delay = wait}, .place = {.at = Vec2(0, 0)}});
        wait += 0.08f;
    }
}

// The cream's top lands swinging on its pivot; its body swells and settles.
void creamOn(MSSprite* plate) {
    // Moves the pivot of the top alone, so that kTopSwing turns it about this point while the
    // cream's body keeps its own anchor.
    for (MSSprite* top : childrenTagged(plate, kCream))
        if (top->getName() == "Top") top->setAnchorPoint(Vec2(0.55f, 0.7f));
    // Both cream pictures share one tag; the pick by name here and the skip in the next call give
    // each picture exactly one entry. The swing's times, 0.07 + 0.03 + 0.01 + 0.07 + 0.02, add up
    // to the 0.2 s of the jump, so the top is upright as it lands.
    enterPart(plate, kCream,
              {.grow = {.time = 0.08f, .ease = Easing::Plain},
               .jump = {.time = 0.2f, .height = 30},
               .swing = kTopSwing,
               .pick = {.only = "Top"},
               .place = {.at = Vec2(0, 0)}});
    // Swelling, holding and settling take 0.08 + 0.02 + 0.08 = 0.18 s, so the body is at rest just
    // before the top comes down.
    enterPart(plate, kCream,
              {.grow = {.time = 0.08f,
                        .ease = Easing::Plain,
                        .peak = Vec2(1.05f, 1.05f),
                        .hold = 0.02f,
                        .settle = 0.08f},
               .pick = {.skip = "Top"},
               .place = {.at = Vec2(0, 0)}});
}

}  // namespace

// --- Burger ----------------------------------------------------------------------------

void QorT29_CheeseBurger::setupBurger() {
    // Without the burger recipe nothing of this line is made here: no pans, plates or storages,
    // and no station is registered.
    if (!owned(t29recipe::kBurger)) return;
    // Plates higher on the screen stand farther back: as y goes 164, 244, 327 the scale falls from
    // 1 to 0.8 and z from 12 to 10, so a nearer plate covers the one behind it. The pans follow
    // the same scheme.
    const SpriteRowSpec plateRow{.picture = "QorT29_BurgerPlate1.png",
                                 .at = {Vec2(539, 164), Vec2(539, 244), Vec2(542, 327)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t29station::kBurgerPlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, kPanRow, i);
        // The point the pan turns about when it tilts half way through the frying.
        pan->setAnchorPoint(Vec2(0.25f, 0.3f));
        cornerLayer(pan, "QorT29_BurgerPan2.png",
                    {.at = Vec2(40, 57), .z = 1, .tag = slot::kKeepShown, .visible = false});
        // Pictures 3, 4 and 5 are the raw, cooked and burnt patty. The cooking hooks find them by
        // these tags, not by picture number.
        const int tags[3] = {slot::kRaw, slot::kCooked, slot::kBurnt};
        for (int k = 3; k <= 5; ++k)
            cornerLayer(
                pan, numbered("QorT29_BurgerPan", k),
                {.z = 1, .tag = tags[k - 3], .visible = false, .anchor = Vec2(0.55f, 0.65f)});
        emitter(pan, SteamPlistData,
                {.at = Vec2(85, 85), .z = 5, .scale = 0.8f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData,
                {.at = Vec2(85, 85), .z = 5, .scale = 0.8f, .tag = slot::kSmoke});
        burgerPans[i] = pan;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // Indexed by k - 2: picture 2 belongs to the plate and is the only one visible at first, 3
        // and 4 are the two tomatoes, 5 the cabbage, 6 the patty and 7 the cheese. The anchors
        // below follow the same order, so change both arrays together.
        const int partTags[6] = {slot::kKeep, kTomato, kTomato, kCabbage, kPatty, kCheese};
        const Vec2 anchors[6] = {Vec2(0.5f, 0.5f),  Vec2(0.35f, 0.49f), Vec2(0.7f, 0.45f),
                                 Vec2(0.57f, 0.6f), Vec2(0.5f, 0.75f),  Vec2(0.5f, 0.8f)};
        for (int k = 2; k <= 7; ++k)
            cornerLayer(
                plate, numbered("QorT29_BurgerPlate", k),
                {.z = 1, .tag = partTags[k - 2], .visible = k == 2, .anchor = anchors[k - 2]});
        burgerPlates[i] = plate;
    }
    // Runs after the loop because it is given the whole row, which must be filled by then.
    lockSlotsAbove(burgerPans, cfg(), t29item::kFryingPan);
    lockSlotsAbove(burgerPlates, cfg(), t29item::kBurgerPlate);
    pattyStorage = storageOf(cfg(), "QorT29_BurgerRaw", 8,
                             {.at = Vec2(690, 31),
                              .z = 2,
                              .identity = t29station::kRawPatty,
                              .lockItem = t29item::kPatties,
                              .byCorner = true});
    // The same short names live in three enums: t29station::kCabbage is 15, t29item::kCabbage is
    // 9, and the bare kCabbage is the part tag 1015. All convert to int, so a mixed-up prefix
    // would still compile.
    cabbageStorage = storageOf(cfg(), "QorT29_BurgerCabbage", 6,
                               {.at = Vec2(570, 49),
                                .z = 14,
                                .identity = t29station::kCabbage,
                                .lockItem = t29item::kCabbage,
                                .byCorner = true});
    cheeseStorage = storageOf(cfg(), "QorT29_Cheese", 7,
                              {.at = Vec2(452, 43),
                               .z = 15,
                               .identity = t29station::kCheese,
                               .lockItem = t29item::kCheese,
                               .byCorner = true});
    // The topping storages have z 14 to 16 and so lie in front of the pans and plates, whose z
    // ends at 12; the patty storage at 2 lies behind them.
    tomatoStorage = storageOf(cfg(), "QorT29_Tomato", 7,
                              {.at = Vec2(321, 49),
                               .z = 16,
                               .identity = t29station::kTomato,
                               .lockItem = t29item::kTomatoes,
                               .byCorner = true});
    hopping(pattyStorage, {3, 4, 6});
    hopping(cabbageStorage, {3, 5});
    hopping(cheeseStorage, {4, 5, 6, 7});
    hopping(tomatoStorage, {3, 4, 5, 6});
    // The list copies the pointers, so it is filled only after each of them has been set.
    burgerTapList = {pattyStorage,    burgerPans[0],   burgerPans[1],   burgerPans[2],
                     burgerPlates[0], burgerPlates[1], burgerPlates[2], cabbageStorage,
                     cheeseStorage,   tomatoStorage};

    // The line is built first, from the finished pans and plates, since registerBurger hands the
    // stations the addresses of panLine and pattyPlating.
    startPanLine();
    registerBurger();
}

// What the pans do as a patty fries, and how it goes onto a plate.
void QorT29_CheeseBurger::startPanLine() {
    SlotCooker::Hooks hooks;
    // All times are shares of the cooking time t. With t = 10 s the steam puffs from 1 to 5 s, the
    // pan lifts at 5 s and is back at 5.4 s, and the oil shrinks from 2 to 10 s.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
        fryingBubbles(pan, t, {68, 108, 79, 119}, Color3B(255, 203, 68));
        puffSteam(pan, 0.1f * t, 0.4f * t);
        // Half way the patty is turned: the pan lifts and tilts, and back.
        const Vec2 home = kPanRow.at[pan->getIndex()];
        // The way back leads to the table's position, not to where the pan happened to stand, so a
        // pan caught off its place still ends at home.
        pan->runAction(Sequence::create(
            DelayTime::create(0.5f * t),
            Spawn::create(MoveTo::create(0.2f, home + Vec2(0, 50)), RotateTo::create(0.2f, -10)),
            Spawn::create(MoveTo::create(0.2f, home), RotateTo::create(0.2f, 0))));
        forChildren(pan, slot::kRaw, [t](Node* raw) {
            // The cooking before left this layer transparent, so place, opacity and angle are set
            // afresh before the sizzle and the toss are put on it.
            restartLayer(raw, Vec2(0, 0), 255);
            raw->setRotation(0);
            sizzle(raw, Vec2(0, 0));
            // With t = 10 s the raw side rises from 5 to 5.2 s, vanishes at the top and returns to
            // the pan unseen.
            raw->runAction(Sequence::create(
                DelayTime::create(0.5f * t),
                Spawn::create(MoveTo::create(0.2f, Vec2(0, 100)), RotateTo::create(0.2f, 70)),
                FadeTo::create(0, 0),
                Spawn::create(MoveTo::create(0.2f, Vec2(0, 0)), RotateTo::create(0.2f, 360))));
        });
        // The cooked side comes over from the top, turned and mirrored, and
        // lands in the pan as the raw side goes.
        forChildren(pan, slot::kCooked, [t](Node* cooked) {
            auto* patty = static_cast<MSSprite*>(cooked);
            restartLayer(patty, Vec2(51, 88), 0);
            patty->setRotation(80);
            patty->setFlippedX(true);
            patty->setFlippedY(true);
            // Flipping a picture both ways equals turning it by 180 degrees, so the turn to 180
            // brings it upright again. But its anchor (0.55, 0.65) is off centre, and turning
            // about it shifts the picture right and up by a tenth of its width and three tenths of
            // its height; this landing point, left and below (0, 0), makes up for that.
            const Vec2 landed(-15, -43);
            // The wait of 0.5 t + 0.2 s ends just as the raw side vanishes, so one patty seems to
            // turn over, and it lands together with the pan. The sizzle starts only then, as it
            // would pull the patty towards the pan while still in the air.
            patty->runAction(Sequence::create(
                DelayTime::create(0.5f * t + 0.2f), FadeTo::create(0, 255),
                Spawn::create(MoveTo::create(0.2f, landed), RotateTo::create(0.2f, 180)),
                CallFunc::create([patty, landed] { sizzle(patty, landed); })));
        });
        forChildren(pan, slot::kKeepShown, [t](Node* oil) {
            restartLayer(oil, oil->getPosition(), 255);
            oil->runAction(frameLoop("QorT29_BurgerOil", 1, 16, 0.05f));
            // The wait of 0.2 t and the shrinking over 0.8 t add up to t, so the oil reaches its
            // smallest as the patty is done.
            oil->runAction(
                Sequence::create(DelayTime::create(0.2f * t), ScaleTo::create(0.8f * t, 0.8f)));
        });
    };
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        // A patty that cannot burn is done: its bubbles stop with it (the
        // pan's turn, over by then at any but the instant cook time, runs
        // out so that the pan comes back to its place).
        if (!burning) {
            pan->stopActionByTag(kFryingBubbles);
            return;
        }
        // The cooked patty sizzles on while it fades, the burnt one under it
        // sizzles at the pan's middle.
        cookedFadesToBurnt(pan, b, burning);
        forChildren(pan, slot::kBurnt, [](Node* burnt) {
            burnt->setScale(1);
            // The burnt picture is neither flipped nor turned, so it sits right at (0, 0) and not
            // at the cooked side's (-15, -43).
            sizzle(burnt, Vec2(0, 0));
        });
    };
    panLine = SlotCooker(this, cfg(), t29item::kFryingPan, burgerPans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(burgerPlates);
    plating.dishAnswer = kPulse;
    // The patty comes to rest 15 below the middle, where cabbage and cheese join it; tomatoOn
    // later lifts the whole burger to (0, 0).
    plating.show = [](MSSprite* plate, MSSprite*) {
        PartEntry lands = growsHopping({.grow = 0.08f, .height = 30});
        lands.place.at = Vec2(0, -15);
        lands.swing = landingTurns(30);
        enterPart(plate, kPatty, lands);
    };
    pattyPlating = Plating(this, plating);
}

// The burger line's stations, as the registry keeps them.
void QorT29_CheeseBurger::registerBurger() {
    // Every tap on the patty storage squashes it and hops its pieces named
    // "Jump" 30 high, in place of the usual tap squash; a pan starting adds
    // no move of its own.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = pattyStorage,
                                        .feeds = {.station = t29station::kPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .tap = [this](MSSprite* item) {
                                            hopStorage(item, jumpersHop(30));
                                            // The lesson moves on only if feed reports more than
                                            // zero. A tap that starts no pan still squashes the
                                            // storage but leaves the hint where it is.
                                            if (panLine.feed(item, kNoHop) > 0) nextHintStep(item);
                                        }}));
    // The output names the same plates and the same part that pattyPlating shows; if the two
    // differed, the row would look for room in one place and the patty would appear in another.
    stations.add(cookerRow(this, {.slots = burgerPans,
                                  .item = t29item::kFryingPan,
                                  .plating = &pattyPlating,
                                  .reset = {.after = panAtRest},
                                  .output = {.targets = rowOf(burgerPlates), .part = kPatty},
                                  .cooking = {.barScales = kRowScales}}));
    stations.add(toppingTapRow(
        this, {.storage = cabbageStorage,
               .dishes = burgerPlates,
               .rule = kCabbageRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = jumpersHop(35), .dish = kPulse, .look = cabbageOn}}));
    stations.add(
        toppingTapRow(this, {.storage = cheeseStorage,
                             .dishes = burgerPlates,
                             .rule = kCheeseRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = jumpersHop(35), .dish = kPulse, .look = cheeseOn}}));
    // The tomato rule asks for patty and cabbage, so a burger with tomato is 504 or 505. Tomato on
    // a patty without cabbage would match no entry of kBurgerRules, with or without cheese.
    stations.add(
        toppingTapRow(this, {.storage = tomatoStorage,
                             .dishes = burgerPlates,
                             .rule = kTomatoRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = jumpersHop(35), .dish = kPulse, .look = tomatoOn}}));
    // The rules also list the parts that must be absent, so at most one fits a plate. Patty and
    // cabbage alone: 504, 503 and 505 each miss a part, 502 fits, and 506 and 501 are ruled out by
    // the cabbage.
    stations.add(dishRow(this, {.dishes = burgerPlates,
                                .item = t29item::kBurgerPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kBurgerRules,
                                         .partItems = {{kPatty, t29item::kPatties},
                                                       {kCabbage, t29item::kCabbage},
                                                       {kCheese, t29item::kCheese},
                                                       {kTomato, t29item::kTomatoes}}}}));
}

// --- Cupcake ---------------------------------------------------------------------------

void QorT29_CheeseBurger::setupCupCake() {
    // A lock stands over each oven the player cannot use yet.
    for (MSSprite* lock : ovenLocks) lock->setVisible(!owned(t29recipe::kCupCake));
    // The locks come from decorationsPlaced, which must have run before this method. Leaving here
    // keeps all three showing, with no oven made and no cupcake station registered.
    if (!owned(t29recipe::kCupCake)) return;
    // Each oven's z is one below that of its lock, which the decoration table puts at 4, 3 and 2;
    // change the two together or a lock may end up behind its oven.
    const SpriteRowSpec ovenRow{.picture = "QorT29_Oven1.png",
                                .at = {Vec2(993, 174), Vec2(977, 108), Vec2(966, 38)},
                                .scale = {1.0f, 1.0f, 1.0f},
                                .firstIdentity = t29station::kOven1,
                                .z = {3, 2, 1},
                                .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "QorT29_CupCakePlate1.png",
                                 .at = {Vec2(837, 205), Vec2(809, 276), Vec2(788, 345)},
                                 .scale = {1.0f, 0.92f, 0.89f},
                                 .firstIdentity = t29station::kCupcakePlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* oven = rowSprite(playArea, ovenRow, i);
        // Indexed by k - 2 for pictures 2 to 7. The light, picture 7, is the one layer placed away
        // from the oven's corner.
        const int tags[6] = {kOvenPart,    slot::kRaw, slot::kCooked,
                             slot::kBurnt, kOvenPart,  kOvenLight};
        for (int k = 2; k <= 7; ++k) {
            cornerLayer(oven, numbered("QorT29_Oven", k),
                        {.at = k == 7 ? Vec2(-65, -10) : Vec2(0, 0),
                         .z = 1,
                         .tag = tags[k - 2],
                         .visible = false});
            // The steam shares z 1 with the pictures and is added between numbers 5 and 6, so its
            // place in the loop counts; after the loop it would come last among the oven's
            // children.
            if (k == 5)
                emitter(oven, "QorT29_OvenSteam.plist",
                        {.at = Vec2(60, 85), .z = 1, .tag = slot::kSteam});
        }
        ovens[i] = oven;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // The smoothie cream is one topping made of two pictures, 4 and 5, hence the repeated tag.
        // Picture 5 gets the name "Top" so that creamOn can move it apart from the body.
        const int partTags[4] = {kCupCake, kScaryPaste, kCream, kCream};
        for (int k = 2; k <= 5; ++k) {
            MSSprite* part = cornerLayer(plate, numbered("QorT29_CupCakePlate", k),
                                         {.z = 1, .tag = partTags[k - 2], .visible = false});
            if (k == 5) part->setName("Top");
        }
        cupCakePlates[i] = plate;
    }
    lockSlotsAbove(ovens, cfg(), t29item::kOven);
    lockSlotsAbove(cupCakePlates, cfg(), t29item::kCupCakePlate);
    // Now the locks are set oven by oven. An oven counts as locked when its opacity is not 255, a
    // state that lockSlotsAbove leaves behind, so this has to come after that call.
    for (int k = 0; k < 3; ++k) ovenLocks[k]->setVisible(ovens[k]->getOpacity() != 255);
    batterStorage = storageOf(cfg(), "QorT29_CupCakeRaw", 7,
                              {.at = Vec2(826, 59),
                               .z = 1,
                               .identity = t29station::kBatter,
                               .lockItem = t29item::kBatter,
                               .byCorner = true});
    smoothieCreamStorage = storageOf(cfg(), "QorT29_SmoothieCream", 4,
                                     {.at = Vec2(961, 345),
                                      .z = 11,
                                      .identity = t29station::kSmoothieCream,
                                      .lockItem = t29item::kSmoothieCream,
                                      .byCorner = true});
    scaryPasteStorage = storageOf(cfg(), "QorT29_ScaryPaste", 2,
                                  {.at = Vec2(985, 277),
                                   .z = 11,
                                   .identity = t29station::kScaryPaste,
                                   .lockItem = t29item::kScaryPaste,
                                   .byCorner = true});
    hopping(batterStorage, {3, 5, 6, 7});
    hopping(smoothieCreamStorage);
    hopping(scaryPasteStorage);
    cupCakeTapList = {batterStorage,    ovens[0],          ovens[1],
                      ovens[2],         cupCakePlates[0],  cupCakePlates[1],
                      cupCakePlates[2], scaryPasteStorage, smoothieCreamStorage};

    // The same order as for burgers: ovenLine and cupCakePlating are filled before registerCupCake
    // passes on their addresses.
    startOvenLine();
    registerCupCake();
}

// What the ovens do as a cupcake bakes, and how it goes onto a plate.
void QorT29_CheeseBurger::startOvenLine() {
    SlotCooker::Hooks hooks;
    // With t = 10 s the steam puffs from 1 to 9 s, while the raw and the baked cake cross-fade
    // over the full 10 s, each about half visible at 5 s.
    hooks.onStart = [this](MSSprite* oven, float t, float, bool) {
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        puffSteam(oven, 0.1f * t, 0.8f * t);
        forChildren(oven, kOvenPart,
                    [](Node* part) { restartLayer(part, part->getPosition(), 255); });
        forChildren(oven, slot::kRaw, [t](Node* raw) {
            restartLayer(raw, raw->getPosition(), 255);
            raw->runAction(FadeOut::create(t));
        });
        // Starts at opacity 0, because a cake baked earlier in this oven left the layer fully
        // shown.
        forChildren(oven, slot::kCooked, [t](Node* baked) {
            restartLayer(baked, baked->getPosition(), 0);
            baked->runAction(FadeIn::create(t));
        });
        forChildren(oven, kOvenLight, [](Node* light) {
            // Clears what is left of an earlier blink, so that two endless fades do not work on
            // one light.
            light->stopAllActions();
            light->setVisible(true);
            light->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(0.5f, 100), FadeTo::create(0.5f, 255))));
        });
    };
    hooks.onCooked = [this](MSSprite* oven, float b, bool burning) {
        // The blinking has no end of its own, so it is stopped here, whether or not the cake goes
        // on to burn.
        forChildren(oven, kOvenLight, [](Node* light) {
            light->stopAllActions();
            light->setVisible(false);
        });
        // When the cake cannot burn, the baked picture simply stays as it is; otherwise the burnt
        // one comes in over b seconds.
        if (burning) burntFadesOver(oven, slot::kCooked, slot::kBurnt, b);
    };
    ovenLine = SlotCooker(this, cfg(), t29item::kOven, ovens, hooks);

    Plating::Params plating;
    plating.targets = rowOf(cupCakePlates);
    plating.dishAnswer = kPulse;
    plating.show = [](MSSprite* plate, MSSprite*) {
        for (MSSprite* cake : childrenTagged(plate, kCupCake)) {
            // An anchor near the bottom edge makes the cake grow upwards from the plate and not
            // outwards from its centre.
            cake->setAnchorPoint(Vec2(0.55f, 0.15f));
            PartEntry lands = growsHopping({.grow = 0.08f, .height = 30});
            lands.place.at = Vec2(0, 0);
            enterPart(cake, lands);
        }
    };
    cupCakePlating = Plating(this, plating);
}

// The cupcake line's stations, as the registry keeps them.
void QorT29_CheeseBurger::registerCupCake() {
    // The batter storage, the same with its pieces hopping 20 high.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = batterStorage,
                                        .feeds = {.station = t29station::kOven1, .oneSlot = true},
                                        .line = &ovenLine,
                                        .tap = [this](MSSprite* item) {
                                            hopStorage(item, jumpersHop(20));
                                            if (ovenLine.feed(item, kNoHop) > 0) nextHintStep(item);
                                        }}));
    // No step after the reset is given here: panAtRest undoes a tilt and hides the oil, and an
    // oven has neither.
    stations.add(cookerRow(this, {.slots = ovens,
                                  .item = t29item::kOven,
                                  .plating = &cupCakePlating,
                                  .output = {.targets = rowOf(cupCakePlates), .part = kCupCake},
                                  .cooking = {.barScales = kRowScales}}));
    // The scary paste's pieces swing as the cream's top does while they hop.
    StorageHop swingingJumpers = jumpersHop(30);
    // The swing lasts 0.2 s in all, the same as one hop, so a piece is upright again when it comes
    // down.
    swingingJumpers.pieceSwing = kTopSwing;
    // The paste is a single picture, so a plain entry is enough. Its rule refuses a cake with
    // cream, and the cream's rule one with paste; a cake with both would match none of
    // kCupCakeRules.
    stations.add(
        toppingTapRow(this, {.storage = scaryPasteStorage,
                             .dishes = cupCakePlates,
                             .rule = kScaryPasteRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = swingingJumpers,
                                        .entry = {.grow = {.time = 0.08f, .ease = Easing::Plain},
                                                  .jump = {.time = 0.2f, .height = 20}},
                                        .dish = kPulse}}));
    // A look function takes the place of an entry here because the cream's two pictures must move
    // in different ways.
    stations.add(
        toppingTapRow(this, {.storage = smoothieCreamStorage,
                             .dishes = cupCakePlates,
                             .rule = kCreamRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = jumpersHop(35), .dish = kPulse, .look = creamOn}}));
    // The rules are passed by address, so they must outlive the station, as a vector at namespace
    // level does. The item list ties each part to its upgrade; the cake itself counts as batter.
    stations.add(dishRow(this, {.dishes = cupCakePlates,
                                .item = t29item::kCupCakePlate,
                                .dish = {.pickUpSound = "pick 6_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kCupCakeRules,
                                         .partItems = {{kCupCake, t29item::kBatter},
                                                       {kScaryPaste, t29item::kScaryPaste},
                                                       {kCream, t29item::kSmoothieCream}}}}));
}
