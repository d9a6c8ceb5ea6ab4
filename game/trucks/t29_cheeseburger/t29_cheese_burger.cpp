#include "trucks/t29_cheeseburger/t29_cheese_burger.h"

#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t29_cheeseburger/t29_cfg.h"
#include "trucks/t29_cheeseburger/t29_item_ids.h"
#include "trucks/t29_cheeseburger/t29_kitchen_parts.h"
#include "trucks/t29_cheeseburger/t29_station_ids.h"

using namespace engine;
using namespace t29parts;

namespace {

constexpr int kMixerLid = 1208;  // the mixer's top, which rocks while it works
constexpr int kMixerIdle = 255;  // the mixer's opacity marks whether it works
constexpr int kMixerWorking = 254;
constexpr int kOpenLook = 1021;      // the griller open, while it rests
constexpr int kClosedLook = 1022;    // and closed, while it toasts
constexpr int kVibration = 353;      // the action tag of the griller's shaking
constexpr Vec2 kMiddle{0.5f, 0.5f};  // where a layer of a glass or a plate turns and scales
// The glasses stand on their foot and carry the slot numbers 0..2: the juice,
// the garnish's three pieces, the glass's rim.
const SpriteRowSpec kGlasses{.picture = "QorT29_JuiceGlass1.png",
                             .at = {Vec2(135, 229), Vec2(205, 241), Vec2(258, 284)},
                             .scale = {1.0f, 1.0f, 1.0f},
                             .firstIdentity = t29station::kGlass1,
                             .z = {6, 5, 4},
                             .item = t29item::kMixture,
                             .firstSlot = 0,
                             .anchor = {0.5f, 0}};
constexpr DishLayer kGlassLayers[] = {{2, kJuice, 1, kMiddle},
                                      {3, kGarnish, 1, kMiddle},
                                      {4, kGarnish, 1, kMiddle},
                                      {5, kGarnish, 1, kMiddle},
                                      {6, slot::kKeep, 1, kMiddle}};
// The sandwich plates carry the slot numbers 0..2: the crumbs, the bread's
// two slices, the apple, the sauce.
const SpriteRowSpec kSandwichPlates{.picture = "QorT29_SandwichPlate1.png",
                                    .at = {Vec2(380, 152), Vec2(396, 240), Vec2(411, 323)},
                                    .scale = {1.0f, 0.9f, 0.8f},
                                    .firstIdentity = t29station::kSandwichPlate1,
                                    .z = {11, 10, 9},
                                    .item = t29item::kGriller,
                                    .firstSlot = 0};
constexpr DishLayer kSandwichLayers[] = {{2, kCrumbs, 1, kMiddle},
                                         {3, kBread, 1, kMiddle},
                                         {4, kBread, 1, kMiddle},
                                         {5, kApple, 1, kMiddle},
                                         {6, kSauce, 1, kMiddle}};

// The child layers of a station's picture stem<2>..stem<last>, each placed
// by its corner over the picture and tagged as `tagOf` says (kKeep: shown).
template <class TagOf>
void layersOf(MSSprite* parent, const char* stem, int last, TagOf tagOf) {
    int k = 2;
    for (MSSprite* layer : stackLayers(parent, stem, 2, last))
        if (const int tag = tagOf(k++); tag != slot::kKeep) tagged(layer, tag);
}

// The sauce lands swinging, on the plates further back a little later.
void sauceOn(MSSprite* plate) {
    enterPart(
        plate, kSauce,
        {.grow = {.time = 0.08f, .ease = Easing::Plain}, .jump = {.time = 0.2f, .height = 10}});
    for (MSSprite* sauce : childrenTagged(plate, kSauce))
        landingSwing(sauce, 20, 0.1f * float(plate->getIndex()));
}

}  // namespace

