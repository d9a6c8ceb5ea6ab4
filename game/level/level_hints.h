#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/boosters.h"
#include "core/hint_ids.h"
#include "level/walkthrough.h"

// The one-time hints of a level's start and the booster tutorials, as data.
// The booster bar runs them (its StartingHint, CheckForBoostHint and
// nextHintStep); each is remembered in the settings store once shown.
namespace level_hints {

// Settings-store flags, 1 once shown.
std::string introHintKey(int truck);
std::string goalHintKey(int kind);
std::string boostHintKey(int booster);

// "Welcome Chef! Let's make ..." for trucks 1 to kTruckCount; empty for any other.
std::string welcomeMessage(int truck);

struct GoalHintRow {
    int kind;
    const char* message;
    bool likesPanel;  // the likes goal swaps the message box for its panel
};
// The hint of a goal kind, or null for a kind that has none.
const GoalHintRow* goalHintFor(int kind);

// Where a tutorial step points; resolved against the level when it shows.
enum class Spot { ScreenCentre, Bubble0, Bubble2, BoosterButton, Parked };

struct TutorialStepRow {
    int booster;
    int step;
    std::vector<int> stagedSeats;  // customers brought in angry before the step
    int hintIdentity;              // what must be tapped, or hint::kLevelTapAnywhere
    float scaleX, scaleY;
    Spot target;
    HintFlags flags;
    const char* message;
    bool secondHighlight;
    float scaleX2, scaleY2;
    Spot target2;
};

// Boosters with a tutorial, in the order they are considered.
constexpr std::array<int, 3> kTutorialBoosters{kBoosterLollipop, kBoosterMagicDish,
                                               kBoosterServeAll};

// The row of a booster's tutorial step, or null once the tutorial is over.
const TutorialStepRow* tutorialStep(int booster, int step);

}  // namespace level_hints
