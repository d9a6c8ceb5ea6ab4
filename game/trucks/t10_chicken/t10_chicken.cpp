#include "trucks/t10_chicken/t10_chicken.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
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
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t10_chicken/t10_cfg.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"
#include "trucks/t10_chicken/t10_station_ids.h"

using namespace engine;
using namespace t10parts;

namespace {

// Chicken oven and sausage oven parts.
constexpr int kOvenLight = 1017;
constexpr int kOvenFlame = 1018;
constexpr int kOvenPulse = 1016;
constexpr int kPulse = 7;  // the action tag of a cooking pulse

MSSprite* childPart(MSSprite* parent, int tag) { return parent->getChildByTag<MSSprite*>(tag); }

// The cooking pulse of a piece: 0.99 and 1.01 for ever.
void pulse(Node* n) {
    Action* a = RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 0.99f), ScaleTo::create(0.1f, 1.01f)));
    a->setTag(kPulse);
    n->runAction(a);
}

// A chicken oven at rest: its door closed, its light and flame off.
void ovenAtRest(MSSprite* oven) {
    oven->setScale(1.0f);
    if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
        door->setTexture("T10C_ChiOven6.png");
    for (int tag : {kOvenFlame, kOvenLight})
        if (MSSprite* part = childPart(oven, tag)) {
            part->stopAllActions();
            part->setVisible(false);
        }
    if (MSSprite* light = childPart(oven, kOvenLight)) light->setTexture("T10C_ChiOven7.png");
}

// A storage's pieces laid by their corners at `at` in the storage's space.
void piecesAt(MSSprite* storage, const Vec2& at) {
    for (Node* piece : storage->getChildren()) {
        piece->setIgnoreAnchorPointForPosition(true);
        piece->setPosition(at);
    }
}

}  // namespace

std::vector<std::string> T10_Chicken::truckSounds() const {
    return {"bbq_truck 3.mp3",        "cream add.mp3",           "extra item add.mp3",
            "stick bake_truck 9.mp3", "oven door_truck 2.mp3",   "oven run_truck 2.mp3",
            "pick 4_common.mp3",      "pick 1_common.mp3",       "pick 3_common.mp3",
            "pick 2_common.mp3",      "DUSTBIN THROW_COMMON.mp3"};
}

std::vector<std::pair<int, Vec2>> T10_Chicken::barPositions() const {
    using namespace t10station;
    return {{kGlass1, {197, 273}},     {kGlass2, {144, 216}}, {kGlass3, {84, 160}},
            {kGrill1, {347, 194}},     {kGrill2, {375, 281}}, {kGrill3, {401, 356}},
            {kOven1, {1070, 93}},      {kOven2, {1070, 202}}, {kOven3, {1070, 314}},
            {kSausageOven, {568, 128}}};
}

void T10_Chicken::buildStations() {
    setupDrink();
    setupBread();
    setupOctopus();
    buildPart([this] { setupChicken(); });
}

std::vector<std::vector<MSSprite*>> T10_Chicken::tapOrder() const {
    return {toastTapList, sausageTapList, chickenTapList};
}

// --- Mojitos -------------------------------------------------------------------

