// What every built truck's kitchen keeps, read from its station registry:
// cook and burn times by upgrade level, the hint and booster rules, locked
// slots, which dishes may be thrown away, the dustbin and burn goals' timing,
// a rule for every recipe, and resets that leave a slot empty. Each truck's
// own kitchen test keeps only what is its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/glv.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

namespace {

class KitchenContract : public trucktest::KitchenTest,
                        public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(GetParam().number);
        levels = getTruckLevels(truck);
        setReachLevel(truck, levels);
        CMNCfgOnLevelScreen(truck, true);
    }

    // The kitchen of the truck's last level, tier 3 (no lessons), as the
    // level select starts it.
    TruckLayer* build() {
        CMNCfgOnLevelScreen(truck, false);
        enterLevel(getLevelNumPref(truck) + levels, 3);
        // Customers outwait every case: a level whose rule is to lose no
        // customer must not end while a slot is still burning.
        CustWaitTime = 1000;
        return startKitchen();
    }

    std::vector<const Station*> stationsOf(StationRole role) const {
        std::vector<const Station*> out;
        for (const Station& s : layer->getStations().all())
            if (s.role == role) out.push_back(&s);
        return out;
    }
    // Each cooker with the storage that starts it, by identity (a rebuilt
    // kitchen has new sprites).
    struct Fed {
        int storage, slot, item;
    };
    std::vector<Fed> fedCookers() const {
        std::vector<Fed> out;
        for (const Station* store : stationsOf(StationRole::Storage)) {
            const Station* cooker = layer->getStations().find(store->feeds);
            if (cooker && cooker->role == StationRole::Cooker)
                out.push_back({store->slots.at(0)->getIdentity(), store->feeds, cooker->item});
        }
        return out;
    }
    int topLevel(int item) const {
        for (const ItemRow& row : cfg->getTables().items)
            if (row.id == item) return int(row.upgradeCost.size());
        return 1;
    }
    float cookSeconds(int item) {
        return float(listAt(cfg->getItemDetails(item).time, getItemLevel(truck, item), 5));
    }
    float burnSeconds(int item) {
        return float(listAt(cfg->getItemDetails(item).burnTime, getItemLevel(truck, item), 0));
    }
    int dustbinSounds() {
        int n = 0;
        for (std::string r : sound().requests()) {
            for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
            n += r.find("dustbin throw") != std::string::npos;
        }
        return n;
    }

    int levels = 0;
};

TEST_P(KitchenContract, CookersCookThenBurnByTheirUpgradeLevel) {
    build();
    const auto cookers = fedCookers();
    ASSERT_FALSE(cookers.empty());
    for (const Fed& fed : cookers)
        for (bool top : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "cooker " << fed.slot << (top ? " at its top level" : " at level 1"));
            setItemLevel(truck, fed.item, top ? topLevel(fed.item) : 1);
            build();
            MSSprite* slot = station(fed.slot);
            const float cook = cookSeconds(fed.item), burn = burnSeconds(fed.item);
            ASSERT_GT(burn, 0);
            ASSERT_TRUE(tap(station(fed.storage)));
            EXPECT_TRUE(slot->getIsBusy());
            runFor(cook - 0.1f);
            EXPECT_FALSE(slot->getIsItemReady());
            runFor(0.2f);
            EXPECT_TRUE(slot->getIsItemReady());
            EXPECT_FALSE(slot->getIsBusy());
            runFor(burn - 0.2f);
            EXPECT_FALSE(slot->getIsBurned());
            runFor(0.3f);
            EXPECT_TRUE(slot->getIsBurned());
            tap(slot);  // burnt food is never plated by a single tap
            EXPECT_TRUE(slot->getIsBurned());
            EXPECT_TRUE(slot->getIsItemReady());
        }
}

// A storage that says a tap starts one slot of its cooker starts one, with
// more free (the bot lets such a tap share the free dishes); any other starts
// at least one.
TEST_P(KitchenContract, AStorageTapStartsTheSlotsItSays) {
    build();
    for (const Fed& fed : fedCookers()) setItemLevel(truck, fed.item, topLevel(fed.item));
    build();
    for (const Station* store : stationsOf(StationRole::Storage)) {
        const Station* cooker = layer->getStations().find(store->feeds);
        if (!cooker || cooker->role != StationRole::Cooker) continue;
        SCOPED_TRACE(testing::Message() << "storage feeding " << store->feeds);
        // Counted from what cooks already: several storages may feed one row.
        int usable = 0, busy = 0;
        for (MSSprite* s : cooker->slots) {
            usable += isUsable(s);
            busy -= isUsable(s) && s->getIsBusy();
        }
        ASSERT_TRUE(tap(store->slots.at(0)));
        for (MSSprite* s : cooker->slots) busy += isUsable(s) && s->getIsBusy();
        if (store->startsOneSlot) {
            EXPECT_GT(usable, 1) << "one slot of one proves nothing";
            EXPECT_EQ(busy, 1);
        } else {
            EXPECT_GE(busy, 1);
        }
    }
}

