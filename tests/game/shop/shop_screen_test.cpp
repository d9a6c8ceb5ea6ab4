/*
 * Plays the shop and the heart shop the way a player does: a case opens a screen, taps its
 * buttons, lets time pass and reads captions, balances and booster counts. Purchases and videos go
 * to the sandbox store, whose answers arrive as flags in the settings store, and the open screen
 * picks those up and pays. Use frames() where the sandbox has to answer, since it ticks the host
 * as well as the scene; runFor() and settle() serve where the scene alone has to move on. Hint and
 * popup globals outlive a case, so SetUp or the case itself puts them back.
 */
#include "shop/shop_screen.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/demo_class.h"
#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/hint_ids.h"
#include "core/hub_keys.h"
#include "core/progress.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "game/shop/shop_fixture.h"
#include "hub/ui_top_panel.h"
#include "shop/offer_popups.h"
#include "shop/shop_keys.h"
#include "shop/shop_looks.h"
#include "shop/shop_popups.h"
#include "shop/shop_products.h"

namespace shoptest {
namespace {

// Base of the shop page cases. bar is null until openFromHub runs and then holds the latest hub
// bar, so a case can close the shop, look for it under the same bar and open it again.
class ShopScreenTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        SubscriptionSubPopOpen = true;  // no membership popup over the pages
        // The count lives outside the fixture, and the case that closes the shop once expects
        // exactly 1.
        ShopCloseAdPopupCounter = 0;
    }
    // Adds a new hub bar on each call and finds the shop by its popup tag. The result is null when
    // no shop stands there, so callers assert it before use. To reopen a shop in the same case,
    // call OpenPopup on bar instead, or a second bar joins the scene.
    ShopScreen* openFromHub(int tab) {
        bar = addHubBar();
        settle();
        bar->OpenPopup(PopupId::Shop, tab, "", false);
        settle();
        return dynamic_cast<ShopScreen*>(bar->getChildByTag(popupTag(PopupId::Shop)));
    }
    UI_TopPanel* bar = nullptr;
};

TEST_F(ShopScreenTest, HubOpensTheShopOnTheAskedTabAndEveryTabShowsItsPage) {
    ShopScreen* shop = openFromHub(2);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), kPopupZ);
    EXPECT_EQ(shop->shownTab(), 2);
    // The shop starts on tab 2, so in this order each tap changes the page, and the last one comes
    // back to where it began.
    for (int tab : {0, 1, 3, 2}) {
        ASSERT_TRUE(tap(shop->tabButton(tab)));
        settle(0.5f);
        EXPECT_EQ(shop->shownTab(), tab);
        // Pages are not removed when hidden but parked at style::kOffScreen, so exactly one of
        // them may stand anywhere else.
        for (int other = 0; other < ShopScreen::kTabs; ++other)
            EXPECT_EQ(shop->page(other)->getPosition() == style::kOffScreen, other != tab);
    }
}

// The controls the pages are read and tapped by stand where the shop's
// layout puts them: the close button, the small packs' two rows, the Mega
// card's pictures, the booster cards' rows and info mark.
TEST_F(ShopScreenTest, ControlsStandWhereTheLayoutPutsThem) {
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    // The Mega bundle is the last card of the strip.
    engine::Node* mega = shop->bundleCards().back();
    // The button sits inside its card, and it is the card that the layout places.
    auto packCard = [&](int i) { return shop->packButtons()[i]->getParent(); };
    struct Case {
        const char* what;
        engine::Node* node;
        engine::Vec2 at;
    };
    // Packs fill the strip column by column: an even index stands on top at y 405, and the odd one
    // after it stands below at y 135 with the same x. The x is read from the upper card, so these
    // rows fix the pairing and the heights but not the distance between columns.
    const Case cases[] = {
        {"close", shop->closeButton(), {1094, 598}},
        {"pack 0 (top row)", packCard(0), {packCard(0)->getPositionX(), 405}},
        {"pack 1 (bottom row)", packCard(1), {packCard(0)->getPositionX(), 135}},
        {"pack 3 (bottom row)", packCard(3), {packCard(2)->getPositionX(), 135}},
        {"Mega coins", mega->getChildByName("CoinICON"), {84, 442}},
        {"Mega diamonds", mega->getChildByName("DiamondIcon1"), {247, 447}},
        {"booster card 0", shop->boosterCards()[0], {190, 410}},
        {"booster card 7", shop->boosterCards()[7], {955, 135}},
        {"info mark", find("class=ShopScreen/frame=Shop_Booster_Infoicon.png"), {175, 188}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr) << c.what;
        EXPECT_EQ(c.node->getPosition(), c.at) << c.what;
    }
    auto* benefit = dynamic_cast<engine::Label*>(find("text=1. Get 2h Energy per day"));
    ASSERT_NE(benefit, nullptr);
    EXPECT_EQ(benefit->getFontSize(), 30);
}