// The twelve sounds of the kitchen; its dustbin's own throw is not among
// them: it loads on its first play.
std::vector<std::string> QorT29_CheeseBurger::truckSounds() const {
    return {"mixer run_truck 1.mp3", "toaster run_truck 9.mp3", "oven door 2_truck 6.mp3",
            "topping add.mp3",       "extra item add.mp3",      "meat fry_truck 12.mp3",
            "oven run_truck 2.mp3",  "cream add.mp3",           "pick 4_common.mp3",
            "pick 1_common.mp3",     "pick 2_common.mp3",       "pick 6_common.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT29_CheeseBurger::barPositions() const {
    using namespace t29station;
    return {{kGlass1, {124, 288}}, {kGlass2, {214, 300}}, {kGlass3, {286, 334}},
            {kGriller, {80, 60}},  {kPan1, {762, 164}},   {kPan2, {740, 258}},
            {kPan3, {721, 332}},   {kOven1, {1082, 194}}, {kOven2, {1071, 110}},
            {kOven3, {1055, 30}}};
}

// The juice and the sandwich first; the burger and the cupcake in a frame
// of their own.
void QorT29_CheeseBurger::buildStations() {
    // The frying pans' bubbles play from the kitchen's cache.
    cacheBubbleSplash(this);
    setupJuice();
    setupSandwich();
    buildPart([this] {
        setupBurger();
        setupCupCake();
    });
}

// A tap on any glass serves the first full one.
std::vector<MSSprite*> QorT29_CheeseBurger::directServe() const { return rowOf(juiceGlasses); }

std::vector<std::vector<MSSprite*>> QorT29_CheeseBurger::tapOrder() const {
    return {sandwichTapList, burgerTapList, cupCakeTapList};
}

// --- Juice -----------------------------------------------------------------------------

void QorT29_CheeseBurger::setupJuice() {
    if (!owned(t29recipe::kApricotJuice)) return;
    juiceMixer = stationSprite(playArea, "QorT29_JuiceMixture1.png",
                               {.at = Vec2(160, 232), .z = 5, .identity = t29station::kJuiceMixer});
    juiceMixer->setAnchorPoint(Vec2(0.5f, 0.1f));
    for (int k = 2; k <= 6; ++k) {
        const int tag = k == 2 ? slot::kRaw : k == 5 ? kMixerLid : slot::kKeep;
        MSSprite* part =
            cornerLayer(juiceMixer, numbered("QorT29_JuiceMixture", k), {.z = 1, .tag = tag});
        if (k == 5) part->setAnchorPoint(Vec2(0.43f, 0.88f));
    }
    juiceGlasses = spriteRow(kGlasses, "QorT29_JuiceGlass", kGlassLayers);
    lockRow(kGlasses, juiceGlasses, cfg());

    // Each glass fills on its own timer; the mixer works while any fills.
    GlassLine::Hooks hooks;
    hooks.machineStart = [this](float t) { mixerLook(t); };
    hooks.full = [this](MSSprite* glass) { juiceFull(glass); };
    juiceLine = GlassLine(this, cfg(), t29item::kMixture, juiceMixer, juiceGlasses, hooks);

    // At rest the blade shows its first frame and the top stands still.
    auto atRest = [](MSSprite* m) {
        m->setOpacity(kMixerIdle);
        m->setScale(1);
        forChildren(m, slot::kRaw, [](Node* blade) {
            restartLayer(blade, Vec2(0, 0), 255);
            static_cast<MSSprite*>(blade)->setTexture("QorT29_JuiceMixture2.png");
        });
        forChildren(m, kMixerLid, [](Node* lid) {
            restartLayer(lid, Vec2(0, 0), 255);
            lid->setRotation(0);
        });
    };
    // Each of the three glasses starts as play starts; an emptied one fills
    // again at once.
    addGlassMachine(this, stations,
                    {.machines = {juiceMixer},
                     .glasses = rowOf(juiceGlasses),
                     .item = t29item::kMixture,
                     .machineReset = {.kind = SlotReset::StateOnly, .after = atRest},
                     .machineCooking = {.opacityMarksWork = true},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = false,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t29item::kJuiceGlass}}},
                     .glassCooking = {.barScale = 1.0f},
                     .filling = {.start = [this] { return juiceLine.start(); }, .atPlay = 3}});
}

