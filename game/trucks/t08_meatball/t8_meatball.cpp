#include "trucks/t08_meatball/t8_meatball.h"

#include <string>

#include "core/custom_actions.h"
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
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_kitchen_parts.h"
#include "trucks/t08_meatball/t8_station_ids.h"

using namespace engine;
using namespace t8parts;
using namespace t8station;

namespace {

// Pan children.
constexpr int kRawLayer = 1016;
constexpr int kCookedLayer = 1017;
constexpr int kBurntLayer = 1018;
constexpr int kBase = 1019;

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
        p->setPosVar(p->getPosVar() + Vec2(-20, 0));
        p->stopSystem();
        pan->addChild(p, 50, s.tag);
    }
}

// A meatball's simmer: a small shake and a wobble, each step's length drawn
// once.
void simmer(MSSprite* piece) {
    auto& rnd = Random::get();
    const float d = rnd.rand() % 2 ? 2.0f : 1.0f;
    const float move = float(rnd.uniformReal(0.4, 0.7));
    const float turn = float(rnd.uniformReal(0.2, 0.3));
    piece->runAction(RepeatForever::create(Sequence::create(MoveBy::create(move, Vec2(d, d)),
                                                            MoveBy::create(move, Vec2(-d, 0)),
                                                            MoveBy::create(move, Vec2(0, -d)))));
    piece->runAction(RepeatForever::create(
        Sequence::create(RotateBy::create(turn, 2), RotateBy::create(turn, -2))));
}

// One fading look: stop (unless `keep`: a gravy's frames run on), start at an
// opacity, show, wait, fade.
void fadeLook(MSSprite* p, float from, float wait, float fade, bool in, bool keep = false) {
    if (!keep) p->stopAllActions();
    p->setOpacity(from);
    if (!p->isIgnoreAnchorPointForPosition()) p->setPosition(pivotedHome(p));
    p->setRotation(0);
    p->setScale(1);
    p->setVisible(true);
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
    return storageSprite(playArea, T8_Cfg::getInstance(), t.stem, t.layers, t.at, t.z, t.identity,
                         t.item);
}

}  // namespace

T8_Meatball::T8_Meatball()
    // The bars build in one frame with the juicer, meatballs and pastry, the
    // pumpkins in the next: the frames set the draws of the random looks.
    : KitchenScene(8, SceneParams{.music = "playarea music.mp3",
                                  .dustbinSound = "dustbin throw.mp3",
                                  .barsWithStations = true}) {}

std::vector<std::string> T8_Meatball::truckSounds() const {
    return {"dustbin throw.mp3",    "drink pour_truck 2.mp3", "extra item add.mp3",
            "crab fry_truck 3.mp3", "cream add.mp3",          "noodles boil_truck 2.mp3",
            "deep fry_truck 1.mp3", "pick 4_common.mp3",      "pick 2_common.mp3",
            "pick 1_common.mp3",    "pick 3_common.mp3"};
}

std::vector<std::pair<int, Vec2>> T8_Meatball::barPositions() const {
    return {{kJuicer, {1102, 173}},      {kMeatballPan1, {853, 168}}, {kMeatballPan2, {827, 248}},
            {kMeatballPan3, {805, 327}}, {kPastryPan, {36, 57}},      {kPumpkinPan1, {274, 154}},
            {kPumpkinPan2, {303, 240}},  {kPumpkinPan3, {327, 326}}};
}

// The pumpkin line builds in a frame of its own, after the others.
void T8_Meatball::buildStations() {
    setupJuice();
    setupMeatball();
    setupPastry();
    buildPart([this] { setupPumpkin(); });
}

std::vector<std::vector<MSSprite*>> T8_Meatball::tapOrder() const {
    return {meatballSprites, pumpkinSprites, pastrySprites};
}

// --- Juice -----------------------------------------------------------------------

