#include "shop/purchase_credit.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/log.h"
#include "online/data_save.h"

namespace shop {

namespace {

const Product* firstSet(std::initializer_list<ProductGroup> groups) {
    for (ProductGroup group : groups)
        for (const Product* p : productsOf(group))
            if (bridge::purchaseReports(bridge::purchaseFlag(p->suffix)) > 0) return p;
    return nullptr;
}

bool removesAds(const Product& p) {
    return p.group == ProductGroup::Pack || p.group == ProductGroup::Bundle;
}

}  // namespace

bool hasPurchase(std::initializer_list<ProductGroup> groups) { return firstSet(groups) != nullptr; }

std::optional<Credit> creditNextPurchase(std::initializer_list<ProductGroup> groups) {
    const Product* p = firstSet(groups);
    // Only this thread takes reports, so the one found is still there.
    if (!p || !bridge::takePurchaseReport(bridge::purchaseFlag(p->suffix))) return std::nullopt;
    Credit c;
    c.product = p;
    c.quantity = purchaseQuantity();
    // A host writes the quantity before it reports; without one the report is
    // taken and its diamonds, coins and boosters come to nothing.
    if (c.quantity < 1)
        engine::log(
            "Purchase of %s reported without a quantity (%d): its diamonds, coins and boosters "
            "credit nothing",
            p->suffix, c.quantity);
    c.diamonds = scaledAmount(p->diamonds, c.quantity, getDiamond());
    c.coins = scaledAmount(p->coins, c.quantity, getCoin());
    if (c.diamonds > 0) INCDiamond(c.diamonds, false);
    if (c.coins > 0) INCCoin(c.coins, false);
    for (const BoosterGoods& b : p->boosters) {
        const int n = scaledAmount(b.count, c.quantity, getBoosterCount(b.id));
        addBooster(b.id, n);
        c.boosters.push_back({b.id, n});
    }
    if (p->lollipopCap > 0) {
        c.lollipops = std::max(0, std::min(p->lollipopCap, lollipopRoom()));
        if (c.lollipops > 0) addBooster(kBoosterLollipop, c.lollipops);
    }
    if (p->fullHearts) {
        c.hearts = std::max(0, kMaxHearts - getHearts());
        if (c.hearts > 0) INCHearts(c.hearts, false);
    }
    if (p->unlimitedHearts) SaveTimeCommon(kSlotUnlimitedHearts);
    bridge::countPurchase(p->suffix);
    if (removesAds(*p) && !store::getBool(bridge::kRemoveAdsFlag)) {
        store::setBool(bridge::kRemoveAdsFlag, true);
        c.adsRemovedNow = true;
    }
    // One commit, the frame's: the goods never land without the report taken,
    // nor the reverse; the cloud hears of them once they are on disk.
    engine::log("Purchase of %s credited (quantity %d)", p->suffix, c.quantity);
    if (c.adsRemovedNow) {
        demoClass::Hide_Banner();
        demoClass::Hide_BannerAfterAdPurchase();
    }
    DataSave::SaveGlobalData();
    return c;
}

}  // namespace shop
