#include <gtest/gtest.h>

#include <vector>

#include "level/glv.h"

namespace {

TEST(LevelRecord, ResetKeepsCoinsReasonAndUpgrade) {
    GLV& glv = *GLV::getInstance();
    glv.setEarnCoin(77);
    glv.setFailReason(2);
    glv.setUpgradeItem(4);
    glv.setMaxCombo(5);
    glv.setComboCoin(30);
    glv.setGoalArchieved(9);
    glv.enableBooster(5003);
    glv.setRecomBoost(5006);
    glv.resetAll();
    EXPECT_EQ(glv.getMaxCombo(), 1);
    EXPECT_EQ(glv.getComboCoin(), 0);
    EXPECT_EQ(glv.getGoalArchieved(), 0);
    EXPECT_EQ(glv.getRecomBoost(), -1);
    EXPECT_TRUE(glv.getEnableBoosters().empty());
    EXPECT_FALSE(glv.isBoosterEnable(5003));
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
    const Case cases[] = {
        {{5001}, 5001, false}, {{5004, 5004}, 5004, true}, {{5003}, 5003, true},
        {{5005}, 5005, true},  {{5003}, 5005, false},      {{5008}, 5008, false},
    };
    for (const Case& c : cases) {
        GLV& glv = *GLV::getInstance();
        glv.resetAll();
        for (int id : c.enabled) glv.enableBooster(id);
        EXPECT_EQ(glv.isBoosterEnable(c.asked), c.on) << c.asked;
        EXPECT_EQ(glv.getEnableBoosters(), c.enabled);
    }
}

TEST(LevelRecord, ResetBoostersKeepsTheFlags) {
    GLV& glv = *GLV::getInstance();
    glv.resetAll();
    glv.enableBooster(5003);
    glv.resetBoosters();
    EXPECT_TRUE(glv.getEnableBoosters().empty());
    EXPECT_TRUE(glv.isBoosterEnable(5003));
}

}  // namespace
