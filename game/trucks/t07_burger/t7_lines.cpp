// The burger kitchen's two cooker lines, each a storage, three cookers, three
// plates and two toppings: the tacos pans and the burger grill.
#include <memory>
#include <string>

#include "core/custom_actions.h"
#include "core/double_tap.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/pouring_line.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t07_burger/t7_burger.h"
#include "trucks/t07_burger/t7_cfg.h"
#include "trucks/t07_burger/t7_item_ids.h"
#include "trucks/t07_burger/t7_kitchen_parts.h"
#include "trucks/t07_burger/t7_station_ids.h"

using namespace engine;
using namespace t7parts;
using namespace t7station;

namespace {

// Cooker children besides the slot tags.
constexpr int kGlow = 1018;
// registerLine finds the glow and the fire by these two tags to start them again after a grill's
// reset.
constexpr int kFire = 1212;

// The tacos pieces' small wobble while they fry.
ActionInterval* jitter(float wait) {
    // The moves add up to zero, so a piece ends each 1.7 s round where it began and never drifts
    // off the pan. The wait is inside the loop and comes back every round: a piece with wait 0.03
    // has a 1.73 s round and slowly falls out of step with one that has none.
    return RepeatForever::create(
        Sequence::create(DelayTime::create(wait), MoveBy::create(0.2f, Vec2(1, 1)),
                         MoveBy::create(0.3f, Vec2(0, -1)), MoveBy::create(0.3f, Vec2(-1, 1)),
                         MoveBy::create(0.2f, Vec2(1, -1)), MoveBy::create(0.3f, Vec2(-1, 0)),
                         MoveBy::create(0.2f, Vec2(1, 1)), MoveBy::create(0.2f, Vec2(-1, -1))));
}

// A patty's slow breathing on the grill: to 0.99 and back, 0.2 s each.
void pulse(Node* patty) { throb(patty, 0.2f, Vec2(0.99f, 0.99f)); }

// What differs between two topping storages. `identity` is the station id that taps and hints go
// by, while `item` is the upgrade id that keeps the storage locked; the two come from separate
// enums whose numbers overlap, so they must not be swapped.
struct ToppingSpot {
    const char* stem;
    Vec2 at;
    int identity, item, layers;
};

// A topping storage: its picture in layers, always ready, locked until its
// item is bought.
MSSprite* toppingStation(Node* playArea, const ToppingSpot& t) {
    return storageOf(playArea, T7_Cfg::getInstance(), t.stem, t.layers,
                     {.at = t.at, .z = 12, .identity = t.identity, .lockItem = t.item});
}

// How a topping's pictures land on a plate: the new ones (none counted yet)
// come from above its middle, hidden or growing from nothing, after their
// waits; and the sound they land with.
struct Landing {
    // The key landingOf searches by, and also the tag of the plate pictures that addTopping brings
    // in.
    int part;
    // Its place is left unset, since it depends on the plate; addTopping fills it in on a copy.
    PartEntry entry;
    const char* sound;
};
// Falling from `above` over `move` seconds, the first 0.1 s from now, each
// next `step` later; `grows`: from nothing over 0.08 s.
PartEntry fallsOn(float above, bool grows, float move, float step) {
    // With a step of 0.1 and a move of 0.15 the falls overlap: the first of the two mozzarella
    // pictures falls from 0.1 to 0.25 s, the second from 0.2 to 0.35 s. A grow time of 0 leaves
    // the size alone.
    return {.grow = {.time = grows ? 0.08f : 0, .ease = Easing::Plain},
            .slide = {.from = Vec2(0, above), .time = move},
            .pace = {.delay = 0.1f, .stagger = step},
            .pick = {.newOnly = true}};
}
// The four topping parts that registerLine hands to addTopping have one row each. A new topping
// needs its row here too, or it would land as the first row's part.
const Landing kLandings[] = {
    {kMozzarella, fallsOn(80, false, 0.15f, 0.1f), "cream add.mp3"},
    {kSauce, fallsOn(80, true, 0.15f, 0.08f), "extra item add.mp3"},
    // The cabbage at once, growing eased over 0.18 s while it drops 20.
    {kCabbage,
     {.grow = {.time = 0.18f},
      .slide = {.from = Vec2(0, 20), .time = 0.1f},
      .pick = {.newOnly = true}},
     "extra item add.mp3"},
    {kCheese, fallsOn(80, true, 0.15f, 0.08f), "extra item add.mp3"},
};

// The rows live as long as the program, so addTopping may hold the returned reference in its
// closure.
const Landing& landingOf(int part) {
    for (const Landing& l : kLandings)
        if (l.part == part) return l;
    // Reached only for a part without a row; it keeps the result a valid reference.
    return kLandings[0];
}

}  // namespace

