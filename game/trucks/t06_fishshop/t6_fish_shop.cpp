#include "trucks/t06_fishshop/t6_fish_shop.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/t06_fishshop/t6_cfg.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"

using namespace engine;
using namespace t6parts;

namespace {

// Oven children besides the slot tags.
constexpr int kDoorClosed = 1207;
constexpr int kHeat = 1208;
constexpr int kLid = 1019;  // the rice maker's lid while it cooks
constexpr int kPulse = 7;   // the action tag of the juice machine's pulse

// A part drops onto its plate from `lift` above, after `delay`.
void dropPart(MSSprite* part, float lift, float delay, float time) {
    const Vec2 home = centreOf(part->getParent());
    showPart(part);
    part->setScale(1);
    part->setPosition(home + Vec2(0, lift));
    part->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(time, home)));
}

// A juice-machine piece that jitters: every second it turns to a whole
// angle within 1 degree over 1 s and moves to within 2 of where it stands
// over 0.6 s.
void jitter(Node* n) {
    const Vec2 home = n->getPosition();
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([n, home] {
            Random& rnd = Random::get();
            const int angle = rnd.uniformInt(-1, 1);
            const int x = rnd.uniformInt(-2, 2);
            const int y = rnd.uniformInt(-2, 2);
            n->runAction(Spawn::create(RotateTo::create(1.0f, float(angle)),
                                       MoveTo::create(0.6f, home + Vec2(float(x), float(y)))));
        }))));
}

// A piece that bobs round a small triangle, each of its three rests 2 or 3 s.
void bob(Node* n) {
    Random& rnd = Random::get();
    std::array<float, 3> rests{};
    for (float& rest : rests) rest = rnd.uniformInt(0, 1) ? 3.0f : 2.0f;
    lookAround(n, rests, 0);
}

// The cookie plates and the juice glasses, from slot 0.
const SpriteRowSpec kCookiePlates{"T6_JellyPlate1.png",
                                  {Vec2(1006, 188), Vec2(973, 265), Vec2(937, 330)},
                                  {1.0f, 0.95f, 0.9f},
                                  27,
                                  {8, 7, 6},
                                  11,
                                  0};
const SpriteRowSpec kJuiceGlasses{"T6_JCGlass1.png",
                                  {Vec2(248, 47), Vec2(330, 47), Vec2(415, 47)},
                                  {1.0f, 1.0f, 1.0f},
                                  31,
                                  {9, 8, 7},
                                  2,
                                  0};

// Cooked food drops onto its plate piece by piece.
Plating::Params dropOnto(SpriteRow plates, int part) {
    return platingOnto(plates, part, 0.03f,
                       [](MSSprite* piece, float delay) { dropPart(piece, 50, delay, 0.07f); });
}

}  // namespace

std::vector<std::string> T6_FishShop::truckSounds() const {
    return {"dustbin throw.mp3",       "oven run_truck 2.mp3",   "oven door_truck 2.mp3",
            "extra item add.mp3",      "cream add.mp3",          "pick 1_common.mp3",
            "pick 2_common.mp3",       "pick 3_common.mp3",      "pick 4_common.mp3",
            "oven door 2_truck 6.mp3", "oven run 2_truck 6.mp3", "liquid boil_truck 3.mp3",
            "bbq_truck 3.mp3"};
}

std::vector<std::pair<int, Vec2>> T6_FishShop::barPositions() const {
    return {{7, {76, 242}},   {8, {123, 314}},   {9, {165, 384}},
            {16, {512, 93}},  {17, {903, 205}},  {18, {879, 281}},
            {19, {854, 347}}, {26, {1095, 115}}, {30, {57, 91}}};
}

// Every set-up in the bars' frame: the juice machine's bubbles run from the
// frame it is built in.
void T6_FishShop::buildStations() {
    setupCookie();
    setupFish();
    setupJuice();
    setupSandwich();
}

// Juice glasses and cookie plates serve their first full one, whichever is tapped.
std::vector<std::vector<MSSprite*>> T6_FishShop::serveRows() const {
    std::vector<MSSprite*> cookieRow;
    if (cookieOven) cookieRow = rowOf(cookiePlates);
    return {juiceTapSprites, cookieRow};
}

std::vector<std::vector<MSSprite*>> T6_FishShop::tapOrder() const {
    return {fishTapSprites, sandwichTapSprites, {cookieOven}};
}

// --- Spider cookies ------------------------------------------------------------

