/*
 * Builds the texts by which the game and the host name a purchase, and keeps the purchase numbers
 * in the settings store. A product number becomes a suffix, the suffix a product id, and the id a
 * purchase flag. The store holds two kinds of integer: reports still to credit, under the flag,
 * and the running count, under the bare suffix. Taking a report and counting it are separate
 * calls, so a caller that credits a product has to make both.
 */
#include "bridge/in_app_products.h"

#include "core/store_keys.h"
#include "engine/settings_store.h"

namespace bridge {

const std::array<std::string, 3> kMembershipIds = {
    std::string(kPackageId) + ".subscription11",
    std::string(kPackageId) + ".subscription22",
    std::string(kPackageId) + ".subscription33",
};

const std::array<const char*, 21> kProductSuffixes = {
    "d250",
    "d800",
    "d1500",
    "d15000",
    "d5000",
    "d40000",
    "d500000",
    "offer1",
    "offer2",
    "offer6",
    "offer7",
    "offer5",
    "offer8",
    "specialoffer1",
    "specialoffer2",
    "specialofferlevelscreen1",
    "specialofferlevelscreen2",
    "secondchance1",
    "secondchance2",
    "secondchance3",
    "heartpopup1",
};

// Leaves out d40000, d500000 and offer8, which have a suffix above but no counter. The order
// matters to updateInAppData, which stops at the first entry whose flag is set.
const std::array<const char*, 18> kCountedSuffixes = {
    "d250",
    "d800",
    "d1500",
    "d15000",
    "d5000",
    "offer1",
    "offer2",
    "offer6",
    "offer7",
    "offer5",
    "specialoffer1",
    "specialoffer2",
    "specialofferlevelscreen1",
    "specialofferlevelscreen2",
    "secondchance1",
    "secondchance2",
    "secondchance3",
    "heartpopup1",
};

namespace {

// Product number n (1-32) to suffix; nullptr where the number sells nothing.
// clang-format off
constexpr std::array<const char*, 33> kProductByNumber = {
    nullptr,
    "d250", "d800", "d1500", "d15000", "d5000", "d40000", "d500000", nullptr,             // 1-8
    "offer1", "offer2", "offer6", "offer7", "offer5", "offer8", nullptr, nullptr,         // 9-16
    "specialoffer1", "specialoffer2", nullptr, nullptr,                                   // 17-20
    "specialofferlevelscreen1", "specialofferlevelscreen2", nullptr, nullptr,             // 21-24
    "secondchance1", "secondchance2", "secondchance3", nullptr, nullptr,                  // 25-29
    "heartpopup1", nullptr, nullptr,                                                      // 30-32
};
// clang-format on

}  // namespace

std::string productId(const std::string& suffix) { return std::string(kPackageId) + "." + suffix; }

std::string purchaseFlag(const std::string& suffix) { return "YES" + productId(suffix); }

std::string inAppRequestText(int n) {
    const std::string suffix = productSuffix(n);
    // Without the empty check a number such as 8 would yield a flag ending in a bare dot.
    return suffix.empty() ? "" : purchaseFlag(suffix);
}

std::string productSuffix(int n) {
    // The range test must come first, as it guards the index. Slot 0 is a filler, so n indexes
    // directly: 9 gives offer1, while 15 is in range but empty.
    if (n < 1 || n > 32 || !kProductByNumber[n]) return "";
    return kProductByNumber[n];
}

int purchaseReports(const std::string& flag) {
    return engine::SettingsStore::getInstance()->getIntegerForKey(flag);
}

bool takePurchaseReport(const std::string& flag) {
    return engine::SettingsStore::getInstance()->takeOne(flag);
}

bool isKnownPurchaseText(const std::string& text) {
    if (text == kRemoveAdsFlag || text == kFullUnlockText) return true;
    for (const char* suffix : kProductSuffixes) {
        if (text == purchaseFlag(suffix)) return true;
    }
    return false;
}

void countPurchase(const std::string& suffix) {
    for (const char* counted : kCountedSuffixes) {
        if (suffix != counted) continue;
        auto* store = engine::SettingsStore::getInstance();
        // The suffix itself is the store key, so renaming one would start its count afresh.
        store->setIntegerForKey(counted, store->getIntegerForKey(counted) + 1);
        return;
    }
}

int getInAppQuantity() {
    return engine::SettingsStore::getInstance()->getIntegerForKey(keys::kInAppQuantity, 0);
}

}  // namespace bridge

void updateInAppData() {
    auto* store = engine::SettingsStore::getInstance();
    for (const char* suffix : bridge::kCountedSuffixes) {
        if (!store->getBoolForKey(bridge::purchaseFlag(suffix))) continue;
        bridge::countPurchase(suffix);
        // With the flags of d800 and offer1 both set, just d800 is counted in this call.
        return;
    }
}
