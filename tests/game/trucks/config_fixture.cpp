/*
 * Finds the built truck by number, runs its registration, then calls Init on the configuration
 * found, giving null for unknown numbers.
 */
#include "game/trucks/config_fixture.h"

#include "core/truck_registry.h"
#include "trucks/built_trucks.h"

namespace trucktest {

TableTruckConfig* registerBuiltTruck(int truck) {
    const BuiltTruck* built = findBuiltTruck(truck);
    if (!built) return nullptr;
    built->registerTruck();
    auto* cfg = dynamic_cast<TableTruckConfig*>(findTruckConfig(truck));
    if (cfg) cfg->Init();
    return cfg;
}

}  // namespace trucktest
