/*
 * Keeps each bag's ticket count in the store and measures it against that bag's entry in
 * DBTargetScore, where a target of 0 means the bag cannot be used or be full.
 */
#include "events/delivery_box.h"

#include <vector>

#include "core/globals.h"
#include "core/progress.h"
#include "core/saturate.h"
#include "core/store.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/event_keys.h"
#include "events/event_registry.h"

namespace {
bool validBag(int bag) { return bag >= 1 && bag <= kDeliveryBags; }
}  // namespace

int DeliveryBoxScoreGet(int bag) { return store::getInt(keys::deliveryBoxScore(bag)); }

int deliveryBoxTarget(int bag) {
    return validBag(bag) && int(DBTargetScore.size()) >= bag ? DBTargetScore[bag - 1] : 0;
}

bool deliveryBoxFull(int bag) {
    const int target = deliveryBoxTarget(bag);
    return target > 0 && DeliveryBoxScoreGet(bag) >= target;
}

// The write is refused for a bag without a target, so a count never starts before the table is
// filled. The clamp tests the old count: with a target of 200, a stored 203 goes back to 200 and
// the add is dropped. The sum is formed in 64 bits so that it cannot overflow before saturate sees
// it.
void DeliveryBoxScoreINC(int bag, int add) {
    if (!validBag(bag) || deliveryBoxTarget(bag) <= 0) {
        engine::log("DeliveryBox: no bag %d to add %d tickets to", bag, add);
        return;
    }
    const int now = DeliveryBoxScoreGet(bag);
    const int target = deliveryBoxTarget(bag);
    store::setInt(keys::deliveryBoxScore(bag),
                  now > target ? target : saturate(int64_t{now} + add));
}

void DeliveryBoxResetScore(int bag) {
    if (validBag(bag)) store::setInt(keys::deliveryBoxScore(bag), 0);
}

void activateDBEvent() {
    if (getReachTruck() >= 3) setEventActive(events::kDeliveryBox, true);
}

int addWonLevelTickets(int* added) {
    std::vector<int> open;
    for (int bag = 1; bag <= int(DBTargetScore.size()) && bag <= kDeliveryBags; ++bag)
        if (DeliveryBoxScoreGet(bag) < DBTargetScore[bag - 1]) open.push_back(bag);
    // Also covers an empty table, and keeps the modulo below from dividing by zero.
    if (open.empty()) return 0;
    engine::Random& random = engine::Random::get();
    const int bag = open[random.rand() % int(open.size())];
    const int tickets = random.rand() % 3 + 2;
    DeliveryBoxScoreINC(bag, tickets);
    if (added) *added = tickets;
    return bag;
}
