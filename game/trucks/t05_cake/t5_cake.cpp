#include "trucks/t05_cake/t5_cake.h"

#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t05_cake/t5_cfg.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"

using namespace engine;
using namespace t5parts;

namespace {

const std::array<Vec2, 3> kGlassAt{Vec2(202, 221), Vec2(138, 181), Vec2(76, 141)};
const std::array<Vec2, 3> kBucketAt{Vec2(305, 188), Vec2(335, 270), Vec2(361, 349)};
// The clip on a glass that shows its drink, and where the drink starts in it.
const Vec2 kLiquidClipAt(40, 74);
const Vec2 kLiquidLow(11, -43);
const std::array<float, 3> kBucketScale{1.0f, 0.93f, 0.85f};
const std::array<Vec2, 4> kOvenSlotAt{Vec2(1043, 163), Vec2(852, 163), Vec2(1037, 277),
                                      Vec2(853, 275)};
const std::array<Vec2, 4> kPlateAt{Vec2(483, 204), Vec2(657, 203), Vec2(496, 326), Vec2(645, 326)};
const std::array<float, 4> kPlateScale{1, 1, 0.85f, 0.85f};

// The glass's spoon stirs and the drink rises, both over the pour time T.
void pourLook(MSSprite* spoon, MSSprite* liquid, float t) {
    using K = TimelineStep::Kind;
    spoon->stopAllActions();
    spoon->setVisible(false);
    spoon->setRotation(0);
    // The design sets the spoon by its corner at (-87, 74), left of the glass
    // picture drawn here; it keeps the design's moves (20 right and 20 down,
    // then back 10 and 10) from a place over this glass.
    spoon->setPosition(centreOf(spoon->getParent()) + Vec2(-40, 20));
    spoon->runAction(
        timelineAction({{K::Show},
                        {K::MoveTo, 0.07f, centreOf(spoon->getParent()) + Vec2(-20, 0)},
                        {K::Wait, 0.2f},
                        {K::RotateTo, 0.7f, {}, 20},
                        {K::MoveAndTurn, 0.02f, centreOf(spoon->getParent()) + Vec2(-30, 10), -10},
                        {K::Hide}},
                       t));
    for (Node* c : spoon->getChildren()) {
        c->stopAllActions();
        c->setRotation(0);
        if (c->getTag() == kSpoonA || c->getTag() == kSpoonB) c->setAnchorPoint(Vec2(0.75f, 0.5f));
        if (c->getTag() == kSpoonA) {
            c->setScale(1);
            c->setVisible(true);
            c->runAction(
                timelineTogether({{{K::Wait, 0.08f}, {K::ScaleTo, 0.89f, {}, 0.3f}, {K::Hide}},
                                  {{K::Wait, 0.4f}, {K::RotateTo, 0.4f, {}, -20}}},
                                 t));
        } else if (c->getTag() == kSpoonB) {
            c->runAction(timelineAction({{K::Wait, 0.07f},
                                         {K::Show},
                                         {K::Wait, 0.2f},
                                         {K::RotateTo, 0.7f, {}, -20},
                                         {K::Hide}},
                                        t));
        }
    }
    // The drink rises inside the glass's clip, from below its window to its middle.
    liquid->stopAllActions();
    liquid->setPosition(kLiquidLow);
    liquid->runAction(
        timelineAction({{K::Wait, 0.07f}, {K::Show}, {K::MoveTo, 0.93f, Vec2(0, 0)}}, t));
}

}  // namespace

std::vector<std::string> T5_Cake::truckSounds() const {
    return {"DUSTBIN THROW_COMMON.mp3", "extra item add.mp3",    "PAN SOFT FRY_TRUCK 4.mp3",
            "PICK 2_COMMON.mp3",        "PICK 3_COMMON.mp3",     "PICK 4_COMMON.mp3",
            "BBQ_TRUCK 2.mp3",          "DRINK POUR_TRUCK 1.mp3"};
}

std::vector<std::pair<int, Vec2>> T5_Cake::barPositions() const {
    return {{5, {226, 240}},   {6, {156, 200}},  {7, {90, 165}},    {8, {239, 117}},
            {13, {1089, 189}}, {14, {909, 189}}, {15, {1089, 310}}, {16, {908, 310}}};
}

void T5_Cake::buildStations() {
    setupMonsterDrink();
    setupPopCorn();
    setupCake();
}

