// What a tap does in the noodles kitchen: its stations, the toppings and the
// two first-level tutorials.
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"

using namespace engine;
using namespace t2parts;

namespace {

auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

// Every child with the tag shows, popping up from half size.
void showAll(MSSprite* dish, int tag) {
    addPart(dish, tag);
    for (Node* child : dish->getChildren())
        if (child->getTag() == tag) {
            child->setScale(0.5f);
            child->runAction(ScaleTo::create(0.1f, 1));
        }
}

}  // namespace

void T2_Noodles::registerDrinkStations() {
    Station machines{StationRole::Machine, {mixers[1], mixers[2], mixers[3]}, 2};
    machines.reset = SlotReset::NoChildren;
    machines.afterReset = [this](MSSprite* m) {
        liquids[m->getIndex()]->stopAllActions();
        liquids[m->getIndex()]->setVisible(false);
        streams[m->getIndex()]->setVisible(false);
    };
    stations.add(machines);
    Station glassRow =
        dishRow(this, drinkPlates, 2, false, "juice glass pick_truck 1.mp3", kDrinkRules);
    glassRow.selfFilling = true;
    glassRow.afterReset = [this](MSSprite* glass) {
        pourCopies[glass->getIndex()]->setVisible(false);
        drinkMixerProcess();
    };
    stations.add(glassRow);
}

void T2_Noodles::registerAppleStations() {
    Station machine{StationRole::Machine, {fryer}, 7};
    machine.reset = SlotReset::NoChildren;
    machine.afterReset = [this](MSSprite*) {
        fryerApple->stopAllActions();
        fryerApple->setVisible(false);
        fryerApple->setScale(1);
    };
    stations.add(machine);
    Station plateRow =
        dishRow(this, applePlates, 7, true, "donut plate pick_truck 1.mp3", kAppleRules);
    plateRow.selfFilling = true;
    plateRow.afterReset = [this](MSSprite*) { appleDoughProcess(); };
    stations.add(plateRow);
}

void T2_Noodles::registerNoodleStations() {
    const std::vector<MSSprite*> dishes = {getNoodlePlate(1), getNoodlePlate(2), getNoodlePlate(3)};
    Station storage{StationRole::Storage, {noodleStorage}};
    storage.feeds = 17;
    storage.tap = [this](MSSprite* item) {
        noodlesStoveProcess();
        nextHintStep(1, item);
    };
    stations.add(storage);
    Station egg = toppingRow(eggStorage, dishes, kEggRule);
    egg.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kEggRule), [](MSSprite* d) { addPart(d, kEgg); }},
                   "topping add.mp3");
    };
    stations.add(egg);
    Station sauce = toppingRow(sauceStorage, dishes, kSauceRule);
    sauce.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kSauceRule),
                    [this](MSSprite* d) {
                        nextHintStep(0, nullptr);
                        showAll(d, kSauce);
                    }},
                   "cream add.mp3");
    };
    stations.add(sauce);
    Station stoveRow{StationRole::Cooker, {getPan(1), getPan(2), getPan(3)}, 1};
    stoveRow.targets = dishes;
    stoveRow.part = kNoodles;
    stoveRow.tap = [this](MSSprite* pan) {
        showNoodlesInUsePlate(pan);
        nextHintStep(0, nullptr);
    };
    stoveRow.afterReset = [this](MSSprite* pan) {
        Pan& p = pans[pan->getIndex()];
        const Size size = pan->getContentSize();
        p.noodles->setPosition(Vec2(size.width / 2, size.height / 2 + 5));
        p.burnt->setOpacity(0);
    };
    stations.add(stoveRow);
    stations.add(dishRow(this, dishes, 4, true, "noodles plate pick_truck 2.mp3", kNoodleRules));
}