// A cooker row that several storages feed plates what was fed: each
// storage's food goes on the first free dish as its own part, no other.
TEST_P(KitchenContract, ACookerFedBySeveralStoragesPlatesWhatWasFed) {
    build();
    std::vector<std::pair<int, CookerInput>> fed;  // cooker, input
    for (const Station* cooker : stationsOf(StationRole::Cooker))
        for (const CookerInput& in : cooker->inputs)
            fed.push_back({cooker->slots.at(0)->getIdentity(), in});
    if (fed.empty()) GTEST_SKIP() << "no cooker of the truck is fed by several storages";
    for (const auto& [identity, in] : fed) {
        SCOPED_TRACE(testing::Message() << "cooker " << identity << " fed by " << in.storage);
        build();
        const Station* cooker = layer->getStations().find(identity);
        ASSERT_NE(cooker, nullptr);
        ASSERT_EQ(layer->getStations().find(in.storage)->feeds, identity);
        MSSprite* slot = cooker->slots.at(0);
        ASSERT_TRUE(tap(station(in.storage)));
        EXPECT_EQ(slot->getReceipe(), in.carries);
        runFor(cookSeconds(cooker->item) + 0.1f);
        ASSERT_TRUE(slot->getIsItemReady());
        MSSprite* dish = nullptr;
        for (MSSprite* d : cooker->targets)
            if (!dish && isUsable(d) && d->getActionStep() == 0) dish = d;
        ASSERT_NE(dish, nullptr);
        tap(slot);
        runFor(0.5f);
        EXPECT_GT(partCount(dish, in.part), 0);
        for (const CookerInput& other : cooker->inputs)
            if (other.part != in.part) {
                EXPECT_EQ(partCount(dish, other.part), 0) << "part " << other.part;
            }
        EXPECT_EQ(slot->getReceipe(), -1) << "the slot is empty again";
    }
}

TEST_P(KitchenContract, HintsAndBoostersSetTheCookTime) {
    struct Case {
        const char* name;
        bool hint;
        std::vector<int> boosters;
        float cook;  // 0: the item's own time
        bool burns;
    };
    const Case cases[] = {
        {"plain", false, {}, 0, true},
        {"hint", true, {}, 1, false},
        {"instant", false, {kBoosterInstantCooking}, 0.1f, true},
        {"instant wins over hint", true, {kBoosterInstantCooking}, 0.1f, false},
        {"no burning", false, {kBoosterNoBurning}, 0, false},
    };
    build();
    const auto cookers = fedCookers();
    for (std::size_t k = 0; k < cookers.size(); ++k)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "cooker " << k << ": " << c.name);
            GLV::getInstance()->resetAll();
            for (int b : c.boosters) GLV::getInstance()->enableBooster(b);
            build();
            const Fed fed = cookers[k];
            MSSprite* storage = station(fed.storage);
            MSSprite* slot = station(fed.slot);
            const float cook = c.cook > 0 ? c.cook : cookSeconds(fed.item);
            isHintAvailable = c.hint;
            HintIdentity = c.hint ? storage->getIdentity() : -1;
            ASSERT_TRUE(tap(storage));
            runFor(cook - 0.05f);
            EXPECT_FALSE(slot->getIsItemReady());
            runFor(0.1f);
            EXPECT_TRUE(slot->getIsItemReady());
            isHintAvailable = false;
            HintIdentity = -1;
            runFor(burnSeconds(fed.item) + 1);
            EXPECT_EQ(slot->getIsBurned(), c.burns);
        }
    GLV::getInstance()->resetAll();
}

TEST_P(KitchenContract, NoBurnBoosterSwitchedOnWhileFoodWaitsSavesIt) {
    build();
    for (const Fed& fed : fedCookers()) {
        SCOPED_TRACE(fed.slot);
        GLV::getInstance()->resetAll();
        build();
        MSSprite* slot = station(fed.slot);
        tap(station(fed.storage));
        runFor(cookSeconds(fed.item) + 0.5f * burnSeconds(fed.item));
        ASSERT_TRUE(slot->getIsItemReady());
        GLV::getInstance()->enableBooster(kBoosterNoBurning);
        runFor(burnSeconds(fed.item));
        EXPECT_FALSE(slot->getIsBurned());
    }
    GLV::getInstance()->resetAll();
}

