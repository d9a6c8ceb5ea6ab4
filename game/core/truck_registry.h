#pragma once

#include <functional>

#include "core/truck_config.h"
#include "core/truck_worlds.h"

// Returns a truck's configuration singleton, creating it on first use.
using TruckConfigAccessor = std::function<TruckConfig*()>;

// Each truck registers its configuration at start-up. A number outside
// 1..kTruckCount is refused with a log line.
void registerTruckConfig(int truck, TruckConfigAccessor accessor);
void unregisterTruckConfig(int truck);
// The truck's configuration, or null when the number is unknown or nothing
// registered for it.
TruckConfig* findTruckConfig(int truck);
