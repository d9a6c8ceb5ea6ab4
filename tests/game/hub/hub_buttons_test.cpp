// The hub bar's buttons as a player taps them: what each opens after its
// wait, the window in which the bar takes no other tap, the order of the
// rules, and the team button's wait for the record maps.
#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/progress.h"
#include "game/hub/hub_fixture.h"

namespace {

class HubButtonsTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        for (const PopupRow& row : popupRows()) registerStandIn(row.className);
        unlockUpTo(6);  // reach 60: every side button open
        // The events that open at these trucks have shown their tours.
        for (int tour = 1011; tour <= 1017; ++tour) store::setInt(keys::uiScreenHint(tour), 1);
        setReachLevel(6, 10);
        store::setInt("HGameHearts", 3);
        bar = addHubBar();
        runFor(1.0f);  // the entrance moves the buttons in
    }
    bool opened(int id) const { return bar->getChildByTag(id) != nullptr; }
    void closeAll() {
        for (const PopupRow& row : popupRows()) bar->removeChildByTag(popupTag(row.id));
    }

    UI_TopPanel* bar = nullptr;
};

struct ButtonCase {
    const char* button;
    int popup;
    float waitBefore;
    float busy;  // the whole wait-step-wait
};

TEST_F(HubButtonsTest, EachButtonOpensItsPopupAfterItsWaitAndHoldsOtherTapsMeanwhile) {
    // clang-format off
    const ButtonCase cases[] = {
        {"candy",     1212, 0.25f, 0.45f},
        {"happiness", 1213, 0.25f, 0.45f},
        {"dailyTask", 1214, 0.25f, 0.45f},
        {"spin",      1215, 0.25f, 0.45f},
        {"language",  1219, 0.25f, 0.45f},
        {"setting",   1220, 0.25f, 0.45f},
        {"world",     1227, 0.25f, 0.45f},
        {"shop",      1217, 0.25f, 0.45f},
    };
    // clang-format on
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        MSSprite* button = bar->getButton(c.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(tap(button));
        runFor(c.waitBefore - 0.05f);
        EXPECT_FALSE(opened(c.popup)) << "opens only after its wait";
        runFor(0.1f);
        EXPECT_TRUE(opened(c.popup));
        // Within the window a second button does nothing.
        closeAll();
        ASSERT_TRUE(tap(bar->getButton("setting")));
        runFor(0.4f);
        EXPECT_FALSE(opened(1220)) << "tapped while the bar was busy";
        runFor(c.busy);
        EXPECT_FALSE(bar->isBusy());
        closeAll();
    }
}

// The heart counter opens the heart shop only with no heart, and while a
// tour step shows only its own button answers.
TEST_F(HubButtonsTest, RulesInTheirOrder) {
    ASSERT_TRUE(tap(bar->getCounterBar(2)));
    runFor(1.5f);
    EXPECT_FALSE(opened(1221)) << "three hearts: the counter does nothing";
    store::setInt("HGameHearts", 0);
    ASSERT_TRUE(tap(bar->getCounterBar(2)));
    runFor(0.3f);
    EXPECT_TRUE(opened(1221));
    runFor(1.0f);
    closeAll();

    isHintAvailable = true;
    HintIdentity = 2013;  // the step points at the wellness button
    for (const char* other : {"shop", "candy", "spin", "setting"}) {
        SCOPED_TRACE(other);
        ASSERT_TRUE(tap(bar->getButton(other)));
        runFor(0.6f);
        for (const PopupRow& row : popupRows())
            EXPECT_FALSE(opened(popupTag(row.id))) << popupTag(row.id);
    }
    isHintAvailable = false;
    HintIdentity = -1;
}

// A host that never rebuilds the record maps: the team button's wait gives
// up after its checks with the no-connection popup, and the bar takes taps
// again.
TEST_F(HubButtonsTest, TheTeamButtonsWaitEndsWhenTheRecordsNeverCome) {
    isSignIn = true;
    UserID = "me";  // no record of the player yet
    runFor(0.3f);
    MSSprite* team = bar->getButton("team");
    ASSERT_TRUE(team->isVisible());
    isUserMAPUpdating = true;  // and it stays so
    ASSERT_TRUE(tap(team));
    step();
    EXPECT_NE(bar->getButtonLayer()->getActionByTag(kTeamWaitActionTag), nullptr);
    runFor(UI_TopPanel::kTeamWaitChecks - 1.5f);
    EXPECT_TRUE(bar->isBusy());
    EXPECT_FALSE(opened(1248));
    runFor(2.0f);
    EXPECT_TRUE(opened(1248));
    EXPECT_EQ(bar->getButtonLayer()->getActionByTag(kTeamWaitActionTag), nullptr);
    EXPECT_FALSE(bar->isBusy());
    isUserMAPUpdating = false;
    isSignIn = false;
}

}  // namespace
