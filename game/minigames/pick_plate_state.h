#pragma once

#include <vector>

#include "events/event_gifts.h"

// Pick the plate (event 8): a ladder of 40 levels of four covered plates. A
// run starts at level 1 with nothing collected; what it collects is credited
// only when claimed.

constexpr int kPickPlateLevels = 40;
constexpr int kPickPlatePlates = 4;
constexpr int kPickPlatePrice = 50;
constexpr int kPickPlateEmpty = 100;  // the gift "code" of the empty plate

void PPEventResetValues();
int PPEventGetLevel();
int PPEventGetGiftCollected(int giftCode);
void PPEventINCGiftCollected(int giftCode, int amount);
void PPEventINCLevel();
std::vector<int> PPEventGetTotalGift();
void activatePPEvent();
void PPEventFreePlayEnable(bool on);
bool PPEventFreePlayAvailable();

// Whether a deal of this level has an empty plate: levels 2 and up that are
// no multiple of 5, never when dealt again after a continue.
bool pickPlateHasEmptyPlate(int level, bool continueRun);
// Diamonds to continue after the empty plate: (level / 5) x 15 + 20.
int pickPlateContinuePrice(int level);
// The gifts a run may deal: the boosters, diamonds and coins, plus the
// ingredients and cards of the events that run and still need them.
std::vector<int> pickPlateGiftPool();
// The amount dealt with a gift.
int pickPlateAmount(int giftCode);

// The gifts of the running run, in the order first collected, with amounts.
GiftList pickPlateRunGifts();
// A run whose collected gifts are still stored, unclaimed: the game ended
// during it. Its gifts are listed again (in the order of their codes where
// the order of collection is gone with the process).
bool pickPlateRunUnclaimed();
// Credits the run's gifts and clears the run, in one store commit: a run is
// claimed once.
GiftList claimPickPlateRun();
// Clears the run without crediting it (the player gave it up).
void forgetPickPlateRun();
