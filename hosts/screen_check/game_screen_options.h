#pragma once

// The screen check as the driver runs it on the game's screens (before each
// touch, and at a script's check-screen), named once so the kitchen tests
// judge what the scripts judge.

#include "screen_check/screen_check.h"

namespace screen_check {

// A kitchen's play area: its stations must show.
inline constexpr const char* kKitchenPart = "name=kitchen";
// An order bubble's dishes name themselves.
inline constexpr const char* kOrderDishes = "class=CustPopup/name=OrderDish";
// The tutorial's message box, drawn over the play on purpose for a moment.
inline constexpr const char* kTutorialMessage = "HintPopup.png";

// The options of the game's screens on a screen of that size: pieces in
// flight judged or left out (the check before a touch leaves them out), and
// with `kitchen` what an idle kitchen's stations hold.
ScreenCheckOptions gameScreenOptions(const Rect& screen, bool judgeInFlight, bool kitchen);

}  // namespace screen_check