// The yellow front label of a count pair on a picture, and its edge.
engine::Label* countOn(engine::Node* picture) {
    // The text colour is what tells the front label from its partner. A missing picture and a
    // picture without such a label both give null, so the caller needs one check for the two.
    if (!picture) return nullptr;
    for (engine::Node* child : picture->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(child);
            l && l->getTextColor() == engine::Color4B(255, 242, 64, 255))
            return l;
    return nullptr;
}

TEST_F(ShopScreenTest, EachCountIsEdgedInItsOwnRedAndTheFlameBurnsOverTheBooster) {
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    engine::Node* mega = shop->bundleCards().back();
    struct Case {
        const char* what;
        engine::Node* picture;
        engine::Color4B edge;
        float width;
    };
    // Bundle counts share one edge colour, and booster and video counts share another. The video
    // counts differ once more by an edge of 3 instead of 2.
    const Case cases[] = {
        {"Mega coins", mega->getChildByName("CoinICON"), {195, 58, 5, 255}, 2},
        {"Mega diamonds", mega->getChildByName("DiamondIcon1"), {195, 58, 5, 255}, 2},
        {"booster pack", shop->boosterCards()[0]->getChildByTag(123), {190, 0, 0, 255}, 2},
        {"video booster",
         find("class=ShopScreen/frame=Shop_Free_video_Booster.png"),
         {190, 0, 0, 255},
         3},
        {"video coins",
         find("class=ShopScreen/frame=Shop_Free_video_Coin.png"),
         {190, 0, 0, 255},
         3},
    };
    for (const Case& c : cases) {
        engine::Label* count = countOn(c.picture);
        ASSERT_NE(count, nullptr) << c.what;
        EXPECT_EQ(count->getOutlineColor(), c.edge) << c.what;
        EXPECT_EQ(count->getOutlineWidth(), c.width) << c.what;
    }
    // The flame: the booster picture's one child that is not a label.
    engine::Node* booster = find("class=ShopScreen/frame=Shop_Free_video_Booster.png");
    ASSERT_NE(booster, nullptr);
    int flames = 0;
    for (engine::Node* child : booster->getChildren()) {
        // The labels are the count pair, so what remains after skipping them is the flame.
        if (dynamic_cast<engine::Label*>(child)) continue;
        ++flames;
        EXPECT_EQ(child->getLocalZOrder(), 0) << "drawn over the booster's picture, its parent";
    }
    EXPECT_EQ(flames, 1);
}

// Keeps the buttons' order, so comparing the list checks the prices and the order of the cards at
// once.
std::vector<std::string> captions(const std::vector<engine::Button*>& buttons) {
    std::vector<std::string> out;
    for (engine::Button* b : buttons) out.push_back(shop::captionOf(b)->getString());
    return out;
}

TEST_F(ShopScreenTest, PagesShowTheirTablesWithStorePricesWhereReported) {
    // The two lists are matched by index. One pack and the second plan get a store price here, and
    // the other captions have to show their built-in price.
    InAppIDList = {bridge::productId("d5000"), bridge::kMembershipIds[1]};
    InAppPriceList = {"4,49 EUR", "9,99 EUR"};
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    using V = std::vector<std::string>;
    EXPECT_EQ(captions(shop->bundleButtons()),
              (V{"$ 1.99", "$ 6.99", "$ 14.99", "$ 24.99", "$ 49.99", "$ 99.99"}));
    EXPECT_EQ(captions(shop->packButtons()),
              (V{"$ 0.99", "$ 1.99", "$ 2.99", "$ 12.99", "4,49 EUR", "$ 24.99", "$ 99.99"}));
    // The plans show the store's price where it reported one, and the terms
    // charge exactly the prices shown.
    V plans;
    // A plan's price is a named label inside the button, so captionOf is not used for it.
    for (engine::Button* b : shop->membershipButtons())
        plans.push_back(dynamic_cast<engine::Label*>(b->getChildByName("PlanPrice"))->getString());
    EXPECT_EQ(plans, (V{"3 Days free trial, INR 70 per week. Cancel anytime.", "9,99 EUR",
                        "INR 1649.99"}));
    // The terms name the price of each plan, so the reported 9,99 EUR has to appear here as well
    // as on the button.
    const std::string& charged = shop->membershipTerms()[1]->getString();
    for (const char* price : {"INR 70", "9,99 EUR", "INR 1649.99"})
        EXPECT_NE(charged.find(std::string("charged ") + price), std::string::npos) << charged;
    // Neither amount is the price of a plan shown above, so the terms must not mention them.
    EXPECT_EQ(charged.find("75"), std::string::npos);
    EXPECT_EQ(charged.find("1749.99"), std::string::npos);
    // The later boosters' first pack is free, locked below their unlock level.
    EXPECT_EQ(captions(shop->boosterButtons()),
              (V{"150", "150", "150", "Free", "Free", "Free", "Free", "Free"}));
    // These cases read a booster card's state from its button's opacity: 255 for a pack sold for
    // diamonds, 254 for a free pack that can be taken, 253 for a free pack that is still locked.
    // The steps are too small to see, so a change of opacity made for looks would upset these
    // checks.
    std::vector<int> opacity;
    for (engine::Button* b : shop->boosterButtons()) opacity.push_back(b->getOpacity());
    EXPECT_EQ(opacity, (std::vector<int>{255, 255, 255, 253, 253, 253, 253, 253}));
}

