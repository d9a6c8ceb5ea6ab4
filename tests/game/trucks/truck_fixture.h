#pragma once

#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "core/truck_resources.h"
#include "game/core/core_vis_fixture.h"
#include "level/glv.h"
#include "level/level_hints.h"
#include "level/pa_top_panel.h"
#include "trucks/built_trucks.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_noodles.h"

namespace trucktest {

// A booted engine with the noodles kitchen of the last level (everything
// owned, tutorials already seen), started as the level select would, on
// the fake clock.
class NoodlesKitchenTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        storeStandardLevelCounts();
        registerNoodlesTruck();
        loadTruckResource(2);
        RunningTruck = 2;
        GLV::getInstance()->resetAll();
        GLV::getInstance()->setFailReason(-1);
        isIphone5 = true;
        setReachLevel(2, 20);
        store::setInt("Level2Hint504", 1);
        store::setInt("Level2Hint502", 1);
        store::setInt(level_hints::introHintKey(2), 1);
        for (int kind = 0; kind <= 7; ++kind) store::setInt(level_hints::goalHintKey(kind), 1);
        T2_Cfg::getInstance()->Init();
        CMNCfgOnLevelScreen(2, true);
    }

    // Upgrade levels to set before the kitchen is built.
    void setLevel(int item, int level) { setItemLevel(2, item, level); }

    T2_Noodles* build(int level = 30, int tier = 3) {
        WhichLevel = level;
        WhichSubLevel = tier;
        CMNSetLevelTarget(level, tier);
        runScene(T2_Noodles::createScene());
        kitchen = dynamic_cast<T2_Noodles*>(scene()->getChildren().at(0));
        // The goal popup shows first; taps work once the level has started.
        for (int i = 0; i < 30 * 60 && !(kitchen->isLevelStarted() && kitchen->isTouchEnabled());
             ++i)
            step();
        runFor(0.5f);
        return kitchen;
    }

    // Two taps on the node; the wait first keeps an earlier tap out of the pair.
    void doubleTap(engine::Node* n) {
        runFor(0.5f);
        tap(n);
        tap(n);
    }

    T2_Noodles* kitchen = nullptr;
};

}  // namespace trucktest
