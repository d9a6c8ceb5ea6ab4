/*
 * Keeps one shared set of record hooks and registers a reset that makes them all empty again.
 */
#include "bridge/record_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"

namespace bridge {

RecordHooks& recordHooks() { return hooksOf<RecordHooks, emptyHooks<RecordHooks>>(); }

void resetRecordHooks() { resetHooksOf<RecordHooks, emptyHooks<RecordHooks>>(); }

namespace {
const StateReset kReset(&resetRecordHooks);
}  // namespace

}  // namespace bridge