std::vector<std::vector<MSSprite*>> T5_Cake::serveRows() const {
    std::vector<MSSprite*> buckets;
    if (rawPopcorn) buckets.assign(popcornBuckets.begin(), popcornBuckets.end());
    return {drinkTapSprites, buckets};
}

std::vector<std::vector<MSSprite*>> T5_Cake::tapOrder() const {
    return {{rawPopcorn}, cakeTapSprites};
}

// --- Monster drink ---------------------------------------------------------------

void T5_Cake::setupMonsterDrink() {
    if (!owned(501)) return;
    drinkPot = stationSprite(playArea, "T5C_MDMachine1.png", Vec2(194, 348), 7, 0, 4);
    for (int n = 2; n <= 17; ++n) {
        const std::string picture = numbered("T5C_MDMachine", n);
        // The design lays the parts by their corner at the pot's origin, each
        // the pot's size; the placeholders are small pieces and stand centred
        // on it instead, where by their corner they would pile up in its corner.
        MSSprite* part =
            n == 8    ? cornerLayer(drinkPot, picture, Vec2(29, 108), 1, slot::kKeep, true)
            : n == 17 ? cornerLayer(drinkPot, picture, Vec2(-5, 144), 1, slot::kKeep, true)
                      : layerOn(drinkPot, picture, 1, slot::kKeep);
        if (n == 7) {
            // The pot's bubbles rise only inside the window of part 7.
            ClippingNode* window = pictureClip(drinkPot, picture, Vec2(106, 96), 1, 0.1f);
            window->setTag(slot::kKeep);
            if (ParticleSystem* bubbles = kitchenParticles("QorMDBubble.plist")) {
                bubbles->setPosition(Vec2(-20, 15));
                window->addChild(bubbles, 0);
            }
        } else if (n == 8) {  // the brew bubbling in the pot
            part->runAction(frameLoop("T5C_MDFrame", 0, 15));
        } else if (n == 12) {  // a bubble that swells, rises and fades
            Random& rnd = Random::get();
            const Vec2 home = part->getPosition();
            const float rise = float(rnd.uniformReal(0.3, 0.4));
            part->setAnchorPoint(Vec2(0.43f, 0.52f));
            part->setScale(0);
            part->runAction(RepeatForever::create(Sequence::create(
                EaseBackOut::create(ScaleTo::create(float(rnd.uniformReal(0.5, 0.6)), 1)),
                Spawn::create(FadeOut::create(float(rnd.uniformReal(0.3, 0.4))),
                              MoveTo::create(rise, home + Vec2(0, -20))),
                DelayTime::create(float(rnd.uniformReal(2, 2.5))), ScaleTo::create(0, 0),
                MoveTo::create(0, home), FadeIn::create(0))));
        }
    }
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass = stationSprite(playArea, "T5C_MDGlass1.png", kGlassAt[i], 8, i, 5 + i);
        glass->setAnchorPoint(Vec2(0.5f, 0));
        layerOn(glass, "T5C_MDGlass2.png", 1, slot::kKeep);
        layerOn(glass, "T5C_MDGlass3.png", 1, slot::kKeep);
        ClippingNode* inside = pictureClip(glass, "T5C_MDGlassLiquid.png", kLiquidClipAt, 1, 0.1f);
        glassLiquids[i] = createTPSprite(inside, "T5C_MDGlassLiquid.png", kLiquidLow, 0);
        glassLiquids[i]->setVisible(false);
        layerOn(glass, "T5C_MDGlass4.png", 1, kDrink, false);
        MSSprite* spoon = layerOn(glass, "T5C_MDGlassSpoon1.png", 1, -1, false);
        layerOn(spoon, "T5C_MDGlassSpoon2.png", 1, kSpoonA, false);
        layerOn(spoon, "T5C_MDGlassSpoon3.png", 1, slot::kKeep);
        layerOn(spoon, "T5C_MDGlassSpoon4.png", 1, kSpoonB, false);
        for (const char* part : {"T5C_MDGlass5.png", "T5C_MDGlass6.png"})
            layerOn(glass, part, 1, slot::kKeep);
        glassSpoons[i] = spoon;
        drinkGlasses[i] = glass;
    }
    drinkTapSprites = rowOf(drinkGlasses);
    registerDrinkStations();
    lockSlotsAbove(drinkTapSprites, cfg(), 1);

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* glass, float t, float, bool) {
        const int i = glass->getIndex();
        pourLook(glassSpoons[i], glassLiquids[i], t);
    };
    hooks.onCooked = [this](MSSprite* glass, float, bool) {
        const int i = glass->getIndex();
        glass->setActionStep(1);
        for (Node* c : glass->getChildren())
            if (c->getTag() == kDrink) {
                auto* drink = static_cast<MSSprite*>(c);
                drink->setScale(1);
                showPart(drink);
            }
        glass->setVisible(true);
        glass->setScale(1);
        glass->setPosition(kGlassAt[i]);
        updateRecipe(glass);
    };
    hooks.hintWhenCooked = false;
    drinkLine = SlotCooker(this, cfg(), 1, drinkTapSprites, true, hooks);
}