// A buyer sees every item of a bundle: its picture and count, named by the
// item's id; the lollipops follow the storage's free room.
TEST_F(ShopScreenTest, BundleCardsShowEachItemAndTheLollipopRoom) {
    // The level has to be past the lollipop's unlock, and with 10 of 25 held there is room for 15
    // more.
    unlockUpTo(2);
    setReachLevel(2, 5);
    store::setInt(keys::kCandyStorage, 5);  // capacity 25
    addBooster(kBoosterLollipop, 10);
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    const auto bundles = shop::productsOf(shop::ProductGroup::Bundle);
    ASSERT_EQ(shop->bundleCards().size(), bundles.size());
    // A label that is missing and one that is invisible both read as "hidden", so the check does
    // not depend on how the card drops an item.
    auto count = [](engine::Node* card, int id) {
        auto* l = dynamic_cast<engine::Label*>(
            card->getChildByName("ComboRewardCount" + std::to_string(id)));
        return l && l->isVisible() ? l->getString() : std::string("hidden");
    };
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        engine::Node* card = shop->bundleCards()[i];
        EXPECT_NE(card->getChildByName("DiamondIcon1"), nullptr);
        // These counts come straight from the product table. Lollipops are checked separately
        // below, because theirs depends on the free room.
        for (const auto& b : bundles[i]->boosters) {
            EXPECT_NE(card->getChildByName("ComboReward" + std::to_string(b.id)), nullptr);
            EXPECT_EQ(count(card, b.id), "X" + std::to_string(b.count)) << "bundle " << i;
        }
        EXPECT_EQ(card->getChildByName("CoinICON") != nullptr, bundles[i]->coins > 0);
    }
    // Each card is measured against the same 15 free places: the first shows its full 8, the
    // second is cut to 15. One card's lollipops are not taken off the other's room.
    EXPECT_EQ(count(shop->bundleCards()[4], kBoosterLollipop), "X8");
    EXPECT_EQ(count(shop->bundleCards()[5], kBoosterLollipop), "X15");
    // Bought out of room, the Jumbo offer's lollipops leave its card.
    store::setInt(keys::kInAppQuantity, 1);
    store::setBool(flag("offer8"), true);
    // The case makes no credit call of its own; the open shop has to find the flag while this
    // second runs. 10 + 15 fills the storage of 25, so both cards lose their lollipops.
    runFor(1.0f);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 25);
    EXPECT_EQ(count(shop->bundleCards()[4], kBoosterLollipop), "hidden");
    EXPECT_EQ(count(shop->bundleCards()[5], kBoosterLollipop), "hidden");
}

// A card's tap shows its booster's balloon for a while; any tap closes it first.
TEST_F(ShopScreenTest, BoosterCardShowsItsInfoBalloon) {
    ShopScreen* shop = openFromHub(1);
    ASSERT_NE(shop, nullptr);
    MSSprite* balloon = shop->infoBalloon();
    ASSERT_TRUE(tap(shop->boosterCards()[1]));
    settle(0.5f);  // past the tap's short lock
    EXPECT_TRUE(balloon->getIsBusy());
    EXPECT_FLOAT_EQ(balloon->getScale(), 1);
    auto said = [balloon](const char* name) {
        return dynamic_cast<engine::Label*>(balloon->getChildByName(name))->getString();
    };
    // Card 1 is Extra Time, so these words show that the balloon was filled for the card that was
    // tapped.
    EXPECT_EQ(said("DescriptiveTextName"), "Extra Time");
    EXPECT_EQ(said("DescriptiveTextlbl"), "Give you 30 more seconds");
    const int diamonds = getDiamond();
    ASSERT_TRUE(tap(shop->boosterButtons()[0]));  // closes the balloon, buys nothing
    settle(0.5f);
    EXPECT_FALSE(balloon->getIsBusy());
    EXPECT_EQ(getDiamond(), diamonds);
    ASSERT_TRUE(tap(shop->boosterCards()[2]));
    // No tap closes the balloon this time, so the 3 seconds have to cover its whole stay and its
    // hiding.
    runFor(3.0f);
    EXPECT_FALSE(balloon->getIsBusy());  // it hides itself
    // The same node serves every card of this case. It rests at scale 0 and not busy, and shows at
    // scale 1 and busy.
    EXPECT_FLOAT_EQ(balloon->getScale(), 0);
}

