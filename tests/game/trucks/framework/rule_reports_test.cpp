// A broken rule's report that waits on an animation (a throw's flight, the
// burn bar's close) belongs to the moment it was made: a failure meanwhile,
// and the paid continue after it, drop it, so one broken rule makes one
// offer; a rule broken after the continue fails the level again.
#include <gtest/gtest.h>

#include "core/currency.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/goals.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "level/results/second_chance.h"
#include "trucks/t01_donut/t1_donut.h"
#include "trucks/t01_donut/t1_station_ids.h"

namespace {

class RuleReports : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(1);
    }
    SecondChance* offer() const { return layer->getChildByTag<SecondChance*>(kTagResultPopup); }
    bool explaining() const { return layer->getChildByTag(kTagWalkthrough) != nullptr; }
    int failReason() const { return GLV::getInstance()->getFailReason(); }
};

TEST_F(RuleReports, AReportMadeBeforeAFailureIsDroppedByThePaidContinue) {
    struct Case {
        const char* what;
        int rule;  // the level's third goal
        // Breaks the rule with its report made now and told after an animation.
        void (*breakRule)(T1_Donut* kitchen, int slot);
    };
    const Case cases[] = {
        {"two throws 0.1 s apart, no dustbin", kGoalNoDustbin,
         [](T1_Donut* k, int slot) {
             k->dustbinAction(k->getStations().sprite(t1station::kPlate1 + slot - 1));
         }},
        {"two burns 0.1 s apart, no burning", kGoalNoBurn,
         [](T1_Donut* k, int slot) {
             k->startItemProgress(k->getStations().sprite(t1station::kFryer1 + slot - 1), 0.1f,
                                  {.burns = true, .seconds = 1});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* kitchen = build<T1_Donut>(2, 3);  // tier 3: no lesson
        ASSERT_NE(kitchen, nullptr);
        ASSERT_FALSE(explaining());
        LevelGoalType = {6, 0, c.rule};
        c.breakRule(kitchen, 1);
        runFor(0.1f);
        c.breakRule(kitchen, 2);
        runFor(1.5f);
        ASSERT_EQ(failReason(), kFailRestriction) << "the first report failed the level";
        ASSERT_TRUE(explaining());
        runFor(4.2f);
        ASSERT_NE(offer(), nullptr);
        EXPECT_FALSE(explaining());

        DECDiamond(getDiamond(), true);
        INCDiamond(SecondChance::kContinueDiamonds, true);
        ASSERT_TRUE(offer()->PayAndContinue());
        GLV::getInstance()->setFailReason(-1);
        runFor(6);
        EXPECT_EQ(getDiamond(), 0) << "the continue was paid";
        EXPECT_FALSE(explaining()) << "the second report, made before the failure, is dropped";
        EXPECT_EQ(offer(), nullptr);
        EXPECT_EQ(failReason(), -1);

        // Broken again after the continue: that is a new failure.
        c.breakRule(kitchen, 1);
        runFor(1.5f);
        EXPECT_EQ(failReason(), kFailRestriction);
        EXPECT_TRUE(explaining());
        runFor(4.2f);
        EXPECT_NE(offer(), nullptr);
    }
}

}  // namespace