namespace {

// "T8MBJuicerN.png" then "T8MBJuicerN_1.png" .. "_last.png", 0.1 s a frame.
Animation* juicerFrames(int n, int last) {
    const std::string stem = "T8MBJuicer" + std::to_string(n);
    std::vector<SpriteFrame*> frames{getSpriteFrame(stem + ".png")};
    for (int f = 1; f <= last; ++f)
        frames.push_back(getSpriteFrame(stem + "_" + std::to_string(f) + ".png"));
    return Animation::createWithSpriteFrames(frames, 0.1f);
}

}  // namespace

void T8_Meatball::setupJuice() {
    if (!owned(509)) return;
    juicer = stationSprite(playArea, "T8MBJuicer1.png", Vec2(935, -17), 2, 0, kJuicer);
    juicer->setIgnoreAnchorPointForPosition(true);
    // The juice that rises in the machine and the stream poured into it (both
    // flat until a pour), its body, its idle and pouring parts. The machine's
    // own empty glass picture is left out: it is the served glass's picture,
    // and drawn on the machine it reads as one more glass to tap.
    MSSprite* fill = cornerLayer(juicer, "T8MBJuiceGlass2.png", Vec2(28, 30), 1, kJuice, true,
                                 Vec2(0.35f, 0.3f));
    fill->setScale(1, 0);
    MSSprite* stream = cornerLayer(juicer, "T8MBJuicePour1.png", Vec2(52, 70), 1, kPourStream, true,
                                   Vec2(0.5f, 1));
    stream->setFlippedX(true);
    stream->setScale(1, 0);
    cornerLayer(juicer, "T8MBJuiceGlass3.png", Vec2(28, 30), 1, slot::kKeep, true);
    cornerLayer(juicer, "T8MBJuicer2.png", Vec2(0, 0), 1, slot::kKeep, true);
    MSSprite* idle = cornerLayer(juicer, "T8MBJuicer3.png", Vec2(105, 118), 1, slot::kKeep, true);
    idle->setFlippedX(true);
    idle->runAction(RepeatForever::create(Animate::create(juicerFrames(3, 15))));
    MSSprite* pouring = cornerLayer(juicer, "T8MBJuicer4.png", Vec2(55, 86), 1, kPouringPart, true);
    pouring->setFlippedX(true);
    const Vec2 homes[3] = {Vec2(1030, 256), Vec2(988, 291), Vec2(948, 329)};
    for (int i = 0; i < 3; ++i) {
        // An empty glass stands at scale 0: out of sight, yet open to a pour.
        MSSprite* glass =
            stationSprite(playArea, "T8MBJuiceGlass1.png", homes[i], 9 - i, i, kJuiceGlass1 + i, 0);
        // The design lays the glass's pictures by their corner, each the
        // glass's size; the smaller placeholder drink stands centred in it.
        layerOn(glass, "T8MBJuiceGlass2.png", 1, kJuice, false);
        layerOn(glass, "T8MBJuiceGlass3.png", 1, slot::kKeep);
        layerOn(glass, "T8MBJuiceGlass4.png", 1, slot::kKeep);
        juiceGlasses[i] = glass;
    }
    juiceGlassList = {juiceGlasses[0], juiceGlasses[1], juiceGlasses[2]};

    PouringRow row{.machine = juicer,
                   .glasses = {juiceGlasses[0], juiceGlasses[1], juiceGlasses[2]},
                   .item = 3,
                   .part = kJuice};
    row.rules = &kJuiceRules;
    row.partItems = {{kJuice, 14}};
    // A filled glass squashes to (1.1, 0.95) and springs back; its drink
    // springs up from (0.9, 0.3) once the line has shown it.
    row.pour = [](MSSprite* glass) {
        glass->runAction(Sequence::create(ScaleTo::create(0.05f, 1.1f, 0.95f),
                                          EaseBackOut::create(ScaleTo::create(0.1f, 1.0f))));
        for (Node* c : glass->getChildren())
            if (c->getTag() == kJuice) c->setScale(0.9f, 0.3f);
        glass->runAction(CallFunc::create([glass] {
            for (Node* c : glass->getChildren())
                if (c->getTag() == kJuice)
                    c->runAction(EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)));
        }));
    };
    row.refill = [this] { JuiceAction(); };
    row.machineLook = [fill, stream, pouring](float d) {
        // The stream grows down from its top edge, then shrinks down into the glass.
        stream->stopAllActions();
        stream->setAnchorPoint(Vec2(1, 1));
        stream->runAction(
            RepeatForever::create(Animate::create(frameAnimation("T8MBJuicePour", 1, 6))));
        stream->runAction(
            Sequence::create(ScaleTo::create(0.05f * d, 1, 1), DelayTime::create(0.9f * d),
                             CallFunc::create([stream] { stream->setAnchorPoint(Vec2(0, 0)); }),
                             ScaleTo::create(0.05f * d, 1, 0)));
        fill->stopAllActions();
        fill->setScale(0.8f, 0.1f);
        fill->setVisible(false);
        fill->runAction(Sequence::create(DelayTime::create(0.05f * d), Show::create(),
                                         ScaleTo::create(0.9f * d, 1, 1)));
        pouring->stopAllActions();
        pouring->runAction(RepeatForever::create(Animate::create(juicerFrames(4, 11))));
    };
    // The pour's parts stop on the frame they show; the stream has shrunk away.
    row.machineDone = [stream, pouring] {
        pouring->stopAllActions();
        stream->stopAllActions();
    };
    juiceMaker = pouringLine(this, cfg(), stations, row);
}

