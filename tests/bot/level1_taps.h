#pragma once

#include <string>

#include "screen_check/screen_check.h"
#include "support/harness.h"

class MSSprite;

namespace bot {

// Writes the bot's taps on a truck's level 1 as the lines of
// tests/scripts/level1/NAME.txt: from the first tap once the tutorial runs
// (taps before it only meet the welcome), each tap as `tap-on` with the
// `wait` since the last one, so the desktop driver plays the level as the bot
// did. A tap names its sprite as a person would: a finished dish by the name
// its order bubble shows ("holds=Ribs With Fries"), a station by the name its
// picture shows ("shows=Raw Ribs"; "kitchen/shows=Ribs" where a bubble
// above shows the same name), else by its picture's file, and where another
// sprite comes first by that name, by what it holds too.
class Level1Taps {
public:
    Level1Taps(engine::testing::Harness& harness, const screen_check::PictureTable& pictures,
               std::string name)
        : h(harness), pictures(pictures), name(std::move(name)) {}

    // One tap of the bot (LevelBot::onTap).
    void tap(float seconds, MSSprite* sprite);
    const std::string& text() const { return lines; }

private:
    // The selector whose first visible match is the sprite, or the node the
    // tap-on's centre falls on inside it; empty when none is found.
    std::string selectorFor(MSSprite* sprite) const;

    engine::testing::Harness& h;
    const screen_check::PictureTable& pictures;
    std::string name;  // the road's name, for the screenshot mid-level
    std::string lines;
    bool started = false;
    bool tutorialOver = false;
    float last = 0;
};

}  // namespace bot
