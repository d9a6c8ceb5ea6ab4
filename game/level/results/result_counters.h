#pragma once

class CommonCDPanel;
namespace engine {
class Node;
}

// The coin and diamond counters of a level's result screens (the complete
// screen, the continue offer), added to `screen` at `z`. The level's booster
// buttons and its CLOSED board hold the top left corner while a result
// shows, so the counters stand lower there, clear of both.
CommonCDPanel* addResultCounters(engine::Node* screen, int z);
