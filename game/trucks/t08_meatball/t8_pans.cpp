// The meatball kitchen's pans: the meatball and pumpkin lines, each a
// storage, three pans, three plates and their toppings, and the pastry pan
// that fills every free plate.
#include <string>

#include "core/custom_actions.h"
#include "core/double_tap.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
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
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_item_ids.h"
#include "trucks/t08_meatball/t8_kitchen_parts.h"
#include "trucks/t08_meatball/t8_meatball.h"
#include "trucks/t08_meatball/t8_station_ids.h"

using namespace engine;
using namespace t8parts;
using namespace t8station;

namespace {

// Pan children.
constexpr int kRawLayer = 1016;
// The whole layer of a stage has its own tag, apart from its four pieces (slot::kRaw,
// slot::kCooked, slot::kBurnt), because the layer shrinks while the pieces shake.
constexpr int kCookedLayer = 1017;
constexpr int kBurntLayer = 1018;
// The base in a pastry or pumpkin pan, which grows from half size when cooking starts.
constexpr int kBase = 1019;

// Gives a pan its steam and smoke, both silent until something restarts them by tag; the cooking
// hooks do so for the steam.
void particlesOn(MSSprite* pan, const Vec2& steamAt, const Vec2& smokeAt) {
    const struct {
        const ValueMap* data;
        Vec2 at;
        int tag;
    } systems[] = {{&SteamPlistData, steamAt, slot::kSteam},
                   {&BurnPlistData, smokeAt, slot::kSmoke}};
    for (const auto& s : systems) {
        ParticleSystem* p = ParticleSystem::create(*s.data);
        if (!p) continue;
        p->setPosition(s.at);
        // Takes 20 off the sideways spread set in the loaded data.
        p->setPosVar(p->getPosVar() + Vec2(-20, 0));
        // A new system emits at once, so it is stopped before it is added.
        p->stopSystem();
        pan->addChild(p, 50, s.tag);
    }
}

// A meatball's simmer: a small shake and a wobble, each step's length drawn
// once.
void simmer(MSSprite* piece) {
    // Each call draws three times from the shared generator, in a fixed order, so one more or one
    // fewer draw changes the random looks that come after it.
    auto& rnd = Random::get();
    const float d = rnd.rand() % 2 ? 2.0f : 1.0f;
    const float move = float(rnd.uniformReal(0.4, 0.7));
    const float turn = float(rnd.uniformReal(0.2, 0.3));
    // The three moves add up to nothing, so the piece doesn't drift: with d = 2 it goes to (2, 2),
    // then (0, 2), then back to (0, 0). The wobble runs as a second action with its own length, so
    // shake and turn don't fall into one beat.
    piece->runAction(RepeatForever::create(Sequence::create(MoveBy::create(move, Vec2(d, d)),
                                                            MoveBy::create(move, Vec2(-d, 0)),
                                                            MoveBy::create(move, Vec2(0, -d)))));
    piece->runAction(RepeatForever::create(
        Sequence::create(RotateBy::create(turn, 2), RotateBy::create(turn, -2))));
}

// One fading look: stop (unless `keep`: a gravy's frames run on), start at an
// opacity, show, wait, fade.
void fadeLook(MSSprite* p, float from, float wait, float fade, bool in, bool keep = false) {
    // Because this stops the picture's actions and the scale goes back to 1 below, callers start
    // their own scaling, simmer or frames after fadeLook, not before.
    if (!keep) p->stopAllActions();
    p->setOpacity(from);
    // A simmer stopped halfway leaves the piece off its place, so it goes home first. Pictures
    // placed by their corner are skipped; they don't simmer.
    if (!p->isIgnoreAnchorPointForPosition()) p->setPosition(pivotedHome(p));
    p->setRotation(0);
    p->setScale(1);
    p->setVisible(true);
    // The cast gives both branches one type, since FadeIn and FadeOut pointers are different
    // types.
    FiniteTimeAction* f =
        in ? static_cast<FiniteTimeAction*>(FadeIn::create(fade)) : FadeOut::create(fade);
    p->runAction(Sequence::create(DelayTime::create(wait), f));
}

struct StorageSpot {
    const char* stem;
    Vec2 at;
    int z, identity, item, layers;
};

// A storage: its picture in layers, always ready, locked until its item is
// bought.
MSSprite* storageStation(Node* playArea, const StorageSpot& t) {
    return storageOf(playArea, T8_Cfg::getInstance(), t.stem, t.layers,
                     {.at = t.at, .z = t.z, .identity = t.identity, .lockItem = t.item});
}

}  // namespace

