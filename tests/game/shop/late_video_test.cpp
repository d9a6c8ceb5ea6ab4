// A rewarded video that ends after the popup that asked for it has closed
// still pays: the next popup of that kind takes its flag, once.
#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/store_keys.h"
#include "game/shop/shop_fixture.h"
#include "popups/diamond_reward_popup.h"
#include "shop/offer_popups.h"
#include "shop/shop_keys.h"
#include "shop/shop_popups.h"

namespace shoptest {
namespace {

class LateVideoTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        sandbox->setVideoOutcome("watched");
    }
    // The sandbox answers only when it is ticked: the video asked for ends now.
    void endVideo() { frames(3); }
    // Asks for the video, leaves the popup before the video ends, then ends it.
    void watchAfterLeaving(engine::Node* video, engine::Node* close, const std::string& popup) {
        ASSERT_TRUE(tap(video));
        runFor(1.5f);
        ASSERT_TRUE(tap(close));
        runFor(1.5f);
        ASSERT_EQ(find("class=" + popup), nullptr);
        endVideo();
    }
    std::size_t videoRequests() const {
        return sandbox->countRequests("showVideoAd") + sandbox->countRequests("showISVideoAd");
    }
};

TEST_F(LateVideoTest, TheNextHeartShopGivesTheHeart) {
    store::setInt(keys::kHearts, 3);
    auto* shop = open<HeartShop>();
    settle();
    watchAfterLeaving(shop->videoButton(), shop->closeButton(), "HeartShop");
    EXPECT_EQ(getHearts(), 3);
    EXPECT_TRUE(store::getBool(keys::kVideoForHeart));

    open<HeartShop>();
    settle();
    EXPECT_EQ(getHearts(), 4);
    EXPECT_FALSE(store::getBool(keys::kVideoForHeart));
    runFor(1.0f);
    EXPECT_EQ(getHearts(), 4) << "paid once";
}

TEST_F(LateVideoTest, TheNextFreePackOpensItsRewardWithItsOwnAmount) {
    auto* offer = open<ShortOnDiamond>();
    settle();
    watchAfterLeaving(offer->videoButton(), offer->noThanks(), "ShortOnDiamond");
    EXPECT_TRUE(store::getBool(keys::kShortOnDiamondVideo));

    auto* next = open<ShortOnDiamond>();
    const int amount = next->amount();
    runFor(0.6f);
    auto* reward = dynamic_cast<DiamondRewardPopup*>(find("class=DiamondRewardPopup"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->getAmount(), amount);
    EXPECT_EQ(find("class=ShortOnDiamond"), nullptr);
    EXPECT_FALSE(store::getBool(keys::kShortOnDiamondVideo));
}

TEST_F(LateVideoTest, TheNextAutoWatchOfferPaysWithoutAskingAgain) {
    auto* popup = open<ShortOnAutoWatchAd>();
    popup->PopupEnter(true);
    runFor(6.0f);  // the countdown asked for its video
    ASSERT_EQ(videoRequests(), 1u);
    ASSERT_TRUE(tap(popup->noThanks()));
    runFor(1.5f);
    ASSERT_EQ(find("class=ShortOnAutoWatchAd"), nullptr);
    endVideo();
    EXPECT_EQ(getDiamond(), 0);

    auto* next = open<ShortOnAutoWatchAd>();
    next->PopupEnter(true);
    runFor(3.0f);
    EXPECT_EQ(getDiamond(), 3);
    EXPECT_EQ(find("class=ShortOnAutoWatchAd"), nullptr);
    runFor(6.0f);
    EXPECT_EQ(videoRequests(), 1u) << "the earlier video paid; no new one was asked for";
    EXPECT_EQ(getDiamond(), 3);
}

TEST_F(LateVideoTest, TheNextLollipopPopupTakesTheSpeedUp) {
    store::setInt(keys::kCandyStorage, 2);
    auto* popup = open<LollipopPopup>();
    settle();
    ASSERT_TRUE(tap(popup->collectButton()));  // the next batch starts
    runFor(0.6f);
    watchAfterLeaving(popup->speedUpButton(), popup->closeButton(), "LollipopPopup");
    EXPECT_EQ(store::getInt(keys::kLollipopDecrease), 0);

    open<LollipopPopup>();
    settle();
    EXPECT_EQ(store::getInt(keys::kLollipopDecrease), 7200);
    runFor(1.0f);
    EXPECT_EQ(store::getInt(keys::kLollipopDecrease), 7200) << "paid once";
}

}  // namespace
}  // namespace shoptest