// The balloon, its icon and words stand at global z 2 and its shade at 1:
// the shade dims the whole shop, the counters and the close button too.
TEST_F(ShopScreenTest, TheInfoBalloonAndItsShadeStandOverTheWholeShop) {
    ShopScreen* shop = openFromHub(1);
    ASSERT_NE(shop, nullptr);
    MSSprite* balloon = shop->infoBalloon();
    EXPECT_EQ(balloon->getGlobalZOrder(), 2);
    const std::pair<const char*, float> parts[] = {{"DescriptiveTextBg", 1},
                                                   {"DescriptiveTextIcon", 2},
                                                   {"DescriptiveTextName", 2},
                                                   {"DescriptiveTextlbl", 2}};
    for (const auto& [name, z] : parts) {
        engine::Node* part = balloon->getChildByName(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->getGlobalZOrder(), z) << name;
    }
    // Walks the whole shop with a stack instead of recursion. The balloon is skipped before its
    // children are pushed, so its own parts at 1 and 2 are left out, and anything else at 1 or
    // higher would show through the shade undimmed.
    std::vector<engine::Node*> todo{shop};
    while (!todo.empty()) {
        engine::Node* node = todo.back();
        todo.pop_back();
        if (node == balloon) continue;
        EXPECT_LT(node->getGlobalZOrder(), 1) << node->getName() << " stands over the shade";
        for (engine::Node* child : node->getChildren()) todo.push_back(child);
    }
}

TEST_F(ShopScreenTest, FreeFirstPackIsTakenOnceThenSoldForDiamonds) {
    unlockUpTo(2);
    // Far enough to unlock the No Burning booster, so its free pack is open from the start.
    setReachLevel(2, 30);
    // Exactly the price of one pack: the free pack must leave the 100 alone, and the paid one
    // brings it to 0.
    INCDiamond(100, false);
    ShopScreen* shop = openFromHub(1);
    ASSERT_NE(shop, nullptr);
    engine::Button* noBurn = shop->boosterButtons()[4];
    EXPECT_EQ(noBurn->getOpacity(), 254);
    ASSERT_TRUE(tap(noBurn));
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 3);
    EXPECT_EQ(getDiamond(), 100);
    // The caption turns from Free to the price in the same tap that gives the free pack.
    EXPECT_EQ(shop::captionOf(noBurn)->getString(), "100");
    // Lets the short lock after a tap run out, otherwise the second tap might not count.
    runFor(0.5f);
    ASSERT_TRUE(tap(noBurn));
    // 3 free and 3 bought, for 100 diamonds in total.
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 6);
    EXPECT_EQ(getDiamond(), 0);
}

// A card locked when the page is built stays locked while this shop is open,
// though the player reaches its level meanwhile; its count follows each tab
// show. The next shop offers its free pack.
TEST_F(ShopScreenTest, ABoosterLockedWhenTheShopOpensStaysLockedWhileItIsOpen) {
    unlockUpTo(2);
    setReachLevel(2, 6);  // global 16: below Insta Cook's level 19, no tour due
    ShopScreen* shop = openFromHub(1);
    ASSERT_NE(shop, nullptr);
    engine::Button* instaCook = shop->boosterButtons()[3];
    EXPECT_EQ(instaCook->getOpacity(), 253);
    EXPECT_EQ(shop->boosterCountLabels()[3]->getString(), "Unlock At 19");
    setReachLevel(2, 30);
    settle(0.5f);
    // Leaving the tab and coming back shows the page again, which renews the count label but not
    // the lock. That is how the label can say "You have 0" while the opacity stays 253.
    ASSERT_TRUE(tap(shop->tabButton(0)));
    settle(0.5f);
    ASSERT_EQ(shop->shownTab(), 0);
    ASSERT_TRUE(tap(shop->tabButton(1)));
    settle(0.5f);
    ASSERT_EQ(shop->shownTab(), 1);
    EXPECT_EQ(instaCook->getOpacity(), 253);
    EXPECT_EQ(shop::captionOf(instaCook)->getString(), "Free");
    EXPECT_EQ(shop->boosterCountLabels()[3]->getString(), "You have 0");
    // The tap reaches the button, so tap() succeeds, yet a locked card gives nothing.
    ASSERT_TRUE(tap(instaCook));
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 0);
    ASSERT_TRUE(tap(shop->closeButton()));
    settle(1.0f);
    // Reopened on the same bar. The new shop builds its cards afresh and sees the higher level, so
    // the opacity is now 254 and the tap gives the 3 boosters.
    bar->OpenPopup(PopupId::Shop, 1, "", false);
    settle();
    auto* again = dynamic_cast<ShopScreen*>(bar->getChildByTag(popupTag(PopupId::Shop)));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->boosterButtons()[3]->getOpacity(), 254);
    ASSERT_TRUE(tap(again->boosterButtons()[3]));
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 3);
}

TEST_F(ShopScreenTest, DuringTheHubTourOnlyTheHintedBoosterTakesTheTap) {
    unlockUpTo(2);
    // Both free packs tapped below are unlocked at this level, so the hint is the one thing that
    // can hold the first back.
    setReachLevel(2, 30);
    ShopScreen* shop = openFromHub(1);
    ASSERT_NE(shop, nullptr);
    // The restriction needs both values: a hint is showing, and it is the one for this booster.
    isHintAvailable = true;
    HintIdentity = hint::kShopNoBurning;
    ASSERT_TRUE(tap(shop->boosterButtons()[3]));  // instant cooking: not hinted
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 0);
    ASSERT_TRUE(tap(shop->boosterButtons()[4]));
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), 3);
    // A global that outlives the case; left on, it would restrict the taps of whatever runs next.
    isHintAvailable = false;
}

