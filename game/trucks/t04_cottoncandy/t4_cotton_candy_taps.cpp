// What a tap does in the cotton candy kitchen: its stations as the registry
// holds them, the toppings, and the two tutorials.
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"
#include "trucks/t04_cottoncandy/t4_kitchen_parts.h"

using namespace engine;
using namespace t4parts;

namespace {

std::vector<MSSprite*> listOf(const std::array<MSSprite*, 3>& a) { return {a.begin(), a.end()}; }

// Every part with the tag appears at the given scale and counts as present.
void showParts(MSSprite* dish, int tag, float scale) {
    for (Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (!part || part->getTag() != tag) continue;
        showPart(part);
        part->setScale(scale);
    }
}

}  // namespace

void T4_CottonCandy::registerShakeStations() {
    Station storage{StationRole::Storage, {shakeStorage}};
    storage.feeds = 7;
    storage.tap = [this](MSSprite* s) {
        if (mixerLine.start() == 0) {
            showNoSpace(s, 2, Vec2(0, 0));
        } else {
            // The parts still hopping from the last tap do not hop again.
            float delay = 0.05f;
            for (Node* part : s->getChildren()) {
                if (part->getName() != "hop" || part->getNumberOfRunningActions() > 0) continue;
                part->runAction(Sequence::create(DelayTime::create(delay),
                                                 JumpBy::create(0.1f, Vec2(0, 0), 20, 1)));
                delay += 0.05f;
            }
        }
        nextHintStep(1, s);
    };
    stations.add(storage);

    // The shake toppings wait while their storage is busy.
    auto shakeTopping = [this](MSSprite* storage, const ToppingRule& rule,
                               std::function<void(MSSprite*)> look) {
        Station s = toppingRow(storage, listOf(shakePlates), rule);
        s.tap = [this, &rule, look](MSSprite* st) {
            if (st->getIsBusy()) {
                IsDoubleTap = false;
                return;
            }
            addTopping(
                {st, listOf(shakePlates), [&rule](MSSprite* d) { return rule.accepts(d); }, look},
                "topping add.mp3");
        };
        return s;
    };
    stations.add(shakeTopping(strawberryStorage, kStrawberryRule, [](MSSprite* plate) {
        showParts(plate, kStrawberry, 0.3f);
        const Vec2 c = centreOf(plate);
        for (Node* part : plate->getChildren())
            if (part->getTag() == kStrawberry)
                part->runAction(
                    Spawn::create(ScaleTo::create(0.3f, 1.0f), JumpTo::create(0.3f, c, 30, 1)));
    }));
    stations.add(shakeTopping(strawStorage, kStrawRule, [](MSSprite* plate) {
        showParts(plate, kStraw, 0.3f);
        for (Node* part : plate->getChildren())
            if (part->getTag() == kStraw) part->runAction(ScaleTo::create(0.2f, 1.0f));
    }));

    Station cookers{StationRole::Cooker, listOf(mixers), 0};
    cookers.targets = listOf(shakePlates);
    cookers.part = kShake;
    cookers.tap = [this](MSSprite* mixer) {
        if (mixerPlating.tap(mixer) != Plating::Result::Busy) nextHintStep(1, mixer);
    };
    cookers.afterReset = [this](MSSprite* mixer) {
        const int k = mixer->getIndex() - 1;
        stopEffect(mixerSoundIds[k]);
        mixerSoundIds[k] = -1;
        mixerBerries[k]->setSpriteFrame("T4_MilkShakeBerryAnim1.png");
        mixerLiquids[k]->stopAllActions();
        mixerLiquids[k]->setPercentage(0);
        mixerLiquids[k]->setVisible(false);
    };
    stations.add(cookers);
    stations.add(dishRow(this, listOf(shakePlates), 2, true, "", kShakeRules, kShakeItems));
}

