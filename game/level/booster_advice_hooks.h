#pragma once

#include <functional>

namespace engine {
class Node;
}

// The booster advice popup hands its booster over through this one hook:
// given the popup's parent, it calls StartScreen::BoostCallback when the
// parent is a level select and answers whether it was one. That is the
// default; setting null restores it.
using StartScreenBoostCallback = std::function<bool(engine::Node* parent)>;
void setStartScreenBoostCallback(StartScreenBoostCallback callback);
bool callStartScreenBoostCallback(engine::Node* parent);
