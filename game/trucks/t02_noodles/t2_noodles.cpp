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
#include "trucks/t02_noodles/t2_rows.h"

using namespace engine;
using namespace t2parts;

namespace {

// Where each oven slot's loaf lies in the oven's body.
const Vec2 kLoafAt[] = {Vec2(138, 233), Vec2(124, 139), Vec2(100, 53)};

}  // namespace

std::vector<std::string> T2_Noodles::truckSounds() const {
    return {"drink pour_truck 2.mp3",        "noodles boil_truck 2.mp3",
            "oven door_truck 2.mp3",         "juice glass pick_truck 1.mp3",
            "donut plate pick_truck 1.mp3",  "oven plate pick_truck 2.mp3",
            "noodles plate pick_truck 2.mp3"};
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

std::vector<MSSprite*> T2_Noodles::directServe() const { return drinkList; }

std::vector<std::vector<MSSprite*>> T2_Noodles::tapOrder() const {
    return {appleList, noodleTouchList, breadTouchList};
}

// --- Drinks --------------------------------------------------------------------

void T2_Noodles::setUpDrink() {
    if (!owned(501)) return;
    glasses = spriteRow(kGlasses);
    mixers = spriteRow(kMixers);
    for (int k = 2; k >= 0; --k) {
        MSSprite* glass = glasses[k];
        layerOn(glass, "T2_DrinkUseGlass0.png", -1, slot::kKeep);
        layerOn(glass, "T2_DrinkUseGlass2.png", 2, slot::kKeep);
        MSSprite* smoothie = createTPSprite(glass, "T2_DrinkUseGlass3.png", Vec2(45, 14), 0);
        smoothie->setAnchorPoint(Vec2(0.44f, 0.13f));
        smoothie->setTag(kSmoothie);
        smoothie->setVisible(false);
        for (int j = 0; j < 5; ++j)
            layerOn(glass, numbered("T2_DrinkUseGlass", 4 + j), 0, kGlassPiece, false);

        MSSprite* mixer = mixers[k];
        layerOn(mixer, "T2_DrinkMachinePart2.png", 1);
        layerOn(mixer, "T2_DrinkMachineLiquid1.png", 0, kMixerLiquid, false);
        MSSprite* stream =
            createTPSprite(mixer, "T2_DrinkMachineLiquidFall.png", Vec2(133, 112), 0);
        stream->setAnchorPoint(Vec2(0.26f, 1));
        stream->setTag(kMixerStream);
        stream->setVisible(false);
        loopSkeleton(skeletonOn(mixer, "T2_DrinkMixerEye", Vec2(60, 110), 2));

        pourCopies[k] =
            createTPSprite(playArea, "T2_DrinkUseGlass2.png", kGlasses.at[k], kMixers.z[k]);
        pourCopies[k]->setScale(kGlasses.scale[k]);
        pourCopies[k]->setAnchorPoint(kGlasses.anchor);
        pourCopies[k]->setVisible(false);
    }
    lockRow(kMixers, mixers, cfg());
    lockRow(kGlasses, glasses, cfg());
    drinkList = rowOf(glasses);
    registerDrinkStations();

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](int k, float t) {
        const float s = kMixers.scale[k];
        MSSprite* mixer = mixers[k];
        mixer->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.1f, s, 0.98f * s), ScaleTo::create(0.1f, s))));
        MSSprite* stream = pieceOf(mixer, kMixerStream);
        stream->setScale(0.3f, 0);
        stream->setVisible(true);
        stream->runAction(ScaleTo::create(0.1f * t, 1));
        MSSprite* liquid = pieceOf(mixer, kMixerLiquid);
        liquid->setVisible(true);
        liquid->runAction(RepeatForever::create(Animate::create(
            Animation::createWithSpriteFrames({getSpriteFrame("T2_DrinkMachineLiquid2.png"),
                                               getSpriteFrame("T2_DrinkMachineLiquid1.png")},
                                              0.1f))));
        pourCopies[k]->setVisible(true);
        for (MSSprite* piece : childrenTagged(glasses[k], kGlassPiece)) piece->setScale(0);
        MSSprite* smoothie = pieceOf(glasses[k], kSmoothie);
        smoothie->setScale(0.8f, 0);
        smoothie->setVisible(true);
        smoothie->runAction(
            Sequence::create(DelayTime::create(0.1f * t), ScaleTo::create(0.8f * t, 1)));
        smoothie->setActionStep(smoothie->getActionStep() + 1);
        // Only this kitchen's filler line pours with a sound, so it keeps the ids.
        drinkSoundIds[k] = playSound("drink pour_truck 2.mp3", false);
    };
    hooks.onDone = [this](int k) {
        stopEffect(drinkSoundIds[k]);
        pourCopies[k]->setVisible(false);
        MSSprite* glass = glasses[k];
        const float g = kGlasses.scale[k];
        glass->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * g, 1.1f * g),
                                          ScaleTo::create(0.1f, 1.1f * g, 0.8f * g),
                                          ScaleTo::create(0.1f, g)));
        glass->setActionStep(glass->getActionStep() + 1);
        const std::vector<MSSprite*> pieces = childrenTagged(glass, kGlassPiece);
        for (std::size_t j = 0; j < pieces.size(); ++j)
            pieces[j]->runAction(Sequence::create(DelayTime::create(0.1f + 0.05f * float(j)),
                                                  Show::create(), ScaleTo::create(0.1f, 1)));
        updateRecipe(glass);
        resetItem(mixers[k]);
    };
    drinkLine = PerSlotFiller(this, cfg(), 2, rowOf(mixers), drinkList, hooks);
}