// --- Meatballs -------------------------------------------------------------------

namespace {
// One pivot for each of the four pieces, used again for the raw, cooked and burnt picture of the
// same piece, so the stages turn alike.
const Vec2 kPiecePivots[4] = {{0.52f, 0.65f}, {0.35f, 0.5f}, {0.6f, 0.4f}, {0.48f, 0.27f}};
}  // namespace

void T8_Meatball::setupMeatball() {
    // Leaving here keeps meatball.storage null and the toppings empty, which is what
    // buildTutorials and unlockHints test.
    if (!owned(t8recipe::kMeatball)) return;
    Line& l = meatball;
    // clang-format off
    const StorageSpot storages[3] = {
        {.stem = "MBRaw", .at = Vec2(843, 59), .z = 10, .identity = kMeatballStorage, .item = t8item::kMeatball, .layers = 3},
        {.stem = "MBCabbage", .at = Vec2(778, 182), .z = 5, .identity = kCabbageStorage, .item = t8item::kBroccoli, .layers = 3},
        {.stem = "MBRice", .at = Vec2(740, 302), .z = 5, .identity = kRiceStorage, .item = t8item::kRice, .layers = 4},
    };
    // clang-format on
    l.storage = storageStation(playArea, storages[0]);
    // unlockHints reads these by index, so broccoli stays first and rice second.
    l.toppings = {
        {storageStation(playArea, storages[1]), &kBroccoliRule, t8item::kBroccoli,
         "extra item add.mp3"},
        {storageStation(playArea, storages[2]), &kRiceRule, t8item::kRice, "cream add.mp3"}};
    // Pans further up the screen are smaller and lie lower in z, so a nearer pan covers the one
    // behind.
    const SpriteRowSpec panRow{.picture = "MBPan1.png",
                               .at = {Vec2(901, 170), Vec2(864, 261), Vec2(834, 341)},
                               .scale = {1, 0.88f, 0.78f},
                               .firstIdentity = kMeatballPan1,
                               .z = {9, 8, 7},
                               .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        // Pictures 2 to 16 run in groups of five, one whole layer and then four pieces, for raw (2
        // to 6), cooked (7 to 11) and burnt (12 to 16); 17 is the fixed front. A new picture has
        // to keep this pattern, because the tags and pivots are worked out from n.
        for (int n = 2; n <= 17; ++n) {
            const int tag = n == 2    ? kRawLayer
                            : n <= 6  ? slot::kRaw
                            : n == 7  ? kCookedLayer
                            : n <= 11 ? slot::kCooked
                            : n == 12 ? kBurntLayer
                            : n <= 16 ? slot::kBurnt
                                      : slot::kKeep;
            // Only picture 17 shows at first; the others wait for the cooking hooks. For the
            // pivots, 3, 8 and 13 give index 0, and 6, 11 and 16 give 3. The whole layers are left
            // out because 7 and 12 would give 4, past the end of the table, and 2 would give -1.
            MSSprite* layer = layerOn(pan, numbered("MBPan", n),
                                      {.z = n + 1, .tag = tag, .visible = tag == slot::kKeep});
            // The four pieces of each stage turn about their own points.
            if (n != 2 && n != 7 && n != 12 && n != 17) pivotAt(layer, kPiecePivots[(n - 3) % 5]);
        }
        particlesOn(pan, Vec2(68, 53), Vec2(73, 52));
        l.pans[i] = pan;
    }
    const SpriteRowSpec plateRow{.picture = "MBPalate1.png",
                                 .at = {Vec2(644, 156), Vec2(635, 240), Vec2(628, 315)},
                                 .scale = {1, 0.9f, 0.81f},
                                 .firstIdentity = kMeatballPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = rowSprite(playArea, plateRow, j);
        // Indexed by k - 2, so picture 2 is the broccoli, 3 the rice, 4 the meatball and 5 the
        // layer that shows from the start.
        const int tags[4] = {kBroccoli, kRice, kMeatball, slot::kKeep};
        for (int k = 2; k <= 5; ++k)
            layerOn(plate, numbered("MBPalate", k),
                    {.z = 1, .tag = tags[k - 2], .visible = tags[k - 2] == slot::kKeep});
        l.plates[j] = plate;
    }
    meatballSprites = {
        l.plates[0], l.plates[1],           l.plates[2],          l.pans[0], l.pans[1], l.pans[2],
        l.storage,   l.toppings[0].storage, l.toppings[1].storage};
    // Comes last, since the cooker and stations take the pans, plates and toppings stored above.
    setUpMeatballLine();
}