void T8_Meatball::JuiceAction() {
    if (juicer) juiceMaker.refill();
}

// --- Meatballs -------------------------------------------------------------------

namespace {
const Vec2 kPiecePivots[4] = {{0.52f, 0.65f}, {0.35f, 0.5f}, {0.6f, 0.4f}, {0.48f, 0.27f}};
}  // namespace

void T8_Meatball::setupMeatball() {
    if (!owned(501)) return;
    Line& l = meatball;
    // clang-format off
    const StorageSpot storages[3] = {
        {.stem = "MBRaw", .at = Vec2(843, 59), .z = 10, .identity = kMeatballStorage, .item = 6, .layers = 3},
        {.stem = "MBCabbage", .at = Vec2(778, 182), .z = 5, .identity = kCabbageStorage, .item = 9, .layers = 3},
        {.stem = "MBRice", .at = Vec2(740, 302), .z = 5, .identity = kRiceStorage, .item = 12, .layers = 4},
    };
    // clang-format on
    l.storage = storageStation(playArea, storages[0]);
    l.toppings = {{storageStation(playArea, storages[1]), &kBroccoliRule, 9, "extra item add.mp3"},
                  {storageStation(playArea, storages[2]), &kRiceRule, 12, "cream add.mp3"}};
    const Vec2 panAt[3] = {Vec2(901, 170), Vec2(864, 261), Vec2(834, 341)};
    const float panScale[3] = {1, 0.88f, 0.78f};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = stationSprite(playArea, "MBPan1.png", panAt[i], 9 - i, i, kMeatballPan1 + i,
                                      panScale[i]);
        for (int n = 2; n <= 17; ++n) {
            const int tag = n == 2    ? kRawLayer
                            : n <= 6  ? slot::kRaw
                            : n == 7  ? kCookedLayer
                            : n <= 11 ? slot::kCooked
                            : n == 12 ? kBurntLayer
                            : n <= 16 ? slot::kBurnt
                                      : slot::kKeep;
            MSSprite* layer = layerOn(pan, numbered("MBPan", n), n + 1, tag, tag == slot::kKeep);
            // The four pieces of each stage turn about their own points.
            if (n != 2 && n != 7 && n != 12 && n != 17) pivotAt(layer, kPiecePivots[(n - 3) % 5]);
        }
        particlesOn(pan, Vec2(68, 53), Vec2(73, 52));
        l.pans[i] = pan;
    }
    const Vec2 plateAt[3] = {Vec2(644, 156), Vec2(635, 240), Vec2(628, 315)};
    const float plateScale[3] = {1, 0.9f, 0.81f};
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = stationSprite(playArea, "MBPalate1.png", plateAt[j], 9 - j, j,
                                        kMeatballPlate1 + j, plateScale[j]);
        const int tags[4] = {kBroccoli, kRice, kMeatball, slot::kKeep};
        for (int k = 2; k <= 5; ++k)
            layerOn(plate, numbered("MBPalate", k), 1, tags[k - 2], tags[k - 2] == slot::kKeep);
        l.plates[j] = plate;
    }
    meatballSprites = {
        l.plates[0], l.plates[1],           l.plates[2],          l.pans[0], l.pans[1], l.pans[2],
        l.storage,   l.toppings[0].storage, l.toppings[1].storage};
    setUpMeatballLine();
}

