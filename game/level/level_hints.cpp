/*
 * Decides which one-time hints a level shows and drives the booster tutorials step by step.
 * showLevelStartHint shows the truck's welcome or, once that has been seen, one unseen goal hint.
 * CheckForBoostHint picks a booster tutorial, nextHintStep walks through its rows in
 * kTutorialSteps, and when the rows run out it calls CheckForBoostHint again, until no tutorial is
 * left and endBoosterTutorial starts the customers. Stored flags keep each hint from repeating,
 * while tutorialStep, SelectedHintActivity and HintIdentity hold the place within the current
 * tutorial.
 */
#include "level/level_hints.h"

#include <algorithm>
#include <iterator>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/goals.h"
#include "core/hint_ids.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "core/truck_worlds.h"
#include "engine/log.h"
#include "level/boost_top_panel.h"
#include "level/pa_top_panel.h"
#include "level/truck_scene.h"

using namespace engine;

namespace level_hints {

namespace {
constexpr int kZHint = 1000;
constexpr int kZTutorial = 10000;

// Index 0 is truck 1.
constexpr const char* kWelcomeDish[] = {
    "Donuts",      "Noodles",   "Sushi",     "Cotton Candy",  "Cake",
    "Fish",        "Burger",    "Pumpkin",   "Falafel",       "Chicken",
    "Tart",        "Surf Turf", "Meat Roll", "Salmon Fish",   "Sausage",
    "Spiral",      "Ribs",      "Pancake",   "Samosa",        "Cream Roll",
    "Easter Cake", "Meat Egg",  "Biryani",   "Chicken Kebab", "Rose Mehalabya",
    "Steak Meat",  "Meat",      "Waffle",    "Cheese Burger", "Bento",
    "Shrimp",      "Pie",       "Lamb",      "Burger",        "Nachos",
};
// welcomeMessage indexes the table by truck - 1, so a truck added without a dish stops the build
// instead of reading past the end.
static_assert(std::size(kWelcomeDish) == std::size(kTruckWorlds), "a dish for every built truck");

// The last field makes showGoalHint also call LikeHintCallBack once the hint is up.
const std::array<GoalHintRow, 2> kGoalHints{{
    {kGoalLikes, "Collect 'Likes' to beat the level.", true},
    {kGoalDishes, "Serve Dishes to complete level", false},
}};

constexpr const char* kPatienceLow = "Customer will get angry when patience is low!";

// booster, step, staged seats, identity, ring x, ring y, target, flags, message,
// second highlight, its ring x and y, its target.
// clang-format off
const std::vector<TutorialStepRow> kTutorialSteps{
    {kBoosterLollipop, 0, {0}, hint::kLevelTapAnywhere, 1.0f, 1.0f, Spot::ScreenCentre, hintFlags("1101101"), kPatienceLow, true, 0.9f, 1.2f, Spot::Bubble0},
    {kBoosterLollipop, 1, {}, hint::kBarLollipop, 0.5f, 0.5f, Spot::BoosterButton, hintFlags("1110001"), "Give him a lollipop to increase their Patience.", true, 0.9f, 1.2f, Spot::Bubble0},
    {kBoosterMagicDish, 0, {0}, hint::kLevelTapAnywhere, 1.0f, 1.0f, Spot::ScreenCentre, hintFlags("1101101"), kPatienceLow, true, 0.9f, 1.2f, Spot::Bubble0},
    {kBoosterMagicDish, 1, {}, hint::kBarMagicDish, 0.5f, 0.5f, Spot::BoosterButton, hintFlags("1110001"), "Magic Dish will serve the order of 1 customer.", false, 1.0f, 1.0f, Spot::Parked},
    {kBoosterServeAll, 0, {0, 2}, hint::kLevelTapAnywhere, 0.9f, 1.2f, Spot::Bubble0, hintFlags("1100100"), "Oops! Customers are getting angry. Let's serve instantly.", true, 0.9f, 1.2f, Spot::Bubble2},
    {kBoosterServeAll, 1, {}, hint::kBarServeAll, 0.5f, 0.5f, Spot::BoosterButton, hintFlags("1110001"), "InstaServe will serve the order of ALL waiting customers!", false, 1.0f, 1.0f, Spot::Parked},
};
// clang-format on

}  // namespace

std::string introHintKey(int truck) { return keys::truckIntroHint(truck); }
std::string goalHintKey(int kind) { return keys::goalHint(kind); }
std::string boostHintKey(int booster) { return keys::boostHint(booster); }

// Truck 3 reads index 2 and gives "Welcome Chef! Let's make Sushi."; a number outside 1 to
// kTruckCount gives an empty string.
std::string welcomeMessage(int truck) {
    if (truck < 1 || truck > kTruckCount) return "";
    return std::string("Welcome Chef! Let's make ") + kWelcomeDish[truck - 1] + ".";
}

const GoalHintRow* goalHintFor(int kind) {
    for (const GoalHintRow& row : kGoalHints)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Returns null once step passes a booster's last row, and nextHintStep takes that as the end of
// the tutorial. A booster's steps must therefore count up from 0 without gaps.
const TutorialStepRow* tutorialStep(int booster, int step) {
    for (const TutorialStepRow& row : kTutorialSteps)
        if (row.booster == booster && row.step == step) return &row;
    return nullptr;
}

}  // namespace level_hints

using namespace level_hints;

// --- Welcome and goal hints, the second half of the level-start step --------

void BoostTopPanel::showLevelStartHint() {
    const int truck = kitchenTruckOf(this);
    const std::string introKey = introHintKey(truck);
    if (store::getInt(introKey) < 1) {
        // The flag is set before the hint shows: leaving at once still counts.
        store::setInt(introKey, 1);
        PauseAll();
        Walkthrough* hint = Walkthrough::create();
        if (!hint) return;
        addChild(hint, kZHint);
        HintStep step;
        step.target = Vec2(WidthAdjust + 568, 320);
        step.flags = hintFlags("1101111");
        step.message = welcomeMessage(truck);
        step.title = "Welcome";
        // The welcome has nothing second to point at, so that target is parked off screen.
        step.target2 = style::kOffScreen;
        hint->ShowHint(step);
        return;
    }
    for (int kind : LevelGoalType) {
        // Returns after the first unseen kind, so a level with two new goals shows one hint now
        // and leaves the other for a later call. A kind without a row is skipped here, before
        // showGoalHint can use it.
        if (goalHintFor(kind) && store::getInt(goalHintKey(kind)) < 1) {
            showGoalHint(kind);
            return;
        }
    }
}

// The kind must have a row in kGoalHints, because the row is used without a null test;
// showLevelStartHint checks this first.
void BoostTopPanel::showGoalHint(int kind) {
    const GoalHintRow* row = goalHintFor(kind);
    store::setInt(goalHintKey(kind), 1);
    PauseAll();
    Walkthrough* hint = Walkthrough::create();
    if (!hint) return;
    // The tag is the one endBoosterTutorial removes by, so that call can take down a goal hint
    // too; the welcome hint has no tag and is not affected.
    addChild(hint, kZHint, kTagWalkthrough);
    HintStep step;
    step.target = Vec2(WidthAdjust + 568, HeightAdjust + IPAD_ADJUST + 320);
    step.flags = hintFlags("1101111");
    step.message = row->message;
    step.title = "Chef";
    step.secondHighlight = true;
    step.scaleX2 = step.scaleY2 = 0.5f;
    step.target2 = levelController
                       ? levelController->getTargetPosition() + Vec2(WidthAdjust, HeightAdjust)
                       : Vec2::ZERO;
    hint->ShowHint(step);
    if (row->likesPanel) hint->LikeHintCallBack();
}

// --- Booster tutorials ----------------------------------------------------------

void BoostTopPanel::CheckForBoostHint() {
    // Runs again after each tutorial, so the state of the last one is cleared first.
    isHintAvailable = false;
    SelectedHintActivity = -1;
    tutorialStep = 0;
    HintIdentity = -1;

    // Only in the level that unlocks a booster, and only if one is owned.
    const int reach = getReachLevelGlobal();
    for (int id : kTutorialBoosters) {
        if (getBoostUnlockLevel(id) != reach || getBoosterCount(id) < 1) continue;
        if (store::getInt(boostHintKey(id)) > 0) continue;
        // Stored before the first step shows, so a tutorial left halfway does not come back. It
        // also ends the cycle with nextHintStep: each pass uses up one booster, and the pass that
        // finds none closes the tutorial.
        store::setInt(boostHintKey(id), 1);
        isHintAvailable = true;
        SelectedHintActivity = id;
        break;
    }

    if (SelectedHintActivity != -1) {
        // One overlay serves several tutorials in a row. It waits off screen until nextHintStep
        // moves it to the origin.
        if (!tutorialOverlay) {
            tutorialOverlay = Walkthrough::create();
            if (!tutorialOverlay) return;
            tutorialOverlay->setPosition(style::kOffScreen);
            addChild(tutorialOverlay, kZTutorial, kTagWalkthrough);
        }
        nextHintStep();
        return;
    }
    endBoosterTutorial();
}

// Reached after the last tutorial and also straight away when there is none to show, so customer
// entry is started from here in both cases.
void BoostTopPanel::endBoosterTutorial() {
    if (getChildByTag(kTagWalkthrough)) {
        removeChildByTag(kTagWalkthrough);
        IsWalkThroughCreated = false;
    }
    // Removing the child gives up the parent's hold on the overlay, so the pointer is cleared to
    // keep nextHintStep from using it.
    tutorialOverlay = nullptr;
    SelectedHintActivity = -1;
    if (!levelController) return;
    engine::log("HintCheck CheckForBoostHint ");
    levelController->StartCustEntry();
    levelController->startCustProgressAftrerHint();
}

void BoostTopPanel::stageSeat(int seat) {
    // An angry customer, frozen, for the tutorial to point at.
    levelController->callGenerateCustDirect(seat);
    levelController->DecCustPogressBy(seat, -70);
    levelController->PauseCustPogress(seat);
}

void BoostTopPanel::nextHintStep(MSSprite* tapped) {
    // Only a tap on the sprite the current step waits for moves the tutorial on; null and other
    // sprites are ignored.
    if (tapped && tapped->getIdentity() == HintIdentity) nextHintStep();
}

void BoostTopPanel::nextHintStep() {
    if (!tutorialOverlay || !getChildByTag(kTagWalkthrough)) return;

    tutorialOverlay->setPosition(Vec2::ZERO);
    // Takes the current step and advances the counter in one go. The lollipop tutorial shows steps
    // 0 and 1, and the third call finds no row for 2 and finishes.
    const int step = tutorialStep++;
    HintIdentity = -1;

    // The namespace is spelled out because the member tutorialStep hides the function of the same
    // name.
    const TutorialStepRow* row = level_hints::tutorialStep(SelectedHintActivity, step);
    if (!row || !levelController) {
        tutorialOverlay->HideHint();
        CheckForBoostHint();
        return;
    }
    // Steps with an empty list rely on customers staged earlier: the serve-all tutorial stages
    // seats 0 and 2 in step 0 and none in step 1.
    for (int seat : row->stagedSeats) stageSeat(seat);
    HintIdentity = row->hintIdentity;

    // Positions are looked up when the step is shown, so the table can name a spot without knowing
    // the layout. BoosterButton depends on SelectedHintActivity, and Parked falls through to the
    // off-screen point.
    auto resolve = [this](Spot spot) -> Vec2 {
        switch (spot) {
            case Spot::ScreenCentre:
                return {568, 320};
            case Spot::Bubble0:
                return levelController->getPopupPOS(0) + Vec2(WidthAdjust - 30, 0);
            case Spot::Bubble2:
                return levelController->getPopupPOS(2) + Vec2(WidthAdjust - 30, 0);
            case Spot::BoosterButton:
                return getBoosterPosition(SelectedHintActivity);
            case Spot::Parked:
                break;
        }
        return style::kOffScreen;
    };
    HintStep hint;
    hint.scaleX = row->scaleX;
    hint.scaleY = row->scaleY;
    hint.target = resolve(row->target);
    hint.flags = row->flags;
    hint.message = row->message;
    hint.title = "Chef";
    hint.secondHighlight = row->secondHighlight;
    hint.scaleX2 = row->scaleX2;
    hint.scaleY2 = row->scaleY2;
    hint.target2 = resolve(row->target2);
    tutorialOverlay->ShowHint(hint);
}
