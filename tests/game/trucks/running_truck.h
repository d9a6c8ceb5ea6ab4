#pragma once

#include "core/globals.h"

namespace trucktest {

// The one place the tests choose the running truck by hand (0: none the
// dispatch knows), as the level select does before a truck's screens open.
inline void runTruck(int truck) { selectTruck(truck); }

}  // namespace trucktest
