// Every built truck's kitchen, at its last level with every item and dish
// owned at its top level, finds every picture, sheet, skeleton and particle
// it asks for: a name built at run time (a numbered frame, a family's member)
// that the asset set lacks only shows a placeholder, so the build's missing
// picture names and its loader log lines are the check.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/ms_sprite.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "engine/log.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "startup/default_configuration.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/table_config.h"

namespace {

class KitchenPictures : public trucktest::KitchenTest,
                        public ::testing::WithParamInterface<BuiltTruck> {};

// What the sprite, skeleton and particle loaders log for a name they cannot
// find or read.
constexpr const char* kUnloadable[] = {"can be loaded", "is in no sheet and no file", "cannot load",
                                       "SkeletonAnimation: no "};

std::vector<std::string> unloadable() {
    std::vector<std::string> out;
    for (const std::string& line : engine::recentLogLines())
        for (const char* text : kUnloadable)
            if (line.find(text) != std::string::npos) {
                out.push_back(line);
                break;
            }
    return out;
}

TEST_P(KitchenPictures, TheLastLevelWithEverythingOwnedLoadsEveryPicture) {
    loadCommonSheets();  // as the start-up does before any level
    bootTruck(GetParam().number);
    const int levels = getTruckLevels(truck);
    setReachLevel(truck, levels);
    const TruckTables& tables = cfg->getTables();
    for (const ItemRow& row : tables.items)
        setItemLevel(truck, row.id, std::max<int>(1, int(row.upgradeCost.size())));
    for (const RecipeRow& row : tables.recipes) setItemLevel(truck, row.id, 1);
    CMNCfgOnLevelScreen(truck, false);
    for (int tier : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "tier " << tier);
        engine::clearLogRing();
        clearMissingPictures();
        enterLevel(getLevelNumPref(truck) + levels, tier);
        ASSERT_NE(startKitchen(2.0f), nullptr);
        for (const std::string& line : unloadable()) ADD_FAILURE() << line;
        for (const std::string& name : missingPictures())
            ADD_FAILURE() << "'" << name << "' is in no sheet and no file";
        // A full ring may have dropped the first lines of the build.
        EXPECT_LT(engine::recentLogLines().size(), engine::kLogRingSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenPictures, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