void QorT29_CheeseBurger::mixerLook(float t) {
    Random& rnd = Random::get();
    MSSprite* m = juiceMixer;
    m->stopAllActions();
    m->setOpacity(kMixerWorking);
    m->setScale(1);
    const float d1 = float(rnd.uniformReal(0.002, 0.0025));
    const float d2 = float(rnd.uniformReal(0.002, 0.0025));
    const float r = float(rnd.uniformReal(0.987, 0.988));
    m->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(d1, r), ScaleTo::create(d2, 1.0f))));
    forChildren(m, kMixerLid, [](Node* lid) {
        lid->stopAllActions();
        lid->setRotation(0);
        lid->runAction(RepeatForever::create(Sequence::create(
            RotateTo::create(0.04f, -3), RotateTo::create(0.04f, 3), RotateTo::create(0.04f, 0))));
    });
    forChildren(m, slot::kRaw, [](Node* blade) {
        restartLayer(blade, blade->getPosition(), 255);
        Animation* turning =
            Animation::createWithSpriteFrames({getSpriteFrame("QorT29_JuiceMixture2.png"),
                                               getSpriteFrame("QorT29_JuiceMixture2_1.png")},
                                              0.05f);
        blade->runAction(RepeatForever::create(Animate::create(turning)));
    });
    runAction(SoundAction::create("mixer run_truck 1.mp3", t, 1));
}

// The glass bounces in from nothing with its juice; its garnish drops in after it.
void QorT29_CheeseBurger::juiceFull(MSSprite* glass) {
    const int i = glass->getIndex();
    for (MSSprite* juice : childrenTagged(glass, kJuice)) {
        showPart(juice);
        juice->setScale(1);
        juice->setPosition(Vec2(0, 0));
    }
    enterPart(glass, kGarnish,
              {.slide = {.from = Vec2(0, 30), .time = 0.1f},
               .pace = {.delay = 0.1f * float(i) + 0.1f, .stagger = 0.05f},
               .place = {.at = Vec2(0, 0)}});
    glass->setScale(0);
    glass->runAction(Sequence::create(
        DelayTime::create(0.1f * i), EaseBackOut::create(ScaleTo::create(0.1f, 0.8f, 1.2f)),
        EaseBackOut::create(ScaleTo::create(0.1f, 1.2f, 0.8f)), ScaleTo::create(0.1f, 1.0f)));
}

// --- Sandwich --------------------------------------------------------------------------

void QorT29_CheeseBurger::setupSandwich() {
    if (!owned(t29recipe::kSandwich)) return;
    griller = stationSprite(playArea, "QorT29_Griller1.png",
                            {.at = Vec2(157, 42), .z = 15, .identity = t29station::kGriller});
    layersOf(griller, "QorT29_Griller", 12, [](int k) {
        return k <= 4    ? slot::kRaw
               : k <= 7  ? slot::kCooked
               : k <= 10 ? slot::kBurnt
               : k == 11 ? kOpenLook
                         : kClosedLook;
    });
    forChildren(griller, kOpenLook, [](Node* open) { open->setVisible(true); });
    // The raw slices each grow in about their own point.
    const Vec2 sliceAnchors[3] = {Vec2(0.5f, 0.45f), Vec2(0.2f, 0.4f), Vec2(0.75f, 0.7f)};
    int slice = 0;
    for (MSSprite* raw : childrenTagged(griller, slot::kRaw))
        if (slice < 3) raw->setAnchorPoint(sliceAnchors[slice++]);
    emitter(griller, "QorT29_GrillerSmoke.plist",
            {.at = Vec2(110, 80), .z = 1, .tag = slot::kSteam});
    if (cfg()->getItemDetails(t29item::kGriller).level < 1) lockStation(griller);
    sandwichPlates = spriteRow(kSandwichPlates, "QorT29_SandwichPlate", kSandwichLayers);
    lockRow(kSandwichPlates, sandwichPlates, cfg());
    appleStorage = storageOf(cfg(), "QorT29_Apple", 6,
                             {.at = Vec2(230, 169),
                              .z = 12,
                              .identity = t29station::kApple,
                              .lockItem = t29item::kApple,
                              .byCorner = true});
    sauceStorage = storageOf(cfg(), "QorT29_Sauce", 5,
                             {.at = Vec2(120, 170),
                              .z = 11,
                              .identity = t29station::kSauce,
                              .lockItem = t29item::kSauce,
                              .byCorner = true});
    hopping(appleStorage, {3, 4, 5});
    hopping(sauceStorage, {2, 4, 5});
    sandwichTapList = {griller,           sandwichPlates[0], sandwichPlates[1],
                       sandwichPlates[2], appleStorage,      sauceStorage};

    startGrillerLine();
    registerSandwich();
}

