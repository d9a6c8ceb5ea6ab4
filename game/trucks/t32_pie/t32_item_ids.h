#pragma once

// The pie kitchen's upgrade items and recipes by their ids in its item and
// recipe tables (t32_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t32item {

enum : int {
    kPieRaw = 0,
    kPieOven = 1,
    kMisalRaw = 2,
    kMisalMaker = 3,
    kPiePlate = 4,
    kMisalPlate = 5,
    kJuicePot = 6,
    kPancakePan = 7,
    kJuiceGlass = 8,
    kPancakePlate = 9,
    kOven = 10,
    kCupcakePlate = 11,
    kCream = 12,
    kPav = 13,
    kJam = 14,
    kCupCake = 15,
};

}  // namespace t32item

namespace t32recipe {

enum : int {
    kPie = 501,
    kPieWithCream = 502,
    kPieWithJam = 503,
    kPieWithCreamAndJam = 504,
    kJuice = 505,
    kPancake = 506,
    kMisal = 507,
    kMisalPav = 508,
    kChocolate = 509,
    kChocolateCupcake = 510,
};

}  // namespace t32recipe
