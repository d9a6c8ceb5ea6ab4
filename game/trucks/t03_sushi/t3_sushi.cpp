#include "trucks/t03_sushi/t3_sushi.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"

using namespace engine;
using namespace t3parts;

namespace {

// Where each of the lettuce spoon's fifteen leaves hangs on it.
constexpr Vec2 kLeafPoints[] = {{54, 28}, {90, 55},  {28, 52},  {59, 70}, {109, 38},
                                {80, 24}, {112, 57}, {100, 36}, {77, 30}, {41, 34},
                                {42, 51}, {58, 46},  {62, 60},  {91, 73}, {80, 60}};

// A steam and a burn-smoke emitter on a cooking slot, stopped.
void addSmokes(MSSprite* slot, ParticleSystem*& steam, ParticleSystem*& smoke) {
    steam = ParticleSystem::create(SteamPlistData);
    smoke = ParticleSystem::create(BurnPlistData);
    int z = 2;
    for (ParticleSystem* e : {steam, smoke}) {
        if (!e) continue;
        e->stopSystem();
        e->setPosition(centreOf(slot) + Vec2(0, -5));
        slot->addChild(e, z++);
    }
}

// The cooked look fades out and the burnt look in over the burn time.
void fadeToBurnt(MSSprite* cooked, MSSprite* burnt, float b) {
    cooked->setOpacity(255);
    cooked->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
    burnt->stopAllActions();
    burnt->setOpacity(0);
    burnt->setVisible(true);
    burnt->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
}

// The cooked look fades in over the cook time.
void fadeInCooked(MSSprite* cooked, float t) {
    fadeInOver(cooked, t);
    cooked->setScale(1);
}

}  // namespace

std::vector<std::string> T3_Sushi::truckSounds() const {
    return {"bbq_truck 3.mp3",
            "liquid boil_truck 3.mp3",
            "sushi roll_truck 3.mp3",
            "crab fry_truck 3.mp3",
            "donut plate pick_truck 1.mp3",
            "oven plate pick_truck 2.mp3",
            "noodles plate pick_truck 2.mp3",
            "cream add.mp3",
            "extra item add.mp3"};
}

void T3_Sushi::preload() { preloadSound(truckSounds()); }

// Built in parts, each a frame of its own under the loading overlay.
void T3_Sushi::setupPlayArea() {
    buildPart([this] {
        baseZ = 4;
        buildDecoration();
    });
    buildPart([this] {
        createProgressBars(30, {{7, {94, 159}},
                                {8, {137, 244}},
                                {9, {177, 319}},
                                {13, {444, 106}},
                                {17, {599, 43}},
                                {24, {934, 162}},
                                {25, {898, 248}},
                                {26, {863, 328}}});
    });
    buildPart([this] { setupSousage(); });
    buildPart([this] { setUpCrab(); });
    buildPart([this] {
        setUpSoup();
        setUpSushi();
        setServeRows({soupPlateList, sushiPlateList}, {sausageTouchList, crabTouchList});
        buildTutorials();
    });
}

// --- Sausage grill -------------------------------------------------------------