// A slot above its item's count is locked (opacity 254) and never used:
// cookers never start it, plating never fills it. (A batch machine may fill
// its locked holders too: they wait unseen.)
TEST_P(KitchenContract, LockedSlotsAreNeverUsed) {
    build();
    std::set<int> items;
    for (const Station& s : layer->getStations().all())
        if (s.item >= 0 && !cfg->getItemDetails(s.item).count.empty()) items.insert(s.item);
    for (int item : items) setItemLevel(truck, item, 1);
    build();
    for (const Station& s : layer->getStations().all()) {
        if (s.item < 0 || !items.count(s.item)) continue;
        const int count = listAt(cfg->getItemDetails(s.item).count, 1, 3);
        for (std::size_t k = 0; k < s.slots.size(); ++k) {
            if (!s.slots[k]) continue;
            SCOPED_TRACE(testing::Message() << "slot " << s.slots[k]->getIdentity());
            EXPECT_EQ(s.slots[k]->getOpacity() == 254, int(k) + 1 > count);
        }
    }
    // Cook and plate a few rounds on every cooker.
    for (int round = 0; round < 3; ++round) {
        for (const Fed& fed : fedCookers()) tap(station(fed.storage));
        runFor(0.5f);
        for (const Fed& fed : fedCookers()) tap(station(fed.storage));
        runFor(8);
        for (const Fed& fed : fedCookers())
            for (MSSprite* slot : layer->getStations().find(fed.slot)->slots) {
                if (slot && slot->getOpacity() == 254) {
                    EXPECT_FALSE(slot->getIsBusy());
                }
                if (slot && slot->getOpacity() == 255) tap(slot);
            }
        runFor(0.5f);
    }
    for (const Station* dishes : stationsOf(StationRole::Dish))
        for (MSSprite* d : dishes->slots)
            if (d && d->getOpacity() == 254 && !dishes->selfFilling) {
                EXPECT_EQ(d->getActionStep(), 0) << d->getIdentity();
                EXPECT_FALSE(d->getIsBusy()) << d->getIdentity();
            }
}

TEST_P(KitchenContract, ADoubleTapThrowsAThrowableDishOnly) {
    build();
    LevelGoalType = {6, 0};  // the dustbin is allowed here, whatever the last level says
    runFor(10);              // machines have filled what they fill
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        MSSprite* dish = dishes->slots.at(0);
        SCOPED_TRACE(dish->getIdentity());
        // Something nobody can be served.
        dish->setActionStep(std::max(dish->getActionStep(), 1));
        dish->setReceipe(-1);
        dish->setIsItemReady(false);
        const int before = dustbinSounds();
        doubleTap(dish);
        runFor(0.5f);
        EXPECT_EQ(dustbinSounds() - before, dishes->throwable ? 1 : 0);
        if (dishes->throwable) {
            EXPECT_EQ(dish->getActionStep(), 0);
        }
    }
}

TEST_P(KitchenContract, ThrowingBurntFoodFailsTheNoDustbinGoalAfterTheFlight) {
    build();
    const Fed fed = fedCookers().at(0);
    LevelGoalType = {6, 0, 2};
    tap(station(fed.storage));
    runFor(cookSeconds(fed.item) + burnSeconds(fed.item) + 0.5f);
    MSSprite* slot = station(fed.slot);
    ASSERT_TRUE(slot->getIsBurned());
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1) << "burning is allowed here";
    doubleTap(slot);
    runFor(0.3f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
    EXPECT_FALSE(slot->getIsBurned()) << "the slot is empty again";
}

TEST_P(KitchenContract, BurntFoodFailsTheNoBurnGoalJustAfterBurning) {
    build();
    const Fed fed = fedCookers().at(0);
    LevelGoalType = {6, 0, 4};
    tap(station(fed.storage));
    runFor(cookSeconds(fed.item) + burnSeconds(fed.item) - 0.1f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    ASSERT_TRUE(station(fed.slot)->getIsBurned());
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
}

TEST_P(KitchenContract, EveryRecipeHasARule) {
    build();
    std::set<int> made;
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        ASSERT_NE(dishes->rules, nullptr) << dishes->slots[0]->getIdentity();
        for (const RecipeRule& rule : *dishes->rules) made.insert(rule.recipe);
    }
    for (const RecipeRow& r : cfg->getTables().recipes) EXPECT_TRUE(made.count(r.id)) << r.id;
    // Where a row names the item of each part, a rule needs the parts of
    // exactly its recipe's ingredients.
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        if (dishes->partItems.empty()) continue;
        for (const RecipeRule& rule : *dishes->rules) {
            std::vector<int> want = cfg->getIngredients(rule.recipe, false);
            std::sort(want.begin(), want.end());
            EXPECT_EQ(ruleItems(*dishes, rule), want) << "recipe " << rule.recipe;
        }
    }
}

TEST_P(KitchenContract, ResetsLeaveASlotEmpty) {
    build();
    for (const Station& s : layer->getStations().all()) {
        if (s.role == StationRole::Storage || s.role == StationRole::Topping) continue;
        for (MSSprite* slot : s.slots) {
            if (!slot || slot->getOpacity() != 255) continue;
            SCOPED_TRACE(slot->getIdentity());
            slot->setActionStep(2);
            slot->setIsItemReady(true);
            slot->setIsBurned(true);
            slot->setReceipe(501);
            layer->resetItem(slot, -1, -1);
            EXPECT_EQ(slot->getActionStep(), 0);
            EXPECT_FALSE(slot->getIsItemReady());
            EXPECT_FALSE(slot->getIsBurned());
            EXPECT_EQ(slot->getReceipe(), -1);
            EXPECT_TRUE(slot->isVisible());
            // What a refill started at once (a glass the mixer fills) is not left over.
            if (s.reset == SlotReset::Full && !slot->getIsBusy())
                for (engine::Node* child : slot->getChildren())
                    if (auto* part = dynamic_cast<MSSprite*>(child)) {
                        EXPECT_EQ(part->getActionStep(), 0) << "part " << part->getTag();
                    }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenContract, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
