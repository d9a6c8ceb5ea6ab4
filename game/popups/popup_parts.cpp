/*
 * Holds the rules the reward popups share: a stored flag is cleared as it is taken, and diamonds
 * double while IsSubscriptionActive holds, with the message split off so a caller can show it
 * later.
 */
#include "popups/popup_parts.h"

#include <cstdio>

#include "bridge/system_ui.h"
#include "core/globals.h"
#include "core/multi_language.h"
#include "core/store.h"
#include "engine/log.h"

void discardStaleRewardFlag(const char* name) {
    if (!store::getBool(name)) return;
    engine::log("Reward flag %s was left by an earlier popup; not paid here", name);
    store::setBool(name, false);
}

bool takeRewardFlag(const char* name) {
    if (!store::getBool(name)) return false;
    store::setBool(name, false);
    return true;
}

int memberDiamonds(int diamonds) {
    const int paid = memberDiamondsUntold(diamonds);
    // Comparing the sums rather than asking for the membership keeps a reward of 0 silent, since 0
    // doubled is still 0.
    if (paid != diamonds) tellMemberDiamonds(diamonds);
    return paid;
}

int memberDiamondsUntold(int diamonds) { return IsSubscriptionActive ? diamonds * 2 : diamonds; }

void tellMemberDiamonds(int diamonds) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "Congratulations! You got extra %d Diamonds for your Diamond membership.",
                  diamonds);
    bridge::showNativeMessage(MultiLanguage(text), " ");
}
