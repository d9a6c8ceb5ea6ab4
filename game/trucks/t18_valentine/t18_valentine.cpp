#include "trucks/t18_valentine/t18_valentine.h"

#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_item_ids.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_station_ids.h"

using namespace engine;
using namespace t18parts;

namespace {

// The glasses, front to back, numbered from slot 0; they stand on the foot
// of the glass.
const SpriteRowSpec kGlasses{.picture = "T18_MilkShakeGlass1.png",
                             .at = {Vec2(84, 159), Vec2(163, 196), Vec2(157, 287)},
                             .scale = {1.0f, 1.0f, 1.0f},
                             .firstIdentity = t18station::kGlass1,
                             .z = {9, 8, 7},
                             .item = t18item::kMilkShakeMaker,
                             .firstSlot = 0,
                             .anchor = {0.56f, 0.28f}};

}  // namespace

std::vector<std::string> QorT18_Valentine::truckSounds() const {
    return {"dustbin throw.mp3",      "extra item add.mp3",     "pick 1_common.mp3",
            "pick 2_common.mp3",      "pick 3_common.mp3",      "pick 4_common.mp3",
            "cream add.mp3",          "drink pour_truck 2.mp3", "oven door 2_truck 6.mp3",
            "oven run 2_truck 6.mp3", "meat fry_truck 12.mp3",  "oven door_truck 2.mp3",
            "oven run_truck 2.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT18_Valentine::barPositions() const {
    using namespace t18station;
    return {{kPan1, {927, 169}},          {kPan2, {893, 248}},  {kPan3, {857, 325}},
            {kOven1, {342, 163}},         {kOven2, {337, 232}}, {kOven3, {331, 301}},
            {kMilkShakeMachine, {46, 90}}};
}

// The milkshake machine builds with the bars; the pancakes, the tarts and the
// sweets in a frame of their own.
void QorT18_Valentine::buildStations() {
    setupJuice();
    buildPart([this] {
        setupPanCake();
        setupRoseApple();
        setupSweet();
    });
}

// A tap on any glass serves the first full one (directServe).
std::vector<std::vector<MSSprite*>> QorT18_Valentine::tapOrder() const {
    return {panCakeSprites, roseAppleSprites, sweetSprites};
}

// --- Milkshakes ----------------------------------------------------------------------

void QorT18_Valentine::setupJuice() {
    if (!owned(t18recipe::kMilkShake)) return;
    milkshakeMachine =
        stationSprite(playArea, "T18_MilkShakeMachine1.png",
                      {.at = Vec2(146, 65), .z = 3, .identity = t18station::kMilkShakeMachine});
    // Parts 2, 3, 5 and 7 never move and the machine's placeholder stands for
    // them, so theirs stay 2 x 2. The pour's corner (65, 112) lies near the
    // machine's top: its placeholder stream stands up from there, clear of the
    // name the machine writes low on itself.
    for (int n = 2; n <= 7; ++n) {
        MSSprite* part = cornerLayer(milkshakeMachine, numbered("T18_MilkShakeMachine", n),
                                     {.z = 1, .tag = slot::kKeep});
        if (n == 3) {
            milkshakePour =
                cornerLayer(milkshakeMachine, "T18_MilkShakeJuicePour.png",
                            {.at = Vec2(65, 112), .z = 1, .tag = slot::kKeep, .visible = false});
            milkshakePour->setName("Pour");
        }
        if (n == 4) {
            part->setTag(kPourShake);
            part->setVisible(false);
        }
        if (n == 6) part->setTag(kShaker);
    }
    glasses = spriteRow(kGlasses);
    for (MSSprite* glass : glasses)
        for (int n = 2; n <= 7; ++n)
            cornerLayer(glass, numbered("T18_MilkShakeGlass", n),
                        {.z = 1, .tag = n >= 6 ? kMilkshake : slot::kKeep});
    lockRow(kGlasses, glasses, cfg());
    for (MSSprite* g : glasses) {
        g->setVisible(false);  // a glass shows once a pour has filled it
        if (g->getOpacity() == 255) glassRow.push_back(g);
    }

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        forChildren(milkshakeMachine, kPourShake, [t](Node* shake) {
            shake->stopAllActions();
            shake->setAnchorPoint(Vec2(0.34f, 0.36f));
            shake->setScaleX(0.7f);
            shake->setScaleY(0.4f);
            shake->runAction(
                Sequence::create(Show::create(), ScaleTo::create(t, 1.0f), Hide::create()));
        });
        forChildren(milkshakeMachine, kShaker, [](Node* shaker) {
            shaker->stopAllActions();
            shaker->setPosition(Vec2(0, 0));
            shaker->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(0.03f, Vec2(1, 0)), MoveBy::create(0.03f, Vec2(-1, 0)))));
        });
        milkshakePour->setVisible(true);
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    hooks.onDone = [this] {
        forChildren(milkshakeMachine, kShaker, [](Node* shaker) {
            shaker->stopAllActions();
            shaker->setPosition(Vec2(0, 0));
        });
        resetItem(milkshakeMachine);
    };
    BatchOptions options;
    options.unlockedHoldersOnly = true;
    juiceLine = BatchMachine(this, cfg(), t18item::kMilkShakeMaker, milkshakeMachine, glassRow,
                             hooks, options);
    registerJuiceStations();
}