// --- Tacos -----------------------------------------------------------------------

void T7_Burger::setupTacos() {
    // Without the recipe nothing of this line is built or registered. buildTutorials tests
    // tacos.storage to learn whether it was.
    if (!owned(t7recipe::kTacos)) return;
    Line& l = tacos;
    // The slots shrink as they go up the screen, which gives the counter its depth. registerLine
    // reads cookerScale again for the cooking bars, so it has to be set before setUpTacosLine
    // runs.
    l.cookerScale = {1.0f, 0.93f, 0.86f};
    l.plateScale = {1.0f, 0.93f, 0.85f};
    // The lowest pan has the highest z, so it covers the edge of the one behind it. Just the first
    // identity is given: the pan ids must stay consecutive in t7_station_ids.h.
    const SpriteRowSpec panRow{.picture = "T7MB_TacosPan1.png",
                               .at = {Vec2(269, 184), Vec2(295, 262), Vec2(320, 334)},
                               .scale = {l.cookerScale[0], l.cookerScale[1], l.cookerScale[2]},
                               .firstIdentity = kTacosPan1,
                               .z = {11, 10, 9},
                               .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "T7MB_TacosPlate1.png",
                                 .at = {Vec2(419, 175), Vec2(435, 267), Vec2(447, 349)},
                                 .scale = {l.plateScale[0], l.plateScale[1], l.plateScale[2]},
                                 .firstIdentity = kTacosPlate1,
                                 .z = {11, 10, 9},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        for (int a = 2; a <= 33; ++a) {
            // Picture 1 is the pan itself. Pictures 2 to 16 are the 15 raw pieces, 17 to 31 the 15
            // cooked ones, 32 the burnt look, and 33 stays in view above the food at z 2. The
            // hooks in setUpTacosLine find the pieces by these tags, so new art means new bounds
            // here.
            const int tag = a <= 16   ? slot::kRaw
                            : a <= 31 ? slot::kCooked
                            : a == 32 ? slot::kBurnt
                                      : slot::kKeep;
            layerOn(pan, numbered("T7MB_TacosPan", a),
                    {.z = a == 33 ? 2 : 1, .tag = tag, .visible = tag == slot::kKeep});
        }
        // Not set running, unlike the grill's fire: onStart starts the steam once a batch is in
        // the pan.
        emitter(pan, "T7_TacosSteam.plist", {.at = Vec2(55, 53), .z = 5, .tag = slot::kSteam});
        emitter(pan, "T7_TacosBurn.plist", {.at = Vec2(55, 53), .z = 5, .tag = slot::kSmoke});
        l.cookers[i] = pan;
    }
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = rowSprite(playArea, plateRow, j);
        for (int a = 2; a <= 11; ++a) {
            // The parts are mixed in the numbering: 2 to 5, 8 and 9 are the tacos, 6 and 7 the
            // mozzarella, 11 the sauce, and 10 belongs to the plate and stays visible. The part
            // tags are what the recipe and topping rules name.
            const int tag = a == 6 || a == 7 ? kMozzarella
                            : a == 11        ? kSauce
                            : a == 10        ? slot::kKeep
                                             : kTacos;
            layerOn(plate, numbered("T7MB_TacosPlate", a),
                    {.z = 1, .tag = tag, .visible = tag == slot::kKeep});
        }
        l.plates[j] = plate;
    }
    // The storage stands past the screen's bottom edge: its top part shows and takes the taps.
    MSSprite* stand = createTPSprite(playArea, "T7MB_TacosRawStand1.png", Vec2(184, -92), 2);
    // Anchored at the bottom middle, like the storage below, so that both stand on the same point
    // at y -92 whatever their heights.
    stand->setAnchorPoint(Vec2(0.5f, 0));
    l.storage = stationSprite(playArea, "T7MB_TacosRaw1.png",
                              {.at = Vec2(184, -92), .z = 2, .identity = kTacosStorage});
    l.storage->setAnchorPoint(Vec2(0.5f, 0));
    l.storage->setIsItemReady(true);
    for (int a = 2; a <= 10; ++a)
        layerOn(l.storage, numbered("T7MB_TacosRaw", a), {.z = 1, .tag = slot::kKeep});
    // clang-format off
    const ToppingSpot toppings[2] = {
        {.stem = "T7MB_TacosMozzarella", .at = Vec2(354, 62), .identity = kMozzarellaStorage, .item = t7item::kMozzarellaAndOlive, .layers = 7},
        {.stem = "T7MB_TacosSauce", .at = Vec2(510, 70), .identity = kSauceStorage, .item = t7item::kSauce, .layers = 7},
    };
    // clang-format on
    for (int k = 0; k < 2; ++k) l.toppings[k] = toppingStation(playArea, toppings[k]);
    // The order differs from burgerSprites: here the sauce, the mozzarella and the storage come
    // before the pans and plates.
    tacosSprites = {l.toppings[1], l.toppings[0], l.storage,   l.cookers[0], l.cookers[1],
                    l.cookers[2],  l.plates[0],   l.plates[1], l.plates[2]};
    // Comes last, as it hands the pans, plates, storage and toppings made above to the stations.
    setUpTacosLine();
}