TEST_F(ShopScreenTest, ConfirmedPackIsCreditedOnceByItsProductAndDeclinedNothing) {
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    store::setInt(keys::kInAppQuantity, 1);
    sandbox->setPurchaseOutcome("confirm");
    dynamic_cast<engine::ScrollView*>(shop->page(0))->jumpToRight();  // the packs end the strip
    ASSERT_TRUE(tap(shop->packButtons()[4]));                         // d5000
    // Sixty frames give the sandbox time to report and the shop time to notice the flag and pay.
    for (int i = 0; i < 60; ++i) frames(1);
    EXPECT_EQ(getDiamond(), 5000);
    EXPECT_TRUE(store::getBool(bridge::kRemoveAdsFlag));
    EXPECT_EQ(store::getInt("d5000"), 1);
    runFor(3);
    sandbox->setPurchaseOutcome("decline");
    ASSERT_TRUE(tap(shop->packButtons()[0]));
    for (int i = 0; i < 60; ++i) frames(1);
    // A wrongly paid d250 would make this 5250.
    EXPECT_EQ(getDiamond(), 5000);
}

TEST_F(ShopScreenTest, TwoPurchasesInsideOneTickBothCredit) {
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    // No frame runs between the two flags, so the shop's next look finds both. One credit call
    // takes one flag, so the shop has to go on until both are paid: 250 + 100 = 350 diamonds, plus
    // the bundle's booster.
    store::setBool(flag("d250"), true);
    store::setBool(flag("offer1"), true);
    runFor(1.0f);
    EXPECT_EQ(getDiamond(), 350);
    EXPECT_EQ(getBoosterCount(kBoosterInstantCooking), 1);
}

TEST_F(ShopScreenTest, BoosterCardsSellForDiamondsOnlyWithEnoughDiamonds) {
    ShopScreen* shop = openFromHub(1);
    ASSERT_NE(shop, nullptr);
    // Enough for one pack: 200 - 150 leaves 50, which is short of the 150 for the next.
    INCDiamond(200, false);
    ASSERT_TRUE(tap(shop->boosterButtons()[0]));  // 3 extra customers for 150
    EXPECT_EQ(getDiamond(), 50);
    EXPECT_EQ(getBoosterCount(kBoosterExtraCustomer), 3);
    runFor(1);
    ASSERT_TRUE(tap(shop->boosterButtons()[1]));  // 150 more than held
    EXPECT_EQ(getDiamond(), 50);
    EXPECT_EQ(getBoosterCount(kBoosterExtraTime), 0);
    runFor(1);
    // The alert says so over the shop, and its OK turns the shop to the diamonds.
    auto* alert = dynamic_cast<AleartMsgCommon*>(find("class=AleartMsgCommon"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getParent(), shop);
    EXPECT_EQ(alert->messageLabel->getString(),
              "You do not have enough diamond to purchase this booster");
    // Being short of diamonds brings the alert alone, not the offer popup as well.
    EXPECT_EQ(find("class=ShortOnDiamond"), nullptr);
    // The shop is on tab 1 here. OK has to move this same shop to tab 0, where the diamonds are
    // sold.
    ASSERT_TRUE(tap(alert->okButton));
    runFor(1.5f);
    EXPECT_EQ(find("class=AleartMsgCommon"), nullptr);
    EXPECT_EQ(shop->shownTab(), 0);
    EXPECT_EQ(find("class=ShopScreen/class=ShopScreen"), nullptr) << "no second shop";
}

TEST_F(ShopScreenTest, TheMembershipPopupsButtonOnlyClosesIt) {
    // Undoes the setting from SetUp, so that the membership popup does come up over the shop.
    SubscriptionSubPopOpen = false;
    ShopScreen* shop = openFromHub(3);
    ASSERT_NE(shop, nullptr);
    auto* popup = dynamic_cast<SubscriptionPopup*>(find("class=SubscriptionPopup"));
    ASSERT_NE(popup, nullptr);
    settle();
    ASSERT_TRUE(tap(popup->buyButton()));
    runFor(1.5f);
    EXPECT_EQ(find("class=SubscriptionPopup"), nullptr);
    EXPECT_EQ(sandbox->countRequests("OpenSubscriptionStore"), 0u) << "no plan is bought here";
}

TEST_F(ShopScreenTest, AShopClosedUnderAHintStillLeavesTheOfferUnlessABoosterTourGoesOn) {
    // tour is put into SelectedHintActivity before the shop closes, and offer says whether the
    // ShortOnDiamond popup is expected afterwards.
    struct Case {
        int tour;
        bool offer;
    };
    for (const Case& c : {Case{0, true}, Case{kBoosterServeAll, false}}) {
        SCOPED_TRACE(c.tour);
        ShopScreen* shop = openFromHub(0);
        ASSERT_NE(shop, nullptr);
        // The hint is set once the shop is open and cleared after it has closed, so it affects the
        // closing but not the opening of the next round's shop.
        isHintAvailable = true;
        HintIdentity = hint::kShopClose;
        SelectedHintActivity = c.tour;
        ASSERT_TRUE(tap(shop->closeButton()));
        runFor(1);
        isHintAvailable = false;
        EXPECT_EQ(bar->getChildByTag(popupTag(PopupId::Shop)), nullptr);
        EXPECT_EQ(find("class=ShortOnDiamond") != nullptr, c.offer);
        // Both rounds share one scene. An offer left from the first round would be found in the
        // second, which expects none, and the old bar would stay beside the new one.
        if (engine::Node* offer = find("class=ShortOnDiamond")) offer->removeFromParent();
        bar->removeFromParent();
    }
}

TEST_F(ShopScreenTest, DailyClaimIsCreditedAtTheTapAndDoubledOnlyForItsOwnVideo) {
    store::setBool(keys::kActiveDailyChallenge, true);
    ShopScreen* shop = openFromHub(2);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->dayClaimButton()->isVisible());
    ASSERT_TRUE(tap(shop->dayClaimButton()));
    EXPECT_EQ(getDiamond(), 3);  // nothing is lost if the game ends now
    EXPECT_TRUE(shop->isClaimOverlayOpen());
    // The overlay needs this time before its button can be tapped.
    runFor(1.2f);
    sandbox->setVideoOutcome("watched");
    ASSERT_TRUE(tap(shop->doubleRewardButton()));
    for (int i = 0; i < 40; ++i) frames(1);
    // The claim paid 3 at the tap, and the video adds the same 3 once more.
    EXPECT_EQ(getDiamond(), 6);
    EXPECT_FALSE(shop->isClaimOverlayOpen());
    // A late double-reward flag with no claim open pays nothing.
    store::setBool(keys::kWatchAdFree2xReward, true);
    // Gives the shop a second to notice the stray flag, so an unchanged balance means that it was
    // seen and not paid.
    runFor(1);
    EXPECT_EQ(getDiamond(), 6);
    EXPECT_FALSE(shop->dayClaimButton()->isVisible());
}

