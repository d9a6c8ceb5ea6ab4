/*
 * Keeps the flower score and the number of boxes taken in the store, and derives from them which
 * box is due and how full the bar is. The count doubles as the index of the next box, so it must
 * rise by exactly one for each box taken. A reset clears score, count and started flag together.
 */
#include "events/birthday_event.h"

#include <array>
#include <cstdint>

#include "core/globals.h"
#include "core/store.h"
#include "events/event_keys.h"
#include "events/event_registry.h"

namespace {
// The bar's percentage at each milestone.
constexpr std::array<float, kBirthdayBoxes> kBarStops{10, 30, 52, 75, 100};
}  // namespace

int BPEventGetScore() { return store::getInt(keys::kBirthdayFlowerScore); }

// Adds to the stored score instead of replacing it; the sum is formed in 64 bits and stops at
// INT32_MAX.
void BPEventSetScore(int add) {
    const int64_t sum = int64_t(BPEventGetScore()) + add;
    store::setInt(keys::kBirthdayFlowerScore, sum > INT32_MAX ? INT32_MAX : int(sum));
}

int BPEventIsGiftCollected() { return store::getInt(keys::kBirthdayBoxesTaken); }

void BPEventSetGiftCollected() {
    store::setInt(keys::kBirthdayBoxesTaken, BPEventIsGiftCollected() + 1);
}

void BPEventResetValues() {
    store::setInt(keys::kBirthdayFlowerScore, 0);
    store::setInt(keys::kBirthdayBoxesTaken, 0);
    store::setBool(keys::kBirthdayEventStarted, false);
}

void activateBPEvent() { openTimedEvent(events::kBirthday, BPEventResetValues); }

bool BPEventStartedByPlayer() { return store::getBool(keys::kBirthdayEventStarted); }
void BPEventStart() { store::setBool(keys::kBirthdayEventStarted, true); }

int birthdayDueBox() {
    const int taken = BPEventIsGiftCollected();
    if (taken < 0 || taken >= int(BPEventFlowerTarget.size()) || taken >= kBirthdayBoxes) return -1;
    return BPEventGetScore() >= BPEventFlowerTarget[taken] ? taken : -1;
}

int birthdayBoxGiftType(int box) { return box < 3 ? 2 : box == 3 ? 3 : 5; }

// With the first milestones at 100 and 200, a score of 150 gives 10 + 50 / 100 * (30 - 10) = 20.
// The count of milestones reached stops at 4 so that m[reached] stays a valid index, and a score
// beyond the last one is cut to 100.
float birthdayBarPercent(int score) {
    if (BPEventFlowerTarget.size() < kBirthdayBoxes) return 0;
    const std::vector<int>& m = BPEventFlowerTarget;
    int reached = 0;
    while (reached < 4 && score >= m[reached]) ++reached;
    if (reached == 0) return float(score) / float(m[0]) * kBarStops[0];
    const float p = kBarStops[reached - 1] + float(score - m[reached - 1]) /
                                                 float(m[reached] - m[reached - 1]) *
                                                 (kBarStops[reached] - kBarStops[reached - 1]);
    return p > 100 ? 100 : p;
}