void T8_Meatball::setUpMeatballLine() {
    Line& l = meatball;
    SlotCooker::Hooks hooks;
    // With t = 10 the cooked pictures fade in from 0 to 8 s, while the raw ones stay full until 6
    // s and are gone at 10 s. The overlap keeps food in view throughout. Both whole layers shrink
    // to 0.7 over the same 8 s, so they stay the same size as one replaces the other.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        // onCooked gets the burning time but not the cooking time, so that is kept here by slot.
        meatballCook[pan->getIndex()] = t;
        runAction(SoundAction::create("crab fry_truck 3.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        for (MSSprite* p : childrenTagged(pan, kRawLayer)) {
            fadeLook(p, 255, 0.6f * t, 0.4f * t, false);
            p->runAction(ScaleTo::create(0.8f * t, 0.7f));
        }
        for (MSSprite* p : childrenTagged(pan, kCookedLayer)) {
            fadeLook(p, 0, 0, 0.8f * t, true);
            p->runAction(ScaleTo::create(0.8f * t, 0.7f));
        }
        for (MSSprite* p : childrenTagged(pan, slot::kRaw)) {
            fadeLook(p, 255, 0.6f * t, 0.4f * t, false);
            simmer(p);
        }
        for (MSSprite* p : childrenTagged(pan, slot::kCooked)) {
            fadeLook(p, 0, 0, 0.8f * t, true);
            simmer(p);
        }
    };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        // A pan that won't burn keeps the cooked look and simmer that onStart gave it.
        if (!burning) return;
        // With b = 10 the cooked pieces hold for 7 s and are gone at 10 s, and the burnt ones
        // appear between 5 and 10 s.
        for (MSSprite* p : childrenTagged(pan, slot::kCooked)) {
            fadeLook(p, 255, 0.7f * b, 0.3f * b, false);
            simmer(p);
        }
        // Unlike its pieces, the whole cooked layer goes at once: opacity 0 hides it even though
        // it is still marked visible.
        for (MSSprite* p : childrenTagged(pan, kCookedLayer)) {
            p->stopAllActions();
            p->setOpacity(0);
            p->setVisible(true);
            p->setScale(1);
        }
        for (MSSprite* p : childrenTagged(pan, slot::kBurnt)) {
            fadeLook(p, 0, 0.5f * b, 0.5f * b, true);
            simmer(p);
        }
        // The burnt layer shrinks over half the pan's cooking time while it shows.
        const float d = meatballCook[pan->getIndex()];
        // The shrink begins together with the wait, not with the fade: after 8 s of cooking it
        // takes 4 s from the moment the food is done.
        for (MSSprite* p : childrenTagged(pan, kBurntLayer)) {
            fadeLook(p, 0, 0.5f * b, 0.5f * b, true);
            p->runAction(ScaleTo::create(0.5f * d, 0.7f));
        }
    };
    l.cooker =
        SlotCooker(this, cfg(), t8item::kMeatballPan, {l.pans[0], l.pans[1], l.pans[2]}, hooks);
    registerLine(
        l, t8item::kMeatballPan, t8item::kMeatballPlate, kMeatball, &kMeatballRules,
        {{kMeatball, t8item::kMeatball}, {kRice, t8item::kRice}, {kBroccoli, t8item::kBroccoli}},
        "pick 2_common.mp3");
}

