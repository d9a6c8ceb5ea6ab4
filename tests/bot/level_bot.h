#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/harness.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/truck_layer.h"

namespace bot {

struct Row;  // a dish row and the stations that feed it (level_bot.cpp)

struct LevelResult {
    int globalLevel = 0;
    int tier = 0;
    bool won = false;
    int coins = 0;
    float seconds = 0;
    bool hadTutorial = false;
    float tutorialSeconds = 0;  // until the tutorial closed
    std::string why;            // how a lost level was lost
    int goal = 0, target = 0;   // the main goal's count and its target at the end
    int continues = 0;          // continue offers taken (a video watched for more time)
};

// Plays one level of a truck scene by real taps at the sprites' centres (of
// what shows of one standing past the screen's edge), seeing what a player
// sees: the orders on screen and what lies on each dish. It plans from the
// kitchen's station registry, for every truck alike: the recipe rules say
// which parts make a dish, the topping rules which part may go on next, the
// cookers which part they plate and where. It matches the
// orders on screen, as sets, against the dishes; serves what is wanted (on a
// coin level it gathers ready dishes for a combo while that costs nothing), adds
// a topping only where it brings a wanted dish closer (reckoning that cooked
// food lands on the first dish that takes it, so a dish behind an empty one
// waits for it in vain; one from a stock only
// while the stock holds a portion, starting the stock's machine when an order
// needs it), plates cooked food while a dish is free, puts a finished dish into
// the cooker that finishes it (a tart into the oven) and serves it from there,
// cooks ahead no more than the free dishes hold, throws burnt food or a dish
// that blocks a full row away (never on a no-dustbin level, where cooked food
// never makes a second dish for an order another one makes), waits for what
// fills itself, and follows a running tutorial's hinted sprite only.
class LevelBot {
public:
    LevelBot(engine::testing::Harness& harness, TruckLayer* kitchen)
        : h(harness), kitchen(kitchen) {}
    LevelResult play(int globalLevel, int tier, float timeLimit);

    // Called once, when the first order shows with no tutorial step running:
    // the kitchen in play, as a player sees it.
    std::function<void()> onKitchenInPlay;
    // Called before each tap, with the seconds played: on a sprite, or with
    // null for a tap at the screen's centre that closes a message.
    std::function<void(float seconds, MSSprite* sprite)> onTap;
    // How many times a failed level is continued from the continue offer by
    // its Watch Video button, as a player buys ten more seconds or one more
    // customer; 0 (the default) takes the offer as the level's end.
    int continuesAllowed = 0;

private:
    bool act();
    bool followTutorial();
    bool closeMessages();
    bool tapSprite(MSSprite* s);
    bool takeContinue(engine::Node* offer);
    bool doubleTap(MSSprite* s);
    std::vector<int> wantedDishes() const;
    bool holdServes(const std::vector<Row>& rows, std::vector<int> wanted) const;
    bool actOnRow(const Row& row, const std::vector<int>& wanted, bool hold);

    engine::testing::Harness& h;
    TruckLayer* kitchen;
    float clock = 0;
    int lastHint = -2;
    float hintSince = 0;
    float messageSince = 0;
    float nextMessageLook = 0;
    bool noDustbin = false;
    bool noBurn = false;
    // A coin level whose plain serves cannot reach the goal, in a kitchen
    // with fewer dishes than a run: a run's bonus has to make up the rest,
    // so the cookers' food joins runs.
    bool chaseCombos = false;
    // A coin level that runs of four cannot reach (each dish served in a
    // run of four), in a kitchen with dishes for a run of five: ready dishes
    // wait for five.
    bool longRuns = false;
    bool chaseDecided = false;  // chaseCombos and longRuns are set for this level
    // Against the clock: whether ready dishes wait for company (decided
    // with chaseCombos).
    bool chaseOnTime = false;
    float idleSince = -1;  // when the kitchen last found nothing to do (-1: it acted)
    bool plainServesFallShort(const std::vector<int>& wanted, int run) const;
    bool timedServesFallShort(const std::vector<int>& wanted) const;
    bool finishWithTwo(const Row& row, const std::vector<int>& wanted);
};

// The storages whose taps start the cooker: one, or several where its slots
// follow their input (an egg or a bread); a cooker whose `feeds` names itself
// is started by its own tap while it is idle (a mixer).
std::vector<const Station*> storagesOf(const StationRegistry& stations, const Station& cooker);

// Writes the results of a won level as the complete screen does, coins
// included.
void recordWin(int truck, int globalLevel, int tier, int coins);
// Spends coins on kitchen upgrades as a player would, cheapest first.
void buyUpgrades(int truck);

}  // namespace bot
