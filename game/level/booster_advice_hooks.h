#pragma once

#include <functional>

namespace engine {
class Node;
}

// The booster advice popup hands its booster over through this hook.
struct BoosterAdviceHooks {
    // Given the popup's parent, hands it the booster and answers whether it
    // took it. Default: StartScreen::BoostCallback when the parent is a level
    // select.
    std::function<bool(engine::Node* parent)> handBooster;
};
BoosterAdviceHooks& boosterAdviceHooks();
void resetBoosterAdviceHooks();

// Calls the hook; logs when nobody took the booster.
bool handAdvisedBooster(engine::Node* parent);