// --- Pastry ----------------------------------------------------------------------

void T8_Meatball::setupPastry() {
    if (!owned(t8recipe::kPastry)) return;
    pastryPan = stationSprite(playArea, "MBPastryPan1.png",
                              {.at = Vec2(109, 44), .z = 1, .identity = kPastryPan});
    // Pictures 2 to 7 take these tags in order; the two kKeep ones show while the pan is empty.
    const int panTags[6] = {slot::kKeep,   kBase,        slot::kRaw,
                            slot::kCooked, slot::kBurnt, slot::kKeep};
    for (int n = 2; n <= 7; ++n)
        layerOn(pastryPan, numbered("MBPastryPan", n),
                {.z = 1, .tag = panTags[n - 2], .visible = panTags[n - 2] == slot::kKeep});
    particlesOn(pastryPan, Vec2(81, 88), Vec2(81, 88));
    const SpriteRowSpec plateRow{.picture = "MBPastryPlate1.png",
                                 .at = {Vec2(107, 161), Vec2(153, 244), Vec2(194, 317)},
                                 .scale = {1, 0.9f, 0.8f},
                                 .firstIdentity = kPastryPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = rowSprite(playArea, plateRow, j);
        layerOn(plate, "MBPastryPlate2.png", {.z = 1, .tag = kPastry, .visible = false});
        layerOn(plate, "MBPastryPlate3.png", {.z = 1, .tag = slot::kKeep});
        pastryPlates[j] = plate;
    }
    pastrySprites = {pastryPlates[0], pastryPlates[1], pastryPlates[2], pastryPan};

    BatchMachine::Hooks hooks;
    // With t = 10 the base grows to full size in 1 s, the raw picture fades in from 1 to 2 s and
    // out from 6 to 10 s, and the cooked one fades in from 2 to 8 s.
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
        restartParticles(pastryPan, slot::kSteam);
        for (MSSprite* p : childrenTagged(pastryPan, kBase)) {
            p->stopAllActions();
            p->setOpacity(255);
            p->setVisible(true);
            p->setScale(0.5f);
            p->runAction(ScaleTo::create(0.1f * t, 1));
        }
        for (MSSprite* p : childrenTagged(pastryPan, slot::kRaw)) {
            fadeLook(p, 0, 0.1f * t, 0.1f * t, true);
            // The fade-out is added after fadeLook, which would otherwise stop it. The two fades
            // don't meet: the first ends at 0.2 t and this one starts at 0.6 t.
            fadeAfter(p, 0.6f * t, 0.4f * t, 0);
        }
        for (MSSprite* p : childrenTagged(pastryPan, slot::kCooked))
            fadeLook(p, 0, 0.2f * t, 0.6f * t, true);
    };
    // No tap puts the pastry on a plate, so this hook does for the plate what addTopping does for
    // a topping: look, sound, step and then recipe.
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        enterPart(plate, kPastry, {.grow = {.time = 0.3f}});
        playSound("extra item add.mp3", false);
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    // The pan isn't emptied by a tap as the cooking lines' pans are, so it clears its own bar and
    // resets itself when the batch ends.
    hooks.onDone = [this] {
        stopItemProgress(pastryPan);
        resetItem(pastryPan);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    pastryMaker = BatchMachine(this, cfg(), t8item::kPastryPan, pastryPan,
                               {pastryPlates[0], pastryPlates[1], pastryPlates[2]}, hooks, options);
    registerPastry();
    // The pastry plates have no item of their own: the pan's item decides how many are open.
    lockSlotsAbove({pastryPlates[0], pastryPlates[1], pastryPlates[2]}, cfg(), t8item::kPastryPan);
}

