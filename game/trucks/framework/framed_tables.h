#pragma once

#include "trucks/framework/truck_tables.h"

// What the tables of most trucks from 12 on share: unlock levels, key
// stations and level rows written with the truck's own level numbers (the
// family's default; the level base is added when a number is read), and no
// name for an id no row holds.
inline constexpr TruckSwitches kFramedSwitches{.unknownName = ""};
// The same, for tables whose level rows leave ICustSpawn as it was.
inline constexpr TruckSwitches kFramedNoSpawn{.unknownName = "", .writesICustSpawn = false};
