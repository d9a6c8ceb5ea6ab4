#include "trucks/t07_burger/t7_burger.h"

#include <memory>
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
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
#include "trucks/t07_burger/t7_cfg.h"
#include "trucks/t07_burger/t7_kitchen_parts.h"

using namespace engine;
using namespace t7parts;

namespace {

// Cooker children besides the slot tags.
constexpr int kGlow = 1018;
constexpr int kFire = 1212;

// The tacos pieces' small wobble while they fry.
ActionInterval* jitter(float wait) {
    return RepeatForever::create(
        Sequence::create(DelayTime::create(wait), MoveBy::create(0.2f, Vec2(1, 1)),
                         MoveBy::create(0.3f, Vec2(0, -1)), MoveBy::create(0.3f, Vec2(-1, 1)),
                         MoveBy::create(0.2f, Vec2(1, -1)), MoveBy::create(0.3f, Vec2(-1, 0)),
                         MoveBy::create(0.2f, Vec2(1, 1)), MoveBy::create(0.2f, Vec2(-1, -1))));
}

// A patty's slow breathing on the grill.
ActionInterval* pulse() {
    return RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 0.99f), ScaleTo::create(0.2f, 1)));
}

struct ToppingSpot {
    const char* stem;
    Vec2 at;
    int identity, item, layers;
};

// A topping storage: its picture in layers, always ready, locked until its
// item is bought.
MSSprite* toppingStation(Node* playArea, const ToppingSpot& t) {
    return storageSprite(playArea, T7_Cfg::getInstance(), t.stem, t.layers, t.at, 12, t.identity,
                         t.item);
}

// The glasses and the bowls, numbered from slot 0, stand on their bottom
// edge at scale 0 until filled.
const SpriteRowSpec kJuiceGlasses{"T7MB_JuiceGlass1.png",
                                  {Vec2(175, 238), Vec2(145, 184), Vec2(111, 131)},
                                  {0, 0, 0},
                                  5,
                                  {8, 9, 10},
                                  -1,
                                  0,
                                  {0.5f, 0}};
const SpriteRowSpec kSoupBowls{"T7MB_SoupBowl1.png",
                               {Vec2(1016, 124), Vec2(975, 205), Vec2(935, 282)},
                               {0, 0, 0},
                               9,
                               {12, 11, 10},
                               9,
                               0,
                               {0.5f, 0}};

}  // namespace

T7_Burger::T7_Burger() : KitchenScene(7, SceneParams{}) {}

std::vector<std::string> T7_Burger::truckSounds() const {
    return {"drink pour_truck 2.mp3",  "extra item add.mp3", "impact fry_truck 7.mp3",
            "extra item add.mp3",      "cream add.mp3",      "bbq_truck 3.mp3",
            "liquid boil_truck 3.mp3", "pick 4_common.mp3",  "pick 3_common.mp3",
            "pick 1_common.mp3",       "pick 2_common.mp3",  "DUSTBIN THROW_COMMON.mp3"};
}

std::vector<std::pair<int, Vec2>> T7_Burger::barPositions() const {
    return {{4, {124, 427}},  {8, {1089, 145}}, {12, {329, 203}}, {13, {353, 283}},
            {14, {372, 354}}, {21, {793, 188}}, {22, {781, 262}}, {23, {770, 335}}};
}

// The juicer and the tacos line, then in a frame of their own the grill line,
// the soup and the dustbin.
void T7_Burger::buildStations() {
    setupJuice();
    setupTacos();
    buildPart([this] {
        setupBurger();
        setupSoup();
        MSSprite* dustbin = createTPSprite(playArea, "T7_Dustbin1.png", style::kOffScreen, 6);
        dustbin->setAll(0, 0, false, false, false, 0, -1);
    });
}

// A tap on any filled glass or bowl serves the first filled one of its row;
// the pot is tapped itself.
std::vector<std::vector<MSSprite*>> T7_Burger::serveRows() const {
    if (soupSprites.empty()) return {juiceGlassList, {}};
    return {juiceGlassList, {soupSprites.begin() + 1, soupSprites.end()}};
}

std::vector<std::vector<MSSprite*>> T7_Burger::tapOrder() const {
    std::vector<MSSprite*> pot;
    if (!soupSprites.empty()) pot = {soupSprites.front()};
    return {tacosSprites, burgerSprites, pot};
}

// --- Juice -----------------------------------------------------------------------