void T5_Cake::DrinkAction() {
    if (!drinkPot) return;
    const Item pot = cfg()->getItemDetails(1);
    const float t = cookDuration(float(listAt(pot.time, pot.level, 7)));
    if (drinkLine.start() == 0) return;
    // One pour sound however many glasses started.
    runAction(Sequence::create(DelayTime::create(0.07f * t),
                               SoundAction::create("drink pour_truck 2.mp3", 0.93f * t, 1)));
}

// --- Popcorn ---------------------------------------------------------------------

void T5_Cake::setupPopCorn() {
    if (!owned(502)) return;
    popcornMachine = stationSprite(playArea, "T5C_PopMachine1.png", Vec2(273, 23), 10, 0, 8);
    layerOn(popcornMachine, "T5C_PopMachine2.png", 1, slot::kKeep);
    // The popping shows only inside the machine's glass. The design sets the
    // clip at (83, 176), its particles at (27, 20), the pieces by their corner
    // at (35, 110) and the lid's eyes at (95, 157), all above this machine's
    // picture; they stand on its glass here instead.
    ClippingNode* glass = pictureClip(popcornMachine, "T5C_PopMachineClip.png",
                                      centreOf(popcornMachine) + Vec2(0, 20), 1, 0.1f);
    popcornParticles = kitchenParticles("QorPopupCorn.plist");
    if (popcornParticles) {
        popcornParticles->stopSystem();
        glass->addChild(popcornParticles, 1);
    }
    for (int n = 1; n <= 24; ++n)
        layerOn(popcornMachine, numbered("T5C_PopCorn", n), 1, slot::kRaw, false);
    // The machine's front goes over the popping pieces.
    layerOn(popcornMachine, "T5C_PopMachine3.png", 1, slot::kKeep);
    MSSprite* lid = cornerLayer(popcornMachine, "T5C_PopMachine4.png", Vec2(), 1, kLid, true);
    loopingSkeleton(lid, "Eyes", centreOf(lid), 1, 2);
    for (int i = 0; i < 3; ++i) {
        MSSprite* bucket = stationSprite(playArea, "T5C_PopCornPlate1.png", kBucketAt[i], 9 - i, i,
                                         10 + i, kBucketScale[i]);
        // Parts 4 to 11 are its popcorn; part 12, the front, goes over them.
        for (int n = 2; n <= 12; ++n) {
            const bool popcorn = n >= 4 && n <= 11;
            layerOn(bucket, numbered("T5C_PopCornPlate", n), 1, popcorn ? kPopcorn : slot::kKeep,
                    !popcorn);
        }
        // The design sets the bucket's eyes at (59, 20), under this bucket
        // picture's popcorn; they stand on its front here, where they show.
        loopingSkeleton(bucket, "Eyes", centreOf(bucket) + Vec2(0, -15), 0.65f, 2);
        popcornBuckets[i] = bucket;
    }
    rawPopcorn = stationSprite(playArea, "T5C_PopCornRaw1.png", Vec2(127, 64), 2, 0, 9);
    rawPopcorn->setIsItemReady(true);
    for (int n = 2; n <= 5; ++n) layerOn(rawPopcorn, numbered("T5C_PopCornRaw", n), 1, slot::kKeep);
    // The scoop's other parts lie on the storage. The design lays them by
    // their corner, pictures of the storage's size; these smaller
    // placeholders stand centred on it, where by their corner they would sit
    // in its corner.
    for (int n = 2; n <= 3; ++n)
        layerOn(rawPopcorn, numbered("T5C_PopRawSpoon", n), 1, slot::kKeep);
    popcornScoop = createTPSprite(playArea, "T5C_PopRawSpoon1.png", Vec2(131, 93), 6);
    popcornTapSprites = {popcornBuckets[0], popcornBuckets[1], popcornBuckets[2], rawPopcorn};
    registerPopcornStations();
    lockSlotsAbove(popcornBuckets, cfg(), 6);

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("popcorn machine_truck 5.mp3", t, 0));
        if (popcornParticles) {
            popcornParticles->resetSystem();
            popcornParticles->runAction(
                Sequence::create(DelayTime::create(0.95f * t),
                                 CallFunc::create([this] { popcornParticles->stopSystem(); })));
        }
        Random& rnd = Random::get();
        if (auto* lid = popcornMachine->getChildByTag<MSSprite*>(kLid)) {
            const Vec2 rest = lid->getPosition();
            auto shake = [&](float degrees, float lift) {
                return Spawn::create(RotateTo::create(0.08f, degrees),
                                     MoveTo::create(0.08f, rest + Vec2(0, lift)));
            };
            // Drawn in this order: the first tilt and lift, then the second.
            const float leftTilt = float(rnd.uniformInt(-6, -5));
            const float leftLift = float(rnd.uniformInt(2, 3));
            const float rightTilt = float(rnd.uniformInt(5, 6));
            const float rightLift = float(rnd.uniformInt(2, 3));
            lid->stopAllActions();
            lid->setRotation(0);
            lid->setAnchorPoint(Vec2(0.4f, 0.85f));  // the pivot it rocks about
            lid->runAction(RepeatForever::create(Sequence::create(
                shake(leftTilt, leftLift), shake(0, 0), shake(rightTilt, rightLift), shake(0, 0))));
            popcornMachine->runAction(
                Sequence::create(DelayTime::create(t), CallFunc::create([lid, rest] {
                                     lid->stopAllActions();
                                     lid->setRotation(0);
                                     lid->setPosition(rest);
                                 })));
        }
        int k = 0;
        for (Node* c : popcornMachine->getChildren()) {
            if (c->getTag() != slot::kRaw) continue;
            c->stopAllActions();
            c->setVisible(false);
            c->runAction(Sequence::create(DelayTime::create(t / 30 * float(k++)), Show::create()));
        }
    };
    hooks.fillDish = [this](MSSprite* bucket) {
        const int i = bucket->getIndex();
        bucket->setActionStep(1);
        for (Node* c : bucket->getChildren()) {
            if (c->getTag() != kPopcorn) continue;
            showPart(static_cast<MSSprite*>(c));
            c->runAction(Sequence::create(DelayTime::create(0.1f * float(i) + 0.1f),
                                          JumpBy::create(0.1f, Vec2(0, 0), 10, 1)));
        }
        bucket->setScale(0);
        bucket->runAction(
            Sequence::create(DelayTime::create(0.1f * float(i)),
                             EaseBackOut::create(ScaleTo::create(0.1f, kBucketScale[i]))));
        updateRecipe(bucket);
    };
    hooks.onDone = [this] { popcornDone(); };
    BatchOptions options;
    options.openHoldersOnly = true;
    popcornLine = BatchMachine(this, cfg(), 6, popcornMachine, popcornBuckets, hooks, options);
    popcornLine.hintCook = HintCook::HalfItemTime;
}