// Gives the pans their looks through two hooks, one for the start of a batch and one for when it
// is cooked, then builds the cooker on them and registers the line's stations. The hooks get the
// pan as an argument, so one pair serves all three.
void T7_Burger::setUpTacosLine() {
    Line& l = tacos;
    SlotCooker::Hooks hooks;
    // `t` is the frying time in seconds: the sound and the change from raw to cooked are both
    // stretched over it.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("impact fry_truck 7.mp3", t, 0));
        const Vec2 c = centreOf(pan);
        float x = 0;
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
            // The jitter repeats forever, so without this stop a second one would be added with
            // each batch.
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setScale(1);
            raw->setPosition(c + Vec2(0, 20));
            // Runs against the FadeIn of the cooked pieces below over the same `t`. For a batch of
            // 8 s both sets are half faded at 4 s, and the raw ones are gone at 8 s.
            raw->runAction(FadeOut::create(t));
            raw->runAction(
                Sequence::create(DelayTime::create(x), Show::create(), MoveTo::create(0.2f, c)));
            raw->runAction(jitter(x));
            // The pieces drop in one after another: the 15th waits 14 x 0.03 = 0.42 s and lands
            // 0.2 s later, at 0.62 s.
            x += 0.03f;
        }
        float z = 0;
        for (MSSprite* cooked : childrenTagged(pan, slot::kCooked)) {
            cooked->stopAllActions();
            cooked->setOpacity(0);
            // Visible from the start but at opacity 0, since FadeIn changes the opacity and would
            // not show a hidden node.
            cooked->setVisible(true);
            cooked->setScale(1);
            cooked->runAction(FadeIn::create(t));
            // A jitter stopped in the middle of a round can leave a piece a point off centre; this
            // brings it back.
            cooked->runAction(MoveTo::create(0.2f, c));
            cooked->runAction(jitter(z));
            z += 0.03f;
        }
        // The steam rises after 30% of the frying, for example 1.5 s into a batch of 5 s. The wait
        // runs on the pan, so stopping the pieces' actions does not cancel it.
        pan->runAction(Sequence::create(DelayTime::create(0.3f * t), CallFunc::create([pan] {
                                            restartParticles(pan, slot::kSteam);
                                        })));
    };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        // When the food will not burn there is nothing to change, and the pieces keep the looks
        // and the jitter from onStart.
        if (!burning) return;
        const Vec2 c = centreOf(pan);
        float s = 0;
        for (MSSprite* cooked : childrenTagged(pan, slot::kCooked)) {
            // This also ends the fade and the move from onStart, so place, opacity and visibility
            // are set outright to their final values before the burning starts.
            cooked->stopAllActions();
            cooked->setPosition(c);
            cooked->setOpacity(255);
            cooked->setVisible(true);
            cooked->runAction(jitter(s));
            // The food looks done for the first half of `b` and turns burnt in the second. With b
            // = 6 the cooked pieces start to fade at 3 s, while the burnt picture below comes in,
            // and the change is complete at 6 s.
            fadeAfter(cooked, 0.5f * b, 0.5f * b, 0);
            s += 0.03f;
        }
        for (MSSprite* burnt : childrenTagged(pan, slot::kBurnt)) {
            burnt->stopAllActions();
            burnt->setPosition(c);
            burnt->setOpacity(0);
            burnt->setVisible(true);
            burnt->runAction(jitter(0));
            fadeAfter(burnt, 0.5f * b, 0.5f * b, 255);
        }
    };
    l.cooker =
        SlotCooker(this, cfg(), t7item::kFryPan, {l.cookers[0], l.cookers[1], l.cookers[2]}, hooks);
    registerLine(l, t7item::kFryPan, t7item::kTacosPlate, kTacos, "pick 1_common.mp3",
                 "extra item add.mp3");
}

