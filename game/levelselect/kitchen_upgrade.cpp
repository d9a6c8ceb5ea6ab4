/*
 * Prices the next level of a kitchen item and buys it. buyKitchenUpgrade takes a fresh
 * quoteUpgrade and spends only if that quote is both upgradable and affordable, so it does not
 * rely on a quote made earlier for display.
 */
#include "levelselect/kitchen_upgrade.h"

#include <algorithm>
#include <cmath>

#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/truck_dispatch.h"
#include "engine/log.h"

namespace {}

UpgradeQuote quoteUpgrade(int truck, int item) {
    UpgradeQuote quote;
    const Item record = CMNGetItemDetails(item, truck);
    quote.level = getItemLevel(truck, item);
    quote.topLevel = static_cast<int>(record.upgradeCost.size());
    quote.upgradable = quote.level >= 1 && quote.level < quote.topLevel;
    if (!quote.upgradable) return quote;
    // The list is indexed by the current level, so an item at level 1 pays upgradeCost[1]. The
    // check above keeps the level below the list's length.
    quote.coinPrice =
        static_cast<int>(std::lround(record.upgradeCost[quote.level] * VarUpgradePriceIncrease));
    const int missing = quote.coinPrice - getCoin();
    if (missing <= 0) {
        quote.affordable = true;
        return quote;
    }
    // The division drops the fraction but asks for at least one diamond: if a diamond were worth
    // 100 coins, 250 missing coins would cost 2 and 40 would cost 1.
    quote.diamondsNeeded =
        std::max(1, static_cast<int>(static_cast<float>(missing) / kCoinsPerDiamond));
    quote.affordable = getDiamond() >= quote.diamondsNeeded;
    return quote;
}

bool buyKitchenUpgrade(int truck, int item) {
    const UpgradeQuote quote = quoteUpgrade(truck, item);
    if (!quote.upgradable || !quote.affordable) {
        engine::log("Upgrade of item %d of truck %d refused", item, truck);
        return false;
    }
    if (quote.diamondsNeeded > 0) {
        DECDiamond(quote.diamondsNeeded, true);
        DECCoin(getCoin(), true);
    } else {
        DECCoin(quote.coinPrice, true);
    }
    setItemLevel(truck, item, quote.level + 1);
    incDailyChallangeValue(kDailyUpgradeCoins, quote.coinPrice);
    CMNUpdateItemLevel();
    return true;
}
