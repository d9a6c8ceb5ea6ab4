#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "shop/shop_products.h"

// Crediting a purchase the host reported by counting it in the product's flag.
namespace shop {

// What one crediting gave, for the screen's fly effects (already credited).
struct Credit {
    const Product* product = nullptr;
    int quantity = 1;
    int diamonds = 0;
    int coins = 0;
    int hearts = 0;
    int lollipops = 0;
    std::vector<BoosterGoods> boosters;  // lollipops not included
    bool adsRemovedNow = false;          // the first purchase that removed the ads
};

// Credits one report of the first product of the groups that has one and
// takes only that report, so a second purchase reported in the same tick (of
// the same product or another) is credited on the next call. The goods, the
// purchase counter and the taken report are committed together before
// anything is told to the host.
std::optional<Credit> creditNextPurchase(std::initializer_list<ProductGroup> groups);

// Whether any product of the groups has a report (nothing changes).
bool hasPurchase(std::initializer_list<ProductGroup> groups);

}  // namespace shop