void T8_Meatball::registerPastry() {
    const std::vector<MSSprite*> plates = {pastryPlates[0], pastryPlates[1], pastryPlates[2]};
    stations.add({.role = StationRole::Machine,
                  .slots = {pastryPan},
                  .item = t8item::kPastryPan,
                  .tap =
                      [this](MSSprite* s) {
                          // When start() can't begin a batch it returns false, and the tap then
                          // only shows the no-space popup.
                          if (!pastryMaker.start())
                              showNoSpace(s, 2, Vec2(0, 0));
                          else
                              nextHintStep();
                      },
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = plates},
                  .cooking = {.barScale = 1.0f}});
    stations.add({.role = StationRole::Dish,
                  .slots = plates,
                  .item = t8item::kPastryPan,
                  .tap = [this](MSSprite* d) { serveOrThrow(d, true); },
                  .reset = {.after = [](MSSprite*) { playSound("pick 3_common.mp3", false); }},
                  .dish = {.rules = &kPastryRules, .partItems = {{kPastry, t8item::kPastry}}}});
}

// --- Pumpkins --------------------------------------------------------------------

void T8_Meatball::setupPumpkin() {
    if (!owned(t8recipe::kPumpkinBread)) return;
    Line& l = pumpkin;
    // The item that locks this storage, kBeansSatorage, is also the one given for the kPumpkin
    // part in setUpPumpkinLine, so the two change together.
    l.storage = storageStation(playArea, {.stem = "MBPPRaw",
                                          .at = Vec2(277, 45),
                                          .z = 1,
                                          .identity = kPumpkinStorage,
                                          .item = t8item::kBeansSatorage,
                                          .layers = 4});
    const SpriteRowSpec panRow{.picture = "MBPPPan1.png",
                               .at = {Vec2(238, 147), Vec2(271, 237), Vec2(303, 318)},
                               .scale = {1, 0.9f, 0.8f},
                               .firstIdentity = kPumpkinPan1,
                               .z = {9, 8, 7},
                               .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        const int tags[5] = {kBase, slot::kRaw, slot::kCooked, slot::kBurnt, slot::kKeep};
        for (int n = 2; n <= 6; ++n) {
            const int tag = tags[n - 2];
            // fadeLook leaves corner-placed pictures where they are, which suits the gravy: it
            // changes frames but doesn't simmer out of place.
            if (tag == slot::kRaw || tag == slot::kCooked) {
                // The gravy lies in the pan's bowl, placed by its corner.
                cornerLayer(pan, numbered("MBPPPan", n),
                            {.at = Vec2(1, 57), .z = n + 1, .tag = tag, .visible = false});
                continue;
            }
            MSSprite* layer = layerOn(pan, numbered("MBPPPan", n),
                                      {.z = n + 1, .tag = tag, .visible = tag == slot::kKeep});
            // The base grows from its own point.
            if (tag == kBase) pivotAt(layer, Vec2(0.5f, 0.6f));
        }
        particlesOn(pan, Vec2(57, 84), Vec2(57, 84));
        l.pans[i] = pan;
    }
    // clang-format off
    const StorageSpot storages[3] = {
        {.stem = "MBPPBread", .at = Vec2(356, 154), .z = 9, .identity = kBreadStorage, .item = t8item::kBread, .layers = 3},
        {.stem = "MBPPBean", .at = Vec2(375, 235), .z = 8, .identity = kBeanStorage, .item = t8item::kClusterBeans, .layers = 3},
        {.stem = "MBPPSausage", .at = Vec2(398, 336), .z = 7, .identity = kSausageStorage, .item = t8item::kSausage, .layers = 2},
    };
    // clang-format on
    l.toppings = {
        {storageStation(playArea, storages[0]), &kBreadRule, t8item::kBread, "extra item add.mp3"},
        {storageStation(playArea, storages[1]), &kBeansRule, t8item::kClusterBeans,
         "extra item add.mp3"},
        {storageStation(playArea, storages[2]), &kSausageRule, t8item::kSausage,
         "extra item add.mp3"}};
    const SpriteRowSpec plateRow{.picture = "MBPPPlate1.png",
                                 .at = {Vec2(490, 152), Vec2(498, 243), Vec2(506, 324)},
                                 .scale = {1, 0.9f, 0.8f},
                                 .firstIdentity = kPumpkinPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = rowSprite(playArea, plateRow, j);
        // Indexed by k - 2: pictures 3 and 5 show on an empty plate, and the other four wait for
        // their part.
        const int tags[6] = {kBeans, slot::kKeep, kPumpkin, slot::kKeep, kBread, kSausage};
        for (int k = 2; k <= 7; ++k)
            layerOn(plate, numbered("MBPPPlate", k),
                    {.z = 1, .tag = tags[k - 2], .visible = tags[k - 2] == slot::kKeep});
        l.plates[j] = plate;
    }
    pumpkinSprites = {l.plates[0],
                      l.plates[1],
                      l.plates[2],
                      l.pans[0],
                      l.pans[1],
                      l.pans[2],
                      l.toppings[0].storage,
                      l.toppings[1].storage,
                      l.toppings[2].storage,
                      l.storage};
    setUpPumpkinLine();
}

