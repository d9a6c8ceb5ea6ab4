// What a tap does in the meat roll kitchen: its stations as the registry
// holds them, and the two lessons.
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t13_meatroll/t13_kitchen_parts.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

using namespace engine;
using namespace t13parts;

namespace {

const std::vector<float> kDepthBars = {1.0f, 0.91f, 0.81f};
// Meat and noodles each go onto a meat plate that has none of theirs yet.
const ToppingRule kMeatTakes{kMeat, {}, {}, 1};
const ToppingRule kNoodleTakes{kNoodle, {}, {}, 1};

// A reset stops every picture of a grill, its flickering glow too: from a
// grill's first reset on, its glow stays shown at the opacity it had.
void stopGlow(MSSprite* grill) {
    forChildren(grill, slot::kKeepShown, [](Node* glow) { glow->stopAllActions(); });
}

// A row of grills or pans on the shared plating, its bar scaled for depth.
Station cookers(TruckLayer* layer, SpriteRow slots, int item, SpriteRow plates, int part,
                Plating* plating) {
    Station s = cookerRow(layer, slots, item, plates, part, plating);
    s.barScales = kDepthBars;
    return s;
}

// A topping grows in over 0.1 s while it hops once in place; its storage's
// pieces hop 0.02 s apart.
const ToppingMotion kToppingMotion{
    .hop = {.stagger = 0.02f},
    .entry = {.grow = 0.1f, .eased = false, .jumpTime = 0.2f, .jumpHeight = 20}};

// A growth from scale 0 while the piece hops once in place, shown first.
FiniteTimeAction* growAndHop(float grow, float hop) {
    return Sequence::create(Show::create(), Spawn::create(ScaleTo::create(grow, 1.0f),
                                                          JumpBy::create(hop, Vec2(0, 0), 20, 1)));
}

// The eggplant comes in with two motions at once: a quicker growth and hop
// (0.06 s and 0.1 s), started first, beside the toppings' own (0.1 s and
// 0.2 s).
void eggplantLands(MSSprite* plate) {
    for (MSSprite* piece : childrenTagged(plate, kEggplant)) {
        showPart(piece);
        piece->setScale(0);
        piece->runAction(growAndHop(0.06f, 0.1f));
        piece->runAction(growAndHop(0.1f, 0.2f));
    }
}

}  // namespace

void QorT13_MeatRoll::registerSmoothieStations() {
    Station maker{StationRole::Machine, {smoothieMaker}, 6};
    maker.barScale = 1.0f;
    // At rest the maker shows its drink being mixed, still.
    maker.afterReset = [](MSSprite* m) {
        m->setScale(1);
        forChildren(m, 1022, [](Node* c) {
            c->setVisible(true);
            c->setOpacity(255);
        });
    };
    stations.add(maker);
    Station row = dishRow(this, rowOf(glasses), 6, false, "pick 4_common.mp3", kSmoothieRules,
                          {{kSmoothie, 12}});
    row.selfFilling = true;
    // A served glass asks the maker for the next cycle.
    row.afterReset = [this](MSSprite*) { smoothieLine.refill(); };
    stations.add(row);
}

void QorT13_MeatRoll::registerSoupStations() {
    Station maker{StationRole::Machine, {soupMaker}, 7};
    maker.targets = rowOf(bowls);
    maker.reset = SlotReset::StateOnly;
    maker.barScale = 1.0f;
    maker.tap = [this](MSSprite*) { soupLine.start(); };
    stations.add(maker);
    Station row =
        dishRow(this, rowOf(bowls), 7, false, "pick 3_common.mp3", kSoupRules, {{kSoup, 13}});
    // An empty bowl is not seen.
    row.afterReset = [](MSSprite* bowl) { bowl->setScale(0); };
    stations.add(row);
}

