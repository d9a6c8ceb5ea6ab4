#include "bot/level1_taps.h"

#include <cstdio>

#include "core/globals.h"
#include "core/ms_sprite.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "level/held_dish.h"

namespace bot {
namespace {

// A tap takes two frames (down, up), which the driver's tap-on runs too.
constexpr float kTapSeconds = 2 * engine::testing::Harness::kFrame;

// A selector step as a script line writes it: quoted when it has spaces.
std::string asWritten(const std::string& selector) {
    return selector.find(' ') == std::string::npos ? selector : "\"" + selector + "\"";
}

}  // namespace

std::string Level1Taps::selectorFor(MSSprite* sprite) const {
    const engine::ShownName shows = pictures.shownNames();
    const engine::HeldName holds = pictures.heldNames(heldDishPicture);
    auto first = [&](const std::string& selector) {
        const auto matches = engine::findNodes(h.scene(), selector, true, shows, holds);
        return matches.empty() ? nullptr : matches.front();
    };
    const std::string frame = sprite->getDisplayFrameName();
    std::vector<std::string> own;
    // A finished dish is served by the name its order bubble shows.
    if (const std::string held = holds(sprite); !held.empty()) own.push_back("holds=" + held);
    if (const std::string* shown = shows(frame)) {
        own.push_back("shows=" + *shown);
        // An order bubble above may show the same name (a plate of ribs,
        // a bubble asking for ribs): the kitchen's is meant.
        own.push_back("kitchen/shows=" + *shown);
    }
    own.push_back("frame=" + frame);
    for (const std::string& s : own)
        if (first(s) == sprite) return s;
    // Another sprite comes first by that name (a second oven, a locked
    // grill): name this one by a visible part it holds, whose tap point the
    // tap then takes, inside the sprite.
    const engine::Rect box = engine::worldBoundingBox(sprite);
    for (engine::Node* part : sprite->getChildren()) {
        if (!engine::isNodeVisible(part) || part->getDisplayFrameName().empty()) continue;
        if (!box.containsPoint(engine::tapPoint(part, h.screen()))) continue;
        const std::string child = "/frame=" + part->getDisplayFrameName();
        for (const std::string& s : own)
            if (first(s + child) == part) return s + child;
    }
    return {};
}

void Level1Taps::tap(float seconds, MSSprite* sprite) {
    if (!started) {
        // A tap at the centre that closes the tutorial's first message
        // counts: the level waits for it.
        if (!isHintAvailable) return;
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
    std::string selector = selectorFor(sprite);
    if (selector.empty()) {
        selector = "frame=" + sprite->getDisplayFrameName();
        lines += "# FIXME: the first " + selector +
                 " is another sprite; pick this one by what it holds\n";
    }
    // A dish is served once it is ready, which may come a moment later
    // than when this was recorded: the script waits for it, as a person does.
    if (selector.rfind("holds=", 0) == 0) lines += "expect " + asWritten(selector) + " 10\n";
    lines += "tap-on " + asWritten(selector) + "\n";
}

}  // namespace bot
