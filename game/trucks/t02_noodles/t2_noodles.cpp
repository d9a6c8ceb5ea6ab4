#include "trucks/t02_noodles/t2_noodles.h"

#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"

using namespace engine;
using namespace t2parts;

namespace {

MSSprite* slotSprite(Node* parent, const std::string& picture, const Vec2& pos, float scale, int z,
                     int index, int identity) {
    return stationSprite(parent, picture, pos, z, index, identity, scale);
}

}  // namespace

std::vector<std::string> T2_Noodles::truckSounds() const {
    return {"drink pour_truck 2.mp3",
            "noodles boil_truck 2.mp3",
            "oven door_truck 2.mp3",
            "juice glass pick_truck 1.mp3",
            "donut plate pick_truck 1.mp3",
            "oven plate pick_truck 2.mp3",
            "noodles plate pick_truck 2.mp3",
            "cream add.mp3",
            "extra item add.mp3",
            "oven run_truck 2.mp3",
            "topping add.mp3"};
}

void T2_Noodles::preload() { preloadSound(truckSounds()); }

std::vector<std::pair<int, Vec2>> T2_Noodles::barPositions() const {
    return {{4, {56, 252}},   {5, {94, 326}},   {6, {139, 390}},  {10, {240, 90}},
            {17, {532, 156}}, {18, {537, 253}}, {19, {539, 340}}, {27, {985, 264}},
            {28, {965, 169}}, {29, {944, 77}}};
}

void T2_Noodles::buildStations() {
    setUpDrink();
    setUpApple();
    setupNoodles();
    setUpBread();
}

std::vector<MSSprite*> T2_Noodles::directServe() const { return drinkPlates; }

std::vector<std::vector<MSSprite*>> T2_Noodles::tapOrder() const {
    return {applePlates, noodlePlates, breadPlates};
}

// --- Drinks --------------------------------------------------------------------

