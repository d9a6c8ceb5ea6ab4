#include "trucks/t09_falafel/t9_falafel.h"

#include <cstdlib>
#include <string>
#include <tuple>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t09_falafel/t9_cfg.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"

using namespace engine;
using namespace t9parts;

namespace {

// Glass and roll-maker children.
constexpr int kSpout = 1021;
constexpr int kRolling = 1018;
constexpr int kGlow = 1019;
constexpr int kPulse = 7;    // the action tag of a toaster's pulse
constexpr int kPour = 1023;  // a glass's pouring stream
// Where a glass's potion starts, below the glass's shape, before it rises.
constexpr Vec2 kFillLow{4, -40};

// Frying food jiggles: forever, a 0.7 s wait, then the start of a 0.7 s move
// to a fresh offset of at most 2 on each axis from where it lies; the next
// wait runs with the move, so the food never rests.
void jiggle(Node* piece) {
    const Vec2 home = centreOf(piece->getParent());
    piece->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.7f), CallFunc::create([piece, home] {
            Random& rnd = Random::get();
            const Vec2 to = home + Vec2(float(rnd.uniformInt(-2, 2)), float(rnd.uniformInt(-2, 2)));
            piece->runAction(MoveTo::create(0.7f, to));
        }))));
}

// The rows, front to back, numbered from slot 0.
const SpriteRowSpec kRollPlates{"T9FF_CreamRollPlate1.png",
                                {Vec2(233, 175), Vec2(309, 202), Vec2(346, 278)},
                                {0.94f, 0.94f, 0.94f},
                                5,
                                {9, 8, 7},
                                8,
                                0,
                                {0.5f, 0}};
const SpriteRowSpec kFryers{"T9FF_FalafelPan1.png",
                            {Vec2(430, 170), Vec2(444, 255), Vec2(452, 328)},
                            {1.0f, 0.88f, 0.79f},
                            26,
                            {12, 11, 10},
                            1,
                            0};
const SpriteRowSpec kFalafelPlates{"T9FF_FalafelPlate1.png",
                                   {Vec2(695, 175), Vec2(681, 259), Vec2(670, 333)},
                                   {1.0f, 0.88f, 0.77f},
                                   29,
                                   {12, 11, 10},
                                   4,
                                   0};
const SpriteRowSpec kToasters{"T9FF_Toaster1.png",
                              {Vec2(1014, 180), Vec2(972, 255), Vec2(937, 325)},
                              {1.0f, 0.93f, 0.87f},
                              17,
                              {12, 11, 10},
                              0,
                              0};
const SpriteRowSpec kBreadPlates{"T9FF_BreadPlate1.png",
                                 {Vec2(856, 170), Vec2(823, 255), Vec2(798, 332)},
                                 {1.0f, 0.89f, 0.83f},
                                 20,
                                 {12, 11, 10},
                                 3,
                                 0};

// The numbered layers of a sprite, each centred on it with a tag.
void layers(MSSprite* parent, const char* stem, int from, int to, int tag, bool visible,
            int z = 1) {
    for (int n = from; n <= to; ++n) layerOn(parent, numbered(stem, n), z, tag, visible);
}

}  // namespace

std::vector<std::string> T9_Falafel::truckSounds() const {
    return {"drink pour_truck 2.mp3", "stick bake_truck 9.mp3",  "crab fry_truck 3.mp3",
            "cream add.mp3",          "extra item add.mp3",      "toaster run_truck 9.mp3",
            "pick 4_common.mp3",      "pick 3_common.mp3",       "pick 1_common.mp3",
            "pick 2_common.mp3",      "DUSTBIN THROW_COMMON.mp3"};
}

std::vector<std::pair<int, Vec2>> T9_Falafel::barPositions() const {
    return {{4, {135, 308}},  {8, {305, 145}},  {9, {214, 145}},  {10, {123, 145}},
            {17, {958, 216}}, {18, {921, 282}}, {19, {889, 347}}, {26, {381, 230}},
            {27, {392, 303}}, {28, {403, 366}}};
}

