#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/harness.h"
#include "trucks/framework/truck_layer.h"

namespace bot {

struct LevelResult {
    int globalLevel = 0;
    int tier = 0;
    bool won = false;
    int coins = 0;
    float seconds = 0;
    bool hadTutorial = false;
    float tutorialSeconds = 0;  // until the tutorial closed
    std::string why;            // how a lost level was lost
};

// Plays one level of a truck scene by real taps at the sprites' centres,
// planning every waiting customer's dishes from the kitchen's line data. It
// plates cooked food while a plate is free, adds toppings only where they
// lead to a wanted dish, serves, throws burnt or stray food away (never on a
// no-dustbin level) and follows a running tutorial's hinted sprite only.
class LevelBot {
public:
    LevelBot(engine::testing::Harness& harness, TruckLayer* kitchen)
        : h(harness), kitchen(kitchen) {}
    LevelResult play(int globalLevel, int tier, float timeLimit);

private:
    bool act();
    bool followTutorial();
    bool closeMessages();
    bool tapSprite(MSSprite* s);
    bool doubleTap(MSSprite* s);
    std::vector<int> wantedDishes() const;
    std::vector<int> upcomingDishes(int customers) const;
    bool actOnLine(const KitchenLine& line, const std::vector<int>& waiting,
                   const std::vector<int>& planned);

    engine::testing::Harness& h;
    TruckLayer* kitchen;
    float clock = 0;
    int lastHint = -2;
    float hintSince = 0;
    float messageSince = 0;
    bool noDustbin = false;
    bool noBurn = false;
};

// Writes the results of a won level as the complete screen does, coins
// included.
void recordWin(int truck, int globalLevel, int tier, int coins);
// Spends coins on kitchen upgrades as a player would, cheapest first.
void buyUpgrades(int truck);

}  // namespace bot
