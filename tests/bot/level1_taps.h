#pragma once

#include <string>

#include "support/harness.h"

class MSSprite;

namespace bot {

// Writes the bot's taps on a truck's level 1 as the lines of
// tests/scripts/level1/NAME.txt: from the first tap on a tutorial step on
// (taps before it only meet the welcome), each tap as `tap-on frame=...` on
// the sprite's picture with the `wait` since the last one, so the desktop
// driver plays the level as the bot did.
class Level1Taps {
public:
    Level1Taps(engine::testing::Harness& harness, std::string name)
        : h(harness), name(std::move(name)) {}

    // One tap of the bot (LevelBot::onTap).
    void tap(float seconds, MSSprite* sprite);
    const std::string& text() const { return lines; }

private:
    engine::testing::Harness& h;
    std::string name;  // the road's name, for the screenshot mid-level
    std::string lines;
    bool started = false;
    bool tutorialOver = false;
    float last = 0;
};

}  // namespace bot