void QorT13_MeatRoll::registerFishStations() {
    Station storage = feedingStorage(this, rawFish, t13station::kFishGrill1, &fishLine);
    storage.startsOneSlot = true;
    // The raw fish squashes and its fish hop 0.05 s apart, whether or not a
    // grill is free.
    storage.tap = [this](MSSprite* item) {
        squash(item);
        // Only its two fish pictures hop, from home; the last picture stays.
        float delay = 0;
        int piece = 0;
        for (Node* c : item->getChildren()) {
            if (++piece > 2) break;
            restartLayer(c, centreOf(item), 255);
            c->runAction(Sequence::create(DelayTime::create(delay),
                                          JumpBy::create(0.2f, Vec2(0, 0), 20, 1)));
            delay += 0.05f;
        }
        if (fishLine.start() > 0)
            nextHintStep(item);
        else
            showNoSpace(item, 2, Vec2(0, 0));
    };
    stations.add(storage);
    stations.add(toppingTapRow(this, cabbage, rowOf(fishPlates), kCabbageRule, "extra item add.mp3",
                               kToppingMotion));
    Station egg = toppingTapRow(this, eggplant, rowOf(fishPlates), kEggplantRule, "cream add.mp3",
                                {.hop = kToppingMotion.hop, .look = eggplantLands});
    // The eggplant goes on with two sounds.
    egg.tap = [this, put = egg.tap](MSSprite* item) {
        const bool takes = !item->getIsBusy() && firstDish(rowOf(fishPlates), [](MSSprite* d) {
            return !d->getIsBusy() && kEggplantRule.accepts(d);
        });
        put(item);
        if (takes) playSound("extra item add.mp3", false);
    };
    stations.add(egg);
    // The mayo bottle pulses while its cap hops.
    stations.add(toppingTapRow(this, mayo, rowOf(fishPlates), kMayoRule, "topping add.mp3",
                               {.hop = {.time = 0.2f,
                                        .height = 30,
                                        .firstAtOnce = true,
                                        .from = 1,
                                        .to = 1,
                                        .body = StorageHop::Body::Pulse},
                                .entry = kToppingMotion.entry}));
    Station grills = cookers(this, fishGrills, 4, fishPlates, kFish, &fishPlating);
    grills.afterReset = [](MSSprite* grill) {
        stopGlow(grill);
        burntUnseen(grill);
    };
    stations.add(grills);
    stations.add(dishRow(this, rowOf(fishPlates), 5, true, "pick 2_common.mp3", kFishRules,
                         {{kFish, 8}, {kCabbage, 10}, {kEggplant, 11}, {kMayo, 14}}));
}

void QorT13_MeatRoll::registerMeatStations() {
    stations.add(
        toppingTapRow(this, sauce, rowOf(meatPlates), kSauceRule, "cream add.mp3", kToppingMotion));
    // The raw meat and the raw noodles start their cookers; the storages
    // only take the tap's own squash.
    Station meat = feedingStorage(this, rawMeat, t13station::kMeatGrill1, &meatLine, kNoHop);
    meat.startsOneSlot = true;
    stations.add(meat);
    Station noodles = feedingStorage(this, rawNoodle, t13station::kDeepPan1, &noodleLine, kNoHop);
    noodles.startsOneSlot = true;
    stations.add(noodles);
    stations.add(dishRow(this, rowOf(meatPlates), 0, true, "pick 1_common.mp3", kMeatRules,
                         {{kMeat, 3}, {kNoodle, 9}, {kSauce, 15}}));
    Station grills = cookers(this, meatGrills, 1, meatPlates, kMeat, &meatPlating);
    grills.topping = &kMeatTakes;
    // The grill's flame burns on once its food has left.
    grills.afterReset = [](MSSprite* grill) {
        stopGlow(grill);
        restartParticles(grill, 1212);
        burntUnseen(grill);
    };
    stations.add(grills);
    Station pans = cookers(this, deepPans, 2, meatPlates, kNoodle, &noodlePlating);
    pans.topping = &kNoodleTakes;
    pans.afterReset = burntUnseen;
    stations.add(pans);
}

void QorT13_MeatRoll::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const char* meat = "Customer wants a Meat Roll. Let's get cooking!";
    const char* fish = "Customer wants a Grilled Fish. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t13station::kRawMeatStorage, .target = at(&rawMeat), .offsetY = 30, .showMessage = true, .message = meat, .highlightSeat = 3},
            {.target = at(&meatGrills[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = t13station::kMeatGrill1, .target = at(&meatGrills[0]), .scale = 0.7f},
            {.hintIdentity = t13station::kMeatPlate1, .target = at(&meatPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {505, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t13station::kRawFishStorage, .target = at(&rawFish), .showMessage = true, .message = fish, .highlightSeat = 0},
            {.target = at(&fishGrills[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t13station::kFishGrill1, .target = at(&fishGrills[0])},
            {.hintIdentity = t13station::kFishPlate1, .target = at(&fishPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }},
    };
    // clang-format on
}