void T2_Noodles::setUpDrink() {
    if (!owned(501)) return;
    mixerPos = {Vec2(), Vec2(114, 118), Vec2(160, 207), Vec2(202, 289)};
    glassPos = {Vec2(), Vec2(201, 123), Vec2(237, 212), Vec2(271, 293)};
    for (int k = 3; k >= 1; --k) {
        const int mixerZ = baseZ + 2 * (3 - k) + 1;
        MSSprite* glass = slotSprite(playArea, "T2_DrinkUseGlass1.png", glassPos[k], glassScale[k],
                                     mixerZ - 1, k, 6 + k);
        glass->setAnchorPoint(Vec2(0.5f, 0));
        layerOn(glass, "T2_DrinkUseGlass0.png", -1, slot::kKeep);
        layerOn(glass, "T2_DrinkUseGlass2.png", 2, slot::kKeep);
        smoothies[k] = createTPSprite(glass, "T2_DrinkUseGlass3.png", Vec2(45, 14), 0);
        smoothies[k]->setAnchorPoint(Vec2(0.44f, 0.13f));
        smoothies[k]->setTag(kSmoothie);
        smoothies[k]->setVisible(false);
        for (int j = 0; j < 5; ++j)
            glassPieces[k][j] = layerOn(glass, numbered("T2_DrinkUseGlass", 4 + j), 0, -1, false);
        glasses[k] = glass;

        MSSprite* mixer = slotSprite(playArea, "T2_DrinkMachinePart1.png", mixerPos[k],
                                     mixerScale[k], mixerZ, k, 3 + k);
        mixer->setAnchorPoint(Vec2(0.5f, 0));
        layerOn(mixer, "T2_DrinkMachinePart2.png", 1);
        liquids[k] = layerOn(mixer, "T2_DrinkMachineLiquid1.png", 0, -1, false);
        streams[k] = createTPSprite(mixer, "T2_DrinkMachineLiquidFall.png", Vec2(133, 112), 0);
        streams[k]->setAnchorPoint(Vec2(0.26f, 1));
        streams[k]->setVisible(false);
        loopSkeleton(skeletonOn(mixer, "T2_DrinkMixerEye", Vec2(60, 110), 2));
        mixers[k] = mixer;

        pourCopies[k] = createTPSprite(playArea, "T2_DrinkUseGlass2.png", glassPos[k], mixerZ);
        pourCopies[k]->setScale(glassScale[k]);
        pourCopies[k]->setAnchorPoint(Vec2(0.5f, 0));
        pourCopies[k]->setVisible(false);
    }
    lockSlotsAbove({mixers[1], mixers[2], mixers[3]}, cfg(), 2);
    lockSlotsAbove({glasses[1], glasses[2], glasses[3]}, cfg(), 2);
    drinkPlates = {glasses[1], glasses[2], glasses[3]};
    registerDrinkStations();

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](int i, float t) {
        const int k = i + 1;
        const float s = mixerScale[k];
        mixers[k]->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.1f, s, 0.98f * s), ScaleTo::create(0.1f, s))));
        streams[k]->setScale(0.3f, 0);
        streams[k]->setVisible(true);
        streams[k]->runAction(ScaleTo::create(0.1f * t, 1));
        liquids[k]->setVisible(true);
        liquids[k]->runAction(RepeatForever::create(Animate::create(
            Animation::createWithSpriteFrames({getSpriteFrame("T2_DrinkMachineLiquid2.png"),
                                               getSpriteFrame("T2_DrinkMachineLiquid1.png")},
                                              0.1f))));
        pourCopies[k]->setVisible(true);
        for (MSSprite* piece : glassPieces[k]) piece->setScale(0);
        smoothies[k]->setScale(0.8f, 0);
        smoothies[k]->setVisible(true);
        smoothies[k]->runAction(
            Sequence::create(DelayTime::create(0.1f * t), ScaleTo::create(0.8f * t, 1)));
        smoothies[k]->setActionStep(smoothies[k]->getActionStep() + 1);
        drinkSoundIds[k] = playSound("drink pour_truck 2.mp3", false);
    };
    hooks.onDone = [this](int i) {
        const int k = i + 1;
        stopEffect(drinkSoundIds[k]);
        pourCopies[k]->setVisible(false);
        const float g = glassScale[k];
        glasses[k]->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * g, 1.1f * g),
                                               ScaleTo::create(0.1f, 1.1f * g, 0.8f * g),
                                               ScaleTo::create(0.1f, g)));
        glasses[k]->setActionStep(glasses[k]->getActionStep() + 1);
        for (int j = 0; j < 5; ++j)
            glassPieces[k][j]->runAction(Sequence::create(
                DelayTime::create(0.1f + 0.05f * j), Show::create(), ScaleTo::create(0.1f, 1)));
        updateRecipe(glasses[k]);
        resetItem(mixers[k], -1, -1);
    };
    drinkLine =
        PerSlotFiller(this, cfg(), 2, {mixers[1], mixers[2], mixers[3]}, drinkPlates, hooks);
}

void T2_Noodles::drinkMixerProcess() {
    if (!drinkPlates.empty()) drinkLine.start();
}

// --- Caramel apples ------------------------------------------------------------