void T8_Meatball::setUpPumpkinLine() {
    Line& l = pumpkin;
    SlotCooker::Hooks hooks;
    // The looks run on the same fractions of t as in the pastry pan: with t = 20 the base is full
    // size at 2 s, the raw gravy comes from 2 to 4 s and goes from 12 to 20 s, and the cooked
    // gravy comes from 4 to 16 s.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        for (MSSprite* p : childrenTagged(pan, kBase)) {
            p->stopAllActions();
            p->setOpacity(255);
            p->setVisible(true);
            p->setScale(0.5f);
            p->runAction(ScaleTo::create(0.1f * t, 1));
        }
        // The gravy simmers in its own frames while it fades in and out.
        for (MSSprite* p : childrenTagged(pan, slot::kRaw)) {
            fadeLook(p, 0, 0.1f * t, 0.1f * t, true);
            fadeAfter(p, 0.6f * t, 0.4f * t, 0);
            // Started after fadeLook, which would have stopped it; 21 frames at 0.1 s make a loop
            // of 2.1 s.
            p->runAction(RepeatForever::create(
                Animate::create(frameAnimation("MBPumGravyRaw", 1, 21, 0.1f))));
        }
        for (MSSprite* p : childrenTagged(pan, slot::kCooked)) {
            fadeLook(p, 0, 0.2f * t, 0.6f * t, true);
            p->runAction(RepeatForever::create(
                Animate::create(frameAnimation("MBPumGravyReady", 1, 21, 0.1f))));
        }
    };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        if (!burning) return;
        // keep is true so that the gravy's frames go on while it fades; stopping the actions would
        // freeze it on one picture. The fade-in of onStart ended at 0.8 t, so it doesn't work
        // against this fade.
        for (MSSprite* p : childrenTagged(pan, slot::kCooked))
            fadeLook(p, 255, 0.7f * b, 0.3f * b, false, true);
        for (MSSprite* p : childrenTagged(pan, slot::kBurnt))
            fadeLook(p, 0, 0.5f * b, 0.5f * b, true);
    };
    l.cooker =
        SlotCooker(this, cfg(), t8item::kPumpkinPan, {l.pans[0], l.pans[1], l.pans[2]}, hooks);
    registerLine(l, t8item::kPumpkinPan, t8item::kPumpklinPlate, kPumpkin, &kPumpkinRules,
                 {{kPumpkin, t8item::kBeansSatorage},
                  {kBread, t8item::kBread},
                  {kBeans, t8item::kClusterBeans},
                  {kSausage, t8item::kSausage}},
                 "pick 1_common.mp3");
}

