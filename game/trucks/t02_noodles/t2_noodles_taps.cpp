// What a tap does in the noodles kitchen: the dispatcher, the toppings and
// the two first-level tutorials.
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"

using namespace engine;
using namespace t2parts;

namespace {

constexpr int kNoodleLine = 17;
constexpr int kBreadLine = 27;

// Each topping needs the ones before it on the dish.
const ToppingRule kSauceRule{kSauce, {kNoodles}, {}, 1};
const ToppingRule kEggRule{kEgg, {kNoodles, kSauce}, {}, 1};
const ToppingRule kGravyRule{kGravy, {kBread}, {}, 1};
const ToppingRule kJamRule{kJam, {kBread, kGravy}, {}, 1};
const ToppingRule kChataniRule{kChatani, {kBread, kGravy, kJam}, {}, 1};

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

void T2_Noodles::addTopping(const ToppingSource& source, const char* sound, int line, bool hop) {
    MSSprite* dish = source.add();
    if (!dish) return;
    TapEffect(dish);
    if (hop) jumpEffectItemT2(source.storage, 0.05f);
    playSound(sound, false);
    dish->setActionStep(dish->getActionStep() + 1);
    updateRecipe(dish, line);
}

void T2_Noodles::startAction(MSSprite* item, bool) {
    const int id = item->getIdentity();
    const std::vector<MSSprite*> noodleDishes = {getNoodlePlate(1), getNoodlePlate(2),
                                                 getNoodlePlate(3)};
    const std::vector<MSSprite*> breadDishes = {getBreadPlate(1), getBreadPlate(2),
                                                getBreadPlate(3)};
    if (id >= 7 && id <= 9) {
        serveOrThrow(item, false);
    } else if ((id >= 11 && id <= 13) || (id >= 20 && id <= 22) || (id >= 30 && id <= 32)) {
        serveOrThrow(item, true);
    } else if (id == 14) {
        noodlesStoveProcess();
        nextHintStep(1, item);
    } else if (id == 15) {
        addTopping({item, noodleDishes, accepts(kEggRule), [](MSSprite* d) { addPart(d, kEgg); }},
                   "topping add.mp3", kNoodleLine, true);
    } else if (id == 16) {
        ToppingSource sauce{item, noodleDishes, accepts(kSauceRule), [this](MSSprite* d) {
                                nextHintStep(0, nullptr);
                                showAll(d, kSauce);
                            }};
        addTopping(sauce, "cream add.mp3", kNoodleLine, true);
    } else if (id >= 17 && id <= 19) {
        showNoodlesInUsePlate(item);
        nextHintStep(0, nullptr);
    } else if (id == 23) {
        breadOvenProcess();
        nextHintStep(1, item);
    } else if (id == 24) {
        MSSprite* dish = ToppingSource{
            item, breadDishes, accepts(kGravyRule), [](MSSprite* d) {
                addPart(d, kGravy);
            }}.add();
        if (!dish) return;
        TapEffect(dish);
        nextHintStep(0, nullptr);
        item->runAction(Sequence::create(DelayTime::create(0.05f), ScaleTo::create(0.1f, 1.05f),
                                         ScaleTo::create(0.1f, 1.0f)));
        playSound("extra item add.mp3", false);
        dish->setActionStep(dish->getActionStep() + 1);
        updateRecipe(dish, kBreadLine);
    } else if (id == 25) {
        addTopping(
            {item, breadDishes, accepts(kChataniRule), [](MSSprite* d) { showAll(d, kChatani); }},
            "topping add.mp3", kBreadLine, true);
    } else if (id == 26) {
        addTopping({item, breadDishes, accepts(kJamRule), [](MSSprite* d) { showAll(d, kJam); }},
                   "cream add.mp3", kBreadLine, true);
    } else if (id >= 27 && id <= 29) {
        showBreadInUsePlate(item);
        nextHintStep(1, item);
    }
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
    // first, seat, HintIdentity, target, offset, scale, message, hand, circle, message, title, highlighted seat
    scripts = {
        {504, {
            {F::SeatCustomer, 3, 23, at(&breadStorage), 0, 0, 1, 1, true, true, true, bake, "Chef", 3},
            {F::None, -1, -1, at(door1), -30, 0, 1, 1, false, false, false, "Welcome", "Chef", -1},
            {F::None, -1, 27, at(door1), -30, 0, 1, 1, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 24, at(&gravyStorage), 0, 0, 1, 1, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 30, at(plate1), 0, 0, 1, 1, false, true, true, "", "", 3},
            {F::SeatCustomer, 1, 7, at(glass1), -10, 0, 1, 1, false, true, true, "", "", 1},
        }},
        {502, {
            {F::SeatCustomer, 3, 14, at(&noodleStorage), 0, 0, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::HideOnly, -1, -1, {}, 0, 0, 1, 1, false, false, false, "", "", -1},
            {F::None, -1, 17, at(pan1), 0, 0, 1, 1, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 16, at(&sauceStorage), -15, 0, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
            {F::None, -1, 20, at(noodlePlate1), 0, 0, 0.8f, 0.8f, false, true, true, "Welcome", "Chef", -1},
        }},
    };
    // clang-format on
}

void T2_Noodles::describeKitchen() {
    kitchenLines.clear();
    if (!drinkPlates.empty()) kitchenLines.push_back({{501}, drinkPlates, {}, false});
    if (!applePlates.empty()) kitchenLines.push_back({{507}, applePlates, {}, true});
    if (noodleStorage)
        kitchenLines.push_back({{502, 503},
                                {getNoodlePlate(1), getNoodlePlate(2), getNoodlePlate(3)},
                                {{10, noodleStorage, {getPan(1), getPan(2), getPan(3)}},
                                 {6, sauceStorage, {}},
                                 {14, eggStorage, {}}},
                                true});
    if (breadStorage)
        kitchenLines.push_back(
            {{504, 505, 506},
             {getBreadPlate(1), getBreadPlate(2), getBreadPlate(3)},
             {{9, breadStorage, {getOvenDoor(1), getOvenDoor(2), getOvenDoor(3)}},
              {5, gravyStorage, {}},
              {12, jamStorage, {}},
              {13, chataniStorage, {}}},
             true});
}
