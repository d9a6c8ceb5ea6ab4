// The built trucks' kitchens, played: what their machines, pans and scenery
// move, swing, fade or animate frame by frame is drawn, so a person sees the
// motion. A motion run on a picture the asset set draws clear is the fault,
// and every motion is judged at the frame it starts too (a storage's hop is
// over in a tenth of a second): clear, too small, frames or a state swap
// drawn alike; and on the drawn screen, where a motion covered, drawn alike,
// still or off the screen shows nothing. Before each tap the whole check the
// driver runs before a touch judges the kitchen too (its names, its dishes'
// parts), as on the level's whole path.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "engine/ref.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_motion_fixture.h"
#include "startup/default_configuration.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/table_config.h"

namespace {

class KitchenMotionsShow : public trucktest::KitchenMotionTest,
                           public ::testing::WithParamInterface<BuiltTruck> {};

// The last level with everything owned, idle and then with each station
// tapped in turn (a storage filling its machine, a machine running, a pan
// frying), judged a little after each tap and once the cooking has run on.
TEST_P(KitchenMotionsShow, NoMotionRunsOnAPictureDrawnClear) {
    watchMotions("KitchenMotionsShow", GetParam().name);
    if (HasFatalFailure()) return;
    wholeCheck = true;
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