void T3_Sushi::setupSousage() {
    if (!owned(501)) return;
    sausageStorage =
        stationSprite(playArea, "T3_SousageRawStorage1.png", Vec2(102, 44), baseZ + 3, 0, 4);
    for (int i = 1; i <= 7; ++i)
        layerOn(sausageStorage, numbered("T3_SousageRawStorage", i), i == 1 ? 1 : 0);
    bunStorage =
        stationSprite(playArea, "T3_SousageBunStorage0.png", Vec2(233, 55), baseZ + 3, 0, 5);
    for (int i = 1; i <= 4; ++i)
        layerOn(bunStorage, numbered("T3_SousageBunStorage", i), i == 1 ? 1 : 0);
    if (cfg()->getItemDetails(8).level < 1) lockStation(bunStorage);
    pestoStorage =
        stationSprite(playArea, "T3_SousageSauceStorage0.png", Vec2(362, 58), baseZ + 3, 0, 6);
    for (int i = 1; i <= 6; ++i)
        layerOn(pestoStorage, numbered("T3_SousageSauceStorage", i), i == 1 || i == 3 ? 0 : 1);
    if (cfg()->getItemDetails(11).level < 1) lockStation(pestoStorage);

    const std::array<Vec2, 4> grillPos{Vec2(), Vec2(162, 153), Vec2(202, 236), Vec2(237, 312)};
    const std::array<Vec2, 4> platePos{Vec2(), Vec2(339, 162), Vec2(364, 246), Vec2(385, 323)};
    const std::array<float, 4> scale{0, 1.0f, 0.9f, 0.8f};
    for (int k = 1; k <= 3; ++k) {
        Grill& g = grills[k];
        g.grill = stationSprite(playArea, "T3_SousageGrill0.png", grillPos[k], baseZ + 3 - k, k,
                                6 + k, scale[k]);
        layerOn(g.grill, "T3_SousageGrill1.png", 1, slot::kKeep);
        layerOn(g.grill, "T3_SousageGrill2.png", 0, slot::kKeep);
        fadeLoop(layerOn(g.grill, "T3_SousageGrill3.png", 0, slot::kKeep), 0.8f, 40, 0.8f, 220);
        layerOn(g.grill, "T3_SousageGrill4.png", 0, slot::kKeep);
        g.food = layerOn(g.grill, "T3_SousageInGrillShadow.png", 1, -1, false);
        layerOn(g.food, "T3_SousageInGrillRaw.png", 0, slot::kRaw);
        g.cooked = layerOn(g.food, "T3_SousageInGrillReady.png", 0, slot::kCooked, false);
        g.burnt = layerOn(g.food, "T3_SousageInGrillBurn.png", 0, slot::kBurnt, false);
        for (const char* fire :
             {"T3_PrtclSousageGrillFire.plist", "T3_PrtclSousageGrillFire2.plist"})
            emitter(g.grill, fire, centreOf(g.grill), 0, 1, -1, true);
        addSmokes(g.grill, g.steam, g.smoke);

        SausagePlate& p = sausagePlates[k];
        p.plate = stationSprite(playArea, "T2_SousagePlate0.png", platePos[k], baseZ + 3 - k, k,
                                9 + k, scale[k]);
        layerOn(p.plate, "T2_SousagePlate1.png", 0, slot::kKeep);
        p.bun[0] = layerOn(p.plate, "T2_SousagePlate2.png", 0, kBun, false);
        p.bun[1] = layerOn(p.plate, "T2_SousagePlate3.png", 1, kBun, false);
        p.sausage = layerOn(p.plate, "T2_SousagePlate4.png", 0, kSausage, false);
        p.pesto = layerOn(p.plate, "T2_SousagePlate5.png", 1, kPesto, false);
        // The pesto pours in from the bottom of its picture. Centred: the
        // design lays it by its corner at the plate's origin, a picture of the
        // plate's size; the smaller placeholder is centred as the sausage is.
        p.pestoBar = barFill(p.plate, "T2_SousagePlate5.png", Vec2(0, 0), 1, 0);
        p.pestoBar->setPosition(centreOf(p.plate));
        p.pestoBar->setVisible(false);
    }
    sausagePlateList = {sausagePlates[1].plate, sausagePlates[2].plate, sausagePlates[3].plate};
    registerSausageStations();
    for (int k = 1; k <= 3; ++k) {
        resetItem(grills[k].grill, -1, -1);
        resetItem(sausagePlates[k].plate, -1, -1);
    }
    lockSlotsAbove({grills[1].grill, grills[2].grill, grills[3].grill}, cfg(), 0);
    lockSlotsAbove(sausagePlateList, cfg(), 3);
    sausageTouchList = {sausagePlateList[0], sausagePlateList[1], sausagePlateList[2],
                        grills[1].grill,     grills[2].grill,     grills[3].grill,
                        sausageStorage,      bunStorage,          pestoStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        Grill& g = grills[slot->getIndex()];
        TapEffect(slot);
        if (g.steam) g.steam->resetSystem();
        const Vec2 rest = centreOf(slot) + Vec2(-10, 15);
        g.food->stopAllActions();
        g.food->setPosition(rest + Vec2(0, 30));
        g.food->setVisible(true);
        g.food->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.15f, 1.05f, 1.03f), ScaleTo::create(0.15f, 1))));
        g.food->runAction(MoveTo::create(0.1f, rest));
        forChildren(g.food, slot::kRaw, [](Node* raw) {
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setScale(1);
            raw->setVisible(true);
        });
        fadeInCooked(g.cooked, t);
        grillSoundIds[slot->getIndex()] = playSound("bbq_truck 3.mp3", false);
    };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        Grill& g = grills[slot->getIndex()];
        stopEffect(grillSoundIds[slot->getIndex()]);
        if (burning) fadeToBurnt(g.cooked, g.burnt, b);
    };
    hooks.onBurnt = [this](MSSprite* slot) {
        Grill& g = grills[slot->getIndex()];
        forChildren(g.food, slot::kRaw, [](Node* raw) { raw->setOpacity(0); });
        if (g.steam) g.steam->stopSystem();
        if (g.smoke) g.smoke->resetSystem();
    };
    grill = SlotCooker(this, cfg(), 0, {grills[1].grill, grills[2].grill, grills[3].grill}, false,
                       hooks);

    Plating::Params plating;
    plating.targets = sausagePlateList;
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && partCount(plate, kSausage) == 0;
    };
    plating.show = [this](MSSprite* plate, MSSprite*) {
        MSSprite* sausage = sausagePlates[plate->getIndex()].sausage;
        // Without a bun the sausage rests 20 below the plate's centre.
        const Vec2 rest = centreOf(plate) + Vec2(0, -20);
        showPart(sausage);
        sausage->setPosition(rest + Vec2(-30, 50));
        sausage->runAction(MoveTo::create(0.1f, rest));
    };
    plating.burntFood = [this](MSSprite* slot) {
        Grill& g = grills[slot->getIndex()];
        g.cooked->setVisible(false);
        g.burnt->setVisible(true);
        g.burnt->setOpacity(255);
        return g.burnt;
    };
    grillPlating = Plating(this, plating);
}