void T6_FishShop::setupCookie() {
    if (!owned(506)) return;
    cookieOven = stationSprite(playArea, "T6_Oven1.png", Vec2(1037, 76), 9, 0, 26);
    layerOn(cookieOven, "T6_Oven2.png", 1, kCookie, false);
    layerOn(cookieOven, "T6_Oven3.png", 1, slot::kKeep)->setName("Open");
    layerOn(cookieOven, "T6_Oven4.png", 1, kDoorClosed, false)->setName("Close");
    emitter(cookieOven, SteamPlistData,
            {.at = Vec2(98, 35), .z = 1, .scale = 0.5f, .tag = slot::kSteam});
    cookieOvenGlow = createTPSprite(cookieOven, "T6_OvenEffect.png", Vec2(32, 12), 1);
    cookieOvenGlow->setTag(kLid);
    cookieOvenGlow->setVisible(false);

    cookiePlates = spriteRow(kCookiePlates);
    for (MSSprite* plate : cookiePlates) {
        layerOn(plate, "T6_JellyPlate2.png", 1, slot::kKeep);
        MSSprite* cookie = layerOn(plate, "T6_JellyPlate3.png", 1, kCookie, false);
        auto* spider = SkeletonAnimation::createWithFile("T6Spider.skel", "T6Spider.atlas", 1.0f);
        spider->setPosition(Vec2(72, 29));
        cookie->addChild(spider, 1);
        spider->setAnimation(1, "animation", false);
        spider->addAnimation(1, "animation", true, 0);
    }
    lockRow(kCookiePlates, cookiePlates, cfg());
    cookieTapSprites = {cookieOven, cookiePlates[0], cookiePlates[1], cookiePlates[2]};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
        playSound("oven door 2_truck 6.mp3", false);
        for (Node* c : cookieOven->getChildren()) {
            if (c->getTag() == kCookie) {
                c->stopAllActions();
                c->setScale(0);
                c->setVisible(true);
                c->runAction(ScaleTo::create(0.2f, 1));
            } else if (c->getName() == "Open" || c->getName() == "Close") {
                c->stopAllActions();
                const bool open = c->getName() == "Open";
                c->runAction(Sequence::create(
                    DelayTime::create(0.2f),
                    open ? static_cast<FiniteTimeAction*>(Hide::create()) : Show::create()));
            }
        }
        restartParticles(cookieOven, slot::kSteam);
        cookieOvenGlow->stopAllActions();
        cookieOvenGlow->setVisible(true);
        fadeLoop(cookieOvenGlow, 0.5f, 60, 0.5f, 255);
    };
    hooks.fillDish = [this](MSSprite* plate) { fillCookiePlate(plate); };
    hooks.onDone = [this] {
        playSound("oven door 2_truck 6.mp3", false);
        cookieOvenGlow->stopAllActions();
        cookieOvenGlow->setVisible(false);
        cookieOven->setScale(1);
        cookieOven->setRotation(0);
        for (Node* c : cookieOven->getChildren()) {
            if (c->getTag() == kCookie) {
                c->stopAllActions();
                c->setScale(0);
                c->setVisible(false);
            } else if (c->getName() == "Open" || c->getName() == "Close") {
                c->stopAllActions();
                c->setVisible(c->getName() == "Open");
            }
        }
        stopParticles(cookieOven, slot::kSteam);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with every plate full bakes for nothing
    cookieLine = BatchMachine(this, cfg(), 11, cookieOven, cookiePlates, hooks, options);
    registerCookieStations();
}

void T6_FishShop::fillCookiePlate(MSSprite* plate) {
    plate->setActionStep(1);
    TapEffect(plate);
    forChildren(plate, kCookie, [plate](Node* c) {
        auto* cookie = dynamic_cast<MSSprite*>(c);
        const Vec2 home = centreOf(plate);
        cookie->stopAllActions();
        cookie->setActionStep(1);
        cookie->setScale(1);
        cookie->setPosition(home + Vec2(0, 30));
        cookie->setVisible(true);
        cookie->runAction(Sequence::create(CallFunc::create([cookie] { TapEffect(cookie); }),
                                           MoveTo::create(0.12f, home)));
    });
    updateRecipe(plate);
}

void T6_FishShop::CookieAction() {
    if (cookieOven) cookieLine.start();
}

// --- Sizzlers ------------------------------------------------------------------