// --- Caramel apples ------------------------------------------------------------

void T2_Noodles::setUpApple() {
    if (!owned(507)) return;
    fryer = stationSprite(playArea, "T2_AppleDoughPart0.png", Vec2(168, 77), baseZ - 1, 0, 10);
    layerOn(fryer, "T2_AppleDoughPart1.png", 1);
    loopSkeleton(skeletonOn(fryer, "T2_SPAppleDoughEye", Vec2(147, 7), 1));
    createTPSprite(fryer, "T2_AppleDoughCreamAnim1.png", Vec2(154, 73), 0)->setTag(kFryerCream);
    // The apple sits in the bowl until the first batch ends; a reset hides it.
    MSSprite* apple = createTPSprite(fryer, "T2_AppleInDoughAnim1.png", Vec2(154, 71), 0);
    apple->setAnchorPoint(Vec2(0.5f, 0.4f));
    apple->setTag(kFryerApple);
    // The bowl's parts 2 to 7; 4 to 7 hop while a batch fries.
    const int bowlZ[] = {-2, -1, -2, -2, 0, 2};
    for (int i = 2; i <= 7; ++i)
        layerOn(fryer, numbered("T2_AppleDoughPart", i), bowlZ[i - 2], i >= 4 ? kFryerHopper : -1);
    applePlates = spriteRow(kApplePlates);
    for (int k = 2; k >= 0; --k) {
        MSSprite* onPlate = cornerLayer(applePlates[k], "T2_AppleUsePlate1.png", Vec2(), 0, kApple,
                                        false, Vec2(0.4f, 0.17f));
        MSSprite* topping = cornerLayer(onPlate, "T2_AppleUsePlate2.png", Vec2(), 0, slot::kKeep,
                                        true, Vec2(0.5f, 1));
        topping->setName("Topping");
        layerOn(onPlate, "T2_AppleUsePlate3.png", 0, slot::kKeep);
    }
    lockRow(kApplePlates, applePlates, cfg());
    appleList = rowOf(applePlates);
    registerAppleStations();

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        TapEffect(fryer);
        const std::vector<MSSprite*> hoppers = childrenTagged(fryer, kFryerHopper);
        for (std::size_t m = 0; m < hoppers.size(); ++m) {
            hoppers[m]->stopAllActions();
            hoppers[m]->setPosition(centreOf(fryer));
            hoppers[m]->runAction(Sequence::create(DelayTime::create(0.1f * float(m)),
                                                   JumpTo::create(0.1f, centreOf(fryer), 25, 1)));
        }
        MSSprite* apple = pieceOf(fryer, kFryerApple);
        apple->setScale(1);
        apple->setVisible(true);
        apple->runAction(ScaleTo::create(t, 0.5f));
        apple->runAction(RepeatForever::create(
            Animate::create(frameAnimation("T2_AppleInDoughAnim", 1, 11, 0.08f))));
        pieceOf(fryer, kFryerCream)
            ->runAction(RepeatForever::create(
                Animate::create(frameAnimation("T2_AppleDoughCreamAnim", 1, 11, 0.08f))));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        MSSprite* apple = pieceOf(plate, kApple);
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
    hooks.onDone = [this] { resetItem(fryer); };
    appleLine = BatchMachine(this, cfg(), 7, fryer, appleList, hooks);
}