// The potion and the rolls, then in a frame of their own the falafel and
// the slices.
void T9_Falafel::buildStations() {
    setupDrink();
    setupRollcream();
    buildPart([this] {
        setupFalafel();
        setupBread();
    });
}

std::vector<std::vector<MSSprite*>> T9_Falafel::tapOrder() const {
    return {rollSprites, falafelSprites, breadSprites};
}

// --- Witch potion -------------------------------------------------------------

void T9_Falafel::setupDrink() {
    if (!owned(507)) return;
    drinkBase = createTPSprite(playArea, "T9FF_DMBase1.png", Vec2(223, 123), 2);
    for (int i = 2; i <= 5; ++i) {
        MSSprite* part = layerOn(drinkBase, numbered("T9FF_DMBase", i), 10, slot::kKeep);
        if (i == 3) {
            // The design lays the brew by its corner at (59, 114); the placeholder
            // brew is centred there, so it stays inside the cauldron's picture.
            part->setPosition(Vec2(59, 114));
            part->runAction(frameLoop("T9FF_DrinkFrame", 0, 30));
            // The cauldron's brew rises and sinks inside its frame.
            ClippingNode* brew =
                pictureClip(drinkBase, "T9FF_DrinkFrame0.png", Vec2(166, 144), 10, 0.1f);
            emitter(brew, "T9_DrinkMDown.plist", {.at = Vec2(-2, -29), .running = true});
            emitter(brew, "T9_DirnkMUp.plist", {.at = Vec2(-1, -29), .running = true});
        }
    }
    wobblePause = (Random::get().rand() % 2 == 0) ? 2.0f : 3.0f;
    const Vec2 machineAt[3] = {Vec2(243, 108), Vec2(144, 108), Vec2(54, 108)};
    const Vec2 glassAt[3] = {Vec2(275, 73), Vec2(177, 73), Vec2(85, 73)};
    for (int j = 0; j < 3; ++j) {
        MSSprite* machine =
            stationSprite(drinkBase, "T9FF_DrinkMachine1.png", machineAt[j], 5, j, 8 + j);
        // The spout tilts about its own point as it pours.
        pivotAt(layerOn(machine, "T9FF_DrinkMachine2.png", 1, kSpout), Vec2(0.65f, 0.58f));
        layerOn(machine, "T9FF_DrinkMachine3.png", 1, slot::kKeep);
        MSSprite* glass =
            stationSprite(drinkBase, "T9FF_DrinkGlass1.png", glassAt[j], 2, j, 11 + j);
        layerOn(glass, "T9FF_DrinkGlass2.png", 1, slot::kKeep);
        layerOn(glass, "T9FF_DrinkGlass3.png", 1, kPotion);
        // The potion pours from the spout and rises inside the glass's shape.
        emitter(glass, "T9_DrinkPour.plist", {.at = Vec2(37, 94), .z = 1, .tag = kPour});
        // The design's clip stands at (37, 59), above the placeholder glass's
        // middle; centred, the rising potion stays inside the glass drawn.
        ClippingNode* inside =
            pictureClip(glass, "T9FF_DrinkINGlass.png", centreOf(glass), 1, 0.1f);
        drinkFills[j] = createTPSprite(inside, "T9FF_DrinkINGlass.png", kFillLow, 0);
        drinkFills[j]->setVisible(false);
        emitter(drinkFills[j], "T9_DGlassBubble.plist", {.at = Vec2(30, 6), .running = true});
        layerOn(glass, "T9FF_DrinkGlass4.png", 1, slot::kKeep);
        MSSprite* wobblePart = layerOn(glass, "T9FF_DrinkGlass5.png", 1, kWobble);
        pivotAt(wobblePart, Vec2(0.32f, 0.38f));  // it wobbles about its point, in place
        lookAround(wobblePart, wobblePause, j * 0.05f);
        drinkMachines[j] = machine;
        drinkGlasses[j] = glass;
    }
    lockSlotsAbove(drinkMachines, cfg(), 2);
    lockSlotsAbove(drinkGlasses, cfg(), 2);
    drinkGlassList = rowOf(drinkGlasses);
    registerDrinkStations();

    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](int j, float t) {
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        forChildren(drinkMachines[j], kSpout, [t](Node* spout) {
            spout->stopAllActions();
            spout->setScale(1);
            spout->setRotation(0);
            spout->runAction(Sequence::create(RotateTo::create(0.01f, -60), DelayTime::create(t),
                                              RotateTo::create(0.01f, 0)));
        });
        restartParticles(drinkGlasses[j], kPour);
        MSSprite* fill = drinkFills[j];
        fill->stopAllActions();
        fill->setPosition(kFillLow);
        fill->setVisible(true);
        fill->runAction(MoveTo::create(t, Vec2()));
    };
    hooks.onDone = [this](int j) {
        stopParticles(drinkGlasses[j], kPour);
        forChildren(drinkGlasses[j], kPotion, [](Node* c) {
            if (auto* s = dynamic_cast<MSSprite*>(c)) s->setActionStep(1);
        });
        updateRecipe(drinkGlasses[j]);
    };
    drinkLine = PerSlotFiller(this, cfg(), 2, drinkMachines, drinkGlassList, hooks);
}

