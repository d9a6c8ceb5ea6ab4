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
#include "trucks/t03_sushi/t3_rows.h"

using namespace engine;
using namespace t3parts;

namespace {

// Where each of the lettuce spoon's fifteen leaves hangs on it.
constexpr Vec2 kLeafPoints[] = {{54, 28}, {90, 55},  {28, 52},  {59, 70}, {109, 38},
                                {80, 24}, {112, 57}, {100, 36}, {77, 30}, {41, 34},
                                {42, 51}, {58, 46},  {62, 60},  {91, 73}, {80, 60}};

// A cooking slot's steam (z 2) and burn smoke at `smokeZ`, stopped: a grill's
// smoke stands over its steam, a crab pan's beside it.
void addSmokes(MSSprite* slot, int smokeZ) {
    const Vec2 at = centreOf(slot) + Vec2(0, -5);
    emitter(slot, SteamPlistData, {.at = at, .z = 2, .tag = slot::kSteam});
    emitter(slot, BurnPlistData, {.at = at, .z = smokeZ, .tag = slot::kSmoke});
}

}  // namespace

std::vector<std::string> T3_Sushi::truckSounds() const {
    return {"bbq_truck 3.mp3",
            "liquid boil_truck 3.mp3",
            "sushi roll_truck 3.mp3",
            "crab fry_truck 3.mp3",
            "donut plate pick_truck 1.mp3",
            "oven plate pick_truck 2.mp3",
            "noodles plate pick_truck 2.mp3"};
}

void T3_Sushi::preload() { preloadSound(truckSounds()); }

std::vector<std::pair<int, Vec2>> T3_Sushi::barPositions() const {
    return {{7, {94, 159}},  {8, {137, 244}},  {9, {177, 319}},  {13, {444, 106}},
            {17, {599, 43}}, {24, {934, 162}}, {25, {898, 248}}, {26, {863, 328}}};
}

// The grill, the pan, then the soup pot and the sushi maker, each a frame
// of its own.
void T3_Sushi::buildStations() {
    buildPart([this] { setupSousage(); });
    buildPart([this] { setUpCrab(); });
    buildPart([this] {
        setUpSoup();
        setUpSushi();
    });
}

// A tap tries the grill line, the soup plates, the sushi plates, then the
// crab line.
std::vector<std::vector<MSSprite*>> T3_Sushi::serveRows() const {
    return {soupPlateList, sushiPlateList};
}

std::vector<std::vector<MSSprite*>> T3_Sushi::tapOrder() const {
    return {sausageTouchList, crabTouchList};
}

// --- Sausage grill -------------------------------------------------------------