// --- Noodles ---------------------------------------------------------------------

void T2_Noodles::setupNoodles() {
    if (!owned(502)) return;
    noodleStorage =
        stationSprite(playArea, "T2_NoodlesStorage0.png", Vec2(665, 65), baseZ + 3, 0, 14);
    for (int i = 1; i <= 7; ++i) {
        MSSprite* l = layerOn(noodleStorage, "T2_NoodlesStorage" + std::to_string(i) + ".png", 1);
        if (i == 2) l->setName("NotJump");
    }
    sauceStorage =
        stationSprite(playArea, "T2_NoodlesSauceStorage0.png", Vec2(371, 66), baseZ, 0, 16);
    for (int i = 1; i <= 5; ++i) layerOn(sauceStorage, numbered("T2_NoodlesSauceStorage", i));
    eggStorage = stationSprite(playArea, "T2_NoodlesEggStorage0.png", Vec2(525, 53), baseZ, 0, 15);
    layerOn(eggStorage, "T2_NoodlesEggStorage1.png");
    layerOn(eggStorage, "T2_NoodlesEggStorage2.png");
    if (cfg()->getItemDetails(14).level < 1) lockStation(eggStorage);

    noodlePlates = spriteRow(kNoodlePlates);
    for (int k = 2; k >= 0; --k) {
        MSSprite* plate = noodlePlates[k];
        for (int i = 0; i < 8; ++i)
            layerOn(plate, "T2_NoodlesUsePlate" + std::to_string(i + 1) + ".png", 0, kNoodles,
                    false);
        MSSprite* egg = layerOn(plate, "T2_NoodlesUsePlateEgg.png", 1, kEgg, false);
        for (int i = 0; i < 5; ++i)
            layerOn(plate, "T2_NoodlesUsePlateSauce" + std::to_string(i) + ".png", 0, kSauce,
                    false);
        MSSprite* firstSauce = pieceOf(plate, kSauce);
        firstSauce->setAnchorPoint(Vec2(0.5f, 0.8f));
        firstSauce->setPosition(plate->getContentSize().width / 2, 80);
        // The spoons that pour the sauce and drop the egg, parked until used.
        MSSprite* spoon = createTPSprite(playArea, "T2_NoodlesSauceStorageSpoonMove.png",
                                         style::kOffScreen, baseZ + 8);
        const char* liquids[] = {"T2_NoodlesSauceStorageSpoonMoveLiquid1.png",
                                 "T2_NoodlesSauceStorageSpoonMoveLiquid2.png"};
        const Vec2 liquidAnchors[] = {Vec2(0.81f, 0.59f), Vec2(0.81f, 0.68f)};
        for (int i = 0; i < 2; ++i) {
            MSSprite* liquid = createTPSprite(spoon, liquids[i], Vec2(), 0);
            liquid->setTag(kSpoonLiquid);
            liquid->setAnchorPoint(liquidAnchors[i]);
            const Size size = spoon->getContentSize();
            liquid->setPosition(size.width * liquidAnchors[i].x, size.height * liquidAnchors[i].y);
            liquid->setVisible(i == 0);
        }
        spoon->setVisible(false);
        sauceSpoons[k] = spoon;
        const Size eggSize = egg->getContentSize();
        const Vec2 eggSpoonPoint(0.75f * eggSize.width, 0.5f * eggSize.height + 10);
        for (int i = 0; i < 2; ++i) {
            MSSprite* eggSpoon = createTPSprite(egg, numbered("T2_NoodlesEggSpoonMove", i + 1),
                                                eggSpoonPoint, i == 0 ? -1 : 1);
            eggSpoon->setTag(kEggSpoon);
            eggSpoon->setVisible(false);
        }
    }
    pans = spriteRow(kPans);
    for (int k = 2; k >= 0; --k) {
        MSSprite* pan = pans[k];
        layerOn(pan, "T2_NoodlesPan1.png", 2, slot::kKeep);
        layerOn(pan, "T2_NoodlesPanWater1_Anim1.png", 0, slot::kKeepShown)
            ->runAction(frameLoop("T2_NoodlesPanWater1_Anim", 1, 16, 0.08f));
        layerOn(pan, "T2_NoodlesPanWater2_Anim1.png", 1, kBoilingWater, false);
        layerOn(pan, "T2_NoodlesPanWater3_Anim1.png", 1, kBoilingWater, false);
        layerOn(pan, "T2_NoodlesInPan_Anim1.png", 0, slot::kCooked);
        layerOn(pan, "T2_NoodlesInPanBurn.png", 0, slot::kBurnt, false);
        const Vec2 rising = centreOf(pan) + Vec2(0, 5);
        emitter(pan, SteamPlistData, {.at = rising, .z = 3, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = rising, .z = 3, .tag = slot::kSmoke});
    }
    registerNoodleStations();
    noodleTouchList = {noodleStorage,   sauceStorage, eggStorage, noodlePlates[0], noodlePlates[1],
                       noodlePlates[2], pans[0],      pans[1],    pans[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        restartParticles(pan, slot::kSteam);
        MSSprite* noodles = pieceOf(pan, slot::kCooked);
        noodles->stopAllActions();
        noodles->setOpacity(0);
        noodles->setScale(1);
        noodles->setVisible(true);
        noodles->runAction(Sequence::create(DelayTime::create(0.5f * t), FadeIn::create(0.5f * t)));
        const Vec2 at = noodles->getPosition();
        noodles->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.1f, at + Vec2(-1, 1)), MoveTo::create(0.1f, at),
                             MoveTo::create(0.1f, at + Vec2(-1, 0)), MoveTo::create(0.1f, at))));
        noodles->runAction(frameLoop("T2_NoodlesInPan_Anim", 1, 16, 0.08f));
        // The boiling water: the second layer swells and settles, the third stays.
        const std::vector<MSSprite*> water = childrenTagged(pan, kBoilingWater);
        restartLayer(water[0], water[0]->getPosition(), 0);
        water[0]->runAction(frameLoop("T2_NoodlesPanWater2_Anim", 1, 16, 0.08f));
        water[0]->runAction(Sequence::create(FadeIn::create(0.2f * t), FadeOut::create(0.8f * t)));
        restartLayer(water[1], water[1]->getPosition(), 0);
        water[1]->runAction(frameLoop("T2_NoodlesPanWater3_Anim", 1, 16, 0.08f));
        water[1]->runAction(FadeIn::create(0.5f * t));
    };
    hooks.cookSound = "noodles boil_truck 2.mp3";
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        if (pan->getIndex() == 1) nextHintStep();
        cookedFadesToBurnt(pan, b, burning);
    };
    hooks.hintWhenCooked = false;  // only the first pan steps the lesson
    hooks.onBurnt = [](MSSprite* pan) { burntStartsSmoke(pan); };
    stove = SlotCooker(this, cfg(), 1, rowOf(pans), true, hooks);

    Plating::Params plating;
    plating.targets = rowOf(noodlePlates);
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && pieceOf(plate, kNoodles)->getActionStep() == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        const std::vector<MSSprite*> noodles = childrenTagged(plate, kNoodles);
        const Size size = plate->getContentSize();
        for (int i = 2; i < 8; ++i) {
            MSSprite* l = noodles[std::size_t(i)];
            showPart(l);
            l->setVisible(false);
            l->setPosition(size.width / 2, size.height);
            l->runAction(
                Sequence::create(DelayTime::create(0.05f * (i - 1)), Show::create(),
                                 MoveTo::create(0.1f, Vec2(size.width / 2, size.height / 2))));
        }
        for (int i = 0; i < 2; ++i) {
            MSSprite* l = noodles[std::size_t(i)];
            showPart(l);
            l->setVisible(false);
            l->setPosition(size.width / 2, size.height / 2);
            l->runAction(Sequence::create(DelayTime::create(0.35f), Show::create()));
        }
    };
    plating.burntFood = [](MSSprite* pan) {
        pieceOf(pan, slot::kCooked)->setVisible(false);
        return burntPiece(pan, slot::kBurnt);
    };
    stovePlating = Plating(this, plating);
}

