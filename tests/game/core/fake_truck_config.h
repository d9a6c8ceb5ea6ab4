/*
 * Lets tests run truck logic on tables they write themselves. FakeTrucks creates a FakeTruckConfig
 * for a truck number, registers it so that the registry hands it out, and unregisters it when
 * destroyed. A test fills the public fields after add(), and the overrides answer from them.
 * Several operations append their name to calls, and some write the game's globals, so a test can
 * see what was called and with which arguments.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/truck_config.h"
#include "core/truck_registry.h"

namespace coretest {

// A truck configuration whose tables a test writes; it records the order of
// the operations the dispatch calls.
class FakeTruckConfig : public TruckConfig {
public:
    explicit FakeTruckConfig(int truck) : truck(truck) {}

    int truck;
    int levels = 10;
    std::array<Item, kItemSlots> items{};
    int lastItem = 2;
    int lastRecipe = 502;
    std::vector<int> stations;
    std::vector<int> keyIndex;  // per local level from 1
    std::map<int, std::vector<int>> recipes;
    std::vector<std::string> calls;

    void setCommonConfig() override { calls.push_back("setCommonConfig"); }
    void everyInit() override { calls.push_back("everyInit"); }
    void setItemConfig() override { calls.push_back("setItemConfig"); }
    void updateItemLevel() override { calls.push_back("updateItemLevel"); }
    // Indexes the array directly, so id must lie between 0 and kItemSlots - 1.
    Item getItemDetails(int id) override { return items[id]; }
    void generateOrders(int level, int tier) override {
        calls.push_back("generateOrders");
        // Puts the arguments into the global order table, where a test can read which truck, level
        // and tier arrived.
        CustOrder[0] = {truck, level, tier};
    }
    void setLevelTarget(int level, int tier) override {
        LevelGoalType = {truck};
        LevelGoalValue = {level, tier};
    }
    int getKeyIndex(int level) override {
        // Levels count from 1 and the vector from 0, so level 1 reads keyIndex[0]. A level beyond
        // the list gives 0.
        return level >= 1 && level <= static_cast<int>(keyIndex.size()) ? keyIndex[level - 1] : 0;
    }
    std::string getItemName(int id) override {
        return "T" + std::to_string(truck) + ":" + std::to_string(id);
    }
    std::vector<int> getKeyStations() override { return stations; }
    std::string getImageNameT(int id, int kind) override {
        return "T" + std::to_string(truck) + "_" + std::to_string(id) + "_" + std::to_string(kind);
    }
    std::vector<int> getIngredients(int recipe, bool) override {
        auto it = recipes.find(recipe);
        return it == recipes.end() ? std::vector<int>{} : it->second;
    }
    void CMNCfgOnLevelScreenT() override {
        calls.push_back("CMNCfgOnLevelScreenT");
        ItemStart = 0;
        ItemEnd = lastItem;
        RecipeStart = kFirstRecipeId;
        RecipeEnd = lastRecipe;
    }
    // Encodes who was asked for what: truck x 1000 + local level, 0 outside.
    int ExtraShiftIndex(int level) override {
        // Truck 4, level 7 gives 4007; with the default 10 levels, level 11 gives 0.
        return level >= 1 && level <= levels ? truck * 1000 + level : 0;
    }
    int getHardLevelIndex(int level) override { return level == 4 ? 3 : 0; }
};

// Registers fakes for the given trucks and owns them for the test.
class FakeTrucks {
public:
    // The reference stays good until the same truck is added again, which destroys the earlier
    // fake, or until FakeTrucks goes.
    FakeTruckConfig& add(int truck) {
        auto& slot = fakes_[truck];
        slot = std::make_unique<FakeTruckConfig>(truck);
        FakeTruckConfig* cfg = slot.get();
        // The registry's function holds a plain pointer; ownership stays in fakes_.
        registerTruckConfig(truck, [cfg] { return cfg; });
        return *cfg;
    }
    ~FakeTrucks() {
        // Runs before fakes_ is destroyed, so the registry does not keep functions that return
        // dangling pointers.
        for (auto& [truck, cfg] : fakes_) unregisterTruckConfig(truck);
    }

private:
    std::map<int, std::unique_ptr<FakeTruckConfig>> fakes_;
};

// upgradeCost has one entry per level, so its size is the item's top level and entry 1 is the
// price of level 2.
inline Item makeItem(int id, std::vector<int> upgradeCost, std::vector<int> price = {}) {
    Item item;
    item.id = id;
    item.upgradeCost = std::move(upgradeCost);
    item.price = std::move(price);
    return item;
}

}  // namespace coretest
