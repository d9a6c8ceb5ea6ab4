/*
 * Holds the fixed table of goods on sale and the small sums that surround a sale. Screens ask for
 * one group's rows and work by position in that list, while a single row can be looked up by its
 * suffix. The limits for handing goods out are here too: a capped purchase multiplier, a product
 * that cannot overflow, and the free room for lollipops. Price texts come from two parallel store
 * lists, with the caller's text as fallback.
 */
#include "shop/shop_products.h"

#include <algorithm>
#include <climits>

#include "bridge/in_app_products.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"

namespace shop {

namespace {

using G = ProductGroup;

// suffix, number, group, default price, diamonds, coins, lollipop cap, full hearts,
// unlimited hearts, boosters.
// clang-format off
const std::vector<Product> kProducts = {
    {"d250",         1, G::Pack,   "$ 0.99",  250,    0,      0,  false, false, {}},
    {"d800",         2, G::Pack,   "$ 1.99",  800,    0,      0,  false, false, {}},
    {"d1500",        3, G::Pack,   "$ 2.99",  1500,   0,      0,  false, false, {}},
    {"d15000",       4, G::Pack,   "$ 12.99", 15000,  0,      0,  false, false, {}},
    {"d5000",        5, G::Pack,   "$ 6.99",  5000,   0,      0,  false, false, {}},
    {"d40000",       6, G::Pack,   "$ 24.99", 40000,  0,      0,  false, false, {}},
    {"d500000",      7, G::Pack,   "$ 99.99", 500000, 0,      0,  false, false, {}},
    {"offer1",       9, G::Bundle, "$ 1.99",  100,    0,      0,  false, false, {{5000, 1}, {5001, 1}, {5002, 1}, {5003, 1}}},
    {"offer2",      10, G::Bundle, "$ 6.99",  700,    0,      0,  false, false, {{5000, 2}, {5001, 2}, {5002, 2}, {5004, 2}}},
    {"offer6",      11, G::Bundle, "$ 14.99", 1600,   0,      0,  false, false, {{5000, 3}, {5001, 3}, {5002, 3}, {5004, 3}, {5003, 3}, {5005, 3}}},
    {"offer7",      12, G::Bundle, "$ 24.99", 4500,   0,      0,  false, false, {{5000, 4}, {5001, 4}, {5002, 4}, {5007, 4}, {5006, 4}, {5004, 4}, {5003, 4}, {5005, 4}}},
    {"offer5",      13, G::Bundle, "$ 49.99", 5500,   10000,  8,  false, false, {{5000, 8}, {5001, 8}, {5002, 8}, {5006, 8}, {5003, 8}, {5004, 8}}},
    {"offer8",      14, G::Bundle, "$ 99.99", 15000,  100000, 20, false, false, {{5000, 20}, {5001, 20}, {5002, 20}, {5006, 20}, {5003, 20}, {5004, 20}, {5005, 20}, {5007, 20}}},
    {"specialoffer1", 17, G::Offer, "$ 2.99", 150,    0,      0,  true,  true,  {{5004, 5}, {5006, 6}, {5003, 7}}},
    {"specialoffer2", 18, G::Offer, "$ 3.99", 400,    0,      0,  true,  true,  {{5004, 5}, {5006, 5}, {5003, 5}, {5000, 5}, {5001, 5}, {5002, 5}}},
    {"heartpopup1", 30, G::Heart,  "$ 1.99",  100,    0,      0,  true,  true,  {{5004, 3}, {5006, 3}, {5003, 3}, {5005, 3}}},
};
// clang-format on

}  // namespace

const std::vector<Product>& products() { return kProducts; }

// The result points into the constant table, so it can be kept and compared by address; an unknown
// suffix gives null.
const Product* findProduct(const std::string& suffix) {
    for (const Product& p : kProducts)
        if (suffix == p.suffix) return &p;
    return nullptr;
}

// Positions in the result are what the shop's cards and button tags count by, so moving a row
// within its group moves it to another card.
std::vector<const Product*> productsOf(ProductGroup group) {
    std::vector<const Product*> out;
    for (const Product& p : kProducts)
        if (p.group == group) out.push_back(&p);
    return out;
}

int purchaseQuantity() { return std::min(bridge::getInAppQuantity(), kMaxQuantity); }

// Negative inputs count as 0. For amount 15000, quantity 100 and balance 2147000000 the product is
// 1500000 but the room is 483647, so 483647 is returned.
int scaledAmount(int64_t amount, int quantity, int64_t balance) {
    const int64_t want = std::max<int64_t>(0, amount) * std::max(0, quantity);
    const int64_t room = std::max<int64_t>(0, int64_t{INT_MAX} - std::max<int64_t>(0, balance));
    return static_cast<int>(std::min(want, room));
}

int lollipopRoom() {
    if (getReachLevelGlobal() < getBoostUnlockLevel(kBoosterLollipop)) return 0;
    // With a storage of 25 and 2 held, 23 would fit and 20 is returned; with 22 held it is 3.
    return std::min(20, getCandyStorage() - getBoosterCount(kBoosterLollipop));
}

std::string storePrice(const std::string& productId, const std::string& fallback) {
    std::string price = fallback;
    // Stops at the shorter list, so an id whose price has no entry keeps the fallback. The loop
    // runs on after a match, which lets a later entry replace an earlier one.
    for (std::size_t i = 0; i < InAppIDList.size() && i < InAppPriceList.size(); ++i)
        if (InAppIDList[i] == productId) price = InAppPriceList[i];
    return price;
}

std::string priceText(const Product& product) {
    return storePrice(bridge::productId(product.suffix), product.defaultPrice);
}

}  // namespace shop