void T2_Noodles::setUpApple() {
    if (!owned(507)) return;
    fryer = slotSprite(playArea, "T2_AppleDoughPart0.png", Vec2(168, 77), 1, baseZ - 1, 0, 10);
    layerOn(fryer, "T2_AppleDoughPart1.png", 1);
    loopSkeleton(skeletonOn(fryer, "T2_SPAppleDoughEye", Vec2(147, 7), 1));
    fryerCream = createTPSprite(fryer, "T2_AppleDoughCreamAnim1.png", Vec2(154, 73), 0);
    fryerApple = createTPSprite(fryer, "T2_AppleInDoughAnim1.png", Vec2(154, 71), 0);
    // The apple sits in the bowl until the first batch ends; a reset hides it.
    fryerApple->setAnchorPoint(Vec2(0.5f, 0.4f));
    // The bowl's parts 2 to 7; 4 to 7 hop while a batch fries.
    const int bowlZ[] = {-2, -1, -2, -2, 0, 2};
    for (int i = 2; i <= 7; ++i) {
        MSSprite* part = layerOn(fryer, numbered("T2_AppleDoughPart", i), bowlZ[i - 2]);
        if (i >= 4) fryerHoppers[i - 4] = part;
    }
    applePlatePos = {Vec2(), Vec2(303, 164), Vec2(333, 254), Vec2(360, 337)};
    for (int k = 3; k >= 1; --k) {
        MSSprite* plate = slotSprite(playArea, "T2_AppleUsePlate0.png", applePlatePos[k],
                                     applePlateScale[k], baseZ + 3 - k, k, 10 + k);
        apples[k] = cornerLayer(plate, "T2_AppleUsePlate1.png", Vec2(), 0, kApple, false,
                                Vec2(0.4f, 0.17f));
        MSSprite* topping = cornerLayer(apples[k], "T2_AppleUsePlate2.png", Vec2(), 0, slot::kKeep,
                                        true, Vec2(0.5f, 1));
        topping->setName("Topping");
        layerOn(apples[k], "T2_AppleUsePlate3.png", 0, slot::kKeep);
        applePlateSlots[k] = plate;
    }
    lockSlotsAbove({applePlateSlots[1], applePlateSlots[2], applePlateSlots[3]}, cfg(), 7);
    applePlates = {applePlateSlots[1], applePlateSlots[2], applePlateSlots[3]};
    registerAppleStations();

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        TapEffect(fryer);
        for (int m = 0; m < 4; ++m) {
            MSSprite* part = fryerHoppers[m];
            part->stopAllActions();
            part->setPosition(centreOf(fryer));
            part->runAction(Sequence::create(DelayTime::create(0.1f * m),
                                             JumpTo::create(0.1f, centreOf(fryer), 25, 1)));
        }
        fryerApple->setScale(1);
        fryerApple->setVisible(true);
        fryerApple->runAction(ScaleTo::create(t, 0.5f));
        fryerApple->runAction(RepeatForever::create(
            Animate::create(frameAnimation("T2_AppleInDoughAnim", 1, 11, 0.08f))));
        fryerCream->runAction(RepeatForever::create(
            Animate::create(frameAnimation("T2_AppleDoughCreamAnim", 1, 11, 0.08f))));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        MSSprite* apple = apples[plate->getIndex()];
        apple->setScale(1, 0);
        showPart(apple);
        apple->runAction(
            Sequence::create(ScaleTo::create(0.1f, 0.9f, 1.1f), ScaleTo::create(0.1f, 1)));
        if (Node* topping = apple->getChildByName("Topping")) {
            topping->stopAllActions();
            topping->setScale(1, 0.9f);
            topping->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(2.0f, 1)));
        }
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] { resetItem(fryer, -1, -1); };
    appleLine = BatchMachine(this, cfg(), 7, fryer, applePlates, hooks);
}

void T2_Noodles::appleDoughProcess() {
    if (fryer) appleLine.start();
}

// --- Noodles ---------------------------------------------------------------------