void T8_Meatball::setUpMeatballLine() {
    Line& l = meatball;
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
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
        if (!burning) return;
        for (MSSprite* p : childrenTagged(pan, slot::kCooked)) {
            fadeLook(p, 255, 0.7f * b, 0.3f * b, false);
            simmer(p);
        }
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
        for (MSSprite* p : childrenTagged(pan, kBurntLayer)) {
            fadeLook(p, 0, 0.5f * b, 0.5f * b, true);
            p->runAction(ScaleTo::create(0.5f * d, 0.7f));
        }
    };
    l.cooker = SlotCooker(this, cfg(), 1, {l.pans[0], l.pans[1], l.pans[2]}, false, hooks);
    registerLine(l, 1, 4, kMeatball, &kMeatballRules, {{kMeatball, 6}, {kRice, 12}, {kBroccoli, 9}},
                 "pick 2_common.mp3");
}

// --- Pastry ----------------------------------------------------------------------

void T8_Meatball::setupPastry() {
    if (!owned(510)) return;
    pastryPan = stationSprite(playArea, "MBPastryPan1.png", Vec2(109, 44), 1, 0, kPastryPan);
    const int panTags[6] = {slot::kKeep,   kBase,        slot::kRaw,
                            slot::kCooked, slot::kBurnt, slot::kKeep};
    for (int n = 2; n <= 7; ++n)
        layerOn(pastryPan, numbered("MBPastryPan", n), 1, panTags[n - 2],
                panTags[n - 2] == slot::kKeep);
    particlesOn(pastryPan, Vec2(81, 88), Vec2(81, 88));
    const Vec2 plateAt[3] = {Vec2(107, 161), Vec2(153, 244), Vec2(194, 317)};
    const float plateScale[3] = {1, 0.9f, 0.8f};
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = stationSprite(playArea, "MBPastryPlate1.png", plateAt[j], 9 - j, j,
                                        kPastryPlate1 + j, plateScale[j]);
        layerOn(plate, "MBPastryPlate2.png", 1, kPastry, false);
        layerOn(plate, "MBPastryPlate3.png", 1, slot::kKeep);
        pastryPlates[j] = plate;
    }
    pastrySprites = {pastryPlates[0], pastryPlates[1], pastryPlates[2], pastryPan};

    BatchMachine::Hooks hooks;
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
            fadeAfter(p, 0.6f * t, 0.4f * t, 0);
        }
        for (MSSprite* p : childrenTagged(pastryPan, slot::kCooked))
            fadeLook(p, 0, 0.2f * t, 0.6f * t, true);
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        addPart(plate, kPastry);
        for (MSSprite* p : childrenTagged(plate, kPastry)) {
            p->setScale(0);
            p->runAction(EaseBackOut::create(ScaleTo::create(0.3f, 1)));
        }
        playSound("extra item add.mp3", false);
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopItemProgress(pastryPan);
        resetItem(pastryPan);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    pastryMaker = BatchMachine(this, cfg(), 10, pastryPan,
                               {pastryPlates[0], pastryPlates[1], pastryPlates[2]}, hooks, options);
    registerPastry();
    lockSlotsAbove({pastryPlates[0], pastryPlates[1], pastryPlates[2]}, cfg(), 10);
}

// --- Pumpkins --------------------------------------------------------------------