void T4_CottonCandy::registerIceCreamStations() {
    Station storage{StationRole::Storage, {iceCreamStorage}};
    storage.feeds = 20;
    storage.tap = [this](MSSprite* s) {
        if (panLine.start() == 0) {
            showNoSpace(s, 2, Vec2(0, 0));
        } else {
            s->runAction(Sequence::create(DelayTime::create(0.05f), ScaleTo::create(0.1f, 1.05f),
                                          ScaleTo::create(0.1f, 1.0f)));
            float delay = 0.05f;
            for (Node* part : s->getChildren()) {
                if (part->getNumberOfRunningActions() > 0) continue;
                part->runAction(Sequence::create(DelayTime::create(delay),
                                                 JumpBy::create(0.1f, Vec2(0, 0), 20, 1)));
                delay += 0.05f;
            }
        }
        nextHintStep(1, s);
    };
    stations.add(storage);

    // The roll toppings do not look at their storage's busy flag.
    auto rollTopping = [this](MSSprite* storage, const ToppingRule& rule,
                              std::function<void(MSSprite*)> look) {
        Station s = toppingRow(storage, listOf(rollPlates), rule);
        s.tap = [this, &rule, look](MSSprite* st) {
            addTopping(
                {st, listOf(rollPlates), [&rule](MSSprite* d) { return rule.accepts(d); }, look},
                "cream add.mp3");
        };
        return s;
    };
    stations.add(rollTopping(creamStorage, kCreamRule, [](MSSprite* plate) {
        const Vec2 c = centreOf(plate);
        showParts(plate, kCream, 0);
        for (Node* part : plate->getChildren()) {
            if (part->getTag() != kCream) continue;
            part->setPosition(c);
            part->runAction(ScaleTo::create(0.2f, 1.0f));
            if (part->getName() == "dollop") part->runAction(JumpTo::create(0.3f, c, 50, 1));
        }
    }));
    stations.add(rollTopping(stickStorage, kStickRule, [](MSSprite* plate) {
        showParts(plate, kStick, 0);
        for (Node* part : plate->getChildren()) {
            if (part->getTag() != kStick) continue;
            part->setRotation(0);
            part->runAction(Sequence::create(ScaleTo::create(0.2f, 1.0f),
                                             RotateTo::create(0.15f, -20),
                                             RotateTo::create(0.15f, 0)));
        }
    }));

    Station cookers{StationRole::Cooker, listOf(pans), 1};
    cookers.targets = listOf(rollPlates);
    cookers.part = kRoll;
    cookers.tap = [this](MSSprite* pan) {
        if (panPlating.tap(pan) != Plating::Result::Busy) nextHintStep(1, pan);
    };
    cookers.afterReset = [this](MSSprite* pan) {
        const int k = pan->getIndex() - 1;
        stopEffect(panSoundIds[k]);
        panSoundIds[k] = -1;
        for (ProgressTimer* sheet : panSheets[k]) {
            sheet->stopAllActions();
            sheet->setPercentage(100);
            sheet->setVisible(false);
            sheet->setOpacity(255);
        }
        for (Node* child : pan->getChildren()) {
            if (child->getTag() == slot::kCooked) child->setOpacity(255);
            if (child->getTag() == slot::kBurnt) child->setOpacity(0);
            if (child->getName() == "bottle")
                if (Node* stream = child->getChildByName("stream")) stream->setVisible(false);
        }
    };
    stations.add(cookers);
    stations.add(dishRow(this, listOf(rollPlates), 3, true, "", kRollRules, kRollItems));
}

void T4_CottonCandy::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* mixer1 = &mixers[0];
    MSSprite* const* shakePlate1 = &shakePlates[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* rollPlate1 = &rollPlates[0];
    MSSprite* const* candyPlate1 = &candyPlates[0];
    const char* shake = "Customer wants a spooktacular shake. Let's get cooking!";
    // clang-format off
    // first, seat, HintIdentity, target, offset, scale, message, hand, circle, message, title, highlighted seat
    scripts = {
        {501, {
            {F::SeatCustomer, 0, 4, at(&shakeStorage), -15, 0, 0.8f, 0.8f, true, true, true, shake, "Chef", 0},
            {F::None, -1, -1, at(mixer1), 0, 0, 1.0f, 1.0f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 7, at(mixer1), 0, 0, 1.0f, 1.0f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 10, at(shakePlate1), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 0},
            {F::SeatCustomer, 3, 17, at(&iceCreamStorage), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
            {F::None, -1, -1, at(pan1), 0, 0, 0.9f, 0.9f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(pan1), 0, 0, 0.9f, 0.9f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 23, at(rollPlate1), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
        }},
        {505, {
            {F::SeatCustomer, 3, 13, at(&candyMachine), 0, 0, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::HideOnly},
            {F::None, -1, 14, at(candyPlate1), 0, 80, 0.75f, 0.75f, false, true, true, "", "", -1},
        }},
    };
    // clang-format on
}
