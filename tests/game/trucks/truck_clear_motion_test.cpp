// The built trucks' kitchens, played: what their machines, pans and scenery
// move, swing, fade or animate frame by frame is drawn, so a person sees the
// motion. A motion run on a picture the asset set draws clear is the fault,
// and every motion is judged at the frame it starts too (a storage's hop is
// over in a tenth of a second): clear, too small, frames or a state swap
// drawn alike; and on the drawn screen, where a motion covered, drawn alike,
// still or off the screen shows nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/popup_base.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "engine/director.h"
#include "engine/node_query.h"
#include "engine/ref.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "screen_check/motion_start.h"
#include "screen_check/screen_check.h"
#ifdef GAME_SCREEN_BOXES
#include "screen_boxes.h"
#endif
#include "startup/default_configuration.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/table_config.h"

namespace {

class KitchenMotionsShow : public trucktest::KitchenTest,
                           public ::testing::WithParamInterface<BuiltTruck> {
protected:
    // Every place on the stage, an anchor parked off the screen too.
    static screen_check::ScreenCheckOptions anyPlace() {
        screen_check::ScreenCheckOptions options;
        options.screen = engine::Rect();
        return options;
    }
    // The faults of the running scene not met before, each once: the
    // motions running now, and those started since the last look, each
    // judged at the frame it started.
    void judge(const char* when) {
        for (const std::string& fault : screen_check::checkClearMotion(screen_check::ScreenView(
                 engine::Director::getInstance()->getRunningScene(), pictures, anyPlace())))
            if (seen.insert(fault).second) ADD_FAILURE() << when << ": " << fault;
        for (const std::string& fault : motions->take())
            ADD_FAILURE() << when << ": " << fault
                          << " (mend it, or list it in tests/data/motion_exceptions.txt with its "
                             "reason)";
        for (const std::string& fault : motions->takeKnown())
            std::cout << "a known motion fault (motion_pending.txt): " << fault << "\n";
    }
    // The run's end: the pending list's lines for this kitchen that no run
    // met any more fail, so the list stays true.
    void finish() {
        for (const std::string& line : motions->pendingUnmet())
            ADD_FAILURE() << "listed in tests/data/motion_pending.txt but no longer met (remove "
                             "the line): "
                          << line;
        if (const char* found = std::getenv("GAME_MOTION_FOUND"); found && *found) {
            std::ofstream add(found, std::ios::app);
            for (const std::string& line : motions->pendingLines()) add << line << "\n";
        }
    }

    // The kitchen's stations, as the screen check finds its tap targets.
    std::vector<engine::RefPtr<engine::Node>> stations() const {
        std::vector<engine::RefPtr<engine::Node>> out;
        for (engine::Node* n : findAll("name=kitchen")) {
            std::vector<engine::Node*> todo{n};
            while (!todo.empty()) {
                engine::Node* m = todo.back();
                todo.pop_back();
                if (!m->isVisible()) continue;
                todo.insert(todo.end(), m->getChildren().begin(), m->getChildren().end());
                const screen_check::PictureInfo* info = pictures.find(m->getDisplayFrameName());
                if (info && info->tapTarget) out.push_back(m);
            }
        }
        return out;
    }

    screen_check::PictureTable pictures;
#ifdef GAME_SCREEN_BOXES
    host::ScreenBoxes boxes;
#endif
    std::optional<screen_check::MotionStartCheck> motions;
    std::set<std::string> seen;
};

// The last level with everything owned, idle and then with each station
// tapped in turn (a storage filling its machine, a machine running, a pan
// frying), judged a little after each tap and once the cooking has run on.
TEST_P(KitchenMotionsShow, NoMotionRunsOnAPictureDrawnClear) {
    ASSERT_TRUE(pictures.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv"));
    motions.emplace(pictures);
    ASSERT_TRUE(motions->loadExceptions(std::string(TEST_DATA_DIR) + "/motion_exceptions.txt"));
    ASSERT_TRUE(motions->loadPending(
        std::string(TEST_DATA_DIR) + "/motion_pending.txt",
        "KitchenMotionsShow/" +
            trucktest::builtTruckName(::testing::TestParamInfo<BuiltTruck>(GetParam(), 0))));
#ifdef GAME_SCREEN_BOXES
    motions->drawWith(&boxes);
#endif
    motions->frontWith(takesEveryTouch);
    loadCommonSheets();
    bootTruck(GetParam().number);
    const int levels = getTruckLevels(truck);
    setReachLevel(truck, levels);
    for (const ItemRow& row : cfg->getTables().items)
        setItemLevel(truck, row.id, std::max<int>(1, int(row.upgradeCost.size())));
    for (const RecipeRow& row : cfg->getTables().recipes) setItemLevel(truck, row.id, 1);
    CMNCfgOnLevelScreen(truck, false);
    enterLevel(getLevelNumPref(truck) + levels, 1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    judge("idle");
    for (int round = 0; round < 2; ++round)
        for (const engine::RefPtr<engine::Node>& station : stations()) {
            // A station an earlier tap took away is no longer tapped.
            if (!station->getParent() || !station->isRunning()) continue;
            tap(station.get());
            runFor(0.3f);
            judge("a tap and a moment after it");
        }
    runFor(4.0f);
    judge("cooking");
    finish();
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenMotionsShow, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