void T6_FishShop::setupFish() {
    if (!owned(507)) return;
    for (int n = 1; n <= 5; ++n)
        createTPSprite(playArea, numbered("T6_FishGrill", n), Vec2(852, 237), 6);
    randomFadeLoop(createTPSprite(playArea, "T6_FishGrill2_1.png", Vec2(852, 237), 6), 0, 255,
                   0.25f);
    const Vec2 grillAt[3] = {Vec2(867, 186), Vec2(844, 266), Vec2(822, 328)};
    const char* const kCovers[3] = {"T6_FishGrill3_1.png", "T6_FishGrill4_1.png",
                                    "T6_FishGrill5_1.png"};
    const float grillScale[3] = {1.0f, 0.9f, 0.8f};
    const Vec2 plateAt[3] = {Vec2(725, 162), Vec2(705, 252), Vec2(688, 330)};
    const float plateScale[3] = {1.0f, 0.9f, 0.8f};
    for (int k = 0; k < 3; ++k) {
        // A locked griller slot shows its cover instead. The design lays the
        // covers at (846, 245), each the griller's size; the placeholders are
        // one slot's size and stand on the slot they cover.
        grillerCovers[k] = createTPSprite(playArea, kCovers[k], grillAt[k], 6);
        grillerCovers[k]->setScale(grillScale[k]);
        // The design hides an empty slot and shows it when a fish goes on; it
        // stays shown here, as the griller's placeholder pictures
        // (T6_FishGrill1-5) draw as a glow: hidden slots would show no griller.
        MSSprite* slot = stationSprite(playArea, "T6_FishGrill6.png", grillAt[k], 9 - k, k, 17 + k,
                                       grillScale[k]);
        // The fish turns and sizzles about its tail end.
        const Vec2 fishPivot(0.8f, 0.2f);
        cornerLayer(slot, "T6_FishGrill7.png", Vec2(), 1, slot::kRaw, false, fishPivot);
        cornerLayer(slot, "T6_FishGrill8.png", Vec2(), 1, slot::kCooked, false, fishPivot);
        cornerLayer(slot, "T6_FishGrill9.png", Vec2(), 1, slot::kBurnt, false, fishPivot);
        const Vec2 smokeAt = centreOf(slot) - Vec2(0, 10);
        emitter(slot, SteamPlistData, {.at = smokeAt, .z = 5, .scale = 0.9f, .tag = slot::kSteam});
        emitter(slot, BurnPlistData, {.at = smokeAt, .z = 5, .scale = 0.9f, .tag = slot::kSmoke});
        grillerSlots[k] = slot;

        MSSprite* plate = stationSprite(playArea, "T6_FishPlate1.png", plateAt[k], 9 - k, k, 20 + k,
                                        plateScale[k]);
        // The rice grows in about its own point of the plate.
        cornerLayer(plate, "T6_FishPlate2.png", Vec2(0, 0), 1, kRice, false, Vec2(0.35f, 0.55f));
        for (int n = 3; n <= 6; ++n) {
            MSSprite* piece = layerOn(plate, numbered("T6_FishPlate", n), 1, kVegetables, false);
            if (n == 3) piece->setName("NotJump");
        }
        layerOn(plate, "T6_FishPlate7.png", 1, kFish, false);
        sizzlerPlates[k] = plate;
    }
    lockSlotsAbove(grillerSlots, cfg(), 1);
    lockSlotsAbove(sizzlerPlates, cfg(), 4);
    for (int k = 0; k < 3; ++k) grillerCovers[k]->setVisible(grillerSlots[k]->getOpacity() != 255);

    vegetableStorage = storageOf(cfg(), "T6_FishVeggi", 10, Vec2(572, 309), 9, 14, 10, {}, 1);
    if (owned(508)) {
        riceStorage = storageOf(cfg(), "T6_FishRice", 2, Vec2(575, 219), 9, 15, 14, {}, 1);
        for (int k = 0; k < 3; ++k) {
            MSSprite* portion =
                layerOn(riceStorage, numbered("T6_FishRice", 3 + k), k == 1 ? 2 : 1, -1, false);
            portion->setAll(k, 23 + k, false, false, false, 0, -1);
            ricePortions[k] = portion;
        }
        lockSlotsAbove(ricePortions, cfg(), 14);
        riceMaker = stationSprite(playArea, "T6_FishRiceStove1.png", Vec2(571, 86), 2, 0, 16);
        riceMaker->setIsItemReady(true);
        for (int n = 2; n <= 8; ++n) {
            if (n == 7) continue;
            MSSprite* part = layerOn(riceMaker, numbered("T6_FishRiceStove", n), 1, slot::kKeep);
            if (n == 2 || n == 6) randomFadeLoop(part, 100, 255, 0.4f);
        }
        layerOn(riceMaker, "T6_FishRiceStove7.png", 6, kLid, false)->setName("TopCap");
        MSSprite* boil = createTPSprite(riceMaker, "T6_FishRiceStove5_1.png", Vec2(15, 80), 1);
        boil->setTag(slot::kKeep);
        boil->runAction(frameLoop("T6_FishRiceStove5_", 1, 16));
        emitter(riceMaker, SteamPlistData,
                {.at = Vec2(75, 108), .z = 5, .scale = 0.7f, .tag = slot::kSteam, .running = true});
        if (cfg()->getItemDetails(14).level < 1) {
            lockStation(riceStorage);
            lockStation(riceMaker);
        }
        StockBuffer::Hooks portionLook;
        portionLook.show = [this](MSSprite* portion) {
            TapEffect(riceStorage);
            const Vec2 home = centreOf(riceStorage);
            portion->stopAllActions();
            portion->setScale(0);
            portion->setPosition(home + Vec2(0, 30));
            portion->setVisible(true);
            portion->runAction(Sequence::create(DelayTime::create(0.05f), ScaleTo::create(0, 1),
                                                MoveTo::create(0.15f, home)));
        };
        portionLook.clear = [](MSSprite* portion) { portion->setVisible(false); };
        riceStock = StockBuffer(cfg(), 14, ricePortions, portionLook);
        riceStock.takeFirst = true;  // a sizzler takes the first ready portion, then the next
        BatchMachine::Hooks hooks;
        hooks.onStart = [this](float t) {
            nextHintStep();
            runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
            TapEffect(riceMaker);
            if (Node* lid = riceMaker->getChildByName("TopCap")) lid->setVisible(true);
        };
        hooks.onDone = [this] {
            if (Node* lid = riceMaker->getChildByName("TopCap")) lid->setVisible(false);
            riceMaker->stopAllActions();
            riceMaker->setScale(1);
            riceMaker->setRotation(0);
        };
        BatchOptions options;
        options.runWhenFull = true;  // a batch with every portion full cooks for nothing
        options.stock = &riceStock;
        riceLine = BatchMachine(this, cfg(), 14, riceMaker, {}, hooks, options);
    }
    fishStorage = storageOf(cfg(), "T6_FishRaw", 6, Vec2(886, 66), 9, 13, -1, {}, 1);
    hopping(fishStorage, {3, 4, 5, 6});
    fishTapSprites = {sizzlerPlates[0], sizzlerPlates[1], sizzlerPlates[2], fishStorage,
                      vegetableStorage, riceStorage,      grillerSlots[0],  grillerSlots[1],
                      grillerSlots[2],  riceMaker};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
        restartParticles(slot, slot::kSteam);
        for (Node* c : slot->getChildren()) {
            if (c->getTag() != slot::kRaw && c->getTag() != slot::kCooked) continue;
            const bool raw = c->getTag() == slot::kRaw;
            c->stopAllActions();
            c->setOpacity(raw ? 255 : 0);
            c->setVisible(true);
            c->setScale(1);
            c->setRotation(raw ? 25 : 0);
            c->runAction(raw ? static_cast<FiniteTimeAction*>(FadeOut::create(t))
                             : FadeIn::create(t));
            if (raw) c->runAction(RotateTo::create(0.1f, 0));
            // The fish sizzles while it grills.
            c->runAction(RepeatForever::create(Sequence::create(
                DelayTime::create(0.2f), CallFunc::create([c] {
                    const float s = 0.96f + 0.04f * float(Random::get().uniformReal(0, 1));
                    const int a = Random::get().uniformInt(-1, 1);
                    c->runAction(
                        Spawn::create(ScaleTo::create(0.2f, s), RotateTo::create(0.2f, float(a))));
                }))));
        }
    };
    hooks.onCooked = [](MSSprite* slot, float b, bool burning) {
        // The grilled and burnt fish start the burn from full size; the
        // grilled one keeps sizzling while it fades.
        if (burning)
            for (int tag : {slot::kCooked, slot::kBurnt})
                forChildren(slot, tag, [](Node* c) { c->setScale(1); });
        cookedFadesToBurnt(slot, b, burning);
    };
    grillLine = SlotCooker(this, cfg(), 1, grillerSlots, false, hooks);
    grillPlating = Plating(this, dropOnto(sizzlerPlates, kFish));
    registerFishStations();
}

