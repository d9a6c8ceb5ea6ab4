/*
 * Checks the two popups that offer a booster for diamonds: the advice popup on a level select
 * layer, and the purchase popup opened from the bar during a level. The advice popup hands over
 * one booster and closes, which is observed through a replaced hook. The purchase popup stays open
 * for further buys and resumes the level when closed. Stock and diamonds are set first, since they
 * decide between use, purchase and alert.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "game/level/levelb_fixture.h"
#include "level/booster_advice_popup.h"
#include "level/booster_purchase_single.h"
#include "level/results/pause_screen.h"

namespace levelbtest {
namespace {

// owned and diamonds are the state before the taps, diamondsAfter and ownedAfter the state once
// they have been handled.
struct AdviceCase {
    const char* name;
    int recommended;
    int owned;
    int diamonds;
    int taps;
    int booster;  // the booster offered
    bool showsUse;
    bool alert;
    int diamondsAfter;
    int ownedAfter;
    bool handedOver;
};

class AdvicePopupTest : public BarTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(AdvicePopupTest, UsesOrBuysTheRecommendedBooster) {
    const AdviceCase& c = GetParam();
    GLV::getInstance()->setRecomBoost(c.recommended);
    // A recommendation of -1 means none, and the popup then offers the no-burning booster; the
    // same choice is made here so that the stock is set for the booster really offered.
    const int offered = c.recommended == -1 ? kBoosterNoBurning : c.recommended;
    setCount(offered, c.owned);
    setDiamonds(c.diamonds);
    std::vector<engine::Node*> handed;
    // Records the node it is given. The lambda holds a reference to a local vector, so it must not
    // be called after this test body; TearDown resets the hooks.
    boosterAdviceHooks().handBooster = [&handed](engine::Node* parent) {
        handed.push_back(parent);
        return true;
    };

    engine::Node* levelSelect = add(engine::Layer::create());
    auto* popup = BoosterAdvicePopup::create();
    levelSelect->addChild(popup, 1000);
    runFor(1.0f);
    EXPECT_EQ(popup->getBooster(), c.booster);
    EXPECT_EQ(popup->getPriceLabel()->getString(), c.showsUse ? "Use" : "35");
    EXPECT_EQ(popup->getDiamondIcon()->isVisible(), !c.showsUse);

    for (int i = 0; i < c.taps; ++i) {
        tap(popup->getBuyButton());
        // Six frames are a tenth of a second, short enough for a second tap to arrive while the
        // popup is still leaving.
        step(6);
    }
    runFor(0.3f);
    EXPECT_EQ(childOf<AleartMsgCommon>(popup) != nullptr, c.alert);
    EXPECT_EQ(getDiamond(), c.diamondsAfter);
    // A booster in stock is handed over without the count going down (2 stays 2), and a bought one
    // is counted as 1.
    EXPECT_EQ(getBoosterCount(offered), c.ownedAfter);
    ASSERT_EQ(handed.size(), c.handedOver ? 1u : 0u);
    if (c.handedOver) {
        // The hook receives the popup's parent, not the popup, which is about to close.
        EXPECT_EQ(handed[0], levelSelect);
    }

    runFor(2.0f);
    EXPECT_EQ(childOf<BoosterAdvicePopup>(levelSelect) != nullptr, c.alert) << "closed once taken";
}

// The price is 35: with 34 diamonds the alert shows and nothing changes, with 35 the purchase
// leaves 0. Two taps in "bought" still give one booster and one handover.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvicePopupTest,
    ::testing::Values(AdviceCase{"owned", kBoosterInstantCooking, 2, 0, 1, kBoosterInstantCooking,
                                 true, false, 0, 2, true},
                      AdviceCase{"too_few_diamonds", kBoosterDoubleCoins, 0, 34, 1,
                                 kBoosterDoubleCoins, false, true, 34, 0, false},
                      // The second tap falls into the leaving sequence.
                      AdviceCase{"bought", kBoosterDoubleCoins, 0, 35, 2, kBoosterDoubleCoins,
                                 false, false, 0, 1, true},
                      AdviceCase{"nothing_recommended", -1, 1, 0, 1, kBoosterNoBurning, true, false,
                                 0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PurchaseCase {
    const char* name;
    int diamonds;
    int buys;
    int diamondsAfter;
    int bought;
    bool alert;
};

class PurchasePopupTest : public BarTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchasePopupTest, BuysForDiamondsAndResumesOnClose) {
    const PurchaseCase& c = GetParam();
    setReach(20);
    // An empty stock at reach 20 makes the button a purchase button; with any in stock, the tap
    // would use one instead.
    setCount(kBoosterServeAll, 0);
    setDiamonds(c.diamonds);
    buildBar(plainLevel());
    startLevel();

    tap(bar->getBoosterButton(1));
    auto* popup = bar->getChildByTag<BoosterPurchaseSingle*>(kTagPauseScreen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBoosterPicture()->getDisplayFrameName(), "BoosPur_InstaServe.png");
    runFor(1.0f);
    // Unlike the advice popup, this one stays open after a buy, so the same button can be tapped
    // again half a second later.
    for (int i = 0; i < c.buys; ++i) {
        tap(popup->getBuyButton());
        runFor(0.5f);
    }
    EXPECT_EQ(getDiamond(), c.diamondsAfter);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), c.bought);
    EXPECT_EQ(popup->getBalanceLabel()->getString(), std::to_string(c.diamondsAfter));
    auto* alert = popup->getChildByTag<AleartMsgCommon*>(BoosterPurchaseSingle::kAlertTag);
    ASSERT_EQ(alert != nullptr, c.alert);
    if (alert) {
        // Diamonds bought from the alert's shop show at once.
        INCDiamond(50, true);
        // The diamonds are added behind the popup's back, and the balance must follow within one
        // frame: 32 becomes 82.
        step();
        EXPECT_EQ(popup->getBalanceLabel()->getString(), std::to_string(c.diamondsAfter + 50));
        alert->removeFromParent();
    }

    // A return from the background while it is open opens nothing on top.
    isAppComeFromBackground = true;
    step(2);
    EXPECT_EQ(bar->getChildByTag(kTagPauseScreen), popup);
    EXPECT_TRUE(barPaused());

    // Closing must resume the level and refresh the button: after three buys it reads "3" at full
    // opacity, after none it is back to "+" at 220. The return from the background must not open a
    // pause screen afterwards either.
    tap(popup->getCloseButton());
    runFor(2.0f);
    EXPECT_EQ(childOf<BoosterPurchaseSingle>(bar), nullptr);
    EXPECT_EQ(childOf<PauseScreen>(bar), nullptr);
    EXPECT_FALSE(barPaused());
    EXPECT_EQ(bar->getCountLabel(1)->getString(), c.bought > 0 ? std::to_string(c.bought) : "+");
    EXPECT_EQ(bar->getBoosterButton(1)->getOpacity(), c.bought > 0 ? 255 : 220);
}

// One booster costs 33 here, so three buys take 100 down to 1, and 32 is one diamond short. The
// last case closes without buying, which must cost nothing.
INSTANTIATE_TEST_SUITE_P(Cases, PurchasePopupTest,
                         ::testing::Values(PurchaseCase{"three_buys", 100, 3, 1, 3, false},
                                           PurchaseCase{"too_few", 32, 1, 32, 0, true},
                                           PurchaseCase{"closed_at_once", 100, 0, 100, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace levelbtest