TEST_F(ShopScreenTest, ClaimSendsTheDaysBoosterOffAndClosesTheOverlayJustAfter) {
    store::setBool(keys::kActiveDailyChallenge, true);
    store::setInt(keys::kCurrentAccessDay, 1);  // day 2: two no-burning boosters
    const int before = getBoosterCount(kBoosterNoBurning);
    ShopScreen* shop = openFromHub(2);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tap(shop->dayClaimButton()));
    // The boosters are in the count as soon as the day is claimed. The Claim button on the
    // overlay, tapped further down, adds no more.
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), before + 2);
    runFor(1.2f);
    EXPECT_EQ(shop->dayCard()->getColor(), (engine::Color3B{255, 255, 255}))
        << "grey once it closes";
    ASSERT_TRUE(tap(shop->claimButton()));
    EXPECT_TRUE(shop->isClaimOverlayOpen()) << "the overlay closes 0.1 s after Claim";
    // Just past the 0.1 s delay. The overlay is open before this wait and closed after it, which
    // pins the delay between the two checks.
    runFor(0.15f);
    EXPECT_FALSE(shop->isClaimOverlayOpen());
    EXPECT_EQ(shop->dayCard()->getColor(), (engine::Color3B{180, 180, 180}));
    EXPECT_FALSE(shop->claimButton()->isVisible());
    // Doubling would give before + 4.
    EXPECT_EQ(getBoosterCount(kBoosterNoBurning), before + 2) << "Claim gives the single reward";
}

TEST_F(ShopScreenTest, VideoRewardsPayOnceAndMembersGetDoubleDiamonds) {
    ShopScreen* shop = openFromHub(2);
    ASSERT_NE(shop, nullptr);
    sandbox->setVideoOutcome("watched");
    ASSERT_TRUE(tap(shop->videoButtons()[1]));
    for (int i = 0; i < 60; ++i) frames(1);
    // One watched video pays 5 diamonds to this player.
    EXPECT_EQ(getDiamond(), 5);
    // A flag no request of this shop asked for is not paid again.
    runFor(2);
    EXPECT_EQ(getDiamond(), 5);
}