void T9_Falafel::DrinkAction() {
    if (!drinkGlassList.empty()) drinkLine.start();
}

// --- Mummy rolls -------------------------------------------------------------

void T9_Falafel::setupRollcream() {
    if (!owned(508)) return;
    rollMaker = stationSprite(playArea, "T9FF_CreamRollM1.png", Vec2(206, 308), 5, 0, 4);
    createTPSprite(playArea, "T9FF_CRDecor.png", Vec2(161, 238), 5);
    layers(rollMaker, "T9FF_CreamRollM", 2, 4, kRolling, false);
    layerOn(rollMaker, "T9FF_CreamRollM5.png", 1, kGlow, false);
    layerOn(rollMaker, "T9FF_CreamRollM6.png", 1, slot::kKeep);
    rollPlates = spriteRow(kRollPlates);
    for (MSSprite* plate : rollPlates) {
        layerOn(plate, "T9FF_CreamRollPlate2.png", 1, slot::kKeep);
        // The roll's decorations grow about their own points.
        const Vec2 decorPivot[4] = {{0.35f, 0.8f}, {0.26f, 0.75f}, {0.68f, 0.9f}, {0.58f, 0.88f}};
        for (int k = 3; k <= 8; ++k) {
            const bool roll = k == 3 || k == 6;
            MSSprite* part = layerOn(plate, numbered("T9FF_CreamRollPlate", k), 1,
                                     roll ? kRoll : kRollDecor, false);
            if (!roll) pivotAt(part, decorPivot[k < 6 ? k - 4 : k - 5]);
        }
        layerOn(plate, "T9FF_CreamRollPlate9.png", 1, slot::kKeep);
    }
    lockRow(kRollPlates, rollPlates, cfg());
    rollSprites = {rollMaker, rollPlates[0], rollPlates[1], rollPlates[2]};
    registerRollStations();
}

void T9_Falafel::rollMakerTap(MSSprite* maker) {
    if (maker->getIsBusy()) return;
    maker->setIsBusy(true);
    nextHintStep();
    const Item it = cfg()->getItemDetails(8);
    const float t = cookDuration(float(listAt(it.time, it.level, 7)), HintCook::HalfItemTime);
    runAction(SoundAction::create("stick bake_truck 9.mp3", t, 0));
    // The glow flickers between two opacities, each fade's time drawn once.
    Random& rnd = Random::get();
    const float fadeDown = float(rnd.uniformReal(0.2, 0.3));
    const float fadeUp = float(rnd.uniformReal(0.2, 0.3));
    float k = 0;
    for (Node* child : maker->getChildren()) {
        const Vec2 home = centreOf(maker);
        if (child->getTag() == kRolling) {
            child->stopAllActions();
            child->setVisible(false);
            child->setPosition(home + Vec2(0, 30));
            child->runAction(Sequence::create(DelayTime::create(k), Show::create(),
                                              MoveTo::create(0.1f * t, home),
                                              DelayTime::create(0.9f * t), Hide::create()));
            k += 0.03f;
        } else if (child->getTag() == kGlow) {
            child->stopAllActions();
            child->setOpacity(150);
            child->setVisible(true);
            child->runAction(RepeatForever::create(
                Sequence::create(FadeTo::create(fadeDown, 40 + rnd.rand() % 11),
                                 FadeTo::create(fadeUp, 140 + rnd.rand() % 21))));
            child->runAction(Sequence::create(DelayTime::create(t), Hide::create()));
        }
    }
    maker->runAction(
        Sequence::create(DelayTime::create(t), CallFunc::create([this] { rollStep(); })));
    startItemProgress(maker, t, false, 1, true);
}