// What a toast of the griller does: its looks and the sandwich it makes on
// every free plate.
void QorT29_CheeseBurger::startGrillerLine() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("toaster run_truck 9.mp3", t, 0));
        griller->stopAllActions();
        griller->runAction(
            Sequence::create(ScaleTo::create(0.1f, 0.8f, 1.2f),
                             CallFunc::create([] { playSound("oven door 2_truck 6.mp3", false); }),
                             ScaleTo::create(0.1f, 1.2f, 0.8f), ScaleTo::create(0.1f, 1.0f),
                             CallFunc::create([this] {
                                 Random& rnd = Random::get();
                                 const float d1 = float(rnd.uniformReal(0.07, 0.08));
                                 const float d2 = float(rnd.uniformReal(0.07, 0.08));
                                 const float r = float(rnd.uniformReal(0.98, 0.985));
                                 Action* shake = RepeatForever::create(Sequence::create(
                                     ScaleTo::create(d1, r), ScaleTo::create(d2, 1.0f)));
                                 shake->setTag(kVibration);
                                 griller->runAction(shake);
                             })));
        forChildren(griller, slot::kRaw, [t](Node* slice) {
            restartLayer(slice, Vec2(0, 0), 255);
            slice->setScale(0);
            slice->runAction(ScaleTo::create(0.1f, 1.0f));
            slice->runAction(FadeOut::create(t));
        });
        forChildren(griller, slot::kCooked,
                    [](Node* slice) { restartLayer(slice, Vec2(0, 0), 255); });
        forChildren(griller, kOpenLook, [](Node* open) {
            open->stopAllActions();
            open->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
        });
        forChildren(griller, kClosedLook, [this](Node* closed) {
            closed->stopAllActions();
            closed->runAction(Sequence::create(
                DelayTime::create(0.1f), Show::create(),
                CallFunc::create([this] { restartParticles(griller, slot::kSteam); })));
        });
    };
    hooks.fillDish = [this](MSSprite* plate) { breadOnPlate(plate); };
    hooks.onDone = [this] { grillerDone(); };
    BatchOptions options;
    options.openHoldersOnly = true;  // a locked plate never takes bread
    options.runWhenFull = true;      // a toast with no free plate is lost
    grillerLine =
        BatchMachine(this, cfg(), t29item::kGriller, griller, sandwichPlates, hooks, options);
    grillerLine.hintCook = HintCook::HalfItemTime;
}

