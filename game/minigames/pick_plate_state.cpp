/*
 * Keeps the state of a plate run in the store: its level, the amount collected per gift code and
 * the free-play flag. Beside it, PPEventGlobalRewardList holds the order of first collection, in
 * memory. Collecting writes to both, pickPlateRunGifts joins them into one list, and claiming
 * credits that list before the reset empties both. The remaining functions are the rules for
 * dealing: which gifts may appear, how many, and what continuing costs.
 */
#include "minigames/pick_plate_state.h"

#include <algorithm>

#include "core/globals.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/random.h"
#include "events/delivery_box.h"
#include "events/event_gifts.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "minigames/minigame_keys.h"

namespace {
constexpr int kUnlockTruck = 8;
int random(int lo, int hi) { return engine::Random::get().uniformInt(lo, hi); }
}  // namespace

// Amounts and order list are cleared together; a code left in the list would keep its old place in
// the next run's order.
void PPEventResetValues() {
    store::setBool(keys::kIsLevelFailFreeAdPlay, true);
    store::setInt(keys::kPPEventLevel, 1);
    for (int code = 1; code <= kGiftLastCode; ++code) store::setInt(keys::ppEventGifts(code), 0);
    PPEventGlobalRewardList.clear();
}

int PPEventGetLevel() { return store::getInt(keys::kPPEventLevel); }

int PPEventGetGiftCollected(int giftCode) { return store::getInt(keys::ppEventGifts(giftCode)); }

// Codes outside 1 to kGiftLastCode are dropped. A repeated gift raises its amount but keeps its
// first place in the list.
void PPEventINCGiftCollected(int giftCode, int amount) {
    if (giftCode < 1 || giftCode > kGiftLastCode) return;
    store::setInt(keys::ppEventGifts(giftCode), PPEventGetGiftCollected(giftCode) + amount);
    auto& list = PPEventGlobalRewardList;
    if (std::find(list.begin(), list.end(), giftCode) == list.end()) list.push_back(giftCode);
}

// Level 40 still advances, so the stored level can become 41, one past the last; from there it
// stays put.
void PPEventINCLevel() {
    const int level = PPEventGetLevel();
    if (level > kPickPlateLevels) return;
    store::setInt(keys::kPPEventLevel, level + 1);
}

std::vector<int> PPEventGetTotalGift() {
    std::vector<int> codes;
    for (int code = 1; code <= kGiftLastCode; ++code)
        if (PPEventGetGiftCollected(code) > 0) codes.push_back(code);
    return codes;
}

void activatePPEvent() {
    // Tested before the event is switched on below, so calls made while it is already active grant
    // no further free play.
    if (!isEventActive(events::kPickPlate, false)) {
        store::setBool(keys::kPPEventFreePlayActivate, true);
    }
    if (getReachTruck() >= kUnlockTruck) setEventActive(events::kPickPlate, true);
}

void PPEventFreePlayEnable(bool on) { store::setBool(keys::kPPEventFreePlayActivate, on); }

bool PPEventFreePlayAvailable() { return store::getBool(keys::kPPEventFreePlayActivate); }

bool pickPlateHasEmptyPlate(int level, bool continueRun) {
    return !continueRun && level >= 2 && level % 5 != 0;
}

// The division drops the remainder, so the price rises in steps: levels 2 to 4 cost 20, 6 to 9
// cost 35, and 39 costs 7 x 15 + 20 = 125.
int pickPlateContinuePrice(int level) { return (level / 5) * 15 + 20; }

std::vector<int> pickPlateGiftPool() {
    std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, kGiftDiamonds, kGiftCoins};
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish) &&
        SDishTotalIngredient.size() >= 2) {
        // Codes 13 and 14 stand for ingredients 1 and 2, and below 17 to 20 for bags 1 to 4;
        // pickPlateAmount relies on the same offsets.
        if (getSDEIngredientValue(1) < SDishTotalIngredient[0]) pool.push_back(13);
        if (getSDEIngredientValue(2) < SDishTotalIngredient[1]) pool.push_back(14);
    }
    if (isEventActive(events::kDeliveryBox, false) && DBTargetScore.size() >= 4)
        for (int bag = 1; bag <= 4; ++bag)
            if (DeliveryBoxScoreGet(bag) < DBTargetScore[bag - 1]) pool.push_back(16 + bag);
    return pool;
}

int pickPlateAmount(int giftCode) {
    if (giftCode >= 1 && giftCode <= 9) return 1;
    if (giftCode == kGiftDiamonds || (giftCode >= 17 && giftCode <= 20)) return random(1, 2);
    if (giftCode == kGiftCoins) return random(10, 30);
    if (giftCode == 13 || giftCode == 14) return getSDEIngredientEarnable(giftCode - 12);
    return 0;
}

GiftList pickPlateRunGifts() {
    // A run left by an earlier process: its gifts are stored, their order is not.
    for (int code : PPEventGetTotalGift())
        if (std::find(PPEventGlobalRewardList.begin(), PPEventGlobalRewardList.end(), code) ==
            PPEventGlobalRewardList.end())
            PPEventGlobalRewardList.push_back(code);
    GiftList gifts;
    for (int code : PPEventGlobalRewardList)
        if (PPEventGetGiftCollected(code) > 0)
            gifts.push_back({code, PPEventGetGiftCollected(code)});
    return gifts;
}

bool pickPlateRunUnclaimed() { return !PPEventGetTotalGift().empty(); }

GiftList claimPickPlateRun() {
    // The list is built before the reset, which wipes the amounts it is made from; the caller gets
    // this copy.
    const GiftList gifts = pickPlateRunGifts();
    // The goods and the cleared run land in one commit, the frame's.
    for (const Gift& gift : gifts) creditGift(gift.code, gift.count);
    PPEventResetValues();
    return gifts;
}

void forgetPickPlateRun() { PPEventResetValues(); }
