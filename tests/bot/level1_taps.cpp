#include "bot/level1_taps.h"

#include <cstdio>

#include "core/globals.h"
#include "core/ms_sprite.h"

namespace bot {
namespace {

// A tap takes two frames (down, up), which the driver's tap-on runs too.
constexpr float kTapSeconds = 2 * engine::testing::Harness::kFrame;

}  // namespace

void Level1Taps::tap(float seconds, MSSprite* sprite) {
    if (!started) {
        if (!isHintAvailable || !sprite) return;
        started = true;
        lines = "# Level 1 of the " + name +
                " truck won by taps: each step its tutorial points at,\n"
                "# then the rest of its customers, cooked, plated and served. The road\n"
                "# template adds the complete screen after these lines.\n";
    } else {
        const float wait = seconds - last - kTapSeconds;
        if (wait > 0.001f) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "wait %.2f\n", double(wait));
            lines += buf;
        }
    }
    last = seconds;
    if (!isHintAvailable && !tutorialOver) {
        tutorialOver = true;
        lines += "# The tutorial is over: the other customers come.\nscreenshot " + name +
                 "-05-cooking\ncheck-screen\n";
    }
    if (!sprite) {
        lines += "tap 568 320\n";
        return;
    }
    const std::string selector = "frame=" + sprite->getDisplayFrameName();
    const auto matches = h.findAll(selector);
    if (!matches.empty() && matches.front() != sprite)
        lines += "# FIXME: the first " + selector +
                 " is another sprite; pick this one by what it holds\n";
    lines += "tap-on " + selector + "\n";
}

}  // namespace bot