void T8_Meatball::setupPumpkin() {
    if (!owned(505)) return;
    Line& l = pumpkin;
    l.storage = storageStation(playArea, {.stem = "MBPPRaw",
                                          .at = Vec2(277, 45),
                                          .z = 1,
                                          .identity = kPumpkinStorage,
                                          .item = 0,
                                          .layers = 4});
    const Vec2 panAt[3] = {Vec2(238, 147), Vec2(271, 237), Vec2(303, 318)};
    const float scale[3] = {1, 0.9f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan =
            stationSprite(playArea, "MBPPPan1.png", panAt[i], 9 - i, i, kPumpkinPan1 + i, scale[i]);
        const int tags[5] = {kBase, slot::kRaw, slot::kCooked, slot::kBurnt, slot::kKeep};
        for (int n = 2; n <= 6; ++n) {
            const int tag = tags[n - 2];
            if (tag == slot::kRaw || tag == slot::kCooked) {
                // The gravy lies in the pan's bowl, placed by its corner.
                cornerLayer(pan, numbered("MBPPPan", n), Vec2(1, 57), n + 1, tag, false);
                continue;
            }
            MSSprite* layer = layerOn(pan, numbered("MBPPPan", n), n + 1, tag, tag == slot::kKeep);
            // The base grows from its own point.
            if (tag == kBase) pivotAt(layer, Vec2(0.5f, 0.6f));
        }
        particlesOn(pan, Vec2(57, 84), Vec2(57, 84));
        l.pans[i] = pan;
    }
    // clang-format off
    const StorageSpot storages[3] = {
        {.stem = "MBPPBread", .at = Vec2(356, 154), .z = 9, .identity = kBreadStorage, .item = 7, .layers = 3},
        {.stem = "MBPPBean", .at = Vec2(375, 235), .z = 8, .identity = kBeanStorage, .item = 8, .layers = 3},
        {.stem = "MBPPSausage", .at = Vec2(398, 336), .z = 7, .identity = kSausageStorage, .item = 11, .layers = 2},
    };
    // clang-format on
    l.toppings = {{storageStation(playArea, storages[0]), &kBreadRule, 7, "extra item add.mp3"},
                  {storageStation(playArea, storages[1]), &kBeansRule, 8, "extra item add.mp3"},
                  {storageStation(playArea, storages[2]), &kSausageRule, 11, "extra item add.mp3"}};
    const Vec2 plateAt[3] = {Vec2(490, 152), Vec2(498, 243), Vec2(506, 324)};
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = stationSprite(playArea, "MBPPPlate1.png", plateAt[j], 9 - j, j,
                                        kPumpkinPlate1 + j, scale[j]);
        const int tags[6] = {kBeans, slot::kKeep, kPumpkin, slot::kKeep, kBread, kSausage};
        for (int k = 2; k <= 7; ++k)
            layerOn(plate, numbered("MBPPPlate", k), 1, tags[k - 2], tags[k - 2] == slot::kKeep);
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
        for (MSSprite* p : childrenTagged(pan, slot::kCooked))
            fadeLook(p, 255, 0.7f * b, 0.3f * b, false, true);
        for (MSSprite* p : childrenTagged(pan, slot::kBurnt))
            fadeLook(p, 0, 0.5f * b, 0.5f * b, true);
    };
    l.cooker = SlotCooker(this, cfg(), 2, {l.pans[0], l.pans[1], l.pans[2]}, false, hooks);
    registerLine(l, 2, 5, kPumpkin, &kPumpkinRules,
                 {{kPumpkin, 0}, {kBread, 7}, {kBeans, 8}, {kSausage, 11}}, "pick 1_common.mp3");
}

// --- Level start -------------------------------------------------------------------

void T8_Meatball::autoActions() {
    if (owned(509)) JuiceAction();
}

std::vector<TruckLayer::UnlockHint> T8_Meatball::unlockHints() const {
    MSSprite* beans = pumpkin.toppings.size() > 2 ? pumpkin.toppings[1].storage : nullptr;
    MSSprite* sausage = pumpkin.toppings.size() > 2 ? pumpkin.toppings[2].storage : nullptr;
    MSSprite* broccoli = meatball.toppings.size() > 1 ? meatball.toppings[0].storage : nullptr;
    MSSprite* rice = meatball.toppings.size() > 1 ? meatball.toppings[1].storage : nullptr;
    return {{8, beans}, {11, sausage}, {9, broccoli}, {12, rice}};
}