// The griller's and sandwich plates' stations, as the registry keeps them.
void QorT29_CheeseBurger::registerSandwich() {
    stations.add({.role = StationRole::Machine,
                  .slots = {griller},
                  .item = t29item::kGriller,
                  .tap = [this](MSSprite* g) { toast(g); },
                  .reset = {.after =
                                [](MSSprite* g) {
                                    forChildren(g, kOpenLook,
                                                [](Node* open) { open->setVisible(true); });
                                }},
                  .output = {.targets = rowOf(sandwichPlates)},
                  .cooking = {.hintCook = HintCook::HalfItemTime, .barScale = 1.0f}});
    stations.add(
        toppingTapRow(this, {.storage = appleStorage,
                             .dishes = sandwichPlates,
                             .rule = kAppleRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = jumpersHop(35),
                                        .entry = {.grow = {.time = 0.05f, .ease = Easing::Plain},
                                                  .jump = {.time = 0.2f, .height = 30}},
                                        .dish = kPulse}}));
    stations.add(
        toppingTapRow(this, {.storage = sauceStorage,
                             .dishes = sandwichPlates,
                             .rule = kSauceRule,
                             .sound = "topping add.mp3",
                             .motion = {.hop = jumpersHop(35), .dish = kPulse, .look = sauceOn}}));
    stations.add(dishRow(this, {.dishes = sandwichPlates,
                                .item = t29item::kGriller,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kSandwichRules,
                                         .partItems = {{kBread, t29item::kSandwichPlate},
                                                       {kApple, t29item::kApple},
                                                       {kSauce, t29item::kSauce}}}}));
}

void QorT29_CheeseBurger::toast(MSSprite* g) {
    if (g->getIsBusy()) return;
    if (grillerLine.start()) nextHintStep();
}

// The bread drops onto the plate, the plates further back a little later.
void QorT29_CheeseBurger::breadOnPlate(MSSprite* plate) {
    const int i = plate->getIndex();
    plate->setActionStep(1);
    squash(plate, kSandwichPlates.scale[i]);
    for (MSSprite* bread : childrenTagged(plate, kBread)) bread->setRotation(0);
    PartEntry drops = growsHopping({.grow = 0.08f, .height = 20}).after(0.1f * float(i));
    drops.pace.stagger = 0.08f;
    drops.place.at = Vec2(0, 0);
    enterPart(plate, kBread, drops);
    forChildren(plate, kCrumbs, [](Node* crumbs) {
        crumbs->stopAllActions();
        crumbs->setVisible(false);
        crumbs->runAction(Sequence::create(DelayTime::create(0.15f), Show::create()));
    });
    updateRecipe(plate);
}

void QorT29_CheeseBurger::grillerDone() {
    stopParticles(griller, slot::kSteam);
    // Every action stops, not only the vibration: a toast shorter than the
    // opening squash (the instant-cooking booster) would otherwise start its
    // vibration after it is done and shake an idle griller for good.
    griller->stopAllActions();
    griller->setScale(0.8f, 1.2f);
    griller->runAction(
        Sequence::create(ScaleTo::create(0.1f, 1.2f, 0.8f), ScaleTo::create(0.1f, 1.0f)));
    for (int tag : {int(slot::kRaw), int(slot::kCooked), kClosedLook})
        forChildren(griller, tag, [](Node* c) {
            c->stopAllActions();
            c->setVisible(false);
        });
    forChildren(griller, kOpenLook, [](Node* open) {
        open->stopAllActions();
        open->setVisible(true);
    });
    playSound("oven door 2_truck 6.mp3", false);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT29_CheeseBurger::unlockHints() const {
    return {{t29item::kCabbage, cabbageStorage},
            {t29item::kCheese, cheeseStorage},
            {t29item::kTomatoes, tomatoStorage},
            {t29item::kScaryPaste, scaryPasteStorage},
            {t29item::kSmoothieCream, smoothieCreamStorage},
            {t29item::kApple, appleStorage},
            {t29item::kSauce, sauceStorage}};
}

// The patty and batter storages give their own squash and hop (their
// station's tap) in place of the usual one.
MSSprite* QorT29_CheeseBurger::tapEffectTarget(MSSprite* tapped) {
    return tapped == pattyStorage || tapped == batterStorage ? nullptr : tapped;
}
