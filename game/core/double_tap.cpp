/*
 * Keeps the double-tap mark in one file-local flag, which a state reset, clear() and a refused
 * busy tap each lower.
 */
#include "core/double_tap.h"

#include "core/game_state.h"
#include "core/globals.h"
#include "core/ms_sprite.h"

namespace {

bool marked = false;
const StateReset kReset([] { marked = false; });

}  // namespace

namespace doubletap {

void mark() { marked = true; }
void clear() { marked = false; }
bool isMarked() { return marked; }

}  // namespace doubletap

// A showing hint masks the mark without clearing it.
bool checkIsDoubleTap(MSSprite*) { return marked && !isHintAvailable; }

bool refuseBusyTap(MSSprite* sprite) {
    if (!sprite->getIsBusy()) return false;
    marked = false;
    return true;
}