void T3_Sushi::setupSousage() {
    if (!owned(501)) return;
    sausageStorage =
        stationSprite(playArea, "T3_SousageRawStorage1.png", Vec2(102, 44), kBaseZ + 3, 0, 4);
    for (int i = 1; i <= 7; ++i)
        layerOn(sausageStorage, numbered("T3_SousageRawStorage", i), i == 1 ? 1 : 0);
    bunStorage =
        stationSprite(playArea, "T3_SousageBunStorage0.png", Vec2(233, 55), kBaseZ + 3, 0, 5);
    for (int i = 1; i <= 4; ++i)
        layerOn(bunStorage, numbered("T3_SousageBunStorage", i), i == 1 ? 1 : 0);
    if (cfg()->getItemDetails(8).level < 1) lockStation(bunStorage);
    pestoStorage =
        stationSprite(playArea, "T3_SousageSauceStorage0.png", Vec2(362, 58), kBaseZ + 3, 0, 6);
    for (int i = 1; i <= 6; ++i)
        layerOn(pestoStorage, numbered("T3_SousageSauceStorage", i), i == 1 || i == 3 ? 0 : 1);
    if (cfg()->getItemDetails(11).level < 1) lockStation(pestoStorage);

    grills = spriteRow(kGrills);
    sausagePlates = spriteRow(kSausagePlates);
    for (int k = 0; k < 3; ++k) {
        MSSprite* g = grills[k];
        layerOn(g, "T3_SousageGrill1.png", 1, slot::kKeep);
        layerOn(g, "T3_SousageGrill2.png", 0, slot::kKeep);
        fadeLoop(layerOn(g, "T3_SousageGrill3.png", 0, slot::kKeep), 0.8f, 40, 0.8f, 220);
        layerOn(g, "T3_SousageGrill4.png", 0, slot::kKeep);
        MSSprite* food = layerOn(g, "T3_SousageInGrillShadow.png", 1, kGrillFood, false);
        layerOn(food, "T3_SousageInGrillRaw.png", 0, slot::kRaw);
        layerOn(food, "T3_SousageInGrillReady.png", 0, slot::kCooked, false);
        layerOn(food, "T3_SousageInGrillBurn.png", 0, slot::kBurnt, false);
        for (const char* fire :
             {"T3_PrtclSousageGrillFire.plist", "T3_PrtclSousageGrillFire2.plist"})
            emitter(g, fire, {.at = centreOf(g), .running = true});
        addSmokes(g, 3);

        MSSprite* p = sausagePlates[k];
        layerOn(p, "T2_SousagePlate1.png", 0, slot::kKeep);
        layerOn(p, "T2_SousagePlate2.png", 0, kBun, false);
        layerOn(p, "T2_SousagePlate3.png", 1, kBun, false);
        layerOn(p, "T2_SousagePlate4.png", 0, kSausage, false);
        layerOn(p, "T2_SousagePlate5.png", 1, kPesto, false);
        // The pesto pours in from the bottom of its picture. Centred: the
        // design lays it by its corner at the plate's origin, a picture of the
        // plate's size; the smaller placeholder is centred as the sausage is.
        pestoBars[k] = barFill(p, "T2_SousagePlate5.png", Vec2(0, 0), 1, 0);
        pestoBars[k]->setPosition(centreOf(p));
        pestoBars[k]->setVisible(false);
    }
    registerSausageStations();
    sausageTouchList = {sausagePlates[0], sausagePlates[1], sausagePlates[2],
                        grills[0],        grills[1],        grills[2],
                        sausageStorage,   bunStorage,       pestoStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        MSSprite* food = pieceOf(slot, kGrillFood);
        TapEffect(slot);
        restartParticles(slot, slot::kSteam);
        const Vec2 rest = centreOf(slot) + Vec2(-10, 15);
        food->stopAllActions();
        food->setPosition(rest + Vec2(0, 30));
        food->setVisible(true);
        food->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.15f, 1.05f, 1.03f), ScaleTo::create(0.15f, 1))));
        food->runAction(MoveTo::create(0.1f, rest));
        forChildren(food, slot::kRaw, [](Node* raw) {
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setScale(1);
            raw->setVisible(true);
        });
        cookedFadesIn(food, slot::kCooked, t);
    };
    hooks.cookSound = "bbq_truck 3.mp3";
    hooks.onCooked = [](MSSprite* slot, float b, bool burning) {
        if (burning) fadeToBurnt(pieceOf(slot, kGrillFood), slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* slot) {
        forChildren(pieceOf(slot, kGrillFood), slot::kRaw, [](Node* raw) { raw->setOpacity(0); });
        burntStartsSmoke(slot);
    };
    grill = SlotCooker(this, cfg(), 0, grills, false, hooks);

    Plating::Params plating;
    plating.targets = rowOf(sausagePlates);
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && partCount(plate, kSausage) == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        MSSprite* sausage = pieceOf(plate, kSausage);
        // Without a bun the sausage rests 20 below the plate's centre.
        const Vec2 rest = centreOf(plate) + Vec2(0, -20);
        showPart(sausage);
        sausage->setPosition(rest + Vec2(-30, 50));
        sausage->runAction(MoveTo::create(0.1f, rest));
    };
    plating.burntFood = [](MSSprite* slot) {
        MSSprite* food = pieceOf(slot, kGrillFood);
        pieceOf(food, slot::kCooked)->setVisible(false);
        return burntPiece(food, slot::kBurnt);
    };
    grillPlating = Plating(this, plating);
}

void T3_Sushi::showSousageInUsePlate(MSSprite* slot) { grillPlating.tap(slot); }

// --- Crab pan --------------------------------------------------------------------