void T2_Noodles::setupNoodles() {
    if (!owned(502)) return;
    noodleStorage =
        slotSprite(playArea, "T2_NoodlesStorage0.png", Vec2(665, 65), 1, baseZ + 3, 0, 14);
    for (int i = 1; i <= 7; ++i) {
        MSSprite* l = layerOn(noodleStorage, "T2_NoodlesStorage" + std::to_string(i) + ".png", 1);
        if (i == 2) l->setName("NotJump");
    }
    sauceStorage =
        slotSprite(playArea, "T2_NoodlesSauceStorage0.png", Vec2(371, 66), 1, baseZ, 0, 16);
    for (int i = 1; i <= 5; ++i) layerOn(sauceStorage, numbered("T2_NoodlesSauceStorage", i));
    eggStorage = slotSprite(playArea, "T2_NoodlesEggStorage0.png", Vec2(525, 53), 1, baseZ, 0, 15);
    layerOn(eggStorage, "T2_NoodlesEggStorage1.png");
    layerOn(eggStorage, "T2_NoodlesEggStorage2.png");
    if (cfg()->getItemDetails(14).level < 1) lockStation(eggStorage);

    noodlePlatePos = {Vec2(), Vec2(429, 161), Vec2(444, 249), Vec2(456, 330)};
    for (int k = 3; k >= 1; --k) {
        NoodlePlate& p = noodlePlateSlots[k];
        p.plate = slotSprite(playArea, "T2_NoodlesUsePlate0.png", noodlePlatePos[k],
                             noodlePlateScale[k], baseZ + 3 - k, k, 19 + k);
        for (int i = 0; i < 8; ++i)
            p.noodles[i] = layerOn(p.plate, "T2_NoodlesUsePlate" + std::to_string(i + 1) + ".png",
                                   0, kNoodles, false);
        p.egg = layerOn(p.plate, "T2_NoodlesUsePlateEgg.png", 1, kEgg, false);
        for (int i = 0; i < 5; ++i)
            p.sauce[i] = layerOn(p.plate, "T2_NoodlesUsePlateSauce" + std::to_string(i) + ".png", 0,
                                 kSauce, false);
        p.sauce[0]->setAnchorPoint(Vec2(0.5f, 0.8f));
        p.sauce[0]->setPosition(p.plate->getContentSize().width / 2, 80);
        // The spoons that pour the sauce and drop the egg, parked until used.
        p.sauceSpoon = createTPSprite(playArea, "T2_NoodlesSauceStorageSpoonMove.png",
                                      style::kOffScreen, baseZ + 8);
        const char* liquids[] = {"T2_NoodlesSauceStorageSpoonMoveLiquid1.png",
                                 "T2_NoodlesSauceStorageSpoonMoveLiquid2.png"};
        const Vec2 liquidAnchors[] = {Vec2(0.81f, 0.59f), Vec2(0.81f, 0.68f)};
        for (int i = 0; i < 2; ++i) {
            p.spoonLiquids[i] = createTPSprite(p.sauceSpoon, liquids[i], Vec2(), 0);
            p.spoonLiquids[i]->setAnchorPoint(liquidAnchors[i]);
            const Size spoon = p.sauceSpoon->getContentSize();
            p.spoonLiquids[i]->setPosition(spoon.width * liquidAnchors[i].x,
                                           spoon.height * liquidAnchors[i].y);
        }
        p.spoonLiquids[1]->setVisible(false);
        p.sauceSpoon->setVisible(false);
        const Size egg = p.egg->getContentSize();
        const Vec2 eggSpoonPoint(0.75f * egg.width, 0.5f * egg.height + 10);
        for (int i = 0; i < 2; ++i) {
            p.eggSpoons[i] = createTPSprite(p.egg, numbered("T2_NoodlesEggSpoonMove", i + 1),
                                            eggSpoonPoint, i == 0 ? -1 : 1);
            p.eggSpoons[i]->setVisible(false);
        }
    }
    panPos = {Vec2(), Vec2(574, 192), Vec2(571, 276), Vec2(571, 351)};
    for (int k = 3; k >= 1; --k) {
        Pan& p = pans[k];
        p.pan =
            slotSprite(playArea, "T2_NoodlesPan0.png", panPos[k], panScale[k], baseZ, k, 16 + k);
        layerOn(p.pan, "T2_NoodlesPan1.png", 2, slot::kKeep);
        layerOn(p.pan, "T2_NoodlesPanWater1_Anim1.png", 0, slot::kKeepShown)
            ->runAction(frameLoop("T2_NoodlesPanWater1_Anim", 1, 16, 0.08f));
        p.water2 = layerOn(p.pan, "T2_NoodlesPanWater2_Anim1.png", 1, -1, false);
        p.water3 = layerOn(p.pan, "T2_NoodlesPanWater3_Anim1.png", 1, -1, false);
        p.noodles = layerOn(p.pan, "T2_NoodlesInPan_Anim1.png", 0, slot::kCooked);
        p.burnt = layerOn(p.pan, "T2_NoodlesInPanBurn.png", 0, slot::kBurnt, false);
        p.steam = ParticleSystem::create(SteamPlistData);
        p.smoke = ParticleSystem::create(BurnPlistData);
        for (ParticleSystem* e : {p.steam, p.smoke}) {
            if (!e) continue;
            e->stopSystem();
            e->setPosition(centreOf(p.pan) + Vec2(0, 5));
            p.pan->addChild(e, 3);
        }
    }
    registerNoodleStations();
    for (int k = 1; k <= 3; ++k) {
        resetItem(pans[k].pan, -1, -1);
        resetItem(noodlePlateSlots[k].plate, -1, -1);
    }
    lockSlotsAbove({pans[1].pan, pans[2].pan, pans[3].pan}, cfg(), 1);
    lockSlotsAbove(
        {noodlePlateSlots[1].plate, noodlePlateSlots[2].plate, noodlePlateSlots[3].plate}, cfg(),
        4);
    noodlePlates = {noodleStorage,
                    sauceStorage,
                    eggStorage,
                    noodlePlateSlots[1].plate,
                    noodlePlateSlots[2].plate,
                    noodlePlateSlots[3].plate,
                    pans[1].pan,
                    pans[2].pan,
                    pans[3].pan};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        Pan& p = pans[pan->getIndex()];
        if (p.steam) p.steam->resetSystem();
        p.noodles->stopAllActions();
        p.noodles->setOpacity(0);
        p.noodles->setScale(1);
        p.noodles->setVisible(true);
        p.noodles->runAction(
            Sequence::create(DelayTime::create(0.5f * t), FadeIn::create(0.5f * t)));
        const Vec2 at = p.noodles->getPosition();
        p.noodles->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.1f, at + Vec2(-1, 1)), MoveTo::create(0.1f, at),
                             MoveTo::create(0.1f, at + Vec2(-1, 0)), MoveTo::create(0.1f, at))));
        p.noodles->runAction(frameLoop("T2_NoodlesInPan_Anim", 1, 16, 0.08f));
        // The boiling water: the second layer swells and settles, the third stays.
        restartLayer(p.water2, p.water2->getPosition(), 0);
        p.water2->runAction(frameLoop("T2_NoodlesPanWater2_Anim", 1, 16, 0.08f));
        p.water2->runAction(Sequence::create(FadeIn::create(0.2f * t), FadeOut::create(0.8f * t)));
        restartLayer(p.water3, p.water3->getPosition(), 0);
        p.water3->runAction(frameLoop("T2_NoodlesPanWater3_Anim", 1, 16, 0.08f));
        p.water3->runAction(FadeIn::create(0.5f * t));
        boilSoundIds[pan->getIndex()] = playSound("noodles boil_truck 2.mp3", false);
    };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        Pan& p = pans[pan->getIndex()];
        stopEffect(boilSoundIds[pan->getIndex()]);
        if (pan->getIndex() == 1) nextHintStep(0, nullptr);
        if (!burning) return;
        p.noodles->setOpacity(255);
        p.noodles->setScale(1);
        p.noodles->setVisible(true);
        p.noodles->runAction(
            Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
        p.burnt->stopAllActions();
        p.burnt->setOpacity(0);
        p.burnt->setVisible(true);
        p.burnt->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
    };
    hooks.hintWhenCooked = false;  // only the first pan steps the lesson
    hooks.onBurnt = [this](MSSprite* pan) {
        Pan& p = pans[pan->getIndex()];
        if (p.steam) p.steam->stopSystem();
        if (p.smoke) p.smoke->resetSystem();
    };
    stove = SlotCooker(this, cfg(), 1, {pans[1].pan, pans[2].pan, pans[3].pan}, true, hooks);

    Plating::Params plating;
    plating.targets = {noodlePlateSlots[1].plate, noodlePlateSlots[2].plate,
                       noodlePlateSlots[3].plate};
    plating.accepts = [this](MSSprite* plate) {
        return plate->getActionStep() == 0 &&
               noodlePlateSlots[plate->getIndex()].noodles[0]->getActionStep() == 0;
    };
    plating.show = [this](MSSprite* plate, MSSprite*) {
        NoodlePlate& slot = noodlePlateSlots[plate->getIndex()];
        const Size size = plate->getContentSize();
        for (int i = 2; i < 8; ++i) {
            MSSprite* l = slot.noodles[i];
            showPart(l);
            l->setVisible(false);
            l->setPosition(size.width / 2, size.height);
            l->runAction(
                Sequence::create(DelayTime::create(0.05f * (i - 1)), Show::create(),
                                 MoveTo::create(0.1f, Vec2(size.width / 2, size.height / 2))));
        }
        for (int i = 0; i < 2; ++i) {
            MSSprite* l = slot.noodles[i];
            showPart(l);
            l->setVisible(false);
            l->setPosition(size.width / 2, size.height / 2);
            l->runAction(Sequence::create(DelayTime::create(0.35f), Show::create()));
        }
    };
    plating.burntFood = [this](MSSprite* pan) {
        Pan& p = pans[pan->getIndex()];
        p.noodles->setVisible(false);
        p.burnt->setVisible(true);
        p.burnt->setOpacity(255);
        return p.burnt;
    };
    stovePlating = Plating(this, plating);
}

