#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What every product the shop and its offers sell gives, one row per product.
// A purchase is credited by the product id of its flag, never by the card on
// screen, so a flag left from an earlier run or a second quick purchase
// credits what was actually bought.
namespace shop {

// Which screens poll a product's flag.
enum class ProductGroup { Pack, Bundle, Offer, Heart };

struct BoosterGoods {
    int id = 0;
    int count = 0;
};

struct Product {
    const char* suffix;  // after the package id; also its purchase counter's key
    int number;          // the store request's purchase number (demoClass::getInApp)
    ProductGroup group;
    const char* defaultPrice;  // shown until the store reports its own price text
    int diamonds;
    int coins;
    // Lollipops: the free room of the storage, at most this many (0: none).
    int lollipopCap;
    bool fullHearts;       // fills the hearts to 5
    bool unlimitedHearts;  // restarts the 30-minute unlimited-hearts timer
    std::vector<BoosterGoods> boosters;
};

// Every product the shop's screens credit, in purchase-number order per group.
const std::vector<Product>& products();
const Product* findProduct(const std::string& suffix);
// The products of a group, in table order (packs 0 to 6, bundles 0 to 5, ...).
std::vector<const Product*> productsOf(ProductGroup group);

// The purchase multiplier, at most kMaxQuantity; below 1 it multiplies to nothing.
constexpr int kMaxQuantity = 100;
int purchaseQuantity();

// An amount times a quantity, summed in 64 bits and held to what an int
// balance can still take on top of `balance`.
int scaledAmount(int64_t amount, int quantity, int64_t balance);

// The lollipops a sale may still hand out: storage capacity minus what is
// held, at most 20, 0 while the lollipop booster is locked.
int lollipopRoom();

// The price text of a product: the store's reported text (a later report of
// the same id wins), else the default.
std::string priceText(const Product& product);
// The same for any store id (memberships have no row of their own).
std::string storePrice(const std::string& productId, const std::string& fallback);

}  // namespace shop