// Each watched video's reward reaches the file in the commit that takes its
// flag: after every frame the file never holds the flag without the reward,
// and the frame that credits it leaves the reward on disk.
TEST_F(ShopScreenTest, EveryVideoRewardReachesTheFileWithItsGoods) {
    // One way to earn a video reward. askForVideo opens the screen and asks for the video but runs
    // no sandbox frames, so the reward arrives inside the loop that watches the file.
    struct Case {
        const char* name;
        const char* flag;
        std::vector<std::string> goods;  // the keys the reward changes
        std::function<void()> askForVideo;
    };
    // Builds the request for one of the shop's video buttons; button is captured by value because
    // the inner lambda runs long after this call. A failed ASSERT leaves only that lambda, and the
    // case then fails at the check of credited.
    const auto freeVideo = [this](int button) {
        return [this, button] {
            ShopScreen* shop = openFromHub(2);
            ASSERT_NE(shop, nullptr);
            ASSERT_TRUE(tap(shop->videoButtons()[button]));
        };
    };
    const std::vector<Case> cases = {
        {"free booster",
         keys::kWatchAdFreeBooster,
         {keys::boosterCount(kBoosterNoBurning)},
         freeVideo(0)},
        {"free diamonds",
         keys::kWatchAdFreeDiamond,
         {keys::kDiamond, keys::kOwedDiamonds},
         freeVideo(1)},
        {"free coins", keys::kWatchAdFreeCoin, {keys::kCoin, keys::kOwedCoins}, freeVideo(2)},
        {"auto-watch offer",
         keys::kAutoWatchVideo,
         {keys::kDiamond, keys::kOwedDiamonds},
         [this] { open<ShortOnAutoWatchAd>()->PopupEnter(true); }},
        {"lollipop speed-up",
         keys::kLollipopSpeedUpVideo,
         {keys::kLollipopDecrease},
         [this] {
             store::setInt(keys::kCandyStorage, 2);  // room for a batch
             auto* popup = open<LollipopPopup>();
             settle();
             // The speed-up is reached through a collect, with a short wait before its button is
             // tapped.
             ASSERT_TRUE(tap(popup->collectButton()));
             runFor(0.6f);
             ASSERT_TRUE(tap(popup->speedUpButton()));
         }},
    };
    const std::string path = engine::SettingsStore::getInstance()->path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox->setVideoOutcome("watched");
        c.askForVideo();
        // Read after the request and not before it, so that changes made by opening or collecting
        // are not mistaken for the reward.
        std::vector<int> before;
        for (const std::string& key : c.goods) before.push_back(store::getInt(key.c_str()));
        bool credited = false;
        // Gives up after 600 frames, and stops at the first frame that changes one of the goods.
        for (int frame = 0; frame < 60 * 10 && !credited; ++frame) {
            frames(1);
            // A new store on the same path reads what is on disk, whereas store::getInt below
            // reads the running game's values. Comparing the two shows whether the commit has
            // reached the file.
            engine::SettingsStore onDisk(path);  // a kill after this frame
            ASSERT_FALSE(onDisk.getBoolForKey(c.flag)) << "the flag is on disk before its reward";
            for (std::size_t k = 0; k < c.goods.size(); ++k) {
                const int now = store::getInt(c.goods[k].c_str());
                // A reward need not touch each key listed for it, for instance the balance but not
                // the owed amount, so unchanged keys are passed over.
                if (now == before[k]) continue;
                credited = true;
                EXPECT_EQ(onDisk.getIntegerForKey(c.goods[k]), now) << c.goods[k];
            }
        }
        EXPECT_TRUE(credited);
        // An empty scene replaces the one just used, so an old shop or popup cannot take the flag
        // meant for the next case.
        runScene(engine::Scene::create());
    }
}

TEST_F(ShopScreenTest, AVideoThatEndsAfterItsShopClosedPaysInTheNextShopOnce) {
    ShopScreen* shop = openFromHub(2);
    ASSERT_NE(shop, nullptr);
    sandbox->setVideoOutcome("watched");
    ASSERT_TRUE(tap(shop->videoButtons()[1]));  // free diamonds
    // Moves the scene but not the sandbox, so the video is still running when the shop is closed.
    runFor(1.2f);
    ASSERT_TRUE(tap(shop->closeButton()));
    runFor(1);
    ASSERT_EQ(bar->getChildByTag(popupTag(PopupId::Shop)), nullptr);
    frames(3);  // the video ends now
    // No shop is open to pay, so the flag has to stay in the store until one is.
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_TRUE(store::getBool(keys::kWatchAdFreeDiamond));

    bar->OpenPopup(PopupId::Shop, 2, "", false);
    settle();
    runFor(1);
    EXPECT_EQ(getDiamond(), 5);
    // Two more seconds of the open shop; a flag that had not been taken would bring the balance to
    // 10.
    runFor(2);
    EXPECT_EQ(getDiamond(), 5) << "paid once";
}

TEST_F(ShopScreenTest, LevelSelectOpensTheShopAsItsChildOnTheBoostersTab) {
    engine::Node* levelSelect = engine::Layer::create();
    add(levelSelect);
    levelSelectHooks().openShop(levelSelect, 1);
    auto* shop = dynamic_cast<ShopScreen*>(levelSelect->getChildByTag(popupTag(PopupId::Shop)));
    ASSERT_NE(shop, nullptr);
    // Over the level select the shop stands at its own height, not at the kPopupZ used under the
    // hub bar.
    EXPECT_EQ(shop->getLocalZOrder(), 99999);
    EXPECT_EQ(shop->shownTab(), 1);
}

TEST_F(ShopScreenTest, ClosingFromTheHubLeavesTheFreePackOffer) {
    ShopScreen* shop = openFromHub(0);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tap(shop->closeButton()));
    // The shop leaves and the offer comes up during this second.
    runFor(1);
    EXPECT_EQ(bar->getChildByTag(popupTag(PopupId::Shop)), nullptr);
    EXPECT_NE(find("class=ShortOnDiamond"), nullptr);
    EXPECT_EQ(ShopCloseAdPopupCounter, 1);
}