// --- Burgers ---------------------------------------------------------------------

void T7_Burger::flicker(MSSprite* glow) {
    // The glow swings between a dim opacity of 70 to 80 and a bright one of 245 to 255; the
    // remainder of 11 is at most 10, so it never passes 255. The times and levels are drawn once
    // per call, so each grill repeats its own rhythm of 0.3 to 0.6 s.
    auto& rnd = Random::get();
    const float t1 = float(rnd.uniformReal(0.1, 0.2));
    const float t2 = float(rnd.uniformReal(0.1, 0.2));
    const float t3 = float(rnd.uniformReal(0.1, 0.2));
    // registerLine calls this again after a reset; without the stop two endless fades would pull
    // at the same opacity.
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(t1, float(70 + rnd.rand() % 11)),
                         FadeTo::create(t2, float(245 + rnd.rand() % 11)), DelayTime::create(t3))));
}

void T7_Burger::setupBurger() {
    if (!owned(t7recipe::kBurger)) return;
    Line& l = burger;
    l.cookerScale = {1.0f, 0.93f, 0.86f};
    // The burger plates are all one size, unlike the tacos plates; the cooking bars follow
    // cookerScale alone.
    l.plateScale = {1.0f, 1.0f, 1.0f};
    const SpriteRowSpec grillRow{.picture = "T7MB_BurgerGrill0.png",
                                 .at = {Vec2(868, 166), Vec2(842, 246), Vec2(820, 320)},
                                 .scale = {l.cookerScale[0], l.cookerScale[1], l.cookerScale[2]},
                                 .firstIdentity = kGrill1,
                                 .z = {11, 10, 9},
                                 .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "T7MB_BurgerPlate0.png",
                                 .at = {Vec2(713, 166), Vec2(698, 252), Vec2(685, 338)},
                                 .scale = {l.plateScale[0], l.plateScale[1], l.plateScale[2]},
                                 .firstIdentity = kBurgerPlate1,
                                 .z = {11, 10, 9},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* grill = rowSprite(playArea, grillRow, i);
        layerOn(grill, "T7MB_BurgerGrill1.png", {.z = 3, .tag = slot::kKeep});
        // Glow and fire lie at z 1, under the patty at z 3, and the steam and smoke at z 5 above
        // it.
        flicker(layerOn(grill, "T7MB_BurgerGrillEffect.png", {.z = 1, .tag = kGlow}));
        emitter(grill, "T7_GrillFire.plist",
                {.at = Vec2(96, 53), .z = 1, .tag = kFire, .running = true});
        // A patty has one picture for each state, where the tacos pan has 15 pieces, so the hooks
        // can turn it over as a whole.
        layerOn(grill, "T7MB_BurgerGrill2.png", {.z = 3, .tag = slot::kRaw, .visible = false});
        layerOn(grill, "T7MB_BurgerGrill3.png", {.z = 3, .tag = slot::kCooked, .visible = false});
        layerOn(grill, "T7MB_BurgerGrill4.png", {.z = 3, .tag = slot::kBurnt, .visible = false});
        emitter(grill, "T7_TacosSteam.plist", {.at = Vec2(95, 57), .z = 5, .tag = slot::kSteam});
        emitter(grill, "T7_TacosBurn.plist", {.at = Vec2(95, 57), .z = 5, .tag = slot::kSmoke});
        l.cookers[i] = grill;
    }
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = rowSprite(playArea, plateRow, j);
        for (int a = 1; a <= 7; ++a) {
            // Picture 0 is the plate sprite. The burger itself is pictures 2, 4 and 7, with the
            // cabbage at 3 and 6 and the cheese at 5 between them, so a topping shows inside the
            // burger and not on top.
            const int tag = a == 1             ? slot::kKeep
                            : a == 3 || a == 6 ? kCabbage
                            : a == 5           ? kCheese
                                               : kBurger;
            layerOn(plate, numbered("T7MB_BurgerPlate", a),
                    {.z = 1, .tag = tag, .visible = tag == slot::kKeep});
        }
        l.plates[j] = plate;
    }
    createTPSprite(playArea, "T7MB_BurgerRawStand.png", Vec2(785, 26), 5);
    l.storage = stationSprite(playArea, "T7MB_BurgerRaw1.png",
                              {.at = Vec2(785, 26), .z = 12, .identity = kBurgerStorage});
    l.storage->setIsItemReady(true);
    for (int a = 2; a <= 7; ++a)
        layerOn(l.storage, numbered("T7MB_BurgerRaw", a), {.z = 1, .tag = slot::kKeep});
    // clang-format off
    const ToppingSpot toppings[2] = {
        {.stem = "T7MB_BCabbag", .at = Vec2(565, 190), .identity = kCabbageStorage, .item = t7item::kCabbage, .layers = 3},
        {.stem = "T7MB_BCheese", .at = Vec2(569, 306), .identity = kCheeseStorage, .item = t7item::kCheese, .layers = 7},
    };
    // clang-format on
    for (int k = 0; k < 2; ++k) l.toppings[k] = toppingStation(playArea, toppings[k]);
    burgerSprites = {l.cookers[0], l.cookers[1], l.cookers[2],  l.plates[0],  l.plates[1],
                     l.plates[2],  l.storage,    l.toppings[0], l.toppings[1]};
    setUpBurgerLine();
}

