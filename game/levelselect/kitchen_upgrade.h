#pragma once

#include "core/currency.h"

// Buying the next level of a kitchen item: a quote that checks, and a
// purchase that applies only what the quote allowed, so a failed purchase
// leaves coins, diamonds and the item as they were.

struct UpgradeQuote {
    int level = 0;            // the item's level now (-1 or 0: not owned)
    int topLevel = 0;         // the length of its upgrade price list
    bool upgradable = false;  // owned and below its top level
    int coinPrice = 0;        // of the next level
    int diamondsNeeded = 0;   // to make up missing coins; 0 when the coins suffice
    bool affordable = false;
};

UpgradeQuote quoteUpgrade(int truck, int item);
// False, changing nothing, unless the quote is upgradable and affordable.
// Coins pay first; a shortfall takes diamonds and all coins. The record of
// RunningTruck is refreshed afterwards.
bool buyKitchenUpgrade(int truck, int item);