void T2_Noodles::registerBreadStations() {
    const std::vector<MSSprite*> dishes = {getBreadPlate(1), getBreadPlate(2), getBreadPlate(3)};
    Station storage{StationRole::Storage, {breadStorage}};
    storage.feeds = 27;
    storage.tap = [this](MSSprite* item) {
        breadOvenProcess();
        nextHintStep(1, item);
    };
    stations.add(storage);
    Station gravy = toppingRow(gravyStorage, dishes, kGravyRule);
    gravy.tap = [this, dishes](MSSprite* item) {
        MSSprite* dish = ToppingSource{
            item, dishes, accepts(kGravyRule), [](MSSprite* d) {
                addPart(d, kGravy);
            }}.add();
        if (!dish) return;
        TapEffect(dish);
        nextHintStep(0, nullptr);
        item->runAction(Sequence::create(DelayTime::create(0.05f), ScaleTo::create(0.1f, 1.05f),
                                         ScaleTo::create(0.1f, 1.0f)));
        playSound("extra item add.mp3", false);
        dish->setActionStep(dish->getActionStep() + 1);
        updateRecipe(dish);
    };
    stations.add(gravy);
    Station chatani = toppingRow(chataniStorage, dishes, kChataniRule);
    chatani.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kChataniRule), [](MSSprite* d) { showAll(d, kChatani); }},
                   "topping add.mp3");
    };
    stations.add(chatani);
    Station jam = toppingRow(jamStorage, dishes, kJamRule);
    jam.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kJamRule), [](MSSprite* d) { showAll(d, kJam); }},
                   "cream add.mp3");
    };
    stations.add(jam);
    Station ovenRow{StationRole::Cooker, {getOvenDoor(1), getOvenDoor(2), getOvenDoor(3)}, 0};
    ovenRow.targets = dishes;
    ovenRow.part = kBread;
    ovenRow.tap = [this](MSSprite* door) {
        showBreadInUsePlate(door);
        nextHintStep(1, door);
    };
    ovenRow.reset = SlotReset::NoChildren;
    ovenRow.afterReset = [this](MSSprite* door) {
        OvenSlot& s = ovenSlots[door->getIndex()];
        door->setTexture("T2_BreadOvenDoor_Open.png");
        for (MSSprite* l : {s.loaf, s.readyLoaf, s.burntLoaf}) {
            l->stopAllActions();
            l->setVisible(false);
            l->setOpacity(0);
        }
        s.light->setVisible(false);
    };
    stations.add(ovenRow);
    Station plateRow = dishRow(this, dishes, 3, true, "oven plate pick_truck 2.mp3", kBreadRules);
    plateRow.afterReset = [this](MSSprite* plate) {
        breadPlateSlots[plate->getIndex()].gravy->setScale(1.15f);
    };
    stations.add(plateRow);
}

void T2_Noodles::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* door1 = &ovenSlots[1].door;
    MSSprite* const* plate1 = &breadPlateSlots[1].plate;
    MSSprite* const* glass1 = &glasses[1];
    MSSprite* const* pan1 = &pans[1].pan;
    MSSprite* const* noodlePlate1 = &noodlePlateSlots[1].plate;
    const char* bake = "Customer wants a Bread BeanBowl. Let's get cooking!";
    // clang-format off
    scripts = {
        {504, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 23, .target = at(&breadStorage), .scale = 1, .showMessage = true, .message = bake, .highlightSeat = 3},
            {.target = at(door1), .offsetX = -30, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 27, .target = at(door1), .offsetX = -30, .scale = 1},
            {.hintIdentity = 24, .target = at(&gravyStorage), .scale = 1},
            {.hintIdentity = 30, .target = at(plate1), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 7, .target = at(glass1), .offsetX = -10, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 14, .target = at(&noodleStorage)},
            {.first = F::HideOnly},
            {.hintIdentity = 17, .target = at(pan1), .scale = 1},
            {.hintIdentity = 16, .target = at(&sauceStorage), .offsetX = -15},
            {.hintIdentity = 20, .target = at(noodlePlate1)},
        }},
    };
    // clang-format on
}