namespace {

// The milkshake squashes in 0.1 s after its glass: from scale 0 to (0.9,
// 1.3), (1.2, 0.9) and back to 1 (eased), 0.1 s each, about its lower part.
const PartEntry kShakeSquashesIn{.pace = {.delay = 0.1f}, .motion = [](MSSprite* shake) {
                                     shake->setAnchorPoint(Vec2(0.5f, 0.65f));
                                     return Sequence::create(
                                         ScaleTo::create(0.1f, 0.9f, 1.3f),
                                         ScaleTo::create(0.1f, 1.2f, 0.9f),
                                         EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)));
                                 }};

}  // namespace

// The glass pops up full, its milkshake squashing in after it.
void QorT18_Valentine::fillGlass(MSSprite* glass) {
    glass->stopAllActions();
    glass->setVisible(true);
    glass->setScale(0);
    glass->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f, 1.2f),
                                      ScaleTo::create(0.1f, 1.2f, 0.9f),
                                      EaseBackOut::create(ScaleTo::create(0.1f, 1.0f))));
    enterPart(glass, kMilkshake, kShakeSquashesIn);
    glass->setActionStep(1);
    updateRecipe(glass);
}

void QorT18_Valentine::registerJuiceStations() {
    // At rest the machine stands home and its stream hides; its parts stay
    // where they are (the stream at its own place for the next pour).
    auto atRest = [](MSSprite* m) {
        m->setPosition(Vec2(146, 65));
        m->setScale(1);
        m->setRotation(0);
        if (Node* pour = m->getChildByName("Pour")) pour->setVisible(false);
    };
    // An empty glass stands hidden; emptied, it asks the machine for the
    // next pour.
    addGlassMachine(this, stations,
                    {.machines = {milkshakeMachine},
                     .glasses = glassRow,
                     .item = t18item::kMilkShakeMaker,
                     .machineReset = {.kind = SlotReset::StateOnly, .after = atRest},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kMilkshakeRules,
                               .partItems = {{kMilkshake, t18item::kMilkShakeGlass}}},
                     .glassReset = {.hiddenWhenEmpty = true},
                     .filling = {.start = [this] { return juiceLine.start(); }}});
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT18_Valentine::unlockHints() const {
    return {{t18item::kChocolateSyrp, chocolateSyrup}, {t18item::kKiwi, kiwiTopping},
            {t18item::kApple, appleTopping},           {t18item::kIceCream, iceCreamBowl},
            {t18item::kBiscuit, biscuitStorage},       {t18item::kMarshmellow, marshmallowStorage}};
}