void T6_FishShop::RiceMachineAction() {
    if (riceMaker) riceLine.start();
}

// --- Juice -----------------------------------------------------------------------

void T6_FishShop::setupJuice() {
    if (!owned(505)) return;
    juiceMachine = stationSprite(playArea, "T6_JCMC1.png", Vec2(127, 82), 1, 0, 30);
    for (int n = 2; n <= 23; ++n) {
        MSSprite* part = layerOn(juiceMachine, numbered("T6_JCMC", n), 1, slot::kKeep);
        if (n >= 5 && n <= 10) jitter(part);
        if (n == 13) bob(part);
    }
    emitter(juiceMachine, "WaterBubble1.plist", {.at = Vec2(74, 37), .z = 1, .running = true});
    // A glass shows only once the machine has filled it. Pictures 3 and 4
    // only say that it holds juice.
    juiceGlasses = spriteRow(kJuiceGlasses);
    for (MSSprite* glass : juiceGlasses) {
        for (int n = 2; n <= 9; ++n) {
            MSSprite* part = layerOn(glass, numbered("T6_JCGlass", n), 1,
                                     n == 3 || n == 4 ? kJuice : slot::kKeep, n != 3 && n != 4);
            if (n == 6) bob(part);
            if (n == 8) jitter(part);
        }
        emitter(glass, "WaterBubble1.plist",
                {.at = Vec2(46, 25), .z = 1, .scale = 0.7f, .running = true});
    }
    lockRow(kJuiceGlasses, juiceGlasses, cfg());
    for (MSSprite* glass : juiceGlasses) glass->setVisible(false);
    juiceTapSprites = rowOf(juiceGlasses);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float) {
        TapEffect(juiceMachine);
        Action* pulse = RepeatForever::create(
            Sequence::create(ScaleTo::create(0.1f, 0.99f), ScaleTo::create(0.1f, 1.0f)));
        pulse->setTag(kPulse);
        juiceMachine->runAction(pulse);
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    hooks.onDone = [this] {
        juiceMachine->stopActionByTag(kPulse);
        juiceMachine->setScale(1);
        juiceMachine->setRotation(0);
    };
    // Every empty glass that is not locked fills, hidden as it stands.
    BatchOptions options;
    options.unlockedHoldersOnly = true;
    juiceLine = BatchMachine(this, cfg(), 2, juiceMachine, juiceTapSprites, hooks, options);
    registerJuiceStations();
}