void T3_Sushi::setUpCrab() {
    if (!owned(507)) return;
    crabStorageSpoon =
        createTPSprite(playArea, "T3_CrabRawStorageSpoon1.png", Vec2(1144, 181), kBaseZ);
    layerOn(crabStorageSpoon, "T3_CrabRawStorageSpoon2.png");
    // The crab storage stands in front of the counter: the counter picture
    // covers the whole kitchen, and behind it the storage would not show.
    crabStorage =
        stationSprite(playArea, "T3_CrabRawStorage0.png", Vec2(1053, 24), kBaseZ + 3, 0, 21);
    for (int i = 1; i <= 4; ++i)
        layerOn(crabStorage, numbered("T3_CrabRawStorage", i), i == 1 ? 1 : 0);
    emitter(crabStorage, "T3_PrtclSoupSmoke.plist", {.at = centreOf(crabStorage), .running = true});
    lettuceStorage =
        stationSprite(playArea, "T3_CrabVegStorage0.png", Vec2(938, 39), kBaseZ + 3, 0, 22);
    layerOn(lettuceStorage, "T3_CrabVegStorage1.png");
    layerOn(lettuceStorage, "T3_CrabVegStorageSpoon1.png", 1);
    layerOn(lettuceStorage, "T3_CrabVegStorageSpoon2.png", 2);
    for (int i = 1; i <= 15; ++i)
        layerOn(lettuceStorage, numbered("T3_CrabVegStorageLeaf", i), i >= 11 ? 1 : 0);
    if (cfg()->getItemDetails(10).level < 1) lockStation(lettuceStorage);
    crabPestoStorage =
        stationSprite(playArea, "T3_CrabChataniPlate0.png", Vec2(828, 36), kBaseZ + 3, 0, 23);
    for (int i = 1; i <= 3; ++i) layerOn(crabPestoStorage, numbered("T3_CrabChataniPlate", i));
    if (cfg()->getItemDetails(7).level < 1) lockStation(crabPestoStorage);

    pans = spriteRow(kPans);
    crabPlates = spriteRow(kCrabPlates);
    for (int k = 0; k < 3; ++k) {
        MSSprite* p = pans[k];
        layerOn(p, "T3_CrabPan1.png", 2, slot::kKeep);
        MSSprite* oil = layerOn(p, "T3_CrabPan_OilAnim1.png", 0, slot::kKeep);
        oil->setPosition(centreOf(p) + Vec2(0, 2));
        oil->runAction(frameLoop("T3_CrabPan_OilAnim", 1, 16, 0.08f));
        MSSprite* crab = layerOn(p, "T3_CrabInPanRaw2.png", 0, slot::kRaw, false);
        layerOn(crab, "T3_CrabInPanReady2.png", 0, slot::kCooked, false);
        layerOn(crab, "T3_CrabInPanBurn.png", 0, slot::kBurnt, false);
        emitter(p, "T3_PrtclCrabStoveOilBubble.plist", {.at = centreOf(p), .tag = kBubbles});
        addSmokes(p, 2);
        MSSprite* spoon =
            createTPSprite(playArea, "T3_CrabRawStorageSpoon1.png", style::kOffScreen, kBaseZ + 3);
        MSSprite* bowl = createTPSprite(spoon, "T3_CrabRawStorageSpoon2.png", Vec2(), 1);
        bowl->setAnchorPoint(Vec2(1, 1));
        bowl->setIgnoreAnchorPointForPosition(true);
        spoonCrabs[k] = createTPSprite(spoon, "T3_CrabRawStorageSpoon3.png",
                                       Vec2(0, spoon->getContentSize().height), 0);
        spoon->setVisible(false);
        crabSpoons[k] = spoon;

        MSSprite* c = crabPlates[k];
        layerOn(c, "T3_CrabPlate1.png", 0, kLettuce, false);
        layerOn(c, "T3_CrabPlate2.png", 1, kCrab, false);
        centredCornerLayer(c, "T3_CrabPlate3.png", 2, kCrabPesto, false, Vec2(0.78f, 0.31f));
        MSSprite* leafSpoon =
            createTPSprite(playArea, "T3_CrabVegStorageSpoon1.png", style::kOffScreen, kBaseZ + 4);
        layerOn(leafSpoon, "T3_CrabVegStorageSpoon2.png", 1);
        const Size size = leafSpoon->getContentSize();
        for (int i = 0; i < 15; ++i) {
            MSSprite* leaf = createTPSprite(leafSpoon, numbered("T3_CrabVegStorageLeaf", i + 1),
                                            Vec2(48, 59), 0);
            leaf->setAnchorPoint(
                Vec2(kLeafPoints[i].x / size.width, kLeafPoints[i].y / size.height));
            leaves[k][i] = leaf;
        }
        leafSpoon->setVisible(false);
        leafSpoons[k] = leafSpoon;
    }
    registerCrabStations();
    crabTouchList = {crabPlates[0], crabPlates[1],    crabPlates[2],  pans[0],    pans[1],
                     pans[2],       crabPestoStorage, lettuceStorage, crabStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        const int k = slot->getIndex() - 1;
        MSSprite* crab = pieceOf(slot, slot::kRaw);
        const Vec2 c = centreOf(slot);
        crab->stopAllActions();
        crab->setOpacity(255);
        crab->setPosition(c);
        crab->setVisible(false);
        cookedFadesIn(crab, slot::kCooked, t);
        // The spoon carries a crab from the storage; it drops in once the
        // spoon reaches the pan.
        MSSprite* spoon = crabSpoons[k];
        const Vec2 home = crabStorageSpoon->getPosition();
        const Size size = spoon->getContentSize();
        const Vec2 over = slot->getPosition() + Vec2(size.width / 1.3f, -size.height * 0.25f);
        spoon->stopAllActions();
        spoon->setRotation(0);
        spoon->setPosition(home);
        spoon->setVisible(true);
        spoonCrabs[k]->setVisible(true);
        spoon->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.05f * t, over), RotateTo::create(0.1f * t, -10)),
            CallFunc::create([this, k, slot, crab] {
                // The fry sound starts as the crab drops in, not as the pan
                // starts, so the line's cook sound does not fit.
                panSoundIds[k] = playSound("crab fry_truck 3.mp3", false);
                spoonCrabs[k]->setVisible(false);
                crab->setVisible(true);
                restartParticles(slot, slot::kSteam);
            }),
            MoveTo::create(0.1f, home), Hide::create()));
        crab->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.1f, c + Vec2(1, 1)), MoveTo::create(0.1f, c),
                             MoveTo::create(0.1f, c + Vec2(0, 1)), MoveTo::create(0.1f, c))));
    };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        stopEffect(panSoundIds[slot->getIndex() - 1]);
        if (burning) fadeToBurnt(pieceOf(slot, slot::kRaw), slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* slot) {
        pieceOf(slot, slot::kRaw)->setOpacity(0);  // the raw crab goes, its burnt look stays
        burntStartsSmoke(slot);
    };
    pan = SlotCooker(this, cfg(), 1, pans, false, hooks);

    Plating::Params plating;
    plating.targets = rowOf(crabPlates);
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && partCount(plate, kCrab) == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        MSSprite* crab = pieceOf(plate, kCrab);
        showPart(crab);
        crab->setPosition(centreOf(plate) + Vec2(30, 50));
        crab->runAction(MoveTo::create(0.1f, centreOf(plate)));
    };
    plating.burntFood = [](MSSprite* slot) {
        MSSprite* crab = pieceOf(slot, slot::kRaw);
        pieceOf(crab, slot::kCooked)->setVisible(false);
        return burntPiece(crab, slot::kBurnt);
    };
    panPlating = Plating(this, plating);
}

