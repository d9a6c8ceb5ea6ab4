/*
 * Checks how a reported purchase becomes goods. A case raises a product's purchase flag, or lets
 * the sandbox store do it, calls shop::creditNextPurchase with the groups it accepts, and compares
 * balances, booster counts and the flag. A filled result names the credited product, and an empty
 * one means that no flag of those groups was waiting. Cases that raise a flag by hand lean on the
 * quantity of 1 stored by the fixture's SetUp, while cases that go through the sandbox have to run
 * frames before the report arrives.
 */
#include "shop/purchase_credit.h"

#include "bridge/android_jni.h"
#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "core/progress.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "game/shop/shop_fixture.h"
#include "support/temp_dir.h"

namespace shoptest {
namespace {

using shop::ProductGroup;

// Expected gain from one purchase. boosterTotal is a sum over the ids 5000 to 5008, not a count
// for one kind.
struct Goods {
    const char* suffix;
    int diamonds;
    int coins;
    int boosterTotal;
};

// What each product credits once, quantity 1, with lollipops locked.
TEST_F(ShopTest, EveryProductCreditsItsRow) {
    // clang-format off
    const std::vector<Goods> rows = {
        {"d250", 250, 0, 0},         {"d800", 800, 0, 0},       {"d1500", 1500, 0, 0},
        {"d15000", 15000, 0, 0},     {"d5000", 5000, 0, 0},     {"d40000", 40000, 0, 0},
        {"d500000", 500000, 0, 0},   {"offer1", 100, 0, 4},     {"offer2", 700, 0, 8},
        {"offer6", 1600, 0, 18},     {"offer7", 4500, 0, 32},   {"offer5", 5500, 10000, 48},
        {"offer8", 15000, 100000, 160}, {"specialoffer1", 150, 0, 18}, {"specialoffer2", 400, 0, 30},
        {"heartpopup1", 100, 0, 12},
    };
    // clang-format on
    ASSERT_EQ(rows.size(), shop::products().size());
    // Goods pile up from row to row, so each row is judged by the difference from readings taken
    // just before its flag goes up. One flag is up at a time, which is why the call can name all
    // four groups and still be sure of the product.
    for (const Goods& row : rows) {
        SCOPED_TRACE(row.suffix);
        const int diamonds = getDiamond(), coins = getCoin();
        int boosters = 0;
        for (int id = 5000; id <= 5008; ++id) boosters += getBoosterCount(id);
        store::setBool(flag(row.suffix), true);
        auto credit = shop::creditNextPurchase(
            {ProductGroup::Pack, ProductGroup::Bundle, ProductGroup::Offer, ProductGroup::Heart});
        ASSERT_TRUE(credit);
        EXPECT_STREQ(credit->product->suffix, row.suffix);
        EXPECT_EQ(getDiamond() - diamonds, row.diamonds);
        EXPECT_EQ(getCoin() - coins, row.coins);
        int after = 0;
        for (int id = 5000; id <= 5008; ++id) after += getBoosterCount(id);
        EXPECT_EQ(after - boosters, row.boosterTotal);
        // A flag left up would be found again by the next row's call, which asks for the same
        // groups.
        EXPECT_FALSE(store::getBool(flag(row.suffix)));
    }
}

TEST_F(ShopTest, OneFlagPerCallSoTwoQuickPurchasesBothCredit) {
    store::setBool(flag("d250"), true);
    store::setBool(flag("d5000"), true);
    // Two flags wait and one call takes one of them: d250 first, then d5000, for 250 + 5000 = 5250
    // diamonds.
    auto first = shop::creditNextPurchase({ProductGroup::Pack});
    ASSERT_TRUE(first);
    EXPECT_STREQ(first->product->suffix, "d250");
    EXPECT_TRUE(store::getBool(flag("d5000")));  // still waiting
    auto second = shop::creditNextPurchase({ProductGroup::Pack});
    ASSERT_TRUE(second);
    EXPECT_STREQ(second->product->suffix, "d5000");
    EXPECT_EQ(getDiamond(), 5250);
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack}));
    // Counted per product, each once.
    EXPECT_EQ(store::getInt("d250"), 1);
    EXPECT_EQ(store::getInt("d5000"), 1);
}

