/*
 * Keeps the candies held, the orders served and the target in the store, and fills an order as an
 * all-or-nothing step. Kinds count from 1 and the items of an order row from 0, so each crossing
 * between them adds one. fillCandyOrder checks the whole row before it takes a single candy.
 */
#include "events/candy_event.h"

#include <algorithm>
#include <cstdint>

#include "core/saturate.h"
#include "core/store.h"
#include "engine/random.h"
#include "events/event_keys.h"
#include "events/event_registry.h"

namespace {
// clang-format off
const std::array<std::vector<int>, kCandyOrderRows> kOrderRows{{
    {3}, {2}, {1}, {1, 2}, {2, 3}, {1, 3}, {1, 2, 3},
    {4}, {0}, {0, 2}, {2, 4}, {0, 4}, {0, 2, 4},
}};
// clang-format on
}  // namespace

int MEventGetItemValue(int kind) { return store::getInt(keys::candyItemValue(kind)); }

// The sum is formed in 64 bits, so the addition cannot overflow, and a negative n stops at 0: 3
// held and -5 gives 0.
void MEventINCItemValue(int kind, int n) {
    store::setInt(keys::candyItemValue(kind),
                  std::max(0, saturate(int64_t{MEventGetItemValue(kind)} + n)));
}

void MEventDECItemValue(int kind) {
    const int now = MEventGetItemValue(kind);
    store::setInt(keys::candyItemValue(kind), now > 1 ? now - 1 : 0);
}

int MEventGetOrdersServed() { return store::getInt(keys::kCandyOrdersServed); }
int MEventGetTotalOrder() { return store::getInt(keys::kCandyTotalOrders); }

void MEventINCOrdersServed() {
    const int served = saturate(int64_t{MEventGetOrdersServed()} + 1);
    const int target = MEventGetTotalOrder();
    // Reaching the target doubles it while the served count runs on: the fifth order of 5 leaves 5
    // of 10.
    if (served >= target) store::setInt(keys::kCandyTotalOrders, saturate(int64_t{target} * 2));
    store::setInt(keys::kCandyOrdersServed, served);
}

void MEventResetValues() {
    store::setInt(keys::kCandyOrdersServed, 0);
    store::setBool(keys::kCandyEventStarted, false);
}

void MEventNewPeriodValues() {
    MEventResetValues();
    store::setInt(keys::kCandyTotalOrders, kCandyFirstTarget);
    // Only a kind that has run out gets two candies; the others carry over from the last period.
    for (int kind = 1; kind <= kCandyKinds; ++kind)
        if (MEventGetItemValue(kind) <= 0) MEventINCItemValue(kind, 2);
}

void activateMEvent() { openTimedEvent(events::kCandy, MEventNewPeriodValues); }

bool MEventStartedByPlayer() { return store::getBool(keys::kCandyEventStarted); }
void MEventStart() { store::setBool(keys::kCandyEventStarted, true); }

const std::vector<int>& candyOrderRow(int row) {
    // Static, so the returned reference outlives the call; a row out of range reads as an order
    // without candies.
    static const std::vector<int> none;
    return row >= 0 && row < kCandyOrderRows ? kOrderRows[row] : none;
}

int drawCandyOrder() { return engine::Random::get().rand() % kCandyOrderRows; }

CandyFill fillCandyOrder(int row) {
    CandyFill fill;
    const std::vector<int>& items = candyOrderRow(row);
    if (items.empty()) return fill;
    for (int item : items)
        if (MEventGetItemValue(item + 1) <= 0) fill.missingKinds.push_back(item + 1);
    if (!fill.missingKinds.empty()) return fill;
    // Candies and the order land in one frame, so one commit: a quit in
    // between cannot take the candies without counting the order.
    const int served = MEventGetOrdersServed();
    // Read before MEventINCOrdersServed can double it: with 4 served of 5 the test below is 5 >=
    // 5, while a later read would compare 5 with 10.
    const int target = MEventGetTotalOrder();
    for (int item : items) MEventDECItemValue(item + 1);
    MEventINCOrdersServed();
    fill.filled = true;
    fill.targetReached = served + 1 >= target;
    return fill;
}