void T3_Sushi::sousageGrillProcess() {
    if (sausageStorage) grill.feed(sausageStorage, kFromSecondPiece);
}

void T3_Sushi::showSousageInUsePlate(MSSprite* slot) { grillPlating.tap(slot); }

// --- Crab pan --------------------------------------------------------------------

void T3_Sushi::setUpCrab() {
    if (!owned(507)) return;
    crabStorageSpoon =
        createTPSprite(playArea, "T3_CrabRawStorageSpoon1.png", Vec2(1144, 181), baseZ);
    layerOn(crabStorageSpoon, "T3_CrabRawStorageSpoon2.png");
    // The crab storage stands in front of the counter: the counter picture
    // covers the whole kitchen, and behind it the storage would not show.
    crabStorage =
        stationSprite(playArea, "T3_CrabRawStorage0.png", Vec2(1053, 24), baseZ + 3, 0, 21);
    for (int i = 1; i <= 4; ++i)
        layerOn(crabStorage, numbered("T3_CrabRawStorage", i), i == 1 ? 1 : 0);
    emitter(crabStorage, "T3_PrtclSoupSmoke.plist", centreOf(crabStorage), 0, 1, -1, true);
    lettuceStorage =
        stationSprite(playArea, "T3_CrabVegStorage0.png", Vec2(938, 39), baseZ + 3, 0, 22);
    layerOn(lettuceStorage, "T3_CrabVegStorage1.png");
    layerOn(lettuceStorage, "T3_CrabVegStorageSpoon1.png", 1);
    layerOn(lettuceStorage, "T3_CrabVegStorageSpoon2.png", 2);
    for (int i = 1; i <= 15; ++i)
        layerOn(lettuceStorage, numbered("T3_CrabVegStorageLeaf", i), i >= 11 ? 1 : 0);
    if (cfg()->getItemDetails(10).level < 1) lockStation(lettuceStorage);
    crabPestoStorage =
        stationSprite(playArea, "T3_CrabChataniPlate0.png", Vec2(828, 36), baseZ + 3, 0, 23);
    for (int i = 1; i <= 3; ++i) layerOn(crabPestoStorage, numbered("T3_CrabChataniPlate", i));
    if (cfg()->getItemDetails(7).level < 1) lockStation(crabPestoStorage);

    const std::array<Vec2, 4> panPos{Vec2(), Vec2(1004, 161), Vec2(959, 247), Vec2(919, 328)};
    const std::array<float, 4> panScale{0, 1.0f, 0.9f, 0.85f};
    const std::array<Vec2, 4> platePos{Vec2(), Vec2(839, 146), Vec2(808, 238), Vec2(783, 320)};
    const std::array<float, 4> plateScale{0, 1.0f, 0.9f, 0.8f};
    for (int k = 1; k <= 3; ++k) {
        Pan& p = pans[k];
        p.pan = stationSprite(playArea, "T3_CrabPan0.png", panPos[k], baseZ + 3 - k, k, 23 + k,
                              panScale[k]);
        layerOn(p.pan, "T3_CrabPan1.png", 2, slot::kKeep);
        MSSprite* oil = layerOn(p.pan, "T3_CrabPan_OilAnim1.png", 0, slot::kKeep);
        oil->setPosition(centreOf(p.pan) + Vec2(0, 2));
        oil->runAction(frameLoop("T3_CrabPan_OilAnim", 1, 16, 0.08f));
        p.crab = layerOn(p.pan, "T3_CrabInPanRaw2.png", 0, slot::kRaw, false);
        p.fried = layerOn(p.crab, "T3_CrabInPanReady2.png", 0, slot::kCooked, false);
        p.burnt = layerOn(p.crab, "T3_CrabInPanBurn.png", 0, slot::kBurnt, false);
        p.bubbles =
            emitter(p.pan, "T3_PrtclCrabStoveOilBubble.plist", centreOf(p.pan), 0, 1, -1, false);
        addSmokes(p.pan, p.steam, p.smoke);
        p.spoon =
            createTPSprite(playArea, "T3_CrabRawStorageSpoon1.png", style::kOffScreen, baseZ + 3);
        MSSprite* bowl = createTPSprite(p.spoon, "T3_CrabRawStorageSpoon2.png", Vec2(), 1);
        bowl->setAnchorPoint(Vec2(1, 1));
        bowl->setIgnoreAnchorPointForPosition(true);
        p.spoonCrab = createTPSprite(p.spoon, "T3_CrabRawStorageSpoon3.png",
                                     Vec2(0, p.spoon->getContentSize().height), 0);
        p.spoon->setVisible(false);

        CrabPlate& c = crabPlates[k];
        c.plate = stationSprite(playArea, "T3_CrabPlate0.png", platePos[k], baseZ + 3 - k, k,
                                26 + k, plateScale[k]);
        c.lettuce = layerOn(c.plate, "T3_CrabPlate1.png", 0, kLettuce, false);
        c.crab = layerOn(c.plate, "T3_CrabPlate2.png", 1, kCrab, false);
        c.pesto = centredCornerLayer(c.plate, "T3_CrabPlate3.png", 2, kCrabPesto, false,
                                     Vec2(0.78f, 0.31f));
        c.leafSpoon =
            createTPSprite(playArea, "T3_CrabVegStorageSpoon1.png", style::kOffScreen, baseZ + 4);
        layerOn(c.leafSpoon, "T3_CrabVegStorageSpoon2.png", 1);
        const Size spoon = c.leafSpoon->getContentSize();
        for (int i = 0; i < 15; ++i) {
            c.leaves[i] = createTPSprite(c.leafSpoon, numbered("T3_CrabVegStorageLeaf", i + 1),
                                         Vec2(48, 59), 0);
            c.leaves[i]->setAnchorPoint(
                Vec2(kLeafPoints[i].x / spoon.width, kLeafPoints[i].y / spoon.height));
        }
        c.leafSpoon->setVisible(false);
    }
    crabPlateList = {crabPlates[1].plate, crabPlates[2].plate, crabPlates[3].plate};
    registerCrabStations();
    for (int k = 1; k <= 3; ++k) {
        resetItem(pans[k].pan, -1, -1);
        resetItem(crabPlates[k].plate, -1, -1);
    }
    lockSlotsAbove({pans[1].pan, pans[2].pan, pans[3].pan}, cfg(), 1);
    lockSlotsAbove(crabPlateList, cfg(), 4);
    crabTouchList = {crabPlateList[0], crabPlateList[1], crabPlateList[2], pans[1].pan, pans[2].pan,
                     pans[3].pan,      crabPestoStorage, lettuceStorage,   crabStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        Pan& p = pans[slot->getIndex()];
        const Vec2 c = centreOf(slot);
        p.crab->stopAllActions();
        p.crab->setOpacity(255);
        p.crab->setPosition(c);
        p.crab->setVisible(false);
        fadeInCooked(p.fried, t);
        // The spoon carries a crab from the storage; it drops in once the
        // spoon reaches the pan.
        const int k = slot->getIndex();
        const Vec2 home = crabStorageSpoon->getPosition();
        const Size spoon = p.spoon->getContentSize();
        const Vec2 over = slot->getPosition() + Vec2(spoon.width / 1.3f, -spoon.height * 0.25f);
        p.spoon->stopAllActions();
        p.spoon->setRotation(0);
        p.spoon->setPosition(home);
        p.spoon->setVisible(true);
        p.spoonCrab->setVisible(true);
        p.spoon->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.05f * t, over), RotateTo::create(0.1f * t, -10)),
            CallFunc::create([this, k] {
                Pan& q = pans[k];
                panSoundIds[k] = playSound("crab fry_truck 3.mp3", false);
                q.spoonCrab->setVisible(false);
                q.crab->setVisible(true);
                if (q.steam) q.steam->resetSystem();
            }),
            MoveTo::create(0.1f, home), Hide::create()));
        p.crab->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.1f, c + Vec2(1, 1)), MoveTo::create(0.1f, c),
                             MoveTo::create(0.1f, c + Vec2(0, 1)), MoveTo::create(0.1f, c))));
    };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        Pan& p = pans[slot->getIndex()];
        stopEffect(panSoundIds[slot->getIndex()]);
        if (burning) fadeToBurnt(p.fried, p.burnt, b);
    };
    hooks.onBurnt = [this](MSSprite* slot) {
        Pan& p = pans[slot->getIndex()];
        p.crab->setOpacity(0);  // the raw crab goes, its burnt look stays
        if (p.steam) p.steam->stopSystem();
        if (p.smoke) p.smoke->resetSystem();
    };
    pan = SlotCooker(this, cfg(), 1, {pans[1].pan, pans[2].pan, pans[3].pan}, false, hooks);

    Plating::Params plating;
    plating.targets = crabPlateList;
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && partCount(plate, kCrab) == 0;
    };
    plating.show = [this](MSSprite* plate, MSSprite*) {
        MSSprite* crab = crabPlates[plate->getIndex()].crab;
        showPart(crab);
        crab->setPosition(centreOf(plate) + Vec2(30, 50));
        crab->runAction(MoveTo::create(0.1f, centreOf(plate)));
    };
    plating.burntFood = [this](MSSprite* slot) {
        Pan& p = pans[slot->getIndex()];
        p.fried->setVisible(false);
        p.burnt->setVisible(true);
        p.burnt->setOpacity(255);
        return p.burnt;
    };
    panPlating = Plating(this, plating);
}