// Two confirmed packs of one product before the shop polls: each report
// counts and each is credited once.
TEST_F(ShopTest, TwoReportsOfOneProductCreditTwice) {
    sandbox->setPurchaseOutcome("confirm");
    demoClass::getInApp(1);
    demoClass::getInApp(1);
    // Both reports land in these frames, before the first credit. They share one flag, so
    // purchaseReports has to hold the count: 2 reports give two credits of 250, and the third call
    // comes back empty.
    frames(3);
    EXPECT_EQ(bridge::purchaseReports(flag("d250")), 2);
    ASSERT_TRUE(shop::creditNextPurchase({ProductGroup::Pack}));
    ASSERT_TRUE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_EQ(getDiamond(), 500);
    EXPECT_EQ(store::getInt("d250"), 2);
    // A flag an older build stored is one report.
    store::setBool(flag("d800"), true);
    ASSERT_TRUE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack}));
    // The 500 from the two packs plus 800 from the single stored flag.
    EXPECT_EQ(getDiamond(), 1300);
}

TEST_F(ShopTest, AGroupCreditsOnlyItsOwnFlags) {
    store::setBool(flag("heartpopup1"), true);
    // The flag belongs to a heart product, so it has to survive a call for other groups and wait
    // for a caller that accepts it.
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack, ProductGroup::Bundle}));
    EXPECT_TRUE(store::getBool(flag("heartpopup1")));
    EXPECT_EQ(getDiamond(), 0);
}

TEST_F(ShopTest, QuantityMultipliesCappedAndSummedWithoutOverflow) {
    // diamonds is 64 bits wide so that the expected product is worked out without overflowing an
    // int.
    struct Case {
        int stored;
        int64_t diamonds;
    };
    // A quantity below 1 pays nothing, but the call still returns a credit, takes the flag and
    // logs a line. 2 pays 2 x 500000 = 1000000, and 1000000 counts as kMaxQuantity.
    for (const Case& c : std::vector<Case>{
             {0, 0}, {-7, 0}, {2, 1000000}, {1000000, 500000LL * shop::kMaxQuantity}}) {
        SCOPED_TRACE(c.stored);
        store::setInt(keys::kDiamond, 0);
        store::setInt(keys::kInAppQuantity, c.stored);
        store::setBool(flag("d500000"), true);
        ASSERT_TRUE(shop::creditNextPurchase({ProductGroup::Pack}));
        EXPECT_EQ(getDiamond(), c.diamonds);
        EXPECT_FALSE(shop::hasPurchase({ProductGroup::Pack})) << "the report is taken";
        EXPECT_EQ(engine::logContains("reported without a quantity"), c.stored < 1);
        // Without this, the line logged for 0 and -7 would still be found when the quantities 2
        // and 1000000 are checked.
        engine::clearLogRing();
    }
    // A balance near the top of an int takes what still fits, never wraps.
    store::setInt(keys::kDiamond, INT_MAX - 10);
    // There is room for 10 more diamonds and the purchase is worth far more, so the balance stops
    // at INT_MAX.
    store::setInt(keys::kInAppQuantity, 100);
    store::setBool(flag("d500000"), true);
    ASSERT_TRUE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_EQ(getDiamond(), INT_MAX);
    // 500000 x 100000 is 50000000000, beyond an int even before anything is added to it.
    EXPECT_EQ(shop::scaledAmount(500000, 100000, 0), INT_MAX);
}

TEST_F(ShopTest, FirstPackRemovesAdsOnceAndHeartsRefillWithTheOffer) {
    // The suffix has to belong to group g, because the result is dereferenced without a test for
    // an empty one.
    auto credit = [](const char* suffix, ProductGroup g) {
        store::setBool(flag(suffix), true);
        return *shop::creditNextPurchase({g});
    };
    EXPECT_TRUE(credit("offer1", ProductGroup::Bundle).adsRemovedNow);
    EXPECT_TRUE(store::getBool(bridge::kRemoveAdsFlag));
    EXPECT_FALSE(credit("d250", ProductGroup::Pack).adsRemovedNow);

    store::setInt(keys::kHearts, 2);
    // Lowered again so that the last check can tell whether the offer raises it.
    store::setBool(bridge::kRemoveAdsFlag, false);
    const shop::Credit offer = credit("specialoffer1", ProductGroup::Offer);
    // Hearts go from 2 to 5, and the credit reports the 3 that were added.
    EXPECT_EQ(offer.hearts, 3);
    EXPECT_EQ(getHearts(), 5);
    EXPECT_TRUE(getTimerStatus(kSlotUnlimitedHearts));
    EXPECT_FALSE(store::getBool(bridge::kRemoveAdsFlag));  // only shop packs remove ads
}

