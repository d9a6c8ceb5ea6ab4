#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

// Looks the nachos kitchen's food and tools share.
namespace t35looks {

// The action tag of a piece's endless jitter.
inline constexpr int kJitter = 112;

// For ever (tagged kJitter): every `every` s a move over `move` s to `at`
// nudged by whole numbers drawn from [-by, by], and a turn to a whole number
// of degrees drawn from [-turn, turn] when `turn` is above 0.
void jitter(engine::Node* n, engine::Vec2 at, int by, float move, float every, int turn = 0);
// For ever: a stir out along a curve to `out` through c1 and c2 in 0.5 s while
// it turns to -5 degrees, then back home through `back1` and `back2` while it
// turns to 5 degrees.
void stir(engine::Node* n, engine::Vec2 out, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 back1,
          engine::Vec2 back2);

}  // namespace t35looks