void T5_Cake::popcornDone() {
    for (Node* c : popcornMachine->getChildren())
        if (c->getTag() == slot::kRaw) {
            c->stopAllActions();
            c->setVisible(false);
        }
}

// --- Cake oven ------------------------------------------------------------------

void T5_Cake::setupCake() {
    if (!owned(503)) return;
    const Item ovenItem = cfg()->getItemDetails(0);
    const int ovens = listAt(ovenItem.count, ovenItem.level, 2);
    lowerOven = createTPSprite(playArea, "T5C_CakeOvenBase1.png", Vec2(927, 200), 4);
    upperOven = createTPSprite(playArea, "T5C_CakeOvenBase3.png", Vec2(927, 299), 6);
    if (ovens <= 2) upperOven->setVisible(false);
    if (ovens == 3) upperOven->setTexture("T5C_CakeOvenBase3_1.png");
    // Each tray lies by its corner at its place in the oven base. The design's
    // inner, light and door pictures are the whole base's size and lie at its
    // origin; the placeholders are one place's size and stand over its tray.
    const Vec2 trayCorner[4] = {Vec2(267, 15), Vec2(89, 15), Vec2(252, 20), Vec2(78, 20)};
    for (int i = 0; i < 4; ++i) {
        MSSprite* base = i < 2 ? lowerOven : upperOven;
        ovenInners[i] = createTPSprite(base, numbered("T5C_OvenInner", i), Vec2(), 0);
        ovenInners[i]->setVisible(false);
        MSSprite* tray = cornerLayer(base, "T5C_OvenPlate1.png", trayCorner[i], 0, -1, false);
        const Vec2 c = trayCorner[i] + centreOf(tray);
        ovenInners[i]->setPosition(c);
        layerOn(tray, "T5C_OvenPlate2.png", 1, slot::kRaw, false);
        layerOn(tray, "T5C_OvenPlate3.png", 1, slot::kCooked, false);
        layerOn(tray, "T5C_OvenPlate4.png", 1, slot::kBurnt, false);
        layerOn(tray, "T5C_OvenPlate5.png", 2, slot::kKeep);
        ovenTrays[i] = tray;
        ovenLights[i] = createTPSprite(base, ovenPicture("T5C_OvenLight", i, 0), c, 5);
        ovenLights[i]->setVisible(false);
        ovenDoors[i] = createTPSprite(base, ovenPicture("T5C_OvenDoor", i, 0), c, 6);
        ovenDoors[i]->setVisible(i < ovens);
        ovenGlows[i] = layerOn(ovenDoors[i], "T5C_ovenRedEffect.png", -1);
        ovenGlows[i]->setOpacity(0);

        ovenSlots[i] =
            stationSprite(playArea, numbered("T5C_CakeDummy", i + 1), kOvenSlotAt[i], 0, i, 13 + i);

        MSSprite* plate = stationSprite(playArea, "T5C_CakePlate1.png", kPlateAt[i], 11 - i, i,
                                        21 + i, kPlateScale[i]);
        // The parts at one depth draw in the order they are laid on; the
        // spider, added last, stands over the whip cream it comes with.
        layerOn(plate, "T5C_CakePlate2.png", 1, kCake, false);
        layerOn(plate, "T5C_CakePlate3.png", 1, kCream, false);
        layerOn(plate, "T5C_CakePlate4.png", 1, kWhip, false);
        layerOn(plate, "T5C_CakePlate5.png", 1, kPlateTrim, false);
        for (int n = 6; n <= 11; ++n)
            layerOn(plate, numbered("T5C_CakePlate", n), 1, kCandy, false);
        plateSpiders[i] = loopingSkeleton(plate, "Spider", Vec2(79, 72), 1, 1);
        plateSpiders[i]->setVisible(false);
        cakePlates[i] = plate;
    }
    createTPSprite(lowerOven, "T5C_CakeOvenBase2.png", centreOf(lowerOven), 4);
    createTPSprite(upperOven, "T5C_CakeOvenBase4.png", centreOf(upperOven), 4);
    createTPSprite(playArea, "T5C_OvenStone.png", Vec2(933, 248), 4);
    // The rope hangs over the upper oven once it is there.
    if (ovens >= 3)
        createTPSprite(playArea, "T5C_OvenRop.png", Vec2(925, 312), 6);
    else
        createTPSprite(playArea, "T5C_OvenRop.png", Vec2(940, 228), 4);

    rawCake = storageSprite(playArea, cfg(), "T5C_CakeRaw", 5, Vec2(939, 54), 2, 17, -1);
    creamBowl = storageSprite(playArea, cfg(), "T5C_CakeCream", 4, Vec2(565, 69), 13, 18, 4);
    candyBowl = storageSprite(playArea, cfg(), "T5C_CandyBowl", 11, Vec2(415, 70), 13, 19, 5);
    whipBowl = storageSprite(playArea, cfg(), "T5C_WhipCream", 3, Vec2(713, 73), 13, 20, 7);
    loopingSkeleton(whipBowl, "Spider", Vec2(60, 30), 0.8f, 1);

    cakeTapSprites = {ovenSlots[0],  ovenSlots[1],  ovenSlots[2],  ovenSlots[3],
                      cakePlates[0], cakePlates[1], cakePlates[2], cakePlates[3],
                      rawCake,       creamBowl,     candyBowl,     whipBowl};
    registerCakeStations();
    lockSlotsAbove(ovenSlots, cfg(), 0);
    lockSlotsAbove(cakePlates, cfg(), 2);

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float v, bool burning) {
        bakeStarted(slot, t, v, burning);
    };
    hooks.onCooked = [this](MSSprite* slot, float v, bool burning) { baked(slot, v, burning); };
    hooks.onBurnt = [this](MSSprite* slot) { burnt(slot); };
    oven = SlotCooker(this, cfg(), 0, ovenSlots, false, hooks);

    Plating::Params plating;
    plating.targets = rowOf(cakePlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        const Vec2 c = centreOf(plate);
        float delay = 0;
        for (Node* n : plate->getChildren()) {
            auto* cake = dynamic_cast<MSSprite*>(n);
            if (!cake || cake->getTag() != kCake || cake->getActionStep() != 0) continue;
            showPart(cake);
            cake->setScale(1);
            cake->setPosition(c + Vec2(0, 60));
            cake->runAction(Sequence::create(DelayTime::create(delay), MoveTo::create(0.1f, c)));
            delay += 0.03f;
        }
    };
    plating.burntFood = [this](MSSprite* slot) {
        MSSprite* tray = ovenTrays[slot->getIndex()];
        for (Node* n : tray->getChildren())
            if (n->getTag() == slot::kBurnt) {
                n->setVisible(true);
                n->setOpacity(255);
            }
        return tray;
    };
    ovenPlating = Plating(this, plating);
}

