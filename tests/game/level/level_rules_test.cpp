// Level rules a player notices: what counts toward a goal, when a broken
// rule or a lost customer fails the level, and that a level ends once.
#include <gtest/gtest.h>

#include "engine/action.h"
#include "game/level/level_fixture.h"
#include "level/results/second_chance.h"
#include "level/walkthrough.h"

namespace leveltest {
namespace {

using LevelRules = LevelTest;

int childrenTagged(engine::Node* parent, int tag) {
    int n = 0;
    for (engine::Node* child : parent->getChildren())
        if (child->getTag() == tag) ++n;
    return n;
}

struct GoalCase {
    const char* name;
    std::vector<int> goals;
    std::vector<int> order;
    float waitBeforeServing;
    int goalProgress;  // -1: the coins earned
    bool tips;
};

// One customer is served; the goal counts likes only on a like level (from
// a customer still patient enough), dishes only when dishes are the first
// goal, and tips are paid only on a coin level.
TEST_F(LevelRules, GoalsCountOnlyWhatTheirLevelAsksFor) {
    // clang-format off
    const GoalCase cases[] = {
        {"like, patient customer",      {5, 0}, {kDonut},        0,  1,  false},
        {"like, impatient customer",    {5, 0}, {kDonut},        15, 0,  false},
        {"dish level",                  {6, 0}, {kDonut, kCake}, 0,  2,  false},
        {"dishes second: likes only",   {5, 6}, {kDonut, kCake}, 0,  1,  false},
        {"coin level",                  {1, 0}, {kDonut, kCake}, 0,  -1, true},
    };
    // clang-format on
    for (const GoalCase& c : cases) {
        SCOPED_TRACE(c.name);
        build({c.goals, {100, 5}, {c.order}, 5, 97, 20});
        seatNow(0);
        runFor(c.waitBeforeServing);
        for (int recipe : c.order) ASSERT_TRUE(panel->ServeCustomer(dish(recipe), truck));
        runFor(4);
        const int expected = c.goalProgress < 0 ? panel->getEarnCoin() : c.goalProgress;
        EXPECT_EQ(panel->getGoalProgress(), expected);
        EXPECT_EQ(panel->getEarnTips() > 0, c.tips);
        truck->removeFromParent();
        step();
    }
}

// The dustbin and burn restrictions first show the player what broke the
// rule for 4 s, then offer the second chance; any other rule offers it at once.
TEST_F(LevelRules, DustbinAndBurnFailuresExplainForFourSecondsFirst) {
    struct Case {
        int restriction;
        bool explained;
    };
    for (const Case c : {Case{2, true}, Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.restriction);
        build({{1, 0, c.restriction}, {100, 9}, {{kDonut}}, 5, 97, 30});
        seatNow(0);
        panel->SpecialTargetFail(engine::Vec2(500, 200), false);
        step();
        EXPECT_EQ(truck->getChildByTag(kTagWalkthrough) != nullptr, c.explained);
        if (c.explained) {
            runFor(3.9f);
            EXPECT_EQ(resultClass(), "");
            runFor(0.2f);
        }
        EXPECT_EQ(resultClass(), "SecondChance");
        EXPECT_EQ(GLV::getInstance()->getFailReason(), 2);
        truck->removeFromParent();
        step();
    }
}

// Two reports in one frame, or a level end while a failure is explained,
// make one offer; after a continue no offer comes back without a new fault.
TEST_F(LevelRules, ARestrictionFailureStartsOnce) {
    for (bool levelEndsMeanwhile : {false, true}) {
        SCOPED_TRACE(levelEndsMeanwhile ? "level ends meanwhile" : "two reports");
        build({{1, 0, 2}, {100, 9}, {{kDonut}}, 5, 97, 60});
        seatNow(0);
        panel->SpecialTargetFail(engine::Vec2(500, 200), false);
        if (levelEndsMeanwhile) {
            runFor(1);
            panel->LevelDone();
        } else {
            panel->SpecialTargetFail(engine::Vec2(600, 200), false);
        }
        runFor(4.5f);
        EXPECT_EQ(childrenTagged(truck, kTagResultPopup), 1);
        ASSERT_EQ(resultClass(), "SecondChance");
        truck->getChildByTag<SecondChance*>(kTagResultPopup)->ContinueLevel();
        runFor(6);
        EXPECT_EQ(resultClass(), "") << "no new rule was broken";
        truck->removeFromParent();
        step();
    }
}

TEST_F(LevelRules, TheBurnHintShowsOnce) {
    build({{1, 0, 4}, {100, 9}, {{kDonut}}, 5, 97, 30});
    IsBurnHintRunning = false;
    panel->SpecialTargetFail(engine::Vec2(500, 200), true);
    panel->SpecialTargetFail(engine::Vec2(500, 200), true);
    step();
    EXPECT_TRUE(IsBurnHintRunning);
    EXPECT_EQ(childrenTagged(truck, kTagWalkthrough), 1);
    EXPECT_EQ(resultClass(), "") << "a hint is no failure";
    IsBurnHintRunning = false;
}

TEST_F(LevelRules, ALevelEndsInOneResultPopup) {
    build({{1, 0}, {100, 9}, {{kDonut}}, 5, 97, 30});
    panel->LevelDone();
    panel->LevelDone();
    step();
    EXPECT_EQ(childrenTagged(truck, kTagResultPopup), 1);
}

// Losing the last customer of a no-loss customer level reads as "customers
// used up" (reason 1), not as the broken rule.
TEST_F(LevelRules, LosingTheLastCustomerFailsWithReasonOne) {
    build({{1, 0, 3}, {100, 1}, {{kDonut}}, 5, 97, 5});
    seatNow(0);
    runFor(5.05f);
    ASSERT_NE(truck->getChildByTag(kTagWalkthrough), nullptr);
    runFor(4.6f);
    EXPECT_EQ(resultClass(), "SecondChance");
    EXPECT_EQ(GLV::getInstance()->getFailReason(), 1);
}

// Once a time level's time is over, a customer who runs out of patience
// simply leaves: the level ends on its time, not on the lost customer.
TEST_F(LevelRules, AfterTheTimeIsOverALostCustomerJustLeaves) {
    build({{1, 7, 3}, {100, 4}, {{kDonut}}, 5, 97, 4.5f});
    seatNow(0);
    panel->ActivateTimer();
    runFor(4.1f);
    ASSERT_TRUE(panel->isTimeOver());
    runFor(1.0f);  // the customer's patience ends
    EXPECT_EQ(truck->getChildByTag(kTagWalkthrough), nullptr);
    runFor(2.0f);
    EXPECT_EQ(resultClass(), "SecondChance");
    EXPECT_EQ(GLV::getInstance()->getFailReason(), 0);
}

// While a result, the fail screen or the pause screen is open, a lost
// customer on a no-loss level starts no failure of its own.
TEST_F(LevelRules, ALostCustomerBehindAnOpenScreenJustLeaves) {
    for (int tag : {kTagResultPopup, kTagFailScreen, kTagPauseScreen}) {
        SCOPED_TRACE(tag);
        build({{1, 0, 3}, {100, 9}, {{kDonut}}, 5, 97, 30});
        seatNow(0);
        truck->addChild(engine::Node::create(), 1, tag);
        panel->removeCustomer(0);
        step();
        EXPECT_EQ(truck->getChildByTag(kTagWalkthrough), nullptr);
        EXPECT_EQ(childrenTagged(truck, kTagResultPopup), tag == kTagResultPopup ? 1 : 0);
        truck->removeFromParent();
        step();
    }
}

// A patience change runs the bar down over what is left; a cut beyond what
// is left never gives the run a negative length.
TEST_F(LevelRules, PatienceChangesNeverRunBackwards) {
    build({{1, 0}, {100, 9}, {{kDonut}}, 5, 97, 20});
    seatNow(0);
    runFor(10);  // half the patience left
    CustPopup* b = bubble(0);
    const auto runLength = [b]() -> float {
        auto* run = dynamic_cast<engine::FiniteTimeAction*>(
            b->getProgressBar()->getActionByTag(engine::Action::kInvalidTag));
        return run ? run->getDuration() : -100;
    };
    b->INCProgressBy(-70);  // 20 % more than is left
    EXPECT_EQ(runLength(), 0);
    b->resetProgress();
    runFor(10);
    b->INCProgressBy(20);  // half left plus a fifth: 10 s + 4 s
    EXPECT_NEAR(runLength(), 14, 0.2f);
}

}  // namespace
}  // namespace leveltest
