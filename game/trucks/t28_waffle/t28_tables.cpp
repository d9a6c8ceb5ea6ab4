/*
 * Holds the waffle truck's balance data and hands it out as one read-only bundle. Items are the
 * base: recipes list item ids as ingredients, so recipe 503, {2, 10}, leads to the raw waffle and
 * the blueberry, priced 7 and 2 at the first upgrade level. The per-level arrays, level rows and
 * order rows are keyed by the truck's own levels instead, and the switches beside them say so. The
 * order rows are pasted in from a separate text by the preprocessor. Item ids also appear as plain
 * numbers in the station code, so renumbering an item means changing the recipes and the stations
 * together.
 */
#include <array>

#include "trucks/t28_waffle/t28_cfg.h"

namespace {

// clang-format off
// id, internal name (none: records carry no name), display name, icon,
// unlock level (the truck's own), upgrade cost / price / time (s) /
// burn time (s) / count, by upgrade level 1, 2, 3
const ItemRow kItems[] = {
    {0, "", "Waffle Plate", "T28_I_WafflePlate.png", 1, {0, 2199, 7999}, {}, {}, {}, {1, 2, 3}},
    {1, "", "Waffle Machine", "T28_I_WaffleMachine.png", 1, {0, 2499, 9999}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
    {2, "", "Waffle Raw", "T28_I_WaffleRaw.png", 1, {0, 1799, 4001}, {7, 9, 11}, {}, {}, {}},
    {3, "", "Strawberry Juice Maker", "T28_I_JuiceMaker.png", 1, {0, 1502, 6999}, {}, {6, 4, 3}, {0, 0, 0}, {1, 2, 3}},
    {4, "", "Bread Pan", "T28_I_BreadPan.png", 4, {0, 2502, 7001}, {}, {7, 5, 3}, {0, 0, 0}, {1, 2, 3}},
    {5, "", "Waffle Chocolate Pan", "T28_I_WaffleChocoPan.png", 2, {0, 1998, 6999}, {}, {6, 4, 3}, {0, 0, 0}, {1, 2, 3}},
    {6, "", "Strawberry Juice Glass", "T28_I_JuiceGlass.png", 1, {0, 1802, 4001}, {7, 9, 11}, {}, {}, {}},
    {7, "", "Crescent Roll Oven", "T28_I_RollOven.png", 8, {0, 3002, 7001}, {}, {6, 4, 3}, {0, 0, 0}, {1, 2, 3}},
    {8, "", "Bread Plate", "T28_I_BreadPlate.png", 4, {0, 1799, 3001}, {6, 8, 10}, {}, {}, {}},
    {9, "", "Waffle Chocolate Storage", "T28_I_WaffleChocoBowl.png", 2, {0, 2501}, {5, 7}, {}, {}, {}},
    {10, "", "Blueberry", "T28_I_WaffleBlueberry.png", 6, {0, 1799}, {2, 4}, {}, {}, {}},
    {11, "", "Avacado", "T28_I_BreadAvacado.png", 4, {0, 2999}, {4, 6}, {}, {}, {}},
    {12, "", "Straw", "T28_I_JuiceStraw.png", 10, {0, 3501}, {5, 7}, {}, {}, {}},
    {13, "", "Strawberry", "T28_I_WaffleStrawberry.png", 15, {0, 1999}, {2, 4}, {}, {}, {}},
    {14, "", "Bread Chocolate", "T28_I_BreadChocolate.png", 12, {0, 3001}, {5, 7}, {}, {}, {}},
    {15, "", "Crescent Roll Chocolate", "T28_I_RollChoco.png", 18, {0, 2499}, {3, 5}, {}, {}, {}},
    {16, "", "Crescent Roll Plate", "T28_I_RollPlate.png", 8, {0, 1799, 4498}, {7, 9, 11}, {}, {}, {}},
};

// id, display name, icon, unlock level (the truck's own), ingredients, plate
// (none: the ingredients are the same with or without the plate asked for).
// 507's list is 504's: its plate holds the strawberry too, but it pays none.
const RecipeRow kRecipes[] = {
    {501, "Waffle", "T28_R_Waffle.png", 1, {2}, -1},
    {502, "Waffle With Chocolate", "T28_R_WaffleChocolate.png", 2, {2, 9}, -1},
    {503, "Waffle With Blueberry", "T28_R_WaffleBlueberry.png", 6, {2, 10}, -1},
    {504, "Waffle With Blueberry And Chocolate", "T28_R_WaffleBlueberryChoco.png", 6, {2, 10, 9}, -1},
    {505, "Waffle With Strawberry And Chocolate", "T28_R_WaffleStrawberryChoco.png", 15, {2, 13, 9}, -1},
    {506, "Waffle With Strawberry And Blueberry", "T28_R_WaffleStrawberryBlueberry.png", 15, {2, 13, 10}, -1},
    {507, "Waffle With Strawberry And Blueberry And Chocolate", "T28_R_WaffleStrawberryBlueChoco.png", 15, {2, 10, 9}, -1},
    {508, "Strawberry Juice", "T28_R_Juice.png", 1, {6}, -1},
    {509, "Strawberry Juice With Straw", "T28_R_JuiceStraw.png", 10, {6, 12}, -1},
    {510, "Bread With Avacado", "T28_R_BreadAvacado.png", 4, {8, 11}, -1},
    {511, "Bread With Chocolate", "T28_R_BreadChocolate.png", 12, {8, 14}, -1},
    {512, "Crescent Roll", "T28_R_Roll.png", 8, {16}, -1},
    {513, "Crescent Roll With Chocolate", "T28_R_RollChocolate.png", 18, {16, 15}, -1},
};

// level within the truck:          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30
const std::array<int, 30> kKeys  = {0, 0, 1, 2, 2, 1, 1, 0, 2, 1, 1, 2, 0, 2, 1, 2, 1, 0, 1, 2, 0, 1, 2, 1, 0, 2, 1, 1, 2, 2};
// Entry i belongs to the truck's own level i + 1, as in the arrays on either side. The ones stand
// at indexes 5, 13 and 23, so levels 6, 14 and 24 are marked. Change a value in place rather than
// adding or removing one: an entry dropped from the middle moves every later level's value down by
// one level. The compiler would not notice, because a std::array given too few values fills its
// end with zeros; only a 31st value is an error.
const std::array<int, 30> kExtra = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
// Each entry is 0 or 3, with 3 at levels 5, 7, 10, 12, 14, 17, 21, 24, 26, 28 and 30, so two
// marked levels never follow each other directly. The marks do not depend on kExtra: levels 14 and
// 24 have both, level 6 has only the extra one. Level 5 is read at index 4, which gives 3; using
// the level itself as the index would give level 6's 0, and for level 30 it would run past the end
// of the array.
const std::array<int, 30> kHard  = {0, 0, 0, 0, 3, 0, 3, 0, 0, 3, 0, 3, 0, 3, 0, 0, 3, 0, 0, 0, 3, 0, 0, 3, 0, 3, 0, 3, 0, 3};
// the truck's own levels that end the key spans
const std::array<int, 3> kKeyStations = {10, 20, 30};

// own level, tier, goal codes, goal values, Multiplier, ICustSpawn,
// CustWaitTime, NextCustTime, FCustSpawn, TimeVariation
const LevelRow kLevels[] = {
    {1, 1, {1, 0}, {89, 10}, 0, 0, 25, 5, 2.5f, 0.2f},
    {1, 2, {1, 0, 3}, {99, 8}, 0, 1, 22, 5, 2, 0.3f},
    {1, 3, {6, 0}, {9, 8}, 10, 0, 26, 5.5f, 2.5f, 0.2f},
    {2, 1, {1, 7, 3}, {119, 80}, 0, 0, 25, 5.5f, 2.5f, 0.2f},
    {2, 2, {1, 0}, {149, 10}, 0, 0, 25, 5, 2.5f, 0.2f},
    {2, 3, {1, 0, 3}, {139, 10}, 0, 1, 24, 5, 2, 0.3f},
    {3, 1, {1, 0}, {149, 12}, 0, 1, 24, 4.5f, 2, 0.3f},
    {3, 2, {6, 0}, {17, 12}, 10, 2, 22, 6, 3, 0.1f},
    {3, 3, {5, 0}, {8, 12}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {4, 1, {6, 0}, {18, 12}, 10, 1, 22, 5, 2, 0.3f},
    {4, 2, {1, 0}, {299, 14}, 0, 1, 26, 5, 2, 0.1f},
    {4, 3, {5, 0, 3}, {9, 12}, 10, 0, 24, 5, 2, 0.3f},
    {5, 1, {1, 0}, {324, 12}, 0, 0, 25, 5, 2.5f, 0.2f},
    {5, 2, {6, 0}, {21, 14}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {5, 3, {6, 7, 4}, {19, 75}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {6, 1, {6, 7, 4}, {19, 75}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {6, 2, {6, 0, 3}, {29, 15}, 10, 2, 24, 3.5f, 1.8f, 0.4f},
    {6, 3, {1, 0}, {424, 12}, 0, 1, 22, 4.5f, 2, 0.3f},
    {7, 1, {1, 0}, {474, 16}, 0, 0, 25, 5, 2.5f, 0.2f},
    {7, 2, {5, 0, 3}, {11, 15}, 10, 1, 21, 3.5f, 2, 0.4f},
    {7, 3, {1, 0, 4}, {399, 12}, 0, 1, 22, 4.5f, 2, 0.3f},
    {8, 1, {6, 0, 2}, {29, 16}, 10, 2, 25, 4, 1.8f, 0.4f},
    {8, 2, {1, 7}, {399, 60}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {8, 3, {5, 0}, {11, 15}, 10, 0, 24, 4.5f, 2, 0.3f},
    {9, 1, {1, 0}, {399, 15}, 0, 0, 25, 5, 2.5f, 0.2f},
    {9, 2, {5, 0, 2}, {8, 10}, 10, 1, 24, 5, 2, 0.3f},
    {9, 3, {1, 0, 4}, {524, 15}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {10, 1, {6, 0}, {29, 15}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {10, 2, {5, 0, 3}, {14, 17}, 10, 2, 19, 3, 1.8f, 0.5f},
    {10, 3, {1, 7, 4}, {599, 75}, 0, 2, 22, 4, 1.5f, 0.5f},
    {11, 1, {6, 0, 2}, {27, 12}, 10, 1, 22, 4.5f, 2, 0.3f},
    {11, 2, {6, 7, 2}, {29, 75}, 10, 1, 22, 4.5f, 2, 0.3f},
    {11, 3, {1, 0, 4}, {699, 16}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {12, 1, {6, 0}, {21, 12}, 10, 1, 22, 4.5f, 2, 0.3f},
    {12, 2, {1, 0}, {824, 18}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {12, 3, {6, 0, 4}, {39, 15}, 10, 2, 20, 3.5f, 1.8f, 0.4f},
    {13, 1, {6, 0, 2}, {34, 15}, 10, 1, 22, 4.5f, 2, 0.3f},
    {13, 2, {1, 7, 2}, {599, 70}, 0, 2, 18, 3, 1.5f, 0.5f},
    {13, 3, {6, 0, 4}, {51, 20}, 10, 2, 20, 3.5f, 1.8f, 0.4f},
    {14, 1, {1, 0, 2}, {749, 18}, 0, 2, 19, 3, 1.5f, 0.5f},
    {14, 2, {6, 0, 3}, {39, 18}, 10, 1, 22, 4.5f, 2, 0.3f},
    {14, 3, {5, 0, 4}, {14, 15}, 10, 1, 24, 5, 2, 0.3f},
    {15, 1, {1, 0}, {599, 15}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {15, 2, {6, 0, 2}, {54, 20}, 10, 1, 22, 4.5f, 2, 0.3f},
    {15, 3, {6, 0}, {27, 12}, 10, 1, 22, 4.5f, 2, 0.3f},
    {16, 1, {1, 7, 2}, {699, 75}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {16, 2, {1, 7}, {599, 60}, 0, 2, 19, 3, 1.5f, 0.5f},
    {16, 3, {6, 7, 2}, {34, 80}, 10, 1, 20, 4.5f, 2, 0.3f},
    {17, 1, {6, 0, 2}, {64, 26}, 10, 2, 19, 3, 1.5f, 0.5f},
    {17, 2, {1, 0, 3}, {599, 15}, 0, 0, 25, 5, 2.5f, 0.2f},
    {17, 3, {1, 0, 4}, {899, 20}, 0, 2, 19, 3, 1.5f, 0.5f},
    {18, 1, {5, 0, 2}, {15, 16}, 10, 2, 25, 4.5f, 1.8f, 0.5f},
    {18, 2, {1, 0, 3}, {549, 14}, 0, 2, 22, 3.5f, 1.8f, 0.4f},
    {18, 3, {6, 0}, {54, 20}, 10, 2, 20, 3.5f, 1.8f, 0.4f},
    {19, 1, {6, 0, 2}, {34, 15}, 10, 2, 19, 3, 1.5f, 0.5f},
    {19, 2, {6, 7}, {37, 80}, 10, 2, 22, 4, 1.8f, 0.4f},
    {19, 3, {5, 0}, {19, 21}, 10, 2, 22, 4, 1.8f, 0.5f},
    {20, 1, {6, 0, 4}, {35, 16}, 10, 2, 22, 3.5f, 1.8f, 0.4f},
    {20, 2, {5, 0, 3}, {16, 18}, 10, 2, 19, 3, 1.8f, 0.5f},
    {20, 3, {1, 0, 4}, {749, 15}, 0, 1, 22, 4.5f, 2, 0.3f},
    {21, 1, {6, 0, 2}, {34, 15}, 10, 2, 22, 3, 1.5f, 0.5f},
    {21, 2, {5, 0, 3}, {15, 16}, 10, 2, 18, 3, 1.8f, 0.5f},
    {21, 3, {5, 0, 4}, {8, 10}, 10, 1, 21, 3.5f, 2, 0.4f},
    {22, 1, {1, 0, 2}, {849, 15}, 0, 2, 19, 3, 1.5f, 0.5f},
    {22, 2, {1, 0, 4}, {1199, 20}, 0, 2, 20, 3.5f, 1.8f, 0.4f},
    {22, 3, {1, 0, 3}, {549, 14}, 0, 2, 22, 3.5f, 1.8f, 0.4f},
    {23, 1, {6, 0, 2}, {47, 16}, 10, 2, 22, 3.5f, 1.5f, 0.5f},
    {23, 2, {5, 0, 2}, {22, 24}, 10, 1, 25, 4, 2, 0.1f},
    {23, 3, {1, 0, 4}, {749, 15}, 0, 2, 19, 4, 1.5f, 0.5f},
    {24, 1, {6, 0, 2}, {59, 25}, 10, 2, 20, 3.5f, 1.8f, 0.4f},
    {24, 2, {1, 7}, {699, 80}, 0, 1, 22, 4.5f, 2, 0.3f},
    {24, 3, {5, 0, 2}, {19, 20}, 10, 1, 23, 3.5f, 2, 0.4f},
    {25, 1, {6, 0, 2}, {24, 10}, 10, 2, 19, 3, 1.5f, 0.5f},
    {25, 2, {1, 7, 2}, {449, 60}, 0, 0, 22, 5.5f, 2.5f, 0.2f},
    {25, 3, {5, 0, 2}, {19, 20}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {26, 1, {5, 0, 2}, {26, 30}, 10, 0, 24, 4.5f, 2, 0.3f},
    {26, 2, {1, 0, 3}, {799, 16}, 0, 1, 22, 5, 2, 0.3f},
    {26, 3, {5, 0, 2}, {12, 14}, 10, 2, 22, 3, 1.8f, 0.5f},
    {27, 1, {6, 0}, {39, 15}, 10, 2, 20, 3.5f, 1.8f, 0.4f},
    {27, 2, {1, 0, 3}, {799, 16}, 0, 3, 18, 3, 1.5f, 0.5f},
    {27, 3, {5, 0, 4}, {14, 15}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {28, 1, {6, 0}, {44, 17}, 10, 1, 22, 4.5f, 2, 0.3f},
    {28, 2, {1, 0, 4}, {1499, 25}, 0, 1, 22, 4.5f, 2, 0.3f},
    {28, 3, {1, 0}, {649, 10}, 0, 0, 25, 5, 2.5f, 0.2f},
    {29, 1, {6, 0, 2}, {29, 10}, 10, 0, 24, 5.5f, 2.5f, 0.2f},
    {29, 2, {1, 0, 4}, {1299, 25}, 0, 2, 19, 3, 1.5f, 0.5f},
    {29, 3, {1, 0}, {699, 10}, 0, 3, 18, 3, 1.5f, 0.5f},
    {30, 1, {6, 0, 2}, {29, 10}, 10, 2, 20, 3.5f, 1.8f, 0.4f},
    {30, 2, {1, 7}, {649, 70}, 0, 2, 22, 3, 1.5f, 0.5f},
    {30, 3, {1, 0}, {999, 20}, 0, 1, 22, 4.5f, 2, 0.3f},
};

// own level, tier, customers in arrival order
const OrderRow kOrders[] = {
#include "trucks/t28_waffle/t28_orders.inc"
};
// clang-format on

// Unlock levels, key stations and level rows are written with the truck's own
// level numbers 1..30; the level base is added when a number is read.
constexpr TruckSwitches kSwitches{.unlockLevels = LevelKey::Own,
                                  .keyStations = LevelKey::Own,
                                  .levelTables = LevelKey::Own,
                                  .unknownName = ""};

// The values are matched to fields by position. 28 is the number the truck is registered under,
// and 30 is the level count, which must agree with the array lengths and with the 90 level rows,
// three tiers for each level. kKeys, kExtra and kHard have the same type, so swapping two of them
// here would still compile and quietly mix up their meanings. In kLevels each goal value goes with
// the code at the same place: {6, 0, 2} with {29, 16} gives 29 to code 6 and 16 to code 0, while a
// third code has no value.
const TruckTables kTables{28,    30,           kItems,  kRecipes, kKeys,    kExtra,
                          kHard, kKeyStations, kLevels, kOrders,  kSwitches};

}  // namespace

// The one way to reach the tables from outside, since everything above sits in an unnamed
// namespace. It returns a reference to a const object with static lifetime, so nothing is built or
// copied per call, and callers may keep the reference but must not free it or write through it.
// kTables is const but not declared constexpr, so the initialiser of a global in another source
// file should not count on it being ready; once main has started there is no such concern.
const TruckTables& waffleTables() { return kTables; }
