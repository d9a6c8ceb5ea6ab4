// Level start, customer arrival, give-ups and the clock of a time level.
#include "core/globals.h"
#include "core/level_numbers.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/random.h"
#include "level/boost_top_panel.h"
#include "level/cust_popup.h"
#include "level/customer_layer.h"
#include "level/level_links.h"
#include "level/pa_top_panel.h"
#include "level/pa_top_panel_parts.h"
#include "level/truck_scene.h"

using namespace engine;
using namespace patop;

namespace {
// Seconds between two polls of callGenerateCust; how often customers really come is set by
// isCustReady.
constexpr float kArrivalStep = 0.1f;
// No one new comes in the last seconds of a time level.
constexpr int kClosingSeconds = 4;
// From this many seconds left, the clock ticks aloud and turns red.
constexpr int kTickFrom = 9;
// The x from which walking distance is measured. With seat 2 at x 500, a seat at x 0 is 500 of
// 1000 units away and takes 1.5 of the 3 seconds.
constexpr float kEntryX = -500;
}  // namespace

// The second goal is the one that limits the level, by customers or by time; -1 means there is no
// second goal.
int PATopPanel::limitKind() const { return LevelGoalType.size() > 1 ? LevelGoalType[1] : -1; }

// The bar is a sibling found by its tag, so this is null while the panel has no parent, and
// callers check the result.
Node* PATopPanel::boosterBar() const {
    return getParent() ? getParent()->getChildByTag(kTagBoosterBar) : nullptr;
}

bool PATopPanel::isWaiting(int slot) const {
    const CustPopup* p = custPopups[slot];
    return p && p->isOccupied && p->isOrderShown && !p->isDone;
}

void PATopPanel::StartView() {
    if (auto* truck = dynamic_cast<TruckScene*>(getParent())) truck->checkForHint();
}

void PATopPanel::PAHintOverCallback() {
    if (isHintAvailable) return;
    if (auto* bar = dynamic_cast<BoostTopPanel*>(boosterBar())) bar->CheckForBoostHint();
}

// Starts the arrivals: a fast poll tries to seat someone, while a slower readiness timer decides
// when it may. Each arrival clears the readiness, so one signal lets in one customer. It does
// nothing while a hint is up, so it has to be called again once the hint is gone.
void PATopPanel::StartCustEntry() {
    if (isHintAvailable) return;
    float d = FCustSpawn;
    isCustReady = false;
    const int truck = kitchenTruckOf(this);
    const bool firstTrucks = truck == 1 || truck == 2;
    // The first customer comes early on trucks 1 and 2 and on the first five levels of the others:
    // with FCustSpawn 3 the wait is 2 seconds. On later levels the first poll can already seat
    // someone.
    if (spawnedCount < 1) {
        if (firstTrucks || WhichLevel - getLevelNumPref(truck) <= 5)
            d = FCustSpawn / 1.5f;
        else
            isCustReady = true;
    } else {
        // Customers have come before, so this is a restart. Trucks 1 and 2 wait less; elsewhere d
        // equals FCustSpawn and the one-time timer below is left out.
        d = firstTrucks ? FCustSpawn / 2.5f : FCustSpawn;
    }
    schedule([this](float) { callGenerateCust(); }, kArrivalStep, kRepeatForever, 0,
             kArrivalStepKey);
    // The one-time readiness shares its timer with the periodic one armed
    // after FCustSpawn: when both fall on the same moment the periodic one
    // replaces it, so it is left out rather than raced against the arming.
    if (d < FCustSpawn)
        scheduleOnce([this](float) { getCustReady(); }, d, kReadyKey);
    else
        unschedule(kReadyKey);
    scheduleOnce([this](float) { ActivateTimer(); }, 1.0f, kActivateTimerKey);
    engine::log("HintCheck FCustSpawn - %f", FCustSpawn);
    engine::log("HintCheck NextCustTime - %f", NextCustTime);
    engine::log("HintCheck TimeVariation - %f", TimeVariation);
    runAction(Sequence::create(DelayTime::create(FCustSpawn),
                               CallFunc::create([this] { armPeriodicReadiness(); })));
}

void PATopPanel::armPeriodicReadiness() {
    schedule([this](float) { getCustReady(); }, NextCustTime, kRepeatForever, 0, kReadyKey);
}

// The flag stays set while no seat is free, so a signal is not lost, but several signals in that
// time still admit only one customer.
void PATopPanel::getCustReady() { isCustReady = true; }

