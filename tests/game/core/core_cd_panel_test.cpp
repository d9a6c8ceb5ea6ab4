/*
 * Checks the panel that shows the coin and diamond balances. The panel gets no message when a
 * balance changes: it compares the store with its labels about every half second, so the tests
 * change the store, let time run and then read the labels. Placement and visibility of the two
 * bars are checked without waiting.
 */
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/reward_fly.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;

class CDPanelTest : public CoreVisTest {
protected:
    // The balances are stored before a panel exists, so the labels of a new panel can be expected
    // to start at 250 and 40.
    void SetUp() override {
        CoreVisTest::SetUp();
        store::setInt(keys::kCoin, 250);
        store::setInt(keys::kDiamond, 40);
    }
    CommonCDPanel* panel() {
        CommonCDPanel* p = CommonCDPanel::create();
        add(p);
        return p;
    }
};

TEST_F(CDPanelTest, CountersFollowTheStoredBalances) {
    CommonCDPanel* p = panel();
    EXPECT_EQ(p->coinLabel->getString(), "250");
    EXPECT_EQ(p->diamondLabel->getString(), "40");
    EXPECT_NE(find("name=CommonCDPanel"), nullptr);

    DECDiamond(33, false);  // spent elsewhere; nobody tells the panel
    // Slightly more than the half second between two looks at the store. 40 - 33 leaves 7, which
    // the label carries both as text and as its tag.
    runFor(0.55f);
    EXPECT_EQ(p->diamondLabel->getString(), "7");
    EXPECT_EQ(p->diamondLabel->getTag(), 7);
}

TEST_F(CDPanelTest, UnchangedBalanceLeavesTheLabelAlone) {
    CommonCDPanel* p = panel();
    p->coinLabel->setString("edited");  // a change would overwrite this
    // Long enough for two looks at the store. The edited text survives because the panel writes a
    // label only when the balance has changed.
    runFor(1.1f);
    EXPECT_EQ(p->coinLabel->getString(), "edited");
}

TEST_F(CDPanelTest, FlownCoinsShowWithinHalfASecondOfTheirCredit) {
    engine::Layer* screen = engine::Layer::create();
    add(screen);
    CommonCDPanel* p = CommonCDPanel::create();
    screen->addChild(p);
    engine::Node* from = engine::Node::create();
    from->setPosition(568, 200);
    screen->addChild(from);
    CoinAddEffectNew(from, screen, 50, engine::Vec2(), false, false);
    // The credit falls due shortly after this point, so the balance is still 250. By 1.25 s in
    // total the coins are credited and the panel has had time to notice.
    runFor(0.65f);
    EXPECT_EQ(getCoin(), 250);
    runFor(0.6f);
    EXPECT_EQ(getCoin(), 300);
    EXPECT_EQ(p->coinLabel->getString(), "300");
}

TEST_F(CDPanelTest, BarsKeepToTheVisibleLeftEdge) {
    // Set before the panel is created, because its bars are placed without any frame being run.
    // The left edge moves out by WidthAdjust, so x becomes 100 - 143.1 = -43.1.
    WidthAdjust = 143.1f;
    HeightAdjust = 12;
    IPAD_ADJUST = 0;
    CommonCDPanel* p = panel();
    EXPECT_FLOAT_EQ(p->coinBar->getPositionX(), 100 - 143.1f);
    EXPECT_FLOAT_EQ(p->diamondBar->getPositionX(), 100 - 143.1f);
    EXPECT_FLOAT_EQ(p->coinBar->getPositionY(), 618);
    EXPECT_FLOAT_EQ(p->diamondBar->getPositionY(), 562);
    EXPECT_EQ(p->getCoinEndPosi(), p->coinBar->getPosition());
}

TEST_F(CDPanelTest, HidingABarHidesItsIconAndLabel) {
    CommonCDPanel* p = panel();
    p->HideDiamond();
    // A hidden node is not found by its text, so this shows that the label went with the bar. The
    // coin bar must stay untouched.
    EXPECT_EQ(find("text=40"), nullptr);
    EXPECT_NE(find("text=250"), nullptr);
    p->ShowDiamond();
    EXPECT_NE(find("text=40"), nullptr);
    p->SetGlobalZorder();
    EXPECT_EQ(p->diamondLabel->getGlobalZOrder(), 1);
    p->SetLabelZorder();
    EXPECT_EQ(p->diamondLabel->getGlobalZOrder(), 0);
}

}  // namespace