void T3_Sushi::crabPanProcess() {
    if (crabStorage) pan.feed(crabStorage, kOneCrabHops);
}

void T3_Sushi::showCrabInUsePlate(MSSprite* slot) { panPlating.tap(slot); }

// --- Soup pot and sushi maker ------------------------------------------------------

void T3_Sushi::setUpSoup() {
    if (!owned(505)) return;
    soupPot = stationSprite(playArea, "T3_SoupPot0.png", Vec2(508, 63), baseZ + 3, 0, 13);
    // The pot's ladle swings, its soup boils and steams all the time.
    layerOn(soupPot, "T3_SoupPot1.png", 1);
    swing(cornerLayer(soupPot, "T3_SoupPot2.png", Vec2(), 1, -1, true, Vec2(0.63f, 0.63f)), 1, 30);
    createTPSprite(soupPot, "T3_SoupPotAnim1.png", Vec2(82, 100), 0)
        ->runAction(frameLoop("T3_SoupPotAnim", 1, 16, 0.08f));
    emitter(soupPot, "T3_PrtclSoupSmoke.plist", Vec2(82, 90), 0, 1, -1, true);
    const std::array<Vec2, 4> pos{Vec2(), Vec2(499, 178), Vec2(505, 253), Vec2(512, 323)};
    const std::array<float, 4> scale{0, 1.0f, 0.9f, 0.8f};
    for (int k = 1; k <= 3; ++k) {
        MSSprite* plate = stationSprite(playArea, "T3_SoupUsePlate0.png", pos[k], baseZ + 3 - k, k,
                                        13 + k, scale[k]);
        SoupLook& look = soupLooks[k];
        layerOn(plate, "T3_SoupUsePlate1.png", 2, slot::kKeep);
        const Vec2 pourAt(74, 96);
        look.pour = createTPSprite(plate, "T3_SoupPlatePourAnim1.png", pourAt, 0);
        look.pour->setTag(kSoup);
        for (int i = 0; i < 9; ++i)
            look.soup[i] = layerOn(plate, numbered("T3_SoupUsePlate", i + 2), 0, kSoup, false);
        look.smoke =
            emitter(plate, "T3_PrtclUsePlateSmoke.plist", pourAt - Vec2(0, 5), 0, 1, -1, false);
        soupPlates[k] = plate;
    }
    soupPlateList = {soupPlates[1], soupPlates[2], soupPlates[3]};
    registerSoupStations();
    for (int k = 1; k <= 3; ++k) resetItem(soupPlates[k], -1, -1);
    lockSlotsAbove(soupPlateList, cfg(), 2);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        addPart(plate, kSoup);
        // The soup pours in, the last picture and the smoke once the pour
        // has run, the others hopping in over its second half.
        SoupLook& look = soupLooks[plate->getIndex()];
        constexpr float kPour = 9 * 0.05f;
        look.pour->setOpacity(255);
        look.pour->runAction(framesOnce("T3_SoupPlatePourAnim", 1, 9, 0.05f));
        const Vec2 c = centreOf(plate);
        ParticleSystem* smoke = look.smoke;
        for (int i = 0; i < 9; ++i) {
            MSSprite* soup = look.soup[i];
            soup->setPosition(c);
            soup->setOpacity(255);
            soup->setVisible(false);
            if (i == 8) {
                soup->runAction(Sequence::create(DelayTime::create(kPour), Show::create(),
                                                 CallFunc::create([smoke] {
                                                     if (smoke) smoke->resetSystem();
                                                 })));
            } else {
                soup->runAction(Sequence::create(DelayTime::create(0.05f * (i + 1) + kPour / 2),
                                                 Show::create(),
                                                 JumpBy::create(0.15f, Vec2(), 20, 1)));
            }
        }
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        playSound("extra item add.mp3", false);
        resetItem(soupPot, -1, -1);
    };
    soupLine = BatchMachine(this, cfg(), 2, soupPot, soupPlateList, hooks);
}

