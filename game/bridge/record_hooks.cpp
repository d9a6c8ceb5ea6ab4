#include "bridge/record_hooks.h"

namespace bridge {
namespace {

RecordHooks& hooks() {
    static RecordHooks h;
    return h;
}

}  // namespace

void setRecordHooks(RecordHooks h) { hooks() = std::move(h); }

const RecordHooks& recordHooks() { return hooks(); }

}  // namespace bridge
