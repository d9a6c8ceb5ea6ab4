/*
 * Keeps one accessor per truck number in a table that start-up registration fills and lookups
 * call.
 */
#include "core/truck_registry.h"

#include <array>

#include "core/game_state.h"
#include "engine/log.h"

namespace {
// Slot 0 stays empty, so a truck number is its own index. The function-local static exists by the
// first call, whatever the start-up order.
std::array<TruckConfigAccessor, kTruckCount + 1>& accessors() {
    static std::array<TruckConfigAccessor, kTruckCount + 1> table{};
    return table;
}
bool known(int truck) { return truck >= 1 && truck <= kTruckCount; }
const StateReset kReset([] { accessors().fill({}); });
}  // namespace

void registerTruckConfig(int truck, TruckConfigAccessor accessor) {
    if (!known(truck)) {
        engine::log("registerTruckConfig: no truck %d", truck);
        return;
    }
    accessors()[truck] = std::move(accessor);
}

void unregisterTruckConfig(int truck) {
    if (known(truck)) accessors()[truck] = {};
}

TruckConfig* findTruckConfig(int truck) {
    if (!known(truck) || !accessors()[truck]) return nullptr;
    return accessors()[truck]();
}
