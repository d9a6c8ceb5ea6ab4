// What a tap does in the salmon kitchen: its stations as the registry holds
// them, the toppings (fries from the fryer's boxes), and the three lessons.
#include "core/globals.h"
#include "core/tap_test.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t14_salmonfish/t14_kitchen_parts.h"
#include "trucks/t14_salmonfish/t14_looks.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

using namespace engine;
using namespace t14parts;
using namespace t14looks;

namespace {

std::vector<MSSprite*> listOf(const std::array<MSSprite*, 3>& a) { return {a.begin(), a.end()}; }

}  // namespace

void QorT14_SalmonFish::registerJuiceStations() {
    Station mixer{StationRole::Machine, {juiceMixer}, 2};
    mixer.barScale = 1.0f;
    // At rest the handle hangs still and shows.
    mixer.afterReset = [](MSSprite* m) {
        forChildren(m, kSwing, [](Node* handle) {
            handle->setRotation(0);
            handle->setVisible(true);
        });
    };
    stations.add(mixer);
    Station glasses = dishRow(this, listOf(juiceGlasses), 2, false, "pick 4_common.mp3",
                              kShakeRules, {{kShake, 10}});
    glasses.selfFilling = true;
    // A served glass asks the mixer for the next run.
    glasses.afterReset = [this](MSSprite*) { juiceLine.refill(); };
    stations.add(glasses);
}

void QorT14_SalmonFish::registerNasiKandarStations() {
    Station storage = feedingStorage(this, rawChicken, 7, &panLine);
    storage.startsOneSlot = true;
    stations.add(storage);
    stations.add(
        toppingTapRow(this, chickenRice, listOf(nkPlates), kRiceRule, "extra item add.mp3"));
    stations.add(toppingTapRow(this, chickenDip, listOf(nkPlates), kDipRule, "cream add.mp3"));
    Station pans = cookerRow(this, listOf(chickenPans), 1, listOf(nkPlates), kChicken, &panPlating);
    pans.barScale = 1.0f;
    pans.afterReset = [](MSSprite* pan) {
        forChildren(pan, slot::kBurnt, [](Node* c) { c->setOpacity(0); });
    };
    stations.add(pans);
    stations.add(dishRow(this, listOf(nkPlates), 5, true, "pick 1_common.mp3", kNasiKandarRules,
                         {{kChicken, 7}, {kRice, 8}, {kDip, 12}}));
}

void QorT14_SalmonFish::registerSalmonStations() {
    Station storage = feedingStorage(this, rawSalmon, 17, &grillLine);
    storage.startsOneSlot = true;
    stations.add(storage);

    Station fryerStation{StationRole::Machine, {fryer}, 3};
    fryerStation.stock = &friesStock;
    fryerStation.reset = SlotReset::StateOnly;
    fryerStation.barScale = 1.0f;
    fryerStation.tap = [this](MSSprite* item) {
        fryerLine.start();
        nextHintStep(1, item);
    };
    // The baskets leave the oil; the oil bubbles on, its steam stops.
    fryerStation.afterReset = [](MSSprite* f) {
        f->setVisible(true);
        f->setScale(1);
        restartParticles(f, kFlames);
        stopParticles(f, slot::kSteam);
        const Vec2 centre = centreOf(f);
        forChildren(f, slot::kRaw, [centre](Node* c) {
            auto* basket = dynamic_cast<MSSprite*>(c);
            basket->stopAllActions();
            basket->setVisible(false);
            basket->setOpacity(255);
            basket->setPosition(centre);
            resetNode(basket, false, true);
            forChildren(basket, slot::kCooked,
                        [basket](Node* fried) { fried->setPosition(centreOf(basket)); });
        });
    };
    stations.add(fryerStation);

    // Fries come from the boxes the fryer filled; none fried, none given.
    Station fries = toppingRow(friesStorage, listOf(sfPlates), kFriesRule);
    fries.stock = &friesStock;
    fries.tap = [this](MSSprite* item) {
        if (item->getIsBusy()) {
            IsDoubleTap = false;
            return;
        }
        const ToppingSource source{
            item, listOf(sfPlates),
            [this](MSSprite* d) { return !friesStock.isEmpty() && kFriesRule.accepts(d); },
            [this](MSSprite* d) {
                friesStock.take();
                float delay = 0;
                forChildren(d, kFries, [&delay](Node* c) {
                    auto* layer = dynamic_cast<MSSprite*>(c);
                    hopIn(layer, delay);
                    layer->setActionStep(layer->getActionStep() + 1);
                    delay += 0.02f;
                });
            }};
        if (addTopping(source, "extra item add.mp3")) nextHintStep(1, item);
    };
    stations.add(fries);
    stations.add(toppingTapRow(this, beans, listOf(sfPlates), kBeansRule, "extra item add.mp3"));

    Station grills = cookerRow(this, listOf(grillers), 0, listOf(sfPlates), kSalmon, &grillPlating);
    grills.barScale = 1.0f;
    grills.afterReset = [](MSSprite* griller) {
        restartParticles(griller, kFlames);
        stopParticles(griller, slot::kSteam);
        stopParticles(griller, slot::kSmoke);
    };
    stations.add(grills);
    stations.add(dishRow(this, listOf(sfPlates), 4, true, "pick 2_common.mp3", kSalmonRules,
                         {{kSalmon, 6}, {kFries, 14}, {kBeans, 11}}));
}

