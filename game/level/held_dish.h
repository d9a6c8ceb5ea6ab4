#pragma once

#include <string>

namespace engine {
class Node;
}

// The picture an order bubble shows for the finished dish a kitchen sprite
// holds (a plate, a glass, a cooker that finishes it), so that a tap can name
// the dish as a player reads it in the bubble; "" when the node is no kitchen
// sprite or holds no finished dish of the running truck (empty, not yet
// ready, burnt).
std::string heldDishPicture(const engine::Node* node);