// Seats are tried in fillOrder, not by number. One is free only when all three flags are off, so a
// bubble that is still finishing is not reused; -1 means none is free.
int PATopPanel::getEmptySpace() const {
    for (int slot : fillOrder) {
        const CustPopup* p = custPopups[slot];
        if (p && !p->isOccupied && !p->isOrderShown && !p->isDone) return slot;
    }
    return -1;
}

void PATopPanel::callGenerateCust() {
    if (!isCustReady || LevelGoalType.size() < 2) return;
    const int k = LevelGoalType[1];
    // Seconds left in a time level, customers left in a customer level, since limitCount counts
    // whichever limits the level.
    const int remaining = levelLimit - limitCount;
    auto* bar = dynamic_cast<BoostTopPanel*>(boosterBar());
    const bool closed = (k == kGoalTime && (timeOver || remaining == kClosingSeconds)) ||
                        (k == kGoalCustomers && spawnedCount >= levelLimit);
    if (closed) {
        if (bar) bar->RestaurantCloseEffect();
        return;
    }
    const bool open = (k == kGoalTime && !timeOver && remaining > kClosingSeconds) ||
                      (k != kGoalCustomers && k != kGoalTime) ||
                      (k == kGoalCustomers && spawnedCount < levelLimit);
    // Reached in a time level with 3 to 1 seconds left: too late for an arrival, yet past the
    // moment that starts the closing effect, so the effect is neither repeated nor reset.
    if (!open) return;
    if (bar) bar->RestaurantCloseEffectReset();
    const int slot = getEmptySpace();
    const int figure = customerLayer ? customerLayer->getNextCharacter() : -1;
    const bool hasOrder = nextOrderIndex < kCustOrderLists && !CustOrder[nextOrderIndex].empty();
    // The size test protects the seat positions read below. If no seat or figure is available,
    // isCustReady stays set and the next poll tries again.
    if (slot != -1 && figure != -1 && slot <= 3 && hasOrder && CustomerPOS.size() >= 4) {
        // Seat 2 is three seconds from the door; the others in proportion.
        const float walk = (CustomerPOS[slot].x - kEntryX) * 3 / (CustomerPOS[2].x - kEntryX);
        arriveAt(slot, figure, walk, true);
    } else if (!hasOrder && (k == kGoalTime || spawnedCount < levelLimit)) {
        // isCustReady is left alone, so the next poll can seat a customer with the first order.
        nextOrderIndex = 0;  // the script starts over
    }
}

// Seats a customer and moves the script on. Callers must have checked the slot, the figure and
// that the order at nextOrderIndex exists, as nothing is tested here.
void PATopPanel::arriveAt(int slot, int figure, float walk, bool withEventMarks) {
    CustPopup* bubble = custPopups[slot];
    // The bubble gets the order's index as well, so this has to come before nextOrderIndex is
    // raised below.
    bubble->activatePopup(CustOrder[nextOrderIndex], walk, nextOrderIndex);
    customerLayer->createCustomer(figure, slot, walk);
    if (withEventMarks) {
        bubble->flowerIcon->setVisible(false);
        bubble->eventItemIcon->setVisible(false);
        if (!BPE_FlowerCust.empty() && BPE_CustFlowerCount < BPE_TotalCustFlower) {
            // The search starts after the flowers already given and stops at the shorter of the
            // total and the list. With a list of 2, 5, 9 and one given, order 5 matches at
            // position 1 and the count becomes 2.
            const int end = std::min<int>(BPE_TotalCustFlower, int(BPE_FlowerCust.size()));
            for (int i = BPE_CustFlowerCount; i < end; ++i) {
                if (BPE_FlowerCust[i] != nextOrderIndex) continue;
                bubble->flowerIcon->setVisible(true);
                ++BPE_CustFlowerCount;
                break;
            }
        }
        // A bubble with a flower gets no candy mark, so an order carries one event mark at most.
        if (eventlinks::candyEventActive() && !bubble->flowerIcon->isVisible() &&
            eventlinks::candyEventStarted()) {
            // m runs from 0 to 4 and picks the picture; the tag holds m + 1, so picture 3 has tag
            // 4.
            const int m = int(Random::get().engine()() % 5);
            bubble->eventItemIcon->setTexture("MEventOrderIcon" + std::to_string(m) + ".png");
            bubble->eventItemIcon->setVisible(true);
            bubble->eventItemIcon->setTag(m + 1);
        }
    }
    ++nextOrderIndex;
    ++spawnedCount;
    isCustReady = false;
}