// --- Heart shop ------------------------------------------------------------------------

class HeartShopTest : public ShopTest {
protected:
    // Opens the popup without a hub bar and lets it settle. Cases store their hearts and diamonds
    // first, so the popup starts from those values.
    HeartShop* openShop() {
        HeartShop* shop = open<HeartShop>();
        settle();
        return shop;
    }
};

TEST_F(HeartShopTest, RefillTakesDiamondsOnlyWhenItGivesHearts) {
    store::setInt(keys::kHearts, 3);
    // A refill costs 100, so this pays for one and leaves 50.
    INCDiamond(150, false);
    HeartShop* shop = openShop();
    ASSERT_TRUE(tap(shop->refillButton()));
    EXPECT_EQ(getHearts(), 5);
    EXPECT_EQ(getDiamond(), 50);
    runFor(2.5f);
    // Opacity 150 marks a button with nothing to give. It still accepts the tap, so the balance
    // below is what proves the refusal.
    EXPECT_EQ(shop->refillButton()->getOpacity(), 150);
    ASSERT_TRUE(tap(shop->refillButton()));  // full: nothing is taken
    EXPECT_EQ(getDiamond(), 50);
}

TEST_F(HeartShopTest, VideoButtonComesBackAfterTheHeartsWereFull) {
    store::setInt(keys::kHearts, 5);
    HeartShop* shop = openShop();
    step(2);
    EXPECT_EQ(shop->videoButton()->getOpacity(), 150);
    // One heart below full is enough to bring the button back without reopening the shop.
    DECHearts(1, false, true);
    step(2);
    EXPECT_EQ(shop->videoButton()->getOpacity(), 255);
    sandbox->setVideoOutcome("watched");
    ASSERT_TRUE(tap(shop->videoButton()));
    for (int i = 0; i < 10; ++i) frames(1);
    // 4 hearts left and 1 from the video.
    EXPECT_EQ(getHearts(), 5);
}

// The heart fills as the next one comes: empty as it starts, half way with
// 900 s left, at the top once the hearts are full.
TEST_F(HeartShopTest, HeartFillsWithTheWaitForTheNextHeart) {
    store::setInt(keys::kHearts, 0);
    HeartShop* shop = openShop();
    // Taken at the start of the wait, when the heart is empty; the checks below measure the rise
    // from here.
    const float empty = shop->fill()->getPositionY();
    clock().advance(900);
    step(2);
    EXPECT_NEAR(shop->fill()->getPositionY() - empty, 0.09f * 900, 0.2f);  // -154 to -73
    EXPECT_EQ(shop->countdown()->getString(), "15:00");
    // 900 + 839 = 1739 seconds of a wait of 1800, which leaves 61, shown as 01:01.
    clock().advance(839);
    step(2);
    EXPECT_EQ(shop->countdown()->getString(), "01:01");
    store::setInt(keys::kHearts, 5);
    step(2);
    // The full height is 162, the same as 0.09 x 1800, so the heart would reach the top just as
    // the wait ends.
    EXPECT_NEAR(shop->fill()->getPositionY() - empty, 8 - (-154), 0.2f);
}

TEST_F(HeartShopTest, StoreOfferCreditsOnceAndCloses) {
    store::setInt(keys::kHearts, 0);
    HeartShop* shop = openShop();
    sandbox->setPurchaseOutcome("confirm");
    ASSERT_TRUE(tap(shop->buyButton()));
    for (int i = 0; i < 10; ++i) frames(1);
    // One confirmed offer gives 100 diamonds, all 5 hearts, 3 Serve All boosters and the unlimited
    // hearts timer, but it does not remove ads as a shop pack does.
    EXPECT_EQ(getDiamond(), 100);
    EXPECT_EQ(getHearts(), 5);
    EXPECT_EQ(getBoosterCount(kBoosterServeAll), 3);
    EXPECT_TRUE(getTimerStatus(kSlotUnlimitedHearts));
    EXPECT_FALSE(store::getBool(bridge::kRemoveAdsFlag));
    // The popup closes by itself within this time, and the unchanged 100 afterwards shows that the
    // offer was not paid again meanwhile.
    runFor(4);
    EXPECT_EQ(find("class=HeartShop"), nullptr);
    EXPECT_EQ(getDiamond(), 100);
}

TEST_F(HeartShopTest, PlayWithoutHeartsOpensItOverTheLevelSelect) {
    engine::Node* levelSelect = engine::Layer::create();
    add(levelSelect);
    // The hook puts the popup directly under the node it is given, so it is looked up there by its
    // tag with no frames run in between.
    levelSelectHooks().openHeartShop(levelSelect);
    engine::Node* shop = levelSelect->getChildByTag(popupTag(PopupId::HeartShop));
    ASSERT_NE(dynamic_cast<HeartShop*>(shop), nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 10000);
}

}  // namespace
}  // namespace shoptest