void T7_Burger::setupJuice() {
    if (!owned(510)) return;
    juicePot = stationSprite(playArea, "T7MB_JuicePot1.png", Vec2(174, 301), 7, 0, 4);
    juicePot->setAnchorPoint(Vec2(0.5f, 0));
    for (int i = 2; i <= 5; ++i) {
        layerOn(juicePot, numbered("T7MB_JuicePot", i), 1, slot::kKeep);
        if (i == 2)
            emitter(juicePot, "T7_JuiceSmoke.plist",
                    {.at = Vec2(80, 126), .z = 1, .tag = slot::kKeep, .running = true});
    }
    const std::array<Vec2, 3> homes = kJuiceGlasses.at;
    juiceGlasses = spriteRow(kJuiceGlasses);
    for (MSSprite* glass : juiceGlasses) {
        // The design lays the glass's pictures by their corner, each the
        // glass's size, and leaves the juice shown, out of sight at the
        // glass's scale 0; here the smaller placeholder juice stands centred
        // and hidden, as every part at rest, until a pour shows it.
        for (int a = 2; a <= 7; ++a)
            layerOn(glass, numbered("T7MB_JuiceGlass", a), 1, a == 2 ? kJuice : slot::kKeep,
                    a != 2);
    }
    juiceGlassList = {juiceGlasses[2], juiceGlasses[1], juiceGlasses[0]};

    PouringRow row{.machine = juicePot,
                   .glasses = {juiceGlasses[0], juiceGlasses[1], juiceGlasses[2]},
                   .item = 2,
                   .part = kJuice};
    row.rules = &kJuiceRules;
    // The glasses a pour fills spring up one after another, 0.03 s apart in
    // the order they fill.
    auto filled = std::make_shared<int>(0);
    row.machineLook = [filled](float) { *filled = 0; };
    row.pour = [filled, homes](MSSprite* glass) {
        glass->setPosition(homes[glass->getIndex()]);
        glass->runAction(Sequence::create(DelayTime::create(0.03f * float((*filled)++)),
                                          EaseBackOut::create(ScaleTo::create(0.1f, 1.0f))));
    };
    row.refill = [this] { JuiceAction(); };
    juicer = pouringLine(this, cfg(), stations, row);
    scheduleOnce([this](float) { JuiceAction(); }, 1.0f, "JuiceAction");
}

void T7_Burger::JuiceAction() {
    if (juicePot) juicer.start();
}

// --- Tacos -----------------------------------------------------------------------

void T7_Burger::setupTacos() {
    if (!owned(506)) return;
    Line& l = tacos;
    l.cookerScale = {1.0f, 0.93f, 0.86f};
    l.plateScale = {1.0f, 0.93f, 0.85f};
    const Vec2 panAt[3] = {Vec2(269, 184), Vec2(295, 262), Vec2(320, 334)};
    const Vec2 plateAt[3] = {Vec2(419, 175), Vec2(435, 267), Vec2(447, 349)};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = stationSprite(playArea, "T7MB_TacosPan1.png", panAt[i], 11 - i, i, 12 + i,
                                      l.cookerScale[i]);
        for (int a = 2; a <= 33; ++a) {
            const int tag = a <= 16   ? slot::kRaw
                            : a <= 31 ? slot::kCooked
                            : a == 32 ? slot::kBurnt
                                      : slot::kKeep;
            layerOn(pan, numbered("T7MB_TacosPan", a), a == 33 ? 2 : 1, tag, tag == slot::kKeep);
        }
        emitter(pan, "T7_TacosSteam.plist", {.at = Vec2(55, 53), .z = 5, .tag = slot::kSteam});
        emitter(pan, "T7_TacosBurn.plist", {.at = Vec2(55, 53), .z = 5, .tag = slot::kSmoke});
        l.cookers[i] = pan;
    }
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = stationSprite(playArea, "T7MB_TacosPlate1.png", plateAt[j], 11 - j, j,
                                        15 + j, l.plateScale[j]);
        for (int a = 2; a <= 11; ++a) {
            const int tag = a == 6 || a == 7 ? kMozzarella
                            : a == 11        ? kSauce
                            : a == 10        ? slot::kKeep
                                             : kTacos;
            layerOn(plate, numbered("T7MB_TacosPlate", a), 1, tag, tag == slot::kKeep);
        }
        l.plates[j] = plate;
    }
    // The storage stands past the screen's bottom edge: its top part shows and takes the taps.
    MSSprite* stand = createTPSprite(playArea, "T7MB_TacosRawStand1.png", Vec2(184, -92), 2);
    stand->setAnchorPoint(Vec2(0.5f, 0));
    l.storage = stationSprite(playArea, "T7MB_TacosRaw1.png", Vec2(184, -92), 2, 0, 18);
    l.storage->setAnchorPoint(Vec2(0.5f, 0));
    l.storage->setIsItemReady(true);
    for (int a = 2; a <= 10; ++a) layerOn(l.storage, numbered("T7MB_TacosRaw", a), 1, slot::kKeep);
    const ToppingSpot toppings[2] = {{"T7MB_TacosMozzarella", Vec2(354, 62), 19, 7, 7},
                                     {"T7MB_TacosSauce", Vec2(510, 70), 20, 10, 7}};
    for (int k = 0; k < 2; ++k) l.toppings[k] = toppingStation(playArea, toppings[k]);
    tacosSprites = {l.toppings[1], l.toppings[0], l.storage,   l.cookers[0], l.cookers[1],
                    l.cookers[2],  l.plates[0],   l.plates[1], l.plates[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("impact fry_truck 7.mp3", t, 0));
        const Vec2 c = centreOf(pan);
        float x = 0;
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setScale(1);
            raw->setPosition(c + Vec2(0, 20));
            raw->runAction(FadeOut::create(t));
            raw->runAction(
                Sequence::create(DelayTime::create(x), Show::create(), MoveTo::create(0.2f, c)));
            raw->runAction(jitter(x));
            x += 0.03f;
        }
        float z = 0;
        for (MSSprite* cooked : childrenTagged(pan, slot::kCooked)) {
            cooked->stopAllActions();
            cooked->setOpacity(0);
            cooked->setVisible(true);
            cooked->setScale(1);
            cooked->runAction(FadeIn::create(t));
            cooked->runAction(MoveTo::create(0.2f, c));
            cooked->runAction(jitter(z));
            z += 0.03f;
        }
        pan->runAction(Sequence::create(DelayTime::create(0.3f * t), CallFunc::create([pan] {
                                            restartParticles(pan, slot::kSteam);
                                        })));
    };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        if (!burning) return;
        const Vec2 c = centreOf(pan);
        float s = 0;
        for (MSSprite* cooked : childrenTagged(pan, slot::kCooked)) {
            cooked->stopAllActions();
            cooked->setPosition(c);
            cooked->setOpacity(255);
            cooked->setVisible(true);
            cooked->runAction(jitter(s));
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
    l.cooker = SlotCooker(this, cfg(), 1, {l.cookers[0], l.cookers[1], l.cookers[2]}, false, hooks);
    registerLine(l, 1, 4, kTacos, "pick 1_common.mp3", "extra item add.mp3");
}

