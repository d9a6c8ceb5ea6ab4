/*
 * Grants the whole membership reward in one call; it does not test the given mark itself, so
 * calling twice grants everything twice.
 */
#include "core/membership_reward.h"

#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"

void SubscriptionRewardAdd() {
    INCDiamond(100, true);
    setEnergyTime(UnlimitedEnergyTime);
    SaveTimeCommon(kSlotMembershipHearts);
    store::setBool(keys::kUnlimitedEnergyAvailable, true);
    addBooster(kBoosterServeAll, 1);
    store::setBool(keys::kSubscriptionRewardAdd, true);
}
