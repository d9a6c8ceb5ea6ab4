#pragma once

#include <string>

#include "core/store_keys.h"

// Settings-store keys of the events. They live on players' devices and in
// their cloud documents: never rename one.
namespace keys {

// The last newest truck each timed event's opener saw.
constexpr const char* kSignatureDishActivateTruck = "SDishActivateTruck";
constexpr const char* kBirthdayActivateTruck = "BPEventActivateTruck";
constexpr const char* kRollDiceActivateTruck = "RDEventActivateTruck";
constexpr const char* kCandyActivateTruck = "MEventActivateTruck";
constexpr const char* kMiniGameSeconds = "MiniGame_Button_TotalSeconds";

// Delivery box: the tickets of bag 1 to 4.
inline std::string deliveryBoxScore(int bag) { return format("DeliveryBox%dScore", bag); }

// Signature dish: units and placed flag of ingredient 1 to 4, the cooked dish.
inline std::string sdeIngredientValue(int n) { return format("SDEIngredientValue%d", n); }
inline std::string sdeIngredientDone(int n) { return format("SDEIngredientDone%d", n); }
constexpr const char* kSignatureDishComplete = "ISSDishEventComplete";

// Birthday: the boxes taken (kBirthdayFlowerScore and kBirthdayEventStarted
// are shared with level play).
constexpr const char* kBirthdayBoxesTaken = "BPEventGiftBoxCollected";

// Candy: candies of kind 1 to 5, orders served and the period's target.
inline std::string candyItemValue(int kind) { return format("MEventItem%dValue", kind); }
constexpr const char* kCandyOrdersServed = "MEventOrdersServed";
constexpr const char* kCandyTotalOrders = "MEventTotalOrders";

}  // namespace keys