// --- Both lines ------------------------------------------------------------------

void T8_Meatball::registerLine(Line& line, int panItem, int plateItem, int basePart,
                               const std::vector<RecipeRule>* rules,
                               std::vector<std::pair<int, int>> partItems, const char* pickUp) {
    // What goes into stations outlives this call: the callbacks hold line and its toppings by
    // reference, and the storage holds the cooker's address. That works because line is one of the
    // two Line members; a temporary Line would leave them dangling.
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const std::vector<MSSprite*> pans = rowOf(line.pans);

    Plating::Params plating;
    plating.targets = plates;
    plating.show = [basePart](MSSprite* plate, MSSprite*) {
        TapEffect(plate);
        enterPart(plate, basePart, {.grow = {.time = 0.3f}});
    };
    plating.stopBurnt = true;
    line.plating = Plating(this, plating);

    // The storage only takes the tap's own squash.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = line.storage,
               .feeds = {.station = line.pans[0]->getIdentity(), .oneSlot = true},
               .line = &line.cooker,
               .hop = kNoHop}));

    stations.add({.role = StationRole::Cooker,
                  .slots = pans,
                  .item = panItem,
                  .tap =
                      [this, &line](MSSprite* pan) {
                          if (line.plating.tap(pan) == Plating::Result::Plated) nextHintStep(pan);
                      },
                  .output = {.targets = plates, .part = basePart},
                  .cooking = {.barScale = 1.0f}});

    stations.add({.role = StationRole::Dish,
                  .slots = plates,
                  .item = plateItem,
                  .tap = [this](MSSprite* d) { serveOrThrow(d, true); },
                  .reset = {.after = [pickUp](MSSprite*) { playSound(pickUp, false); }},
                  .dish = {.rules = rules, .partItems = std::move(partItems)}});

    // t is an element of line.toppings, so a topping pushed onto the vector later could move the
    // elements and break these references.
    for (const Topping& t : line.toppings)
        stations.add({.role = StationRole::Topping,
                      .slots = {t.storage},
                      .tap = [this, &line, &t](MSSprite*) { addTopping(line, t); },
                      .output = {.targets = plates, .part = t.rule->part, .topping = t.rule}});
    // Each row is locked by its own item, so a line can have more open pans than plates, or the
    // other way round.
    lockSlotsAbove(pans, cfg(), panItem);
    lockSlotsAbove(plates, cfg(), plateItem);
}

void T8_Meatball::addTopping(const Line& line, const Topping& topping) {
    MSSprite* storage = topping.storage;
    // A tap on a storage that is still busy ends here, before a plate is looked for.
    if (refuseBusyTap(storage)) return;
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const ToppingRule& rule = *topping.rule;
    MSSprite* plate = ToppingSource{
        storage, plates, [&rule](MSSprite* d) { return rule.accepts(d); },
        [this, storage, &rule](MSSprite* d) {
            addPart(d, rule.part);
            if (rule.part == kBread) nextHintStep(storage);
            // The topping squashes as it lands, then its plate.
            for (MSSprite* p : childrenTagged(d, rule.part)) TapEffect(p);
            TapEffect(d);
        }}.add();
    // No plate accepted the part, so there is no step, sound or jump.
    if (!plate) return;
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
    playSound(topping.sound, false);
    nextHintStep(storage);
    jumpEffectItem(storage, 0.02f);
}
