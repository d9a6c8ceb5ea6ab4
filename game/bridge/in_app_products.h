#pragma once

#include <array>
#include <string>

// In-app products: ids, the store request of each product number, the
// purchase flags the host sets and the per-product purchase counters.
namespace bridge {

constexpr const char* kPackageId = "com.tindalworks.lanternvalesupperhousedeluxe";
// Both the remove-ads flag and the text of its store request.
constexpr const char* kRemoveAdsFlag = "NOcom.abc.game.ads";
// Reported by the host when everything is unlocked at once.
constexpr const char* kFullUnlockText = "com.abc.yourappname";
// Multiplier of purchased goods, written by the host.

// The shop's three membership buttons, index 0 to 2.
extern const std::array<std::string, 3> kMembershipIds;

// Every product suffix the store sells, flag-carrying products only.
extern const std::array<const char*, 21> kProductSuffixes;
// The products with a purchase counter, in the order the counter is chosen.
extern const std::array<const char*, 18> kCountedSuffixes;

std::string productId(const std::string& suffix);     // package id + "." + suffix
std::string purchaseFlag(const std::string& suffix);  // "YES" + product id

// The text the store request of product number n carries: the purchase flag
// of its product, "" for a number without a product. n must be 1 to 32.
std::string inAppRequestText(int n);
// The suffix of product number n, "" for a number without a product.
std::string productSuffix(int n);

// The reports of a product's purchase not yet credited: the purchase flag
// holds their count (a flag stored as true by an older build reads as one).
int purchaseReports(const std::string& flag);
// Takes one report of the product to credit it, in one step under the
// store's lock, so a report the host adds meanwhile stays; whether there was one.
bool takePurchaseReport(const std::string& flag);

// Whether a purchase report names a product the game sells (a purchase flag,
// the remove-ads flag or the full unlock).
bool isKnownPurchaseText(const std::string& text);

// Counts one purchase of the product: adds 1 to its suffix's counter when it
// is a counted product, else does nothing. Every crediting screen counts the
// product whose report it takes, so a report of another product waiting
// meanwhile is counted when that one is credited.
void countPurchase(const std::string& suffix);

// The purchase multiplier as the host stored it; 0 when it never wrote one.
int getInAppQuantity();

}  // namespace bridge

// Counts one purchase: the first set purchase flag of the counted products
// adds 1 to its suffix's counter. Called while the flag is still set.
void updateInAppData();
