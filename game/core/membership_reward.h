#pragma once

// The daily reward of an active membership: diamonds, the hearts' membership
// timer, unlimited energy and a serve-all booster, marked given for the day.
// It stands above the currencies, the timer slots and the boosters it fills,
// so none of those needs another.
void SubscriptionRewardAdd();
