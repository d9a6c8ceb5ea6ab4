#include <gtest/gtest.h>

#include <vector>

#include "game/level/level_fixture.h"

namespace leveltest {
namespace {

class LevelArrival : public LevelTest {
protected:
    // Seconds after the start at which each of the first `count` customers
    // arrived, stepping frame by frame.
    std::vector<float> arrivals(int count, float limit) {
        std::vector<float> at;
        int seen = panel->getSpawnedCount();
        for (int frame = 1; frame <= int(limit * 60) && int(at.size()) < count; ++frame) {
            step();
            if (panel->getSpawnedCount() > seen) {
                seen = panel->getSpawnedCount();
                at.push_back(frame / 60.0f);
            }
        }
        return at;
    }
};

std::vector<std::vector<int>> donuts(int n) { return std::vector<std::vector<int>>(n, {kDonut}); }

// First start: early trucks and early levels wait FCustSpawn / 1.5; later
// levels seat the first customer at once. Either way the periodic readiness
// starts FCustSpawn + NextCustTime after the start.
TEST_F(LevelArrival, FirstCustomersFollowTheStartRule) {
    struct Case {
        int truck, level;
        float first, second;
    };
    const Case cases[] = {
        {5, 97, 0.1f, 7.5f},  // local level 7
        {5, 93, 2.0f, 7.5f},  // local level 3
        {1, 8, 2.0f, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.truck * 1000 + c.level);
        LevelSetup s{{0, 0}, {10, 10}, donuts(10), c.truck, c.level};
        build(s);
        panel->StartCustEntry();
        const std::vector<float> at = arrivals(3, 15);
        ASSERT_EQ(at.size(), 3u);
        EXPECT_GE(at[0], c.first - 0.1f);
        EXPECT_LE(at[0], c.first + 0.12f);
        EXPECT_NEAR(at[1], c.second, 0.12f);
        EXPECT_NEAR(at[2], c.second + 4.5f, 0.12f);
        truck->removeFromParent();
    }
}

TEST_F(LevelArrival, ACustomerLevelTakesExactlyItsCustomers) {
    build({{0, 0}, {1, 3}, donuts(10), 5, 97, 20, 1, 1});
    panel->StartCustEntry();
    runFor(10);
    EXPECT_EQ(panel->getSpawnedCount(), 3);
    EXPECT_EQ(panel->getNextOrderIndex(), 3);
}

TEST_F(LevelArrival, AReadyCustomerTakesTheFirstFreedSlotAtOnce) {
    build({{0, 0}, {1, 10}, donuts(10), 5, 97, 60, 1, 1});
    panel->StartCustEntry();
    runFor(8);
    ASSERT_EQ(panel->getSpawnedCount(), 4);  // every slot busy, the fifth is ready
    bubble(2)->resetPopup();
    step(7);
    EXPECT_EQ(panel->getSpawnedCount(), 5);
}

// The seat's walk-in time scales with its distance from the door.
TEST_F(LevelArrival, WalkTimeDelaysTheOrder) {
    build({{0, 0}, {1, 10}, donuts(10), 5, 97});
    panel->StartCustEntry();
    step(7);
    ASSERT_EQ(panel->getSpawnedCount(), 1);
    const int slot = panel->getFillOrder()[0];
    const float walk = slot == 1 ? 2.443f : 3.0f;
    runFor(walk - 0.2f);
    EXPECT_FALSE(bubble(slot)->isOrderShown);
    runFor(0.3f);
    EXPECT_TRUE(bubble(slot)->isOrderShown);
}

TEST_F(LevelArrival, TimeLevelRestartsTheScriptAndClosesFourSecondsBeforeTheEnd) {
    build({{6, 7}, {50, 20}, donuts(2), 5, 97, 100, 1, 1});
    panel->StartCustEntry();
    runFor(3.5f);
    // Two scripted customers, then the script starts over.
    EXPECT_GE(panel->getSpawnedCount(), 3);
    for (int s = 0; s < 4; ++s) bubble(s)->resetPopup();
    while (panel->getRemainningSeconds() > 4) step();
    const int before = panel->getSpawnedCount();
    for (int s = 0; s < 4; ++s) bubble(s)->resetPopup();
    runFor(2);
    EXPECT_EQ(panel->getSpawnedCount(), before);
    panel->callGenerateCustDirect(2);
    EXPECT_EQ(panel->getSpawnedCount(), before);
}

// From level 11 an empty bar sends the customer away; before, it waits.
TEST_F(LevelArrival, PatienceRunsOutOnlyFromLevelEleven) {
    for (int level : {8, 97}) {
        SCOPED_TRACE(level);
        build({{0, 0}, {1, 3}, donuts(3), level == 8 ? 1 : 5, level, 5});
        seatNow(1);
        runFor(5.2f);
        EXPECT_EQ(bubble(1)->isDone, level > 10);
        EXPECT_EQ(panel->getCustomersDone(), level > 10 ? 1 : 0);
        EXPECT_EQ(bubble(1)->getCustomerMood(), level > 10 ? 3 : 1);
        truck->removeFromParent();
    }
}

TEST_F(LevelArrival, ClockTicksTheLastSecondsAndSendsEveryoneAway) {
    build({{6, 7}, {50, 12}, donuts(5), 5, 97, 100});
    seatNow(0);
    seatNow(3);
    sound().clearRequests();
    panel->ActivateTimer();
    runFor(12.1f);
    int ticks = 0;
    for (const std::string& r : sound().requests())
        if (r.find("TickSingle2.mp3") != std::string::npos) ++ticks;
    EXPECT_EQ(ticks, 10);  // 9 s left down to 0
    EXPECT_TRUE(panel->isTimeOver());
    EXPECT_TRUE(bubble(0)->isDone);
    EXPECT_TRUE(bubble(3)->isDone);
}

}  // namespace
}  // namespace leveltest
