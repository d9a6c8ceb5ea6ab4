#pragma once

#include "automation_driver.h"

namespace engine {
class Node;
}

namespace host {

// Whether the game takes a touch on `node` right now, by the rules its own
// touch handlers follow, else why not (DriverTarget::touchRefusal):
// - a popup (or screen) takes no tap while its touch is off, or while a
//   content layer of its own runs an action that ends (its entry, its exit,
//   a button's answer): the popups' handlers drop those;
// - the kitchen takes no tap in the first moment of a level (its touch is
//   off), nor on a station drawn at the locked opacity: for about 2 s while
//   an item's first-time unlock highlight runs, for good on a locked slot;
// - nor while the level's message that waits for a tap anywhere (its
//   welcome, a goal's hint) stands over it: a lasting refusal, as only a tap
//   of the script's own closes it.
TouchRefusal gameTouchRefusal(const engine::Node* node);

}  // namespace host