void T5_Cake::bakeStarted(MSSprite* slot, float t, float, bool) {
    const int i = slot->getIndex();
    runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
    ovenInners[i]->setVisible(true);
    playSound("oven door_truck 2.mp3", false);
    ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 1));
    ovenLights[i]->setTexture(ovenPicture("T5C_OvenLight", i, 0));
    ovenLights[i]->setVisible(true);
    Random& rnd = Random::get();
    MSSprite* glow = ovenGlows[i];
    glow->stopAllActions();
    glow->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(float(rnd.uniformReal(0.2, 0.3)), float(250 + rnd.uniformInt(0, 5))),
        FadeTo::create(float(rnd.uniformReal(0.2, 0.3)), float(80 + rnd.uniformInt(0, 20))))));
    MSSprite* tray = ovenTrays[i];
    tray->setVisible(true);
    for (Node* n : tray->getChildren()) {
        n->stopAllActions();
        if (n->getTag() == slot::kRaw) {
            n->setOpacity(255);
            n->setVisible(true);
            n->runAction(FadeOut::create(t));
        } else if (n->getTag() == slot::kCooked) {
            n->setOpacity(0);
            n->setVisible(true);
            n->runAction(FadeIn::create(t));
        }
    }
}

void T5_Cake::baked(MSSprite* slot, float v, bool burning) {
    const int i = slot->getIndex();
    if (!burning) {
        // Nothing more to wait for: the oven goes back to its idle look.
        ovenInners[i]->setVisible(false);
        playSound("oven door_truck 2.mp3", false);
        ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 0));
        ovenLights[i]->setVisible(false);
        ovenGlows[i]->stopAllActions();
        ovenGlows[i]->setOpacity(0);
        return;
    }
    ovenLights[i]->setTexture(ovenPicture("T5C_OvenLight", i, 1));
    for (Node* n : ovenTrays[i]->getChildren()) {
        if (n->getTag() == slot::kCooked) {
            n->stopAllActions();
            n->setOpacity(255);
            n->setVisible(true);
            fadeAfter(n, v / 2, v / 2, 0);
        } else if (n->getTag() == slot::kBurnt) {
            n->stopAllActions();
            n->setOpacity(0);
            n->setVisible(true);
            fadeAfter(n, v / 2, v / 2, 255);
        }
    }
}

void T5_Cake::burnt(MSSprite* slot) {
    const int i = slot->getIndex();
    ovenLights[i]->setVisible(false);
    ovenInners[i]->setVisible(false);
    playSound("oven door_truck 2.mp3", false);
    ovenDoors[i]->setTexture(ovenPicture("T5C_OvenDoor", i, 0));
    ovenGlows[i]->stopAllActions();
    ovenGlows[i]->setOpacity(0);
}

void T5_Cake::autoActions() {
    if (owned(501)) DrinkAction();
}

std::vector<TruckLayer::UnlockHint> T5_Cake::unlockHints() const {
    return {{4, creamBowl}, {5, candyBowl}, {7, whipBowl}};
}