// The same shape as setUpTacosLine, but the patty is flipped instead of faded: the raw picture
// jumps up and vanishes, and the cooked one comes down in its place halfway through.
void T7_Burger::setUpBurgerLine() {
    Line& l = burger;
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* grill, float t, float, bool) {
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(grill, slot::kSteam);
        const Vec2 c = centreOf(grill);
        for (MSSprite* raw : childrenTagged(grill, slot::kRaw)) {
            raw->stopAllActions();
            raw->setRotation(80);
            raw->setOpacity(255);
            raw->setVisible(true);
            raw->setScale(1);
            // The patty is tossed on from the upper right, tilted by 80 degrees, and lies flat in
            // the middle after 0.2 s.
            raw->setPosition(c + Vec2(20, 50));
            raw->runAction(Spawn::create(MoveTo::create(0.2f, c), RotateTo::create(0.2f, 0)));
            pulse(raw);
            // With t = 10 the raw patty rises at 4 s and is hidden at 4.5 s, 70 above the middle.
            // The toss above moves the same node for 0.2 s, so `t` has to be over 0.5 s for it to
            // be finished by 0.4 t.
            raw->runAction(
                Sequence::create(DelayTime::create(0.4f * t),
                                 Spawn::create(MoveTo::create(0.05f * t, c + Vec2(0, 70)),
                                               RotateTo::create(0.05f * t, 80)),
                                 Hide::create()));
        }
        for (MSSprite* cooked : childrenTagged(grill, slot::kCooked)) {
            cooked->stopAllActions();
            cooked->setRotation(280);
            cooked->setOpacity(255);
            // Hidden again because the batch before may have left it showing.
            cooked->setVisible(false);
            cooked->setScale(1);
            cooked->setPosition(c + Vec2(0, 70));
            pulse(cooked);
            // The wait of 0.45 t is the raw patty's 0.4 t plus its rise of 0.05 t; change one and
            // the other must follow, or both patties or neither would show. The cooked one starts
            // at the height where the raw one vanished and lies flat at 0.5 t.
            cooked->runAction(Sequence::create(
                DelayTime::create(0.45f * t), Show::create(),
                Spawn::create(MoveTo::create(0.05f * t, c), RotateTo::create(0.05f * t, 0))));
        }
    };
    hooks.onCooked = [this](MSSprite* grill, float b, bool burning) {
        if (!burning) return;
        const Vec2 c = centreOf(grill);
        for (int tag : {slot::kCooked, slot::kBurnt})
            for (MSSprite* p : childrenTagged(grill, tag)) {
                // Cuts off whatever is left of the flip, hence the full reset of place, turn,
                // opacity and size below.
                p->stopAllActions();
                p->setPosition(c);
                p->setRotation(0);
                p->setOpacity(tag == slot::kCooked ? 255 : 0);
                p->setScale(1);
                p->setVisible(true);
                pulse(p);
                // Both pictures wait half of `b`, then change places over the other half. The cast
                // gives the two branches one pointer type, as FadeOut and FadeIn are different
                // classes.
                p->runAction(Sequence::create(
                    DelayTime::create(0.5f * b),
                    tag == slot::kCooked ? static_cast<FiniteTimeAction*>(FadeOut::create(0.5f * b))
                                         : FadeIn::create(0.5f * b)));
            }
    };
    l.cooker =
        SlotCooker(this, cfg(), t7item::kGrill, {l.cookers[0], l.cookers[1], l.cookers[2]}, hooks);
    registerLine(l, t7item::kGrill, t7item::kBurgerPlate, kBurger, "pick 2_common.mp3", "");
}