void QorT14_SalmonFish::registerCendolStations() {
    Station maker{StationRole::Machine, {cendolMaker}, 9};
    maker.targets = listOf(cendolBowls);
    maker.reset = SlotReset::StateOnly;
    maker.barScale = 1.0f;
    maker.tap = [this](MSSprite* item) {
        cendolLine.start();
        nextHintStep(1, item);
    };
    // At rest: the lid still, the cutter back up, no ice flying.
    maker.afterReset = [](MSSprite* m) {
        m->setVisible(true);
        m->setScale(1);
        if (Node* lid = m->getChildByName("Lid")) {
            lid->stopAllActions();
            lid->setScale(1);
        }
        if (Node* cutter = m->getChildByName("Cutter")) {
            cutter->stopAllActions();
            cutter->setPosition(Vec2(49, 98));
            if (auto* ice = dynamic_cast<ParticleSystem*>(cutter->getChildByName("Ice"))) {
                ice->stopAllActions();
                ice->stopSystem();
            }
        }
    };
    stations.add(maker);
    Station bowls = dishRow(this, listOf(cendolBowls), 9, false, "pick 5_common.mp3", kCendolRules,
                            {{kCendol, 13}});
    // An empty bowl is not seen.
    bowls.afterReset = [](MSSprite* bowl) { bowl->setScale(0); };
    stations.add(bowls);
}

void QorT14_SalmonFish::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const float glassLift = juiceGlasses[0] ? 0.5f * juiceGlasses[0]->getContentSize().height : 0;
    const char* salmon = "Customer wants a Salmon Fish. Let's get cooking!";
    const char* nasi = "Customer wants a Nasi Kandar. Let's get cooking!";
    const char* fries = "Customer wants a Salmon Fish With French Fries. Let's get cooking!";
    const char* cendol = "Customer wants a Cendol. Let's get cooking!";
    // clang-format off
    // first, seat, HintIdentity, target, offset, scale, message, hand, circle, message, title, highlighted seat
    scripts = {
        {501, {
            {F::SeatCustomer, 3, 13, at(&rawSalmon), 0, 10, 0.8f, 0.8f, true, true, true, salmon, "Chef", 3},
            {F::None, -1, -1, at(&grillers[0]), 0, 0, 0.7f, 0.7f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 17, at(&grillers[0]), 0, 0, 0.7f, 0.7f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(&sfPlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
            {F::SeatCustomer, 2, 4, at(&rawChicken), 0, 0, 0.8f, 0.8f, true, true, true, nasi, "Chef", 2},
            {F::None, -1, -1, at(&chickenPans[0]), 0, 0, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 7, at(&chickenPans[0]), 0, 0, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 10, at(&nkPlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 2},
            {F::None, -1, 31, at(&juiceGlasses[0]), 0, glassLift, 0.8f, 0.8f, false, true, true, "", "", 2},
        }},
        {502, {
            {F::SeatCustomer, 3, 13, at(&rawSalmon), 0, 10, 0.8f, 0.8f, true, true, true, fries, "Chef", 3},
            {F::None, -1, -1, at(&grillers[0]), 0, 0, 0.7f, 0.7f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 17, at(&grillers[0]), 0, 0, 0.7f, 0.7f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 16, at(&fryer), -10, 10, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, -1, at(&fryer), -10, 10, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 15, at(&friesStorage), 40, 40, 0.7f, 0.7f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(&sfPlates[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
        }},
        {509, {
            {F::SeatCustomer, 3, 26, at(&cendolMaker), 0, 10, 0.8f, 0.8f, true, true, true, cendol, "Chef", 3},
            {F::None, -1, -1, at(&cendolMaker), 0, 10, 0.8f, 0.8f, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 27, at(&cendolBowls[0]), 0, 0, 0.8f, 0.8f, false, true, true, "", "", 3},
        }},
    };
    // clang-format on
}