void T10_Chicken::setupDrink() {
    if (!owned(501)) return;
    mojitoMaker = stationSprite(playArea, "T10C_DrinkJug1.png", Vec2(167, 375), 6, 0,
                                t10station::kMojitoMaker);
    for (int n = 2; n <= 8; ++n) {
        MSSprite* part = layerOn(mojitoMaker, numbered("T10C_DrinkJug", n), 1, slot::kKeep);
        if (n == 3 || n == 4 || n == 6) {
            // Bubbles: a new small offset every half second.
            const Vec2 home = part->getPosition();
            part->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(0.5f), CallFunc::create([part, home] {
                    Random& rnd = Random::get();
                    part->runAction(MoveTo::create(
                        1.0f,
                        home + Vec2(float(rnd.uniformInt(-2, 2)), float(rnd.uniformInt(-2, 2)))));
                }))));
        } else if (n == 5) {
            // The design lays the drink by its corner at (2, 82.5), the top of a
            // taller jug; on the placeholder jug it stays centred, inside it.
            part->runAction(frameLoop("T10RC_DrinkFrame", 0, 15));
        }
    }
    const Vec2 glassAt[3] = {Vec2(193, 227), Vec2(138, 172), Vec2(79, 121)};
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass = stationSprite(playArea, "T10C_DrinkGlass1.png", glassAt[i], 7, i,
                                        t10station::kGlass1 + i);
        glass->setAnchorPoint(Vec2(0.5f, 0));
        for (int n = 2; n <= 7; ++n)
            layerOn(glass, numbered("T10C_DrinkGlass", n), 1, n == 5 ? slot::kKeep : kMojito,
                    n == 5);
        // An empty glass is not seen; it pops in when the maker has filled it.
        glass->setScale(0);
        mojitoGlasses[i] = glass;
    }
    lockSlotsAbove(mojitoGlasses, cfg(), 3);
    drinkTapList = rowOf(mojitoGlasses);
    registerDrinkStations();

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onDone = [this](int i) {
        MSSprite* glass = mojitoGlasses[i];
        glass->stopAllActions();
        glass->setIsItemReady(true);
        glass->setActionStep(1);
        glass->runAction(Sequence::create(DelayTime::create(0.02f * i),
                                          EaseBackOut::create(ScaleTo::create(0.05f, 1.0f))));
        forChildren(glass, kMojito, [](Node* c) {
            if (auto* s = dynamic_cast<MSSprite*>(c)) {
                s->setVisible(true);
                s->setActionStep(1);
            }
        });
        updateRecipe(glass);
    };
    // Each glass is its own machine: the maker pours into every empty one.
    drinkLine = PerSlotFiller(this, cfg(), 3, drinkTapList, drinkTapList, hooks);
    schedule([this](float) { DrinkAction(); }, 1.0f, "DrinkAction");
}

void T10_Chicken::DrinkAction() {
    while (!drinkTapList.empty() && drinkLine.start()) {
    }
}

// --- Toast ---------------------------------------------------------------------

