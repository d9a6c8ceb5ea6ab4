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
#include "engine/director.h"
#include "engine/log.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "screen_check/screen_check.h"
#include "startup/default_configuration.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/table_config.h"

namespace {

class KitchenPictures : public trucktest::KitchenTest,
                        public ::testing::WithParamInterface<BuiltTruck> {
protected:
    // The truck at its last level, every item at its top level and every dish
    // owned, as the level screen leaves it; returns that level's number.
    int everythingOwned() {
        loadCommonSheets();  // as the start-up does before any level
        bootTruck(GetParam().number);
        const int levels = getTruckLevels(truck);
        setReachLevel(truck, levels);
        const TruckTables& tables = cfg->getTables();
        for (const ItemRow& row : tables.items)
            setItemLevel(truck, row.id, std::max<int>(1, int(row.upgradeCost.size())));
        for (const RecipeRow& row : tables.recipes) setItemLevel(truck, row.id, 1);
        CMNCfgOnLevelScreen(truck, false);
        return getLevelNumPref(truck) + levels;
    }
};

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
    const int last = everythingOwned();
    for (int tier : {1, 3}) {
        SCOPED_TRACE(testing::Message() << "tier " << tier);
        engine::clearLogRing();
        clearMissingPictures();
        enterLevel(last, tier);
        ASSERT_NE(startKitchen(2.0f), nullptr);
        for (const std::string& line : unloadable()) ADD_FAILURE() << line;
        for (const std::string& name : missingPictures())
            ADD_FAILURE() << "'" << name << "' is in no sheet and no file";
        // A full ring may have dropped the first lines of the build.
        EXPECT_LT(engine::recentLogLines().size(), engine::kLogRingSize);
    }
}

// The same kitchen shows what its stations cook on their own pictures: a
// pan's oil, a fryer's batch, a pot's water drawn beside the station (over the
// storage behind it) would make a player read it as another station's.
TEST_P(KitchenPictures, TheLastLevelsStationsHoldWhatTheyCookOnThemselves) {
    screen_check::PictureTable pictures;
    ASSERT_TRUE(pictures.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv"));
    enterLevel(everythingOwned(), 1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    screen_check::ScreenCheckOptions kitchen;
    kitchen.uncoveredIn = {"name=kitchen"};
    kitchen.stationContents = true;
    kitchen.stationParts = {"tag=" + std::to_string(slot::kKeep)};
    for (const std::string& fault : screen_check::checkStationContents(screen_check::ScreenView(
             engine::Director::getInstance()->getRunningScene(), pictures, kitchen)))
        ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenPictures, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