// --- Burgers ---------------------------------------------------------------------

void T7_Burger::flicker(MSSprite* glow) {
    auto& rnd = Random::get();
    const float t1 = float(rnd.uniformReal(0.1, 0.2));
    const float t2 = float(rnd.uniformReal(0.1, 0.2));
    const float t3 = float(rnd.uniformReal(0.1, 0.2));
    glow->stopAllActions();
    glow->setVisible(true);
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(t1, float(70 + rnd.rand() % 11)),
                         FadeTo::create(t2, float(245 + rnd.rand() % 11)), DelayTime::create(t3))));
}

void T7_Burger::setupBurger() {
    if (!owned(502)) return;
    Line& l = burger;
    l.cookerScale = {1.0f, 0.93f, 0.86f};
    l.plateScale = {1.0f, 1.0f, 1.0f};
    const Vec2 grillAt[3] = {Vec2(868, 166), Vec2(842, 246), Vec2(820, 320)};
    const Vec2 plateAt[3] = {Vec2(713, 166), Vec2(698, 252), Vec2(685, 338)};
    for (int i = 0; i < 3; ++i) {
        MSSprite* grill = stationSprite(playArea, "T7MB_BurgerGrill0.png", grillAt[i], 11 - i, i,
                                        21 + i, l.cookerScale[i]);
        layerOn(grill, "T7MB_BurgerGrill1.png", 3, slot::kKeep);
        flicker(layerOn(grill, "T7MB_BurgerGrillEffect.png", 1, kGlow));
        emitter(grill, "T7_GrillFire.plist",
                {.at = Vec2(96, 53), .z = 1, .tag = kFire, .running = true});
        layerOn(grill, "T7MB_BurgerGrill2.png", 3, slot::kRaw, false);
        layerOn(grill, "T7MB_BurgerGrill3.png", 3, slot::kCooked, false);
        layerOn(grill, "T7MB_BurgerGrill4.png", 3, slot::kBurnt, false);
        emitter(grill, "T7_TacosSteam.plist", {.at = Vec2(95, 57), .z = 5, .tag = slot::kSteam});
        emitter(grill, "T7_TacosBurn.plist", {.at = Vec2(95, 57), .z = 5, .tag = slot::kSmoke});
        l.cookers[i] = grill;
    }
    for (int j = 0; j < 3; ++j) {
        MSSprite* plate = stationSprite(playArea, "T7MB_BurgerPlate0.png", plateAt[j], 11 - j, j,
                                        24 + j, l.plateScale[j]);
        for (int a = 1; a <= 7; ++a) {
            const int tag = a == 1             ? slot::kKeep
                            : a == 3 || a == 6 ? kCabbage
                            : a == 5           ? kCheese
                                               : kBurger;
            layerOn(plate, numbered("T7MB_BurgerPlate", a), 1, tag, tag == slot::kKeep);
        }
        l.plates[j] = plate;
    }
    createTPSprite(playArea, "T7MB_BurgerRawStand.png", Vec2(785, 26), 5);
    l.storage = stationSprite(playArea, "T7MB_BurgerRaw1.png", Vec2(785, 26), 12, 0, 27);
    l.storage->setIsItemReady(true);
    for (int a = 2; a <= 7; ++a) layerOn(l.storage, numbered("T7MB_BurgerRaw", a), 1, slot::kKeep);
    const ToppingSpot toppings[2] = {{"T7MB_BCabbag", Vec2(565, 190), 28, 8, 3},
                                     {"T7MB_BCheese", Vec2(569, 306), 29, 11, 7}};
    for (int k = 0; k < 2; ++k) l.toppings[k] = toppingStation(playArea, toppings[k]);
    burgerSprites = {l.cookers[0], l.cookers[1], l.cookers[2],  l.plates[0],  l.plates[1],
                     l.plates[2],  l.storage,    l.toppings[0], l.toppings[1]};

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
            raw->setPosition(c + Vec2(20, 50));
            raw->runAction(Spawn::create(MoveTo::create(0.2f, c), RotateTo::create(0.2f, 0)));
            raw->runAction(pulse());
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
            cooked->setVisible(false);
            cooked->setScale(1);
            cooked->setPosition(c + Vec2(0, 70));
            cooked->runAction(pulse());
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
                p->stopAllActions();
                p->setPosition(c);
                p->setRotation(0);
                p->setOpacity(tag == slot::kCooked ? 255 : 0);
                p->setScale(1);
                p->setVisible(true);
                p->runAction(pulse());
                p->runAction(Sequence::create(
                    DelayTime::create(0.5f * b),
                    tag == slot::kCooked ? static_cast<FiniteTimeAction*>(FadeOut::create(0.5f * b))
                                         : FadeIn::create(0.5f * b)));
            }
    };
    l.cooker = SlotCooker(this, cfg(), 0, {l.cookers[0], l.cookers[1], l.cookers[2]}, false, hooks);
    registerLine(l, 0, 3, kBurger, "pick 2_common.mp3", "");
}