void T3_Sushi::showCrabInUsePlate(MSSprite* slot) { panPlating.tap(slot); }

// --- Soup pot and sushi maker ------------------------------------------------------

void T3_Sushi::setUpSoup() {
    if (!owned(505)) return;
    soupPot = stationSprite(playArea, "T3_SoupPot0.png", Vec2(508, 63), kBaseZ + 3, 0, 13);
    // The pot's ladle swings, its soup boils and steams all the time.
    layerOn(soupPot, "T3_SoupPot1.png", 1);
    swing(cornerLayer(soupPot, "T3_SoupPot2.png", Vec2(), 1, -1, true, Vec2(0.63f, 0.63f)), 1, 30);
    createTPSprite(soupPot, "T3_SoupPotAnim1.png", Vec2(82, 100), 0)
        ->runAction(frameLoop("T3_SoupPotAnim", 1, 16, 0.08f));
    emitter(soupPot, "T3_PrtclSoupSmoke.plist", {.at = Vec2(82, 90), .running = true});
    soupPlates = spriteRow(kSoupPlates);
    for (MSSprite* plate : soupPlates) {
        layerOn(plate, "T3_SoupUsePlate1.png", 2, slot::kKeep);
        // The pour comes first of the plate's soup pieces, the nine soup
        // pictures after it.
        const Vec2 pourAt(74, 96);
        createTPSprite(plate, "T3_SoupPlatePourAnim1.png", pourAt, 0)->setTag(kSoup);
        for (int i = 0; i < 9; ++i)
            layerOn(plate, numbered("T3_SoupUsePlate", i + 2), 0, kSoup, false);
        emitter(plate, "T3_PrtclUsePlateSmoke.plist",
                {.at = pourAt - Vec2(0, 5), .tag = slot::kSteam});
    }
    soupPlateList = rowOf(soupPlates);
    registerSoupStations();
    for (MSSprite* plate : soupPlates) resetItem(plate);
    lockRow(kSoupPlates, soupPlates, cfg());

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
        const std::vector<MSSprite*> pieces = childrenTagged(plate, kSoup);
        MSSprite* pour = pieces.front();
        constexpr float kPour = 9 * 0.05f;
        pour->setOpacity(255);
        pour->runAction(framesOnce("T3_SoupPlatePourAnim", 1, 9, 0.05f));
        const Vec2 c = centreOf(plate);
        for (int i = 0; i < 9; ++i) {
            MSSprite* soup = pieces[std::size_t(i) + 1];
            soup->setPosition(c);
            soup->setOpacity(255);
            soup->setVisible(false);
            if (i == 8) {
                soup->runAction(Sequence::create(
                    DelayTime::create(kPour), Show::create(),
                    CallFunc::create([plate] { restartParticles(plate, slot::kSteam); })));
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
        resetItem(soupPot);
    };
    soupLine = BatchMachine(this, cfg(), 2, soupPot, soupPlateList, hooks);
}

void T3_Sushi::setUpSushi() {
    if (!owned(506)) return;
    createTPSprite(playArea, "T3_SushiStorageBase.png", Vec2(678, 6), kBaseZ);
    sushiMaker = stationSprite(playArea, "T3_SushiStorageAnim1.png", Vec2(674, 64), kBaseZ, 0, 17);
    // The maker's roll, 17 frames over 17/36 of the batch.
    sushiPlates = spriteRow(kSushiPlates);
    for (MSSprite* plate : sushiPlates) {
        layerOn(plate, "T3_SushiPlate1.png", 1, slot::kKeep)->setName("Base");
        layerOn(plate, "T3_SushiPlate2.png", 0, -1, false);
        layerOn(plate, "T3_SushiPlate3.png", 0, kSushi, false);
        // The last sushi piece is the meat, whose frames play as it lands.
        layerOn(plate, "T3_SushiPlate_MeatAnim1.png", 0, kSushi, false);
    }
    sushiPlateList = rowOf(sushiPlates);
    registerSushiStations();
    for (MSSprite* plate : sushiPlates) resetItem(plate);
    lockRow(kSushiPlates, sushiPlates, cfg());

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
        MSSprite* meat = childrenTagged(plate, kSushi).back();
        for (Node* child : plate->getChildren()) {
            auto* part = dynamic_cast<MSSprite*>(child);
            if (!part || part->getTag() == slot::kKeep) continue;
            if (part->getTag() != kSushi) {  // the sushi's underlay shows as it lands
                part->runAction(Sequence::create(DelayTime::create(0.15f), Show::create()));
                continue;
            }
            showPart(part);
            const Vec2 lands = part == meat ? c + Vec2(0, 10) : c;
            part->setPosition(c + Vec2(0, 40));
            part->runAction(MoveTo::create(0.15f, lands));
        }
        meat->runAction(framesOnce("T3_SushiPlate_MeatAnim", 1, 9, 0.04f));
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
        resetItem(sushiMaker);
    };
    sushiLine = BatchMachine(this, cfg(), 9, sushiMaker, sushiPlateList, hooks);
}

// --- Shared item operations -------------------------------------------------------

void T3_Sushi::autoActions() {
    if (owned(505)) soupLine.start();
    if (owned(506)) sushiLine.start();
}

std::vector<TruckLayer::UnlockHint> T3_Sushi::unlockHints() const {
    return {{7, crabPestoStorage}, {10, lettuceStorage}, {8, bunStorage}, {11, pestoStorage}};
}