TEST_F(ShopTest, LollipopsFillOnlyTheFreeRoomOfTheStorage) {
    unlockUpTo(2);
    setReachLevel(2, 5);
    store::setInt(keys::kCandyStorage, 5);  // capacity 25
    addBooster(kBoosterLollipop, 10);
    ASSERT_GE(getReachLevelGlobal(), getBoostUnlockLevel(kBoosterLollipop));
    EXPECT_EQ(shop::lollipopRoom(), 15);
    store::setBool(flag("offer5"), true);
    // 10 of 25 are held, so 15 fit. This bundle gives its 8, which leaves 7, and the next bundle
    // is cut down to those 7.
    EXPECT_EQ(shop::creditNextPurchase({ProductGroup::Bundle})->lollipops, 8);
    store::setBool(flag("offer8"), true);
    EXPECT_EQ(shop::creditNextPurchase({ProductGroup::Bundle})->lollipops, 7);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 25);
}

// --- Through the sandbox store ---------------------------------------------

TEST_F(ShopTest, SandboxConfirmedCreditsOnceDeclinedNothing) {
    sandbox->setPurchaseOutcome("confirm");
    demoClass::getInApp(1);
    frames(3);
    ASSERT_TRUE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_EQ(getDiamond(), 250);

    sandbox->setPurchaseOutcome("decline");
    demoClass::getInApp(2);
    frames(3);
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack}));
    EXPECT_EQ(getDiamond(), 250);
}

TEST_F(ShopTest, SandboxPendingSettledAfterARestartCreditsTheRightProductOnce) {
    test_support::TempDir state;
    sandbox->setStateFile(state.file("store.txt"));
    sandbox->setPurchaseOutcome("pending");
    demoClass::getInApp(5);  // d5000
    frames(3);
    // A pending purchase raises no flag, so there is nothing to credit yet.
    EXPECT_FALSE(shop::hasPurchase({ProductGroup::Pack}));

    engine::SettingsStore::destroyInstance();  // the game restarts
    sandbox = std::make_shared<bridge::SandboxHost>();
    engine::HostCalls::install(sandbox);
    // The state file is all that links the new host to the old one, so it has to be set before the
    // pending purchase is settled.
    sandbox->setStateFile(state.file("store.txt"));
    ASSERT_TRUE(sandbox->settlePendingPurchases("confirm"));
    frames(3);
    auto credit = shop::creditNextPurchase({ProductGroup::Pack});
    ASSERT_TRUE(credit);
    EXPECT_STREQ(credit->product->suffix, "d5000");
    EXPECT_EQ(getDiamond(), 5000);
    EXPECT_FALSE(shop::creditNextPurchase({ProductGroup::Pack}));
}

TEST_F(ShopTest, ForgedReportsCreditNothing) {
    // Each report fails in its own way: a suffix that no product has, a known suffix under another
    // app's id, and an id without the leading YES.
    for (const std::string& report :
         {std::string("YES") + "com.tindalworks.lanternvalesupperhousedeluxe.d999",
          std::string("YEScom.other.app.d250"), std::string("com.abc.yourappname")}) {
        SCOPED_TRACE(report);
        AndroidJNI_InAppPurchased(report);
        frames(2);
        EXPECT_FALSE(shop::creditNextPurchase(
            {ProductGroup::Pack, ProductGroup::Bundle, ProductGroup::Offer, ProductGroup::Heart}));
    }
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(getCoin(), 0);
}

TEST_F(ShopTest, SandboxReportsPricesInAnotherCurrency) {
    sandbox->start();
    frames(3);
    ASSERT_FALSE(InAppIDList.empty());
    const shop::Product* pack = shop::findProduct("d250");
    EXPECT_NE(shop::priceText(*pack).find("\u20ac"), std::string::npos);
    // With no reported price left, the text falls back to the product's own.
    InAppIDList.clear();
    InAppPriceList.clear();
    EXPECT_EQ(shop::priceText(*pack), "$ 0.99");
    // A later report of the same id wins.
    InAppIDList = {bridge::productId("d250"), bridge::productId("d250")};
    InAppPriceList = {"1", "2"};
    EXPECT_EQ(shop::priceText(*pack), "2");
}

}  // namespace
}  // namespace shoptest