// --- Both lines ------------------------------------------------------------------

void T7_Burger::registerLine(Line& line, int cookerItem, int plateItem, int basePart,
                             const char* pickUp, const char* platingSound) {
    // Shared by both lines: basePart tells them apart and picks the recipes, the toppings and the
    // grills' extra reset. The closures below keep references to `line`, so it must be a member of
    // the kitchen and not a temporary copy.
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const std::vector<MSSprite*> cookers = rowOf(line.cookers);

    Plating::Params plating;
    plating.targets = plates;
    plating.sound = platingSound;
    // The new pictures drop from 60 above the plate's middle, 0.03 s apart.
    plating.show = [basePart](MSSprite* plate, MSSprite*) {
        // The three burger pictures start at 0, 0.03 and 0.06 s and are down by 0.16 s; the six of
        // the tacos take until 0.25 s.
        enterPart(plate, basePart,
                  dropsOnto({.at = centreOf(plate), .above = 60, .time = 0.1f, .stagger = 0.03f}));
    };
    plating.stopBurnt = true;
    line.plating = Plating(this, plating);

    // The raw storage itself does not move when it starts a slot.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = line.storage,
               .feeds = {.station = line.cookers[0]->getIdentity(), .oneSlot = true},
               .line = &line.cooker,
               .hop = kNoHop}));

    // The burger grills' fire and glow start again after a reset.
    std::function<void(MSSprite*)> grillAtRest{};
    if (basePart == kBurger)
        grillAtRest = [this](MSSprite* grill) {
            // The lookup gives a plain node, so the cast finds the emitter and yields null if the
            // child is missing or of another kind.
            if (auto* fire = dynamic_cast<ParticleSystem*>(grill->getChildByTag(kFire)))
                fire->resetSystem();
            if (auto* glow = grill->getChildByTag<MSSprite*>(kGlow)) flicker(glow);
        };
    stations.add(cookerRow(
        this, {.slots = cookers,
               .item = cookerItem,
               .plating = &line.plating,
               .reset = {.after = std::move(grillAtRest)},
               .output = {.targets = plates, .part = basePart},
               // The bars of the slots further back are as much smaller as the slots.
               .cooking = {.barScales = {line.cookerScale.begin(), line.cookerScale.end()}}}));

    // The pick-up sound is tied to the plate's reset. `pickUp` is kept as a bare pointer, so
    // callers must pass a string that outlives the station, such as a literal.
    stations.add(
        dishRow(this, {.dishes = plates,
                       .item = plateItem,
                       .reset = {.after = [pickUp](MSSprite*) { playSound(pickUp, false); }},
                       .dish = {.rules = basePart == kBurger ? &kBurgerRules : &kTacosRules}}));

    // The order must match line.toppings, which setupTacos fills with mozzarella then sauce and
    // setupBurger with cabbage then cheese; otherwise a storage would serve the other topping.
    const ToppingRule* rules[2] = {basePart == kBurger ? &kCabbageRule : &kMozzarellaRule,
                                   basePart == kBurger ? &kCheeseRule : &kSauceRule};
    for (int k = 0; k < 2; ++k) {
        // Refers to the rule constant itself, not to the local array, so the tap closure can still
        // use it after this method returns.
        const ToppingRule& rule = *rules[k];
        stations.add(
            toppingRow({.storage = line.toppings[k],
                        .dishes = plates,
                        .rule = rule,
                        .tap = [this, &line, &rule](MSSprite* s) { addTopping(line, s, rule); }}));
    }
    lockSlotsAbove(cookers, cfg(), cookerItem);
    lockSlotsAbove(plates, cfg(), plateItem);
}

// Handles a tap on a topping storage: finds a plate the rule accepts, lands the pictures on it,
// then brings the plate's step and recipe up to date.
void T7_Burger::addTopping(const Line& line, MSSprite* storage, const ToppingRule& rule) {
    if (refuseBusyTap(storage)) return;
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const Landing& landing = landingOf(rule.part);
    MSSprite* plate = ToppingSource{
        storage, plates, [&rule](MSSprite* d) { return rule.accepts(d); },
        [this, storage, &landing](MSSprite* d) {
            TapEffect(d);
            if (landing.part == kCabbage) nextHintStep(storage);
            // A copy, because the table row is shared by the three plates while the landing place
            // belongs to one.
            PartEntry entry = landing.entry;
            entry.place.at = centreOf(d);
            enterPart(d, landing.part, entry);
        }}.add();
    // No plate takes the topping, so there is no step, sound or jump.
    if (!plate) return;
    plate->setActionStep(plate->getActionStep() + 1);
    // Follows the landing, as the recipe depends on the parts now on the plate: cabbage turns a
    // plain burger from 502 into 504, and cheese after it makes 505.
    updateRecipe(plate);
    playSound(landing.sound, false);
    jumpEffectItem(storage, 0.02f);
}