void T10_Chicken::setupBread() {
    if (!owned(502)) return;
    const Vec2 grillAt[3] = {Vec2(406, 159), Vec2(425, 245), Vec2(440, 320)};
    const float grillScale[3] = {1.0f, 0.9f, 0.8f};
    const Vec2 plateAt[3] = {Vec2(269, 167), Vec2(303, 254), Vec2(333, 336)};
    const float plateScale[3] = {1.0f, 0.9f, 0.84f};
    for (int i = 0; i < 3; ++i) {
        MSSprite* grill = stationSprite(playArea, "T10C_Griller1.png", grillAt[i], 12 - i, i,
                                        t10station::kGrill1 + i, grillScale[i]);
        layerOn(grill, "T10C_Griller2.png", 1, slot::kKeep);
        MSSprite* light = layerOn(grill, "T10C_GrillLight.png", 1, slot::kKeep);
        drawnFlicker(light, {80, 100, 200, 220, 0.3f, 0.4f});
        // The grill's own fire burns all level long (a reset lights it again).
        emitter(grill, "T10BreadGrillFire.plist", Vec2(75, 30), 1, 1, kGrillFire, true);
        emitter(grill, SteamPlistData, Vec2(75, 45), 10, 1, slot::kSteam, false);
        emitter(grill, BurnPlistData, Vec2(75, 45), 10, 1, slot::kSmoke, false);
        layerOn(grill, "T10C_Griller3.png", 4, slot::kKeep);
        // The design lays the bread by its corner at (28, 7); centred, it stays
        // clear of the placeholder grill's name along its foot.
        layerOn(grill, "T10C_Griller4.png", 5, slot::kRaw, false);
        layerOn(grill, "T10C_Griller5.png", 6, slot::kCooked, false);
        layerOn(grill, "T10C_Griller6.png", 7, slot::kBurnt, false);
        grillSlots[i] = grill;

        MSSprite* plate = stationSprite(playArea, "T10C_BreadPlate1.png", plateAt[i], 12 - i, i,
                                        t10station::kToastPlate1 + i, plateScale[i]);
        layerOn(plate, "T10C_BreadPlate2.png", 1, slot::kKeep);
        layerOn(plate, "T10C_BreadPlate3.png", 1, kToast, false);
        layerOn(plate, "T10C_BreadPlate4.png", 1, kPumpkinSauce, false);
        layerOn(plate, "T10C_BreadPlate5.png", 1, kTomato, false);
        layerOn(plate, "T10C_BreadPlate6.png", 1, kTomato, false);
        toastPlates[i] = plate;
    }
    lockSlotsAbove(grillSlots, cfg(), 1);
    lockSlotsAbove(toastPlates, cfg(), 4);

    breadStorage = storageOf(cfg(), "T10C_BreadRaw", 7, Vec2(412, 38), 2, t10station::kBreadStorage,
                             -1, {}, 1);
    // The two sauce storages stand past the screen's bottom edge, their pieces on their upper
    // part, which shows and takes the taps.
    pumpkinSauceStorage = storageOf(cfg(), "T10C_BreadEgg", 6, Vec2(274, 8), 15,
                                    t10station::kPumpkinSauceStorage, 10, {}, 1);
    piecesAt(pumpkinSauceStorage, Vec2(-12, 87));
    tomatoStorage = storageOf(cfg(), "T10C_BreadTomato", 7, Vec2(130, 7), 14,
                              t10station::kTomatoStorage, 12, {}, 1);
    piecesAt(tomatoStorage, Vec2(3, 87));
    toastTapList = {breadStorage,   pumpkinSauceStorage, tomatoStorage,
                    grillSlots[0],  toastPlates[0],      grillSlots[1],
                    toastPlates[1], grillSlots[2],       toastPlates[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* grill, float t, float, bool) {
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(grill, slot::kSteam);
        const Vec2 home = centreOf(grill);
        forChildren(grill, slot::kRaw, [t, home](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setVisible(true);
            c->setScale(1);
            c->setPosition(home + Vec2(0, 13));
            c->runAction(FadeOut::create(t));
            c->runAction(MoveTo::create(0.002f, home));
            pulse(c);
        });
        forChildren(grill, slot::kCooked, [t, home](Node* c) {
            fadeInOver(c, t);
            c->setPosition(home);
            pulse(c);
        });
    };
    hooks.onCooked = cookedFadesToBurnt;
    grillLine = SlotCooker(this, cfg(), 1, grillSlots, false, hooks);
    grillPlating = Plating(this, snapOnto(toastPlates, kToast));
    registerBreadStations();
}

// --- Sausage bites -------------------------------------------------------------

void T10_Chicken::setupOctopus() {
    if (!owned(510)) return;
    sausageOven = stationSprite(playArea, "T10C_OctoOven1.png", Vec2(567, 84), 16, 0,
                                t10station::kSausageOven);
    sausageOvenFront = createTPSprite(playArea, "T10C_OctoOven5.png", Vec2(567, 84), 16);
    for (int k = 0; k < 2; ++k) {
        MSSprite* eye = createTPSprite(sausageOvenFront, "T10RC_EyeFlame0.png",
                                       k == 0 ? Vec2(35, 124) : Vec2(176, 124), 0);
        if (k == 1) eye->setScaleX(-1);
        eye->runAction(frameLoop("T10RC_EyeFlame", 0, 15));
    }
    ovenFireRight = kitchenParticles("T10SausageOvenFire.plist");
    ovenFireLeft = kitchenParticles("T10SausageOvenFire.plist");
    if (ovenFireRight && ovenFireLeft) {
        ovenFireRight->setPosition(Vec2(182, 112));
        ovenFireLeft->setPosition(Vec2(29, 112));
        ovenFireLeft->setScaleX(-1);
        for (ParticleSystem* fire : {ovenFireRight, ovenFireLeft}) {
            fire->stopSystem();
            sausageOvenFront->addChild(fire, -1);
        }
    }
    layerOn(sausageOven, "T10C_OctoOven2.png", 1, kOvenPulse);
    // The two sausages of each stage lie by their corners at (54, 57) and
    // (54, 34): for the 60 x 18 pictures, their centres 16 left of the oven's
    // middle, 11 above and 12 below it.
    const Vec2 centre = centreOf(sausageOven) + Vec2(-16, 0);
    for (int tag : {slot::kRaw, slot::kCooked})
        for (float dy : {11.0f, -12.0f}) {
            MSSprite* s =
                layerOn(sausageOven,
                        tag == slot::kRaw ? "T10C_OctoOven3.png" : "T10C_OctoOven4.png", 1, tag);
            s->setPosition(centre + Vec2(0, dy));
            s->setScale(0);
        }

    const Vec2 plateAt[3] = {Vec2(567, 193), Vec2(569, 270), Vec2(568, 340)};
    const float plateScale[3] = {1.0f, 0.96f, 0.93f};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = stationSprite(playArea, "T10C_OctoPlate1.png", plateAt[i], 15 - i, i,
                                        t10station::kSausagePlate1 + i, plateScale[i]);
        layerOn(plate, "T10C_OctoPlate2.png", 1, kSausage, false);
        layerOn(plate, "T10C_OctoPlate3.png", 1, kSauce, false);
        sausagePlates[i] = plate;
    }
    lockSlotsAbove(sausagePlates, cfg(), 7);
    // The sauce's pieces are the storage's own size: centred, they lie by their corners at
    // its origin, where the design lays them.
    sauceStorage = storageOf(cfg(), "T10C_OctoSauce", 4, Vec2(726, 167), 14,
                             t10station::kSauceStorage, 14, {}, 1);
    sausageTapList = {sausageOven, sausagePlates[0], sausagePlates[1], sausagePlates[2],
                      sauceStorage};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) { sausageStart(t); };
    hooks.fillDish = [this](MSSprite* plate) {
        const Vec2 home = centreOf(plate);
        forChildren(plate, kSausage, [plate, home](Node* c) {
            auto* part = dynamic_cast<MSSprite*>(c);
            TapEffect(plate);
            part->stopAllActions();
            part->setActionStep(1);
            part->setPosition(home + Vec2(0, 30));
            part->setVisible(true);
            part->runAction(MoveTo::create(0.12f, home));
        });
        plate->setActionStep(1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        // A short bake can end inside a tap's squash: stopping it there would
        // leave the oven squashed, and the next squash would grow from that.
        sausageOven->stopAllActions();
        sausageOven->setPosition(Vec2(567, 84));
        sausageOven->setScale(1.0f);
        for (Node* c : sausageOven->getChildren()) {
            if (c->getTag() == kOvenPulse) {
                c->stopAllActions();
                c->setScale(1);
            } else if (c->getTag() == slot::kRaw || c->getTag() == slot::kCooked) {
                c->stopAllActions();
                c->setScale(0);
            }
        }
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;
    sausageLine = BatchMachine(this, cfg(), 7, sausageOven, sausagePlates, hooks, options);
    sausageLine.hintCook = HintCook::HalfItemTime;
    registerSausageStations();
}

// The bake's look: the oven and its front bob, the fires burn, the raw
// sausages grow and fade into cooked ones.
void T10_Chicken::sausageStart(float t) {
    nextHintStep();
    runAction(SoundAction::create("stick bake_truck 9.mp3", t, 0));
    float d = 0;
    auto wobble = [] {
        return Repeat::create(
            Sequence::create(ScaleTo::create(0.2f, 0.995f), ScaleTo::create(0.2f, 1.05f)),
            4294967295u);
    };
    for (Node* c : sausageOven->getChildren()) {
        if (c->getTag() == kOvenPulse) {
            c->runAction(
                Sequence::create(DelayTime::create(0.1f * t), ScaleTo::create(0.05f * t, 1.1f),
                                 DelayTime::create(0.4f * t), ScaleTo::create(0.05f * t, 1.0f)));
        } else if (c->getTag() == slot::kRaw) {
            c->stopAllActions();
            c->setScale(0);
            c->setOpacity(255);
            c->runAction(FadeOut::create(t));
            c->runAction(Sequence::create(DelayTime::create(d),
                                          EaseBackOut::create(ScaleTo::create(0.2f * t, 1.0f))));
            c->runAction(Sequence::create(DelayTime::create(0.2f * t + d), wobble()));
            d += 0.03f;
        } else if (c->getTag() == slot::kCooked) {
            c->stopAllActions();
            c->setScale(1);
            c->setOpacity(0);
            c->runAction(FadeIn::create(t));
            c->runAction(Sequence::create(DelayTime::create(0.2f * t + d), wobble()));
        }
    }
    for (ParticleSystem* fire : {ovenFireRight, ovenFireLeft})
        if (fire) fire->resetSystem();
    sausageOvenFront->stopAllActions();
    sausageOvenFront->runAction(
        Sequence::create(MoveTo::create(0.1f * t, Vec2(567, 74)), DelayTime::create(0.6f * t),
                         MoveTo::create(0.1f * t, Vec2(567, 84)), CallFunc::create([this] {
                             for (ParticleSystem* fire : {ovenFireRight, ovenFireLeft})
                                 if (fire) fire->stopSystem();
                         })));
    sausageOven->runAction(Sequence::create(MoveTo::create(0.1f * t, Vec2(567, 94)),
                                            DelayTime::create(0.6f * t),
                                            MoveTo::create(0.1f * t, Vec2(567, 84))));
}

// --- Roasted chicken -----------------------------------------------------------

void T10_Chicken::setupChicken() {
    if (!owned(506)) return;
    const Vec2 ovenAt[3] = {Vec2(996, 78), Vec2(992, 197), Vec2(988, 316)};
    const Vec2 plateAt[3] = {Vec2(865, 164), Vec2(842, 255), Vec2(818, 335)};
    const float plateScale[3] = {1.0f, 0.91f, 0.85f};
    const int ovenZ[3] = {1, 2, 6};
    for (int i = 0; i < 3; ++i) {
        MSSprite* oven = stationSprite(playArea, "T10C_ChiOven1.png", ovenAt[i], ovenZ[i], i,
                                       t10station::kOven1 + i);
        layerOn(oven, "T10C_ChiOven2.png", 1, slot::kKeep);
        // The design lays the chicken by its corner at (85, 21) and the flame at
        // (78, 7), which the placeholder oven is too narrow for: centred, they
        // stay inside it.
        layerOn(oven, "T10C_ChiOven3.png", 1, slot::kRaw, false);
        layerOn(oven, "T10C_ChiOven4.png", 1, slot::kCooked, false);
        layerOn(oven, "T10C_ChiOven5.png", 1, slot::kBurnt, false);
        layerOn(oven, "T10C_ChiOvenEffect.png", 2, kOvenFlame, false);
        layerOn(oven, "T10C_ChiOven6.png", 2, slot::kKeep)->setName("Door");
        layerOn(oven, "T10C_ChiOven7.png", 2, kOvenLight, false);
        layerOn(oven, "T10C_ChiOven8.png", 1, slot::kKeep);
        chickenOvens[i] = oven;

        MSSprite* plate = stationSprite(playArea, "T10C_CPlate1.png", plateAt[i], 12 - i, i,
                                        t10station::kChickenPlate1 + i, plateScale[i]);
        for (int n = 2; n <= 9; ++n)
            layerOn(plate, numbered("T10C_CPlate", n), 1,
                    n <= 5   ? kLemon
                    : n == 6 ? kChicken
                             : kCherry,
                    false);
        chickenPlates[i] = plate;
    }
    lockSlotsAbove(chickenOvens, cfg(), 0);
    lockSlotsAbove(chickenPlates, cfg(), 2);
    createTPSprite(playArea, "T10_OvenBase.png", Vec2(923, 226), 1);
    rawChickenStorage = storageOf(cfg(), "T10C_CRaw", 5, Vec2(800, 60), 1,
                                  t10station::kRawChickenStorage, -1, {}, 1);
    lemonStorage =
        storageOf(cfg(), "T10C_CLemon", 9, Vec2(715, 258), 13, t10station::kLemonStorage, 8, {}, 1);
    cherryStorage = storageOf(cfg(), "T10C_CEye", 12, Vec2(701, 346), 12,
                              t10station::kCherryStorage, 11, {}, 1);
    chickenTapList = {rawChickenStorage, chickenOvens[0],  chickenPlates[0],
                      chickenOvens[1],   chickenPlates[1], lemonStorage,
                      cherryStorage,     chickenOvens[2],  chickenPlates[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* oven, float t, float, bool) {
        playSound("oven door_truck 2.mp3", false);
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        if (MSSprite* flame = childPart(oven, kOvenFlame)) {
            flame->stopAllActions();
            flame->setVisible(true);
            Random& rnd = Random::get();
            const int a = rnd.uniformInt(100, 120), b = rnd.uniformInt(230, 240);
            flame->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(0.1f, a), FadeTo::create(0.1f, b))));
        }
        if (MSSprite* light = childPart(oven, kOvenLight)) {
            light->stopAllActions();
            light->setTexture("T10C_ChiOven7.png");
            light->setVisible(true);
        }
        if (auto* door = dynamic_cast<MSSprite*>(oven->getChildByName("Door")))
            door->setTexture("T10C_ChiOven6_1.png");
        rawFadesToCooked(oven, t);
    };
    hooks.onCooked = [this](MSSprite* oven, float b, bool burning) {
        if (!burning) return ovenAtRest(oven);
        if (MSSprite* light = childPart(oven, kOvenLight)) {
            light->stopAllActions();
            light->setTexture("T10C_ChiOven7_1.png");
            light->setVisible(true);
        }
        fadeToBurnt(oven, slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* oven) { ovenAtRest(oven); };
    ovenLine = SlotCooker(this, cfg(), 0, chickenOvens, false, hooks);
    ovenPlating = Plating(this, snapOnto(chickenPlates, kChicken));
    registerChickenStations();
}

// --- Shared --------------------------------------------------------------------

void T10_Chicken::autoActions() {
    if (owned(501)) DrinkAction();
}

std::vector<TruckLayer::UnlockHint> T10_Chicken::unlockHints() const {
    return {{10, pumpkinSauceStorage},
            {12, tomatoStorage},
            {14, sauceStorage},
            {8, lemonStorage},
            {11, cherryStorage}};
}
