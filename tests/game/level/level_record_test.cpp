/*
 * Checks what the shared level record clears and what it keeps. There is a single GLV instance, so
 * values set by one test or case are still there for the next until something resets them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/boosters.h"
#include "core/glv.h"

namespace {

TEST(LevelRecord, ResetKeepsCoinsReasonAndUpgrade) {
    GLV& glv = *GLV::getInstance();
    // Every field gets a value unlike its reset value, so a kept field and a cleared one cannot be
    // confused.
    glv.setEarnCoin(77);
    glv.setFailReason(2);
    glv.setUpgradeItem(4);
    glv.setMaxCombo(5);
    glv.setComboCoin(30);
    glv.setGoalArchieved(9);
    glv.enableBooster(kBoosterInstantCooking);
    glv.setRecomBoost(kBoosterServeAll);
    glv.resetAll();
    // The best combo goes back to 1, not 0, and the recommended booster below to -1.
    EXPECT_EQ(glv.getMaxCombo(), 1);
    EXPECT_EQ(glv.getComboCoin(), 0);
    EXPECT_EQ(glv.getGoalArchieved(), 0);
    EXPECT_EQ(glv.getRecomBoost(), -1);
    EXPECT_TRUE(glv.getEnableBoosters().empty());
    EXPECT_FALSE(glv.isBoosterEnable(kBoosterInstantCooking));
    EXPECT_EQ(glv.getEarnCoin(), 77);
    EXPECT_EQ(glv.getFailReason(), 2);
    EXPECT_EQ(glv.getUpgradeItem(), 4);
}

// Only the three play boosters raise a flag; the list keeps every switch-on.
TEST(LevelRecord, EnableBoosterFlagsOnlyPlayBoosters) {
    struct Case {
        std::vector<int> enabled;
        int asked;
        bool on;
    };
    // The repeated no-burning booster must appear twice in the list, and the fifth case shows that
    // one booster's flag does not answer for another.
    const Case cases[] = {
        {{kBoosterExtraTime}, kBoosterExtraTime, false},
        {{kBoosterNoBurning, kBoosterNoBurning}, kBoosterNoBurning, true},
        {{kBoosterInstantCooking}, kBoosterInstantCooking, true},
        {{kBoosterDoubleCoins}, kBoosterDoubleCoins, true},
        {{kBoosterInstantCooking}, kBoosterDoubleCoins, false},
        {{kBoosterLollipop}, kBoosterLollipop, false},
    };
    for (const Case& c : cases) {
        GLV& glv = *GLV::getInstance();
        // Without this the double-coins flag raised by the fourth case would still be up when the
        // fifth expects it down.
        glv.resetAll();
        for (int id : c.enabled) glv.enableBooster(id);
        EXPECT_EQ(glv.isBoosterEnable(c.asked), c.on) << c.asked;
        EXPECT_EQ(glv.getEnableBoosters(), c.enabled);
    }
}

TEST(LevelRecord, ResetBoostersKeepsTheFlags) {
    GLV& glv = *GLV::getInstance();
    glv.resetAll();
    glv.enableBooster(kBoosterInstantCooking);
    // Empties only the list; lowering the flags as well takes resetAll.
    glv.resetBoosters();
    EXPECT_TRUE(glv.getEnableBoosters().empty());
    EXPECT_TRUE(glv.isBoosterEnable(kBoosterInstantCooking));
}

}  // namespace