void T2_Noodles::noodlesStoveProcess() {
    if (noodleStorage) stove.feed(noodleStorage);
}

void T2_Noodles::showNoodlesInUsePlate(MSSprite* pan) { stovePlating.tap(pan); }

// --- Bread -----------------------------------------------------------------------

void T2_Noodles::setUpBread() {
    if (!owned(504)) return;
    gravyStorage =
        slotSprite(playArea, "T2_BreadGravyStorage0.png", Vec2(869, 158), 1, baseZ + 1, 0, 24);
    layerOn(gravyStorage, "T2_BreadGravyStorage1.png");
    layerOn(gravyStorage, "T2_BreadGravyStorage2.png", 1);
    createTPSprite(gravyStorage, "T2_BreadGravyAnim1.png", Vec2(57, 93), 0)
        ->runAction(frameLoop("T2_BreadGravyAnim", 1, 8, 0.08f));
    for (int i = 3; i <= 5; ++i) layerOn(gravyStorage, numbered("T2_BreadGravyStorage", i), 1);
    chataniStorage =
        slotSprite(playArea, "T2_BreadGreenChatani0.png", Vec2(818, 342), 1, baseZ, 0, 25);
    layerOn(chataniStorage, "T2_BreadGreenChatani1.png");
    loopingSkeleton(chataniStorage, "T2_SPBreadGChataniEye", Vec2(32, 27), 0.9f, 0);
    if (cfg()->getItemDetails(13).level <= 0) lockStation(chataniStorage);
    jamStorage = slotSprite(playArea, "T2_BreadJamStorage0.png", Vec2(841, 262), 1, baseZ, 0, 26);
    for (int i = 1; i <= 5; ++i) layerOn(jamStorage, numbered("T2_BreadJamStorage", i));
    if (cfg()->getItemDetails(12).level <= 0) lockStation(jamStorage);

    breadPlatePos = {Vec2(), Vec2(737, 152), Vec2(716, 245), Vec2(701, 328)};
    for (int k = 3; k >= 1; --k) {
        BreadPlate& p = breadPlateSlots[k];
        p.plate = slotSprite(playArea, "T2_BreadUsePlate0.png", breadPlatePos[k],
                             breadPlateScale[k], baseZ + 3 - k, k, 29 + k);
        p.bread[0] = layerOn(p.plate, "T2_BreadUsePlate1.png", 0, kBread, false);
        // The second bread picture stays with the first, under the gravy: the
        // placeholder is the whole loaf, and above the gravy it would hide it.
        p.bread[1] = layerOn(p.plate, "T2_BreadUsePlate2.png", 0, kBread, false);
        // Centred on the plate: the design's (90, 106) is the centre of a plate
        // of its own art's size, not of the smaller placeholder.
        p.gravy = layerOn(p.plate, "T2_BreadPlateGravyAnim1.png", 0, kGravy, false);
        // Jam and chatani lie by their corner, their anchors the pivots they
        // pop about.
        p.chatani = centredCornerLayer(p.plate, "T2_BreadUsePlateChatani.png", 2, kChatani, false,
                                       Vec2(0.27f, 0.33f));
        for (int i = 0; i < 2; ++i)
            p.jam[i] = centredCornerLayer(p.plate, numbered("T2_BreadUsePlateJam", i + 1), 1, kJam,
                                          false, Vec2(0.15f, 0.45f));
    }

    createTPSprite(playArea, "T2_BreadOvenShadow.png", Vec2(1028, 182), baseZ - 1);
    MSSprite* ovenBody =
        createTPSprite(playArea, "T2_BreadOvenPart0.png", Vec2(1028, 182), baseZ - 1);
    for (int i = 1; i <= 3; ++i) layerOn(ovenBody, numbered("T2_BreadOvenPart", i), i);
    doorPos = {Vec2(), Vec2(1048, 233), Vec2(1024, 139), Vec2(1004, 52)};
    const Vec2 loafPos[] = {Vec2(), Vec2(138, 233), Vec2(124, 139), Vec2(100, 53)};
    for (int k = 1; k <= 3; ++k) {
        OvenSlot& s = ovenSlots[k];
        s.door = slotSprite(playArea, "T2_BreadOvenDoor_Close.png", doorPos[k], doorScale[k],
                            baseZ + 3 - k, k, 26 + k);
        s.light = layerOn(s.door, "T2_BreadOvenDoorLight.png", 1, -1, false);
        fadeLoop(s.light, 0.5f, 50, 0.5f, 200);
        s.loaf = createTPSprite(ovenBody, "T2_BreadInOvenRaw.png", loafPos[k], 3 - k);
        s.loaf->setTag(slot::kRaw);
        s.loaf->setVisible(false);
        s.readyLoaf = layerOn(s.loaf, "T2_BreadInOvenReady.png", 0, slot::kCooked, false);
        s.burntLoaf = layerOn(s.loaf, "T2_BreadInOvenBurn.png", 0, slot::kBurnt, false);
        // Steam while it bakes, smoke once it burns; both rise from inside the door.
        const Vec2 source(-5, -15);
        s.steam = emitter(ovenBody, SteamPlistData, loafPos[k] - Vec2(0, 15) + source, 3 - k, 1, -1,
                          false);
        s.smoke = emitter(ovenBody, "T2_Burn.plist", loafPos[k] - Vec2(0, 35) + source, 3 - k, 1,
                          -1, false);
    }

    createTPSprite(playArea, "T2_BGBase2UP.png", Vec2(934, 100), baseZ + 3);
    breadStorage = slotSprite(playArea, "T2_BreadStorage0.png", Vec2(819, 53), 1, baseZ - 1, 0, 23);
    layerOn(breadStorage, "T2_BreadStorage1.png", 1)->setName("NotJump");
    for (int i = 2; i <= 4; ++i) layerOn(breadStorage, numbered("T2_BreadStorage", i));

    registerBreadStations();
    for (int k = 1; k <= 3; ++k) {
        resetItem(breadPlateSlots[k].plate, -1, -1);
        resetItem(ovenSlots[k].door, -1, -1);
    }
    lockSlotsAbove({breadPlateSlots[1].plate, breadPlateSlots[2].plate, breadPlateSlots[3].plate},
                   cfg(), 3);
    lockSlotsAbove({ovenSlots[1].door, ovenSlots[2].door, ovenSlots[3].door}, cfg(), 0, true);
    for (int k = 1; k <= 3; ++k)
        if (ovenSlots[k].door->getOpacity() == 254)
            ovenSlots[k].door->setTexture("T2_BreadOvenDoor_CloseLock.png");

    breadPlates = {ovenSlots[1].door,
                   ovenSlots[2].door,
                   ovenSlots[3].door,
                   breadPlateSlots[1].plate,
                   breadPlateSlots[2].plate,
                   breadPlateSlots[3].plate,
                   breadStorage,
                   gravyStorage,
                   jamStorage,
                   chataniStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* door, float t, float, bool) {
        OvenSlot& s = ovenSlots[door->getIndex()];
        if (s.steam) s.steam->resetSystem();
        s.loaf->stopAllActions();
        s.loaf->setOpacity(255);
        s.loaf->setScale(0.2f);
        s.loaf->setVisible(true);
        s.loaf->runAction(ScaleTo::create(0.05f * t, 1));
        fadeInOver(s.readyLoaf, t);
        const int k = door->getIndex();
        door->runAction(
            Sequence::create(DelayTime::create(0.05f * t), CallFunc::create([this, door, k] {
                                 door->setTexture("T2_BreadOvenDoor_Close.png");
                                 ovenSlots[k].light->setVisible(true);
                                 playSound("oven door_truck 2.mp3", false);
                                 ovenRunSoundIds[k] = playSound("oven run_truck 2.mp3", false);
                             })));
    };
    hooks.onCooked = [this](MSSprite* door, float b, bool burning) {
        OvenSlot& s = ovenSlots[door->getIndex()];
        stopEffect(ovenRunSoundIds[door->getIndex()]);
        s.light->setVisible(false);
        if (!burning) return;
        // The loaf and its ready look fade out over the second half of the
        // burn time while the burnt look fades in.
        s.loaf->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
        s.readyLoaf->stopAllActions();
        s.readyLoaf->setOpacity(255);
        s.readyLoaf->setScale(1);
        s.readyLoaf->setVisible(true);
        s.readyLoaf->runAction(
            Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
        s.burntLoaf->stopAllActions();
        s.burntLoaf->setOpacity(0);
        s.burntLoaf->setVisible(true);
        s.burntLoaf->runAction(
            Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
    };
    hooks.onBurnt = [this](MSSprite* door) {
        OvenSlot& s = ovenSlots[door->getIndex()];
        if (s.steam) s.steam->stopSystem();
        if (s.smoke) s.smoke->resetSystem();
    };
    oven = SlotCooker(this, cfg(), 0, {ovenSlots[1].door, ovenSlots[2].door, ovenSlots[3].door},
                      false, hooks);

    Plating::Params plating;
    plating.targets = {breadPlateSlots[1].plate, breadPlateSlots[2].plate,
                       breadPlateSlots[3].plate};
    plating.accepts = [this](MSSprite* plate) {
        return plate->getActionStep() == 0 &&
               breadPlateSlots[plate->getIndex()].bread[0]->getActionStep() == 0;
    };
    plating.show = [this](MSSprite* plate, MSSprite*) {
        const Size size = plate->getContentSize();
        for (MSSprite* l : breadPlateSlots[plate->getIndex()].bread) {
            showPart(l);
            l->setPosition(size.width / 2, size.height / 2 + 20);
            l->runAction(MoveTo::create(0.1f, Vec2(size.width / 2, size.height / 2)));
        }
    };
    plating.burntFood = [this](MSSprite* door) {
        OvenSlot& s = ovenSlots[door->getIndex()];
        s.readyLoaf->setVisible(false);
        s.burntLoaf->setVisible(true);
        s.burntLoaf->setOpacity(255);
        return s.burntLoaf;
    };
    ovenPlating = Plating(this, plating);
}

void T2_Noodles::breadOvenProcess() {
    if (breadStorage) oven.feed(breadStorage);
}

void T2_Noodles::showBreadInUsePlate(MSSprite* door) { ovenPlating.tap(door); }

// --- Shared item operations ---------------------------------------------------------

void T2_Noodles::autoActions() {
    if (owned(507)) appleDoughProcess();
    if (owned(501))
        for (int i = 0; i < 3; ++i) drinkMixerProcess();
}

// The fryer's highlight goes with its caramel apple; item 7, the apple
// plates, is owned from the same level (and the fryer exists only then).
std::vector<TruckLayer::UnlockHint> T2_Noodles::unlockHints() const {
    return {{14, eggStorage}, {7, fryer}, {12, jamStorage}, {13, chataniStorage}};
}

MSSprite* T2_Noodles::tapEffectTarget(MSSprite* tapped) {
    const int id = tapped->getIdentity();
    if (id >= 27 && id <= 29) return ovenSlots[tapped->getIndex()].loaf;
    return tapped;
}
