/*
 * Counts down from a fixed number of uses; a negative number is taken as 0, which leaves the
 * supply used up even after refill.
 */
#include "trucks/framework/counted_supply.h"

CountedSupply::CountedSupply(int uses) : uses(uses > 0 ? uses : 0) {}

void CountedSupply::refill() { remaining = uses; }

bool CountedSupply::use() {
    if (remaining <= 0) return false;
    --remaining;
    return true;
}