// --- Soup ------------------------------------------------------------------------

void T7_Burger::setupSoup() {
    if (!owned(501)) return;
    createTPSprite(playArea, "T7MB_SoupStand.png", Vec2(1006, 15), 13);
    soupPot = stationSprite(playArea, "T7MB_SoupPot1.png", Vec2(1024, 74), 13, 0, 8);
    soupPot->setIsItemReady(true);
    // The bubbling surface lies by its corner at (34, 82), along the pot's top.
    cornerLayer(soupPot, "T7MB_SoupPot2.png", Vec2(34, 82), 3, slot::kKeep, true)
        ->runAction(frameLoop("T7B_SoupFrame", 0, 15));
    for (int a = 3; a <= 4; ++a) layerOn(soupPot, numbered("T7MB_SoupPot", a), 3, slot::kKeep);
    if (ParticleSystem* steam = ParticleSystem::create(SteamPlistData)) {
        steam->setPosition(Vec2(83, 128));
        steam->setScaleX(0.85f);
        soupPot->addChild(steam, 5, slot::kKeep);
    }
    soupBowls = spriteRow(kSoupBowls);
    for (MSSprite* bowl : soupBowls)
        for (int a = 2; a <= 7; ++a)
            layerOn(bowl, numbered("T7MB_SoupBowl", a), 1, a == 3 ? kSoup : slot::kKeep, a != 3);
    soupSprites = {soupPot, soupBowls[0], soupBowls[1], soupBowls[2]};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
    };
    hooks.fillDish = [this](MSSprite* bowl) {
        bowl->setActionStep(1);
        bowl->setVisible(true);
        bowl->runAction(Sequence::create(
            DelayTime::create(0.03f * bowl->getIndex()),
            EaseBackOut::create(ScaleTo::create(0.1f, soupBowlScales[bowl->getIndex()]))));
        addPart(bowl, kSoup);
        updateRecipe(bowl);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    soupMaker = BatchMachine(this, cfg(), 9, soupPot, {soupBowls[0], soupBowls[1], soupBowls[2]},
                             hooks, options);
    soupMaker.hintCook = HintCook::HalfItemTime;
    registerSoup();
    lockRow(kSoupBowls, soupBowls, cfg());
}

// --- Level start -------------------------------------------------------------------

void T7_Burger::autoActions() {
    if (owned(510)) JuiceAction();
}

std::vector<TruckLayer::UnlockHint> T7_Burger::unlockHints() const {
    return {{8, burger.toppings[0]},
            {11, burger.toppings[1]},
            {10, tacos.toppings[1]},
            {7, tacos.toppings[0]}};
}
