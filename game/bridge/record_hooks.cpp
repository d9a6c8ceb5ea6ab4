#include "bridge/record_hooks.h"

namespace bridge {

RecordHooks& recordHooks() {
    static RecordHooks hooks;
    return hooks;
}

void resetRecordHooks() { recordHooks() = RecordHooks{}; }

}  // namespace bridge