void T2_Noodles::showNoodlesInUsePlate(MSSprite* pan) { stovePlating.tap(pan); }

// --- Bread -----------------------------------------------------------------------

void T2_Noodles::setUpBread() {
    if (!owned(504)) return;
    gravyStorage =
        stationSprite(playArea, "T2_BreadGravyStorage0.png", Vec2(869, 158), baseZ + 1, 0, 24);
    layerOn(gravyStorage, "T2_BreadGravyStorage1.png");
    layerOn(gravyStorage, "T2_BreadGravyStorage2.png", 1);
    createTPSprite(gravyStorage, "T2_BreadGravyAnim1.png", Vec2(57, 93), 0)
        ->runAction(frameLoop("T2_BreadGravyAnim", 1, 8, 0.08f));
    for (int i = 3; i <= 5; ++i) layerOn(gravyStorage, numbered("T2_BreadGravyStorage", i), 1);
    chataniStorage =
        stationSprite(playArea, "T2_BreadGreenChatani0.png", Vec2(818, 342), baseZ, 0, 25);
    layerOn(chataniStorage, "T2_BreadGreenChatani1.png");
    loopingSkeleton(chataniStorage, "T2_SPBreadGChataniEye", Vec2(32, 27), 0.9f, 0);
    if (cfg()->getItemDetails(13).level <= 0) lockStation(chataniStorage);
    jamStorage = stationSprite(playArea, "T2_BreadJamStorage0.png", Vec2(841, 262), baseZ, 0, 26);
    for (int i = 1; i <= 5; ++i) layerOn(jamStorage, numbered("T2_BreadJamStorage", i));
    if (cfg()->getItemDetails(12).level <= 0) lockStation(jamStorage);

    breadPlates = spriteRow(kBreadPlates);
    for (int k = 2; k >= 0; --k) {
        MSSprite* plate = breadPlates[k];
        layerOn(plate, "T2_BreadUsePlate1.png", 0, kBread, false);
        // The second bread picture stays with the first, under the gravy: the
        // placeholder is the whole loaf, and above the gravy it would hide it.
        layerOn(plate, "T2_BreadUsePlate2.png", 0, kBread, false);
        // Centred on the plate: the design's (90, 106) is the centre of a plate
        // of its own art's size, not of the smaller placeholder.
        layerOn(plate, "T2_BreadPlateGravyAnim1.png", 0, kGravy, false);
        // Jam and chatani lie by their corner, their anchors the pivots they
        // pop about.
        centredCornerLayer(plate, "T2_BreadUsePlateChatani.png", 2, kChatani, false,
                           Vec2(0.27f, 0.33f));
        for (int i = 0; i < 2; ++i)
            centredCornerLayer(plate, numbered("T2_BreadUsePlateJam", i + 1), 1, kJam, false,
                               Vec2(0.15f, 0.45f));
    }

    createTPSprite(playArea, "T2_BreadOvenShadow.png", Vec2(1028, 182), baseZ - 1);
    MSSprite* ovenBody =
        createTPSprite(playArea, "T2_BreadOvenPart0.png", Vec2(1028, 182), baseZ - 1);
    for (int i = 1; i <= 3; ++i) layerOn(ovenBody, numbered("T2_BreadOvenPart", i), i);
    ovenDoors = spriteRow(kOvenDoors);
    for (int k = 0; k < 3; ++k) {
        // The design lays the light beside the door at its place and depth,
        // under it, glowing through the door's glass; the placeholder door is
        // solid, so the light stands on it.
        fadeLoop(layerOn(ovenDoors[k], "T2_BreadOvenDoorLight.png", 1, kDoorLight, false), 0.5f, 50,
                 0.5f, 200);
        MSSprite* loaf = createTPSprite(ovenBody, "T2_BreadInOvenRaw.png", kLoafAt[k], 2 - k);
        loaf->setTag(slot::kRaw);
        loaf->setVisible(false);
        layerOn(loaf, "T2_BreadInOvenReady.png", 0, slot::kCooked, false);
        layerOn(loaf, "T2_BreadInOvenBurn.png", 0, slot::kBurnt, false);
        loaves[k] = loaf;
        // Steam while it bakes, smoke once it burns; both rise from inside the door.
        const Vec2 source(-5, -15);
        emitter(ovenBody, SteamPlistData,
                {.at = kLoafAt[k] - Vec2(0, 15) + source, .z = 2 - k, .tag = kOvenSteam + k + 1});
        emitter(ovenBody, "T2_Burn.plist",
                {.at = kLoafAt[k] - Vec2(0, 35) + source, .z = 2 - k, .tag = kOvenSmoke + k + 1});
    }

    createTPSprite(playArea, "T2_BGBase2UP.png", Vec2(934, 100), baseZ + 3);
    breadStorage = stationSprite(playArea, "T2_BreadStorage0.png", Vec2(819, 53), baseZ - 1, 0, 23);
    layerOn(breadStorage, "T2_BreadStorage1.png", 1)->setName("NotJump");
    for (int i = 2; i <= 4; ++i) layerOn(breadStorage, numbered("T2_BreadStorage", i));

    registerBreadStations();
    for (int k = 0; k < 3; ++k)
        if (ovenDoors[k]->getOpacity() == kLockedSlotOpacity)
            ovenDoors[k]->setTexture("T2_BreadOvenDoor_CloseLock.png");

    breadTouchList = {ovenDoors[0],   ovenDoors[1], ovenDoors[2], breadPlates[0], breadPlates[1],
                      breadPlates[2], breadStorage, gravyStorage, jamStorage,     chataniStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* door, float t, float, bool) {
        const int k = door->getIndex();
        MSSprite* loaf = loaves[std::size_t(k - 1)];
        restartParticles(loaf->getParent(), kOvenSteam + k);
        loaf->stopAllActions();
        loaf->setOpacity(255);
        loaf->setScale(0.2f);
        loaf->setVisible(true);
        loaf->runAction(ScaleTo::create(0.05f * t, 1));
        fadeInOver(pieceOf(loaf, slot::kCooked), t);
        door->runAction(Sequence::create(
            DelayTime::create(0.05f * t), CallFunc::create([this, door, k] {
                door->setTexture("T2_BreadOvenDoor_Close.png");
                pieceOf(door, kDoorLight)->setVisible(true);
                // The oven runs once its door shuts, after the door's sound:
                // later than the line's cook sound would start.
                playSound("oven door_truck 2.mp3", false);
                ovenRunSoundIds[std::size_t(k - 1)] = playSound("oven run_truck 2.mp3", false);
            })));
    };
    hooks.onCooked = [this](MSSprite* door, float b, bool burning) {
        MSSprite* loaf = loaves[std::size_t(door->getIndex() - 1)];
        stopEffect(ovenRunSoundIds[std::size_t(door->getIndex() - 1)]);
        pieceOf(door, kDoorLight)->setVisible(false);
        if (!burning) return;
        // The loaf and its ready look fade out over the second half of the
        // burn time while the burnt look fades in.
        loaf->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
        cookedTurnsBurnt(loaf, b, true);
    };
    hooks.onBurnt = [this](MSSprite* door) {
        Node* body = loaves[std::size_t(door->getIndex() - 1)]->getParent();
        stopParticles(body, kOvenSteam + door->getIndex());
        restartParticles(body, kOvenSmoke + door->getIndex());
    };
    oven = SlotCooker(this, cfg(), 0, rowOf(ovenDoors), false, hooks);

    Plating::Params plating;
    plating.targets = rowOf(breadPlates);
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && pieceOf(plate, kBread)->getActionStep() == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        const Size size = plate->getContentSize();
        for (MSSprite* l : childrenTagged(plate, kBread)) {
            showPart(l);
            l->setPosition(size.width / 2, size.height / 2 + 20);
            l->runAction(MoveTo::create(0.1f, Vec2(size.width / 2, size.height / 2)));
        }
    };
    plating.burntFood = [this](MSSprite* door) {
        MSSprite* loaf = loaves[std::size_t(door->getIndex() - 1)];
        pieceOf(loaf, slot::kCooked)->setVisible(false);
        return burntPiece(loaf, slot::kBurnt);
    };
    ovenPlating = Plating(this, plating);
}

void T2_Noodles::showBreadInUsePlate(MSSprite* door) { ovenPlating.tap(door); }

// --- Shared item operations ---------------------------------------------------------

void T2_Noodles::autoActions() {
    if (owned(507)) appleLine.start();
    if (owned(501))
        for (int i = 0; i < 3; ++i) drinkLine.start();
}

// The fryer's highlight goes with its caramel apple; item 7, the apple
// plates, is owned from the same level (and the fryer exists only then).
std::vector<TruckLayer::UnlockHint> T2_Noodles::unlockHints() const {
    return {{14, eggStorage}, {7, fryer}, {12, jamStorage}, {13, chataniStorage}};
}

MSSprite* T2_Noodles::tapEffectTarget(MSSprite* tapped) {
    const int id = tapped->getIdentity();
    if (id >= 27 && id <= 29) return loaves[std::size_t(tapped->getIndex() - 1)];
    return tapped;
}