// Fills a given seat at once, with no walk and no event marks, and without waiting for
// isCustReady. It does not look whether the seat is taken; that is up to the caller.
void PATopPanel::callGenerateCustDirect(int slot) {
    if (LevelGoalType.size() < 2) return;
    const int k = LevelGoalType[1];
    const int remaining = levelLimit - limitCount;
    if (k == kGoalTime && (timeOver || remaining < kClosingSeconds + 1)) return;
    if (k == kGoalCustomers && spawnedCount >= levelLimit) return;
    const int figure = customerLayer ? customerLayer->getNextCharacter() : -1;
    const bool hasOrder = nextOrderIndex < kCustOrderLists && !CustOrder[nextOrderIndex].empty();
    if (slot >= 0 && slot <= 3 && figure != -1 && hasOrder)
        arriveAt(slot, figure, 0, false);
    else if (!hasOrder && (k == kGoalTime || spawnedCount < levelLimit))
        nextOrderIndex = 0;
}

void PATopPanel::IncreaseCustomerCount() {
    ++customersDone;
    // In a time level limitCount holds seconds, so customers must not be added to it.
    if (limitKind() != kGoalCustomers) return;
    if (customersDone >= LevelGoalValue[1]) allCustomersDone = true;
    ++limitCount;
    if (limitLabel) limitLabel->setString(std::to_string(std::max(0, levelLimit - limitCount)));
}

// True while customers may still come: it turns false only when a customer level has used up its
// limit, and any other kind of level always gives true.
bool PATopPanel::isCustomerFinish() const {
    return !(limitKind() == kGoalCustomers && limitCount >= levelLimit);
}

void PATopPanel::removeCustomer(int slot) {
    // In a level that allows no losses a customer who leaves fails it, except once the time of a
    // time level is over.
    const bool losesLevel =
        levelRestricts(kGoalLoseNone) && !(limitKind() == kGoalTime && timeOver);
    // While one loss is being explained, or a result is open, a further loss
    // simply leaves: one failure at a time.
    if (losesLevel && !failPending && !hasBlockingPopup()) {
        failOnLostCustomer(slot);
        return;
    }
    customerLeaves(slot);
}

void PATopPanel::customerLeaves(int slot) {
    if (customerLayer) customerLayer->CustomerOut(slot);
    // A customer who gives up counts like a served one, so a customer level still reaches its
    // limit after losses.
    IncreaseCustomerCount();
    scheduleOnce([this](float) { checkLevelDone(); }, 1.0f, kLevelDoneCheckKey);
}

void PATopPanel::changeMood(int slot, int mood) {
    if (customerLayer) customerLayer->changeCustMood(slot, mood);
}

// Only the first waiting seat, by slot number, gets the call; the return leaves the others
// untouched.
void PATopPanel::startCustProgressAftrerHint() {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!isWaiting(slot)) continue;
        custPopups[slot]->INCProgressBy(0);
        return;
    }
}

void PATopPanel::DecCustPogressBy(int slot, float points) {
    if (slot >= 0 && slot < kSlots) custPopups[slot]->INCProgressBy(points);
}

void PATopPanel::PauseCustPogress(int slot) {
    if (slot >= 0 && slot < kSlots) custPopups[slot]->PauseProgress();
}

void PATopPanel::ActivateTimer() {
    if (limitKind() != kGoalTime) return;
    timeOver = false;
    // Removing the old clock first keeps a repeated call from running two. limitCount is not
    // reset, so the count goes on from where it was.
    unschedule(kClockKey);
    schedule([this](float) { Timer(); }, 1.0f, kRepeatForever, 0, kClockKey);
}

void PATopPanel::Timer() {
    ++limitCount;
    const int remaining = levelLimit - limitCount;
    // With a limit of 60, the 51st tick leaves 9 and starts the warning.
    if (remaining <= kTickFrom) {
        tickSoundId = playSound("TickSingle2.mp3", false);
        if (limitLabel) {
            limitLabel->setTextColor(Color4B(255, 0, 0, 255));
            limitLabel->runAction(
                Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f)));
        }
        if (limitIcon) {
            limitIcon->runAction(Spawn::create(
                Sequence::create(
                    Spawn::create(ScaleTo::create(0.2f, 1.1f), RotateTo::create(0.2f, 5)),
                    Spawn::create(ScaleTo::create(0.2f, 1.0f), RotateTo::create(0.2f, -5)),
                    RotateTo::create(0.1f, 0)),
                JumpBy::create(0.4f, Vec2(0, 0), 5, 1)));
        }
    }
    if (limitCount >= levelLimit) {
        stopEffect(tickSoundId);
        unschedule(kClockKey);
        // Set before the bubbles are ended, because removeCustomer reads it to tell a customer
        // leaving at closing time from a lost one.
        timeOver = true;
        for (CustPopup* p : custPopups) p->ProgressOver();
    }
    if (limitLabel) limitLabel->setString(std::to_string(std::max(0, remaining)));
}