void T3_Sushi::soupPotProcess() {
    if (soupPot) soupLine.start();
}

void T3_Sushi::setUpSushi() {
    if (!owned(506)) return;
    createTPSprite(playArea, "T3_SushiStorageBase.png", Vec2(678, 6), baseZ);
    sushiMaker = stationSprite(playArea, "T3_SushiStorageAnim1.png", Vec2(674, 64), baseZ, 0, 17);
    // The maker's roll, 17 frames over 17/36 of the batch.
    const std::array<Vec2, 4> pos{Vec2(), Vec2(657, 173), Vec2(648, 250), Vec2(642, 318)};
    const std::array<float, 4> scale{0, 1.0f, 0.9f, 0.8f};
    for (int k = 1; k <= 3; ++k) {
        MSSprite* plate = stationSprite(playArea, "T3_SushiPlate0.png", pos[k], baseZ + 3 - k, k,
                                        17 + k, scale[k]);
        layerOn(plate, "T3_SushiPlate1.png", 1, slot::kKeep)->setName("Base");
        layerOn(plate, "T3_SushiPlate2.png", 0, -1, false);
        layerOn(plate, "T3_SushiPlate3.png", 0, kSushi, false);
        sushiMeats[k] = layerOn(plate, "T3_SushiPlate_MeatAnim1.png", 0, kSushi, false);
        sushiPlates[k] = plate;
    }
    sushiPlateList = {sushiPlates[1], sushiPlates[2], sushiPlates[3]};
    registerSushiStations();
    for (int k = 1; k <= 3; ++k) resetItem(sushiPlates[k], -1, -1);
    lockSlotsAbove(sushiPlateList, cfg(), 9);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        sushiRollSoundId = playSound("sushi roll_truck 3.mp3", true);
        sushiMaker->runAction(framesOnce("T3_SushiStorageAnim", 2, 18, t * 0.5f / 18));
        // The rolling sound lasts as long as the maker's roll, 17/36 of the batch.
        sushiMaker->runAction(
            Sequence::create(DelayTime::create(t * 17 / 36),
                             CallFunc::create([this] { stopEffect(sushiRollSoundId); })));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        const Vec2 c = centreOf(plate);
        for (Node* child : plate->getChildren()) {
            auto* part = dynamic_cast<MSSprite*>(child);
            if (!part || part->getTag() == slot::kKeep) continue;
            if (part->getTag() != kSushi) {  // the sushi's underlay shows as it lands
                part->runAction(Sequence::create(DelayTime::create(0.15f), Show::create()));
                continue;
            }
            showPart(part);
            const Vec2 lands = part == sushiMeats[plate->getIndex()] ? c + Vec2(0, 10) : c;
            part->setPosition(c + Vec2(0, 40));
            part->runAction(MoveTo::create(0.15f, lands));
        }
        sushiMeats[plate->getIndex()]->runAction(framesOnce("T3_SushiPlate_MeatAnim", 1, 9, 0.04f));
        if (Node* base = plate->getChildByName("Base")) {
            base->setPosition(c);
            base->runAction(
                Sequence::create(DelayTime::create(0.15f), JumpBy::create(0.1f, Vec2(), 30, 1)));
        }
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        playSound("extra item add.mp3", false);
        resetItem(sushiMaker, -1, -1);
    };
    sushiLine = BatchMachine(this, cfg(), 9, sushiMaker, sushiPlateList, hooks);
}

void T3_Sushi::sushiProcess() {
    if (sushiMaker) sushiLine.start();
}

// --- Shared item operations -------------------------------------------------------

void T3_Sushi::autoActions() {
    if (owned(505)) soupPotProcess();
    if (owned(506)) sushiProcess();
}

std::vector<TruckLayer::UnlockHint> T3_Sushi::unlockHints() const {
    return {{7, crabPestoStorage}, {10, lettuceStorage}, {8, bunStorage}, {11, pestoStorage}};
}
