#pragma once

// The waffle kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t28_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t28item {

enum : int {
    kWafflePlate = 0,
    kWaffleMachine = 1,
    kWaffleRaw = 2,
    kStrawberryJuiceMaker = 3,
    kBreadPan = 4,
    kWaffleChocolatePan = 5,
    kStrawberryJuiceGlass = 6,
    kCrescentRollOven = 7,
    kBreadPlate = 8,
    kWaffleChocolateStorage = 9,
    kBlueberry = 10,
    kAvacado = 11,
    kStraw = 12,
    kStrawberry = 13,
    kBreadChocolate = 14,
    kCrescentRollChocolate = 15,
    kCrescentRollPlate = 16,
};

}  // namespace t28item

namespace t28recipe {

enum : int {
    kWaffle = 501,
    kWaffleWithChocolate = 502,
    kWaffleWithBlueberry = 503,
    kWaffleWithBlueberryAndChocolate = 504,
    kWaffleWithStrawberryAndChocolate = 505,
    kWaffleWithStrawberryAndBlueberry = 506,
    kWaffleWithStrawberryAndBlueberryAndChocolate = 507,
    kStrawberryJuice = 508,
    kStrawberryJuiceWithStraw = 509,
    kBreadWithAvacado = 510,
    kBreadWithChocolate = 511,
    kCrescentRoll = 512,
    kCrescentRollWithChocolate = 513,
};

}  // namespace t28recipe