// Every free roll plate gets a roll; with none free the run makes nothing.
void T9_Falafel::rollStep() {
    rollMaker->setIsBusy(false);
    nextHintStep();
    for (MSSprite* plate : rollPlates) {
        if (plate->getIsItemReady() || plate->getOpacity() != 255) continue;
        plate->setActionStep(1);
        TapEffect(plate);
        for (int tag : {kRoll, kRollDecor})
            forChildren(plate, tag, [tag](Node* c) {
                auto* part = dynamic_cast<MSSprite*>(c);
                const Vec2 home = pivotedHome(part);
                part->stopAllActions();
                part->setActionStep(1);
                part->setPosition(home + Vec2(0, 30));
                part->setVisible(true);
                if (tag == kRoll)
                    part->runAction(MoveTo::create(0.12f, home));
                else
                    part->runAction(
                        Sequence::create(MoveTo::create(0.12f, home), RotateBy::create(0.7f, 720)));
            });
        updateRecipe(plate);
    }
}

// --- Falafel -------------------------------------------------------------------

void T9_Falafel::setupFalafel() {
    if (!owned(504)) return;
    // Each fryer stands before its plate, both at one z.
    fryers = spriteRow(kFryers);
    falafelPlates = spriteRow(kFalafelPlates);
    for (int i = 0; i < 3; ++i) {
        MSSprite* fryer = fryers[i];
        // The design lays the oil by its corner at (2, 42) and its bubble clips at
        // (58, 83), the top of a taller fryer; on the placeholder fryer they are
        // centred, so the oil stays inside the pan drawn.
        MSSprite* oil = createTPSprite(fryer, "T9FF_OilFrame0.png", centreOf(fryer), 1);
        oil->setTag(slot::kKeepShown);
        oil->setScale(0.95f);
        oil->runAction(frameLoop("T9FF_OilFrame", 0, 15));
        // Small bubbles in the oil all the time, big ones while it fries.
        for (auto [file, tag, z] : {std::tuple{"CMNBubbleMin.plist", kSmallBubbles, 1},
                                    std::tuple{"CMNBubbleMax.plist", kBigBubbles, 15}}) {
            ClippingNode* clip = pictureClip(fryer, "T9FF_OilFrame0.png", centreOf(fryer), z, 0.1f);
            clip->setScale(0.95f);
            clip->setTag(tag);
            ParticleSystem* bubbles =
                emitter(clip, file, {.z = 1, .tag = tag, .running = tag == kSmallBubbles});
            if (bubbles && tag == kBigBubbles) bubbles->setRotation(5);
        }
        for (int n = 2; n <= 13; ++n)
            layerOn(fryer, numbered("T9FF_FalafelPan", n), n + 1, slot::kRaw + (n - 2) / 4, false);
        layerOn(fryer, "T9FF_FalafelPan14.png", 15, slot::kKeep);
        emitter(fryer, SteamPlistData,
                {.at = Vec2(58, 87), .z = 14, .scale = 0.9f, .tag = slot::kSteam});
        emitter(fryer, BurnPlistData,
                {.at = Vec2(58, 87), .z = 14, .scale = 0.9f, .tag = slot::kSmoke});

        MSSprite* plate = falafelPlates[i];
        layerOn(plate, "T9FF_FalafelPlate2.png", 1, kCucumber, false);
        layers(plate, "T9FF_FalafelPlate", 3, 6, kFalafel, false);
        layerOn(plate, "T9FF_FalafelPlate7.png", 1, kCucumberSauce, false);
    }
    lockRow(kFryers, fryers, cfg());
    lockRow(kFalafelPlates, falafelPlates, cfg());

    falafelStorage = storageOf(cfg(), "T9FF_FalafelRaw", 9, Vec2(468, 62), 5, 23, -1, {}, 1);
    cucumberSauceStorage =
        storageOf(cfg(), "T9FF_FalafelSauce", 6, Vec2(557, 173), 12, 24, 10, {}, 1);
    cucumberStorage = storageOf(cfg(), "T9FF_FalafelVeg", 2, Vec2(562, 299), 11, 25, 13, {}, 1);

    falafelSprites = {falafelStorage,   fryers[0], cucumberSauceStorage,
                      falafelPlates[0], fryers[1], cucumberStorage,
                      falafelPlates[1], fryers[2], falafelPlates[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* fryer, float t, float, bool) {
        runAction(SoundAction::create("crab fry_truck 3.mp3", t, 0));
        restartParticles(fryer, slot::kSteam);
        if (Node* big = fryer->getChildByTag(kBigBubbles)) {
            restartParticles(big, kBigBubbles);
            big->stopAllActions();
            big->runAction(Sequence::create(DelayTime::create(0.4f * t), CallFunc::create([big] {
                                                stopParticles(big, kBigBubbles);
                                            })));
        }
        float k = 0;
        for (Node* c : fryer->getChildren()) {
            if (c->getTag() == slot::kRaw) {
                c->stopAllActions();
                c->setOpacity(255);
                c->setVisible(true);
                c->setScale(0);
                c->runAction(FadeOut::create(t));
                c->runAction(Sequence::create(DelayTime::create(k * 0.03f), ScaleTo::create(0, 1)));
                jiggle(c);
            } else if (c->getTag() == slot::kCooked) {
                fadeInOver(c, t);
                c->setPosition(centreOf(fryer));
                jiggle(c);
            }
            k += 1;
        }
    };
    hooks.onCooked = [](MSSprite* fryer, float b, bool burning) {
        cookedFadesToBurnt(fryer, b, burning);
        if (burning) forChildren(fryer, slot::kBurnt, [](Node* c) { jiggle(c); });
    };
    fryerLine = SlotCooker(this, cfg(), 1, fryers, false, hooks);

    fryerPlating = Plating(this, snapOnto(falafelPlates, kFalafel));
    registerFalafelStations();
}

// --- Spooky slices -----------------------------------------------------------------

void T9_Falafel::setupBread() {
    if (!owned(501)) return;
    // Each toaster stands before its plate, both at one z.
    toasters = spriteRow(kToasters);
    breadPlates = spriteRow(kBreadPlates);
    for (int i = 0; i < 3; ++i) {
        MSSprite* toaster = toasters[i];
        layerOn(toaster, "T9FF_Toaster2.png", 3, slot::kKeep)->setName("Switch");
        layerOn(toaster, "T9FF_Toaster3.png", 1, slot::kRaw, false);
        layerOn(toaster, "T9FF_Toaster4.png", 1, slot::kCooked, false);
        layerOn(toaster, "T9FF_Toaster5.png", 1, slot::kBurnt, false);
        layerOn(toaster, "T9FF_Toaster6.png", 1, slot::kKeep);
        loopSkeletonAfter(skeletonOn(toaster, "TosterEye", Vec2(103.02f, 13.67f), 1), i * 0.2f, 1);

        MSSprite* plate = breadPlates[i];
        layerOn(plate, "T9FF_BreadPlate2.png", 1, kCheese, false);
        layerOn(plate, "T9FF_BreadPlate3.png", 1, kToast, false);
        layerOn(plate, "T9FF_BreadPlate4.png", 1, kRedSauce, false);
    }
    lockRow(kToasters, toasters, cfg());
    lockRow(kBreadPlates, breadPlates, cfg());

    breadStorage = storageOf(cfg(), "T9FF_BreadRaw", 6, Vec2(1033, 28), 14, 14, -1, {}, 1);
    redSauceStorage = storageOf(cfg(), "T9FF_BreadSauce", 4, Vec2(743, 65), 14, 15, 7, {}, 1);
    cheeseStorage = storageOf(cfg(), "T9FF_BreadCheese", 4, Vec2(878, 67), 14, 16, 12, {}, 1);

    breadSprites = {breadStorage,    toasters[0],    toasters[1],    toasters[2],   cheeseStorage,
                    redSauceStorage, breadPlates[0], breadPlates[1], breadPlates[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* toaster, float t, float, bool) {
        runAction(SoundAction::create("toaster run_truck 9.mp3", t, 0));
        const float s = toaster->getScaleX();
        Action* pulse =
            Sequence::create(DelayTime::create(0.3f),
                             Repeat::create(Sequence::create(ScaleTo::create(0.1f, s * 0.99f),
                                                             ScaleTo::create(0.1f, s * 1.01f)),
                                            4294967295u));
        pulse->setTag(kPulse);
        toaster->runAction(pulse);
        if (Node* lever = toaster->getChildByName("Switch")) {
            const Vec2 home = lever->getPosition();
            lever->runAction(Sequence::create(MoveTo::create(0.1f, home + Vec2(-6, -18)),
                                              DelayTime::create(t), MoveTo::create(0.1f, home)));
        }
        const Vec2 home = centreOf(toaster);
        forChildren(toaster, slot::kRaw, [t, home](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setVisible(true);
            c->setPosition(home + Vec2(18, 50));
            c->runAction(FadeOut::create(t));
            c->runAction(EaseBackOut::create(MoveTo::create(0.1f, home)));
        });
        forChildren(toaster, slot::kCooked, [t, home](Node* c) {
            fadeInOver(c, t);
            c->setPosition(home);
        });
    };
    // The toaster stops pulsing at its own scale.
    auto rest = [](MSSprite* toaster) {
        toaster->stopActionByTag(kPulse);
        toaster->setScale(kToasters.scale[std::size_t(toaster->getIndex())]);
    };
    hooks.onCooked = [rest](MSSprite* toaster, float b, bool burning) {
        if (!burning) {
            rest(toaster);
            return;
        }
        // The toast pops up and turns burnt there over the burn time.
        const Vec2 home = centreOf(toaster);
        TapEffect(toaster);
        forChildren(toaster, slot::kCooked, [b, home](Node* c) {
            c->stopAllActions();
            c->setOpacity(255);
            c->setScale(1);
            c->setPosition(home);
            c->setVisible(true);
            c->runAction(EaseBackOut::create(MoveTo::create(0.1f, home + Vec2(18, 50))));
            fadeAfter(c, 0.5f * b, 0.5f * b, 0);
        });
        forChildren(toaster, slot::kBurnt, [b, home](Node* c) {
            c->stopAllActions();
            c->setOpacity(0);
            c->setScale(1);
            c->setPosition(home + Vec2(18, 50));
            c->setVisible(true);
            fadeAfter(c, 0.5f * b, 0.5f * b, 255);
        });
    };
    hooks.onBurnt = rest;
    toasterLine = SlotCooker(this, cfg(), 0, toasters, false, hooks);

    Plating::Params toast = platingOnto(breadPlates, kToast, 0, [](MSSprite* part, float) {
        const Vec2 home = centreOf(part->getParent());
        showPart(part);
        part->setPosition(home + Vec2(0, 25));
        part->setScale(1.2f);
        part->runAction(ScaleTo::create(0.1f, 1));
        part->runAction(EaseBackOut::create(MoveTo::create(0.2f, home)));
    });
    toast.sound = "";
    toasterPlating = Plating(this, toast);
    registerBreadStations();
}

// --- Shared ------------------------------------------------------------------------

void T9_Falafel::autoActions() {
    if (owned(507))
        for (int j = 0; j < 3; ++j) DrinkAction();
}

std::vector<TruckLayer::UnlockHint> T9_Falafel::unlockHints() const {
    return {{7, redSauceStorage},
            {10, cucumberSauceStorage},
            {13, cucumberStorage},
            {12, cheeseStorage},
            {8, rollMaker}};
}