void T6_FishShop::fillGlass(MSSprite* glass) {
    glass->setActionStep(1);
    forChildren(glass, kJuice, [](Node* c) { dynamic_cast<MSSprite*>(c)->setActionStep(1); });
    const Vec2 home = kJuiceGlasses.at[glass->getIndex()];
    glass->stopAllActions();
    glass->setVisible(true);
    glass->setScale(kJuiceGlasses.scale[glass->getIndex()]);
    glass->setPosition(home - Vec2(0, 20));
    glass->runAction(JumpTo::create(0.2f, home, 30, 1));
    updateRecipe(glass);
}

void T6_FishShop::JuiceAction() {
    if (juiceMachine) juiceLine.start();
}

// --- Sandwiches --------------------------------------------------------------------

void T6_FishShop::setupSandwich() {
    if (!owned(501)) return;
    const Vec2 ovenAt[3] = {Vec2(114, 177), Vec2(160, 252), Vec2(202, 323)};
    const float ovenScale[3] = {1.0f, 0.93f, 0.88f};
    const Vec2 plateAt[3] = {Vec2(421, 166), Vec2(440, 257), Vec2(454, 332)};
    const float plateScale[3] = {1.0f, 0.9f, 0.85f};
    for (int k = 0; k < 3; ++k) {
        MSSprite* slot =
            stationSprite(playArea, "T6_SWMachine1.png", ovenAt[k], 9 - k, k, 7 + k, ovenScale[k]);
        // Pictures 2 to 10 in their order, one over the other: the heat, the
        // bread's three looks, the doors (6 and 10 closed, 7 and 9 open)
        // around the body (8).
        layerOn(slot, "T6_SWMachine2.png", 1, kHeat, false)->setName("Fire");
        layerOn(slot, "T6_SWMachine3.png", 1, slot::kRaw, false);
        layerOn(slot, "T6_SWMachine4.png", 1, slot::kCooked, false);
        layerOn(slot, "T6_SWMachine5.png", 1, slot::kBurnt, false);
        for (int n = 6; n <= 10; ++n) {
            const std::string picture = numbered("T6_SWMachine", n);
            if (n == 6 || n == 10)
                layerOn(slot, picture, 1, kDoorClosed, false)->setName("DoorClose");
            else if (n == 7 || n == 9)
                layerOn(slot, picture, 1, slot::kKeep)->setName("DoorOpen");
            else
                layerOn(slot, picture, 1, slot::kKeep);
        }
        emitter(slot, SteamPlistData,
                {.at = Vec2(100, 75), .z = 5, .scale = 0.55f, .tag = slot::kSteam});
        emitter(slot, BurnPlistData,
                {.at = Vec2(100, 75), .z = 5, .scale = 0.55f, .tag = slot::kSmoke});
        ovenSlots[k] = slot;

        MSSprite* plate =
            stationSprite(playArea, "T6_SWPlate1.png", plateAt[k], 9 - k, k, 10 + k, plateScale[k]);
        layerOn(plate, "T6_SWPlate2.png", 1, kBread, false);
        layerOn(plate, "T6_SWPlate3.png", 1, kSalmon, false);
        layerOn(plate, "T6_SWPlate4.png", 1, kCheese, false);
        sandwichPlates[k] = plate;
    }
    lockSlotsAbove(ovenSlots, cfg(), 0);
    lockSlotsAbove(sandwichPlates, cfg(), 3);
    breadStorage = storageOf(cfg(), "T6_SWBreadRaw", 5, Vec2(269, 145), 9, 4, -1, {}, 1);
    cheeseStorage = storageOf(cfg(), "T6_SWCheese", 8, Vec2(329, 321), 6, 5, 12, {}, 1);
    hopping(cheeseStorage, {2, 3, 4, 5, 6, 7});
    salmonStorage = storageOf(cfg(), "T6_SWSalmon", 7, Vec2(301, 241), 7, 6, 7, {}, 1);
    hopping(salmonStorage, {3, 4, 5, 6, 7});
    sandwichTapSprites = {sandwichPlates[0], sandwichPlates[1], sandwichPlates[2],
                          breadStorage,      salmonStorage,     cheeseStorage,
                          ovenSlots[0],      ovenSlots[1],      ovenSlots[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
        restartParticles(slot, slot::kSteam);
        TapEffect(slot);
        for (Node* c : slot->getChildren()) {
            if (c->getName() == "DoorOpen") c->setVisible(false);
            if (c->getName() == "DoorClose") c->setVisible(true);
            if (c->getName() == "Fire") {
                c->stopAllActions();
                c->setVisible(true);
                fadeLoop(c, 0.7f, 255, 0.7f, 120);
            }
            if (c->getTag() == slot::kRaw || c->getTag() == slot::kCooked) {
                const bool raw = c->getTag() == slot::kRaw;
                c->stopAllActions();
                c->setOpacity(raw ? 255 : 0);
                c->setVisible(true);
                c->runAction(raw ? static_cast<FiniteTimeAction*>(FadeOut::create(t))
                                 : FadeIn::create(t));
            }
        }
    };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        playSound("oven door_truck 2.mp3", false);
        if (burning) fadeToBurnt(slot, slot::kCooked, slot::kBurnt, b);
    };
    hooks.onBurnt = [](MSSprite* slot) {
        for (Node* c : slot->getChildren()) {
            if (c->getName() == "DoorOpen") c->setVisible(true);
            if (c->getName() == "DoorClose" || c->getName() == "Fire") c->setVisible(false);
        }
        restartParticles(slot, slot::kSmoke);
        stopParticles(slot, slot::kSteam);
    };
    ovenLine = SlotCooker(this, cfg(), 0, ovenSlots, false, hooks);
    ovenPlating = Plating(this, dropOnto(sandwichPlates, kBread));
    registerSandwichStations();
}

// --- Shared ------------------------------------------------------------------------

void T6_FishShop::autoActions() {
    if (owned(505)) JuiceAction();
}

std::vector<TruckLayer::UnlockHint> T6_FishShop::unlockHints() const {
    return {{7, salmonStorage}, {12, cheeseStorage}, {10, vegetableStorage}};
}
