/*
 * Holds the ribs truck's items, recipes, levels and customer orders as constant rows, with no
 * logic of its own. Recipes name their ingredients by item id, level and order rows share the key
 * of own level plus tier, and the per-level arrays are laid out by own level minus one. One object
 * gathers the tables and one accessor hands it out. The ids are also written into the kitchen
 * code: dish rows there pair sprite tags with item ids, and the lessons are keyed by recipe id, so
 * renumbering a row here means changing both places.
 */
#include <array>

#include "trucks/t17_ribs/t17_cfg.h"

namespace {

// clang-format off
// id, internal name (none: records carry no name), display name, icon,
// unlock level (the truck's own), upgrade cost / price / time (s) /
// burn time (s) / count, by upgrade level 1, 2, 3
const ItemRow kItems[] = {
    {0, "", "Ribs Pan", "QorT17_M_RibsPan.png", 1, {0, 2199, 6999}, {}, {7, 5, 3}, {20, 19, 18}, {1, 2, 3}},
    {1, "", "Corndog Fryer", "QorT17_M_CorndogFryer.png", 3, {0, 2499, 5998}, {}, {6, 4, 3}, {20, 19, 18}, {1, 2, 3}},
    {2, "", "Ribs Plate", "QorT17_M_RibsPlate.png", 1, {0, 1799, 4498}, {}, {}, {}, {1, 2, 3}},
    {3, "", "Coffee Machine", "QorT17_M_CoffeeMachine.png", 1, {0, 1999, 6998}, {}, {7, 5, 3}, {0, 0, 0}, {1, 2, 3}},
    {4, "", "Prosciutto Oven", "QorT17_M_PCOven.png", 13, {0, 1998, 6999}, {}, {6, 4, 3}, {0, 0, 0}, {1, 2, 3}},
    {5, "", "Corndog Plate", "QorT17_M_CorndogPlate.png", 3, {0, 2198, 4998}, {}, {}, {}, {1, 2, 3}},
    {6, "", "Coffee Cup", "QorT17_M_CoffeeGlass.png", 1, {0, 2399, 2998}, {6, 8, 10}, {}, {}, {}},
    {7, "", "Meat Raw", "QorT17_S_RibsMeatRaw.png", 1, {0, 1499, 3998}, {8, 10, 12}, {}, {}, {}},
    {8, "", "Corndog Storage", "QorT17_S_CorndogStorage.png", 3, {0, 1999, 3499}, {8, 10, 12}, {}, {}, {}},
    {9, "", "Corndog Red Sauce", "QorT17_S_CorndogRSauce.png", 10, {0, 3499}, {2, 4}, {}, {}, {}},
    {10, "", "Prosciutto Plate", "QorT17_M_PCPlate.png", 13, {0, 2798}, {2, 4}, {}, {}, {}},
    {11, "", "Avocado", "QorT17_S_RibsAvacado.png", 8, {0, 1499, 3199}, {1, 3, 5}, {}, {}, {}},
    {12, "", "Mint Dip", "QorT17_S_RibsMintDip.png", 6, {0, 1298, 2999}, {2, 4, 6}, {}, {}, {}},
    {13, "", "Mustard Sauce", "QorT17_S_CorndogMSauce.png", 5, {0, 2498}, {2, 4}, {}, {}, {}},
    {14, "", "French Fries", "QorT17_S_RibsFries.png", 1, {0, 1998}, {2, 4}, {}, {}, {}},
    {15, "", "Potato Mesh", "QorT17_S_RibsPotatoMesh.png", 15, {0, 1699, 3399}, {1, 3, 5}, {}, {}, {}},
};

// id, display name, icon, unlock level (the truck's own), ingredients, plate
// (none: the ingredients are the same with or without the plate asked for)
const RecipeRow kRecipes[] = {
    {501, "Coffee", "QorT17_R_Coffee.png", 1, {6}, -1},
    {502, "Prosciutto", "QorT17_R_PC.png", 13, {10}, -1},
    {503, "Ribs", "QorT17_R_Ribs.png", 1, {7}, -1},
    {504, "Ribs With Avacado", "QorT17_R_RibsAvacado.png", 8, {7, 11}, -1},
    {505, "Ribs With Avacado And Fries", "QorT17_R_RibsAvacadoFries.png", 8, {7, 11, 14}, -1},
    {506, "Ribs With Avacado And Potato Mesh", "QorT17_R_RibsAvacadoPotatoMesh.png", 15, {7, 11, 15}, -1},
    {507, "Ribs With Mint Dip", "QorT17_R_RibsMintDip.png", 6, {7, 12}, -1},
    {508, "Ribs With Mint Dip And Avacado", "QorT17_R_RibsMintDipAvacado.png", 8, {7, 12, 11}, -1},
    {509, "Ribs With Mint Dip,Avacado And Fries", "QorT17_R_RibsMintDipAvacadoFries.png", 8, {7, 12, 11, 14}, -1},
    {510, "Ribs With Mint Dip,Avacado And Potato Mesh", "QorT17_R_RibsMintDipAvacadoPotatoMesh.png", 15, {7, 12, 11, 15}, -1},
    {511, "Ribs With Mint Dip And Fries", "QorT17_R_RibsMintDipFries.png", 6, {7, 12, 14}, -1},
    {512, "Ribs With Mint Dip And Potato Mesh", "QorT17_R_RibsMintDipPotatoMesh.png", 15, {7, 12, 15}, -1},
    {513, "Ribs With Fries", "QorT17_R_RibsFries.png", 1, {7, 14}, -1},
    {514, "Ribs With Potato Mesh", "QorT17_R_RibsPotatoMesh.png", 15, {7, 15}, -1},
    {515, "Corndog", "QorT17_R_Corndog.png", 3, {8}, -1},
    {516, "Corndog With Red Sauce", "QorT17_R_CorndogRSauce.png", 10, {8, 9}, -1},
    {517, "Corndog With Mustard Sauce", "QorT17_R_CorndogMSauce.png", 5, {8, 13}, -1},
    {518, "Corndog With Red Sauce And Mustard Sauce", "QorT17_R_CorndogRSauceMSauce.png", 10, {8, 9, 13}, -1},
};

// level within the truck:          1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30
const std::array<int, 30> kKeys  = {0, 0, 1, 0, 2, 1, 0, 1, 2, 1, 1, 1, 0, 2, 0, 1, 1, 1, 0, 0, 2, 1, 0, 1, 0, 2, 1, 2, 1, 1};
// Entry i belongs to own level i + 1, so the 1s here fall on levels 10, 12 and 26, one in each
// span that kKeyStations closes (1 to 10, 11 to 20, 21 to 30). kKeys is laid out the same way, and
// its three spans add up to 8, 7 and 11. The size is part of the type: a thirty-first value does
// not compile, but a missing one does, since the tail is then filled with 0 and the values after
// the gap slide one level earlier. Count the row after an edit.
const std::array<int, 30> kExtra = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
const std::array<int, 30> kHard  = {0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 3, 0, 0, 0, 2, 0, 0, 2, 0, 2, 0, 0, 0, 0, 2, 0, 0, 3};
// the truck's own levels that end the key spans
const std::array<int, 3> kKeyStations = {10, 20, 30};

// own level, tier, goal codes, goal values, Multiplier, ICustSpawn (no
// reader: always 0), CustWaitTime, NextCustTime, FCustSpawn, TimeVariation
const LevelRow kLevels[] = {
    {1, 1, {6, 0}, {6, 7}, 10, 0, 23, 5, 3, 0.1f},
    {1, 2, {6, 0}, {9, 8}, 10, 0, 23, 5, 2, 0.2f},
    {1, 3, {6, 0}, {10, 8}, 10, 0, 23, 5, 2, 0.5f},
    {2, 1, {6, 0}, {10, 8}, 10, 0, 23, 5, 2, 0.5f},
    {2, 2, {1, 0}, {109, 9}, 0, 0, 23, 4.75f, 2, 0.2f},
    {2, 3, {5, 0}, {7, 9}, 10, 0, 23, 4.9f, 2, 0.2f},
    {3, 1, {1, 0}, {99, 9}, 0, 0, 23, 4.5f, 3, 0.2f},
    {3, 2, {1, 0}, {124, 10}, 0, 0, 23, 4.5f, 2, 0.2f},
    {3, 3, {6, 0}, {14, 10}, 10, 0, 23, 4.6f, 2, 0.1f},
    {4, 1, {6, 0}, {14, 10}, 10, 0, 23, 4.5f, 2, 0.2f},
    {4, 2, {5, 0}, {9, 11}, 10, 0, 23, 4.4f, 2, 0.1f},
    {4, 3, {1, 0}, {199, 11}, 10, 0, 23, 4.2f, 2, 0.1f},
    {5, 1, {1, 0}, {198, 11}, 0, 0, 23, 4.25f, 3, 0.1f},
    {5, 2, {1, 0}, {219, 12}, 10, 0, 23, 4.25f, 2, 0.15f},
    {5, 3, {6, 0}, {18, 11}, 10, 0, 23, 4.2f, 2, 0.2f},
    {6, 1, {6, 0}, {21, 12}, 10, 0, 23, 4.1f, 2.5f, 0.2f},
    {6, 2, {1, 0, 2}, {249, 12}, 0, 0, 23, 3.8f, 2, 0.1f},
    {6, 3, {5, 0, 2}, {10, 12}, 10, 0, 23, 3.9f, 2, 0.2f},
    {7, 1, {1, 0}, {299, 13}, 0, 0, 23, 3.5f, 2, 0.1f},
    {7, 2, {5, 0}, {11, 13}, 10, 0, 23, 3.8f, 2, 0.2f},
    {7, 3, {1, 0}, {329, 14}, 10, 0, 23, 3.6f, 2, 0.1f},
    {8, 1, {6, 0}, {25, 13}, 10, 0, 23, 3.6f, 2.5f, 0.1f},
    {8, 2, {1, 7}, {424, 80}, 0, 0, 23, 3.6f, 2, 0.2f},
    {8, 3, {1, 0}, {449, 14}, 0, 0, 23, 3.5f, 2, 0.1f},
    {9, 1, {6, 0}, {32, 15}, 10, 0, 23, 3.4f, 2, 0.1f},
    {9, 2, {1, 0, 2}, {349, 16}, 0, 0, 23, 3.6f, 2, 0.1f},
    {9, 3, {5, 0}, {14, 16}, 10, 0, 23, 3.6f, 2, 0.2f},
    {10, 1, {6, 0}, {32, 16}, 10, 0, 23, 3.5f, 2.5f, 0.1f},
    {10, 2, {1, 7, 2}, {598, 90}, 0, 0, 23, 3.5f, 2, 0.2f},
    {10, 3, {5, 7, 2}, {14, 60}, 10, 0, 23, 3.5f, 2, 0.1f},
    {11, 1, {6, 0}, {34, 16}, 10, 0, 23, 3.6f, 2, 0.3f},
    {11, 2, {6, 7, 2}, {39, 90}, 10, 0, 23, 3.5f, 2, 0.2f},
    {11, 3, {1, 0}, {799, 16}, 0, 0, 23, 3.5f, 2, 0.2f},
    {12, 1, {1, 7, 2}, {594, 80}, 0, 0, 23, 3.6f, 2, 0.2f},
    {12, 2, {5, 7, 3}, {15, 70}, 10, 0, 23, 3.6f, 2, 0.2f},
    {12, 3, {5, 0, 3}, {16, 17}, 10, 0, 23, 3.5f, 2, 0.1f},
    {13, 1, {1, 0, 2}, {799, 18}, 0, 0, 23, 3.5f, 3, 0.2f},
    {13, 2, {6, 0, 4}, {43, 18}, 10, 0, 23, 3.6f, 2, 0.3f},
    {13, 3, {6, 7, 4}, {36, 60}, 10, 0, 23, 3.4f, 2, 0.1f},
    {14, 1, {1, 0}, {724, 17}, 0, 0, 23, 3.4f, 2, 0.1f},
    {14, 2, {1, 0, 2}, {934, 20}, 0, 0, 23, 3.4f, 2, 0.1f},
    {14, 3, {5, 0, 4}, {12, 13}, 10, 0, 23, 3.3f, 2, 0.1f},
    {15, 1, {6, 0}, {43, 20}, 10, 0, 23, 3.5f, 2, 0.3f},
    {15, 2, {6, 7, 2}, {37, 70}, 10, 0, 23, 3.4f, 2, 0.1f},
    {15, 3, {1, 0, 4}, {774, 17}, 0, 0, 23, 3.4f, 2, 0.2f},
    {16, 1, {6, 0}, {49, 22}, 10, 0, 23, 3.3f, 2, 0.1f},
    {16, 2, {5, 0, 3}, {24, 26}, 10, 0, 23, 3.6f, 2, 0.3f},
    {16, 3, {1, 0, 2}, {749, 15}, 0, 0, 23, 3.3f, 2, 0.1f},
    {17, 1, {5, 0, 4}, {19, 20}, 10, 0, 23, 3.6f, 2, 0.2f},
    {17, 2, {1, 0, 2}, {1100, 24}, 10, 0, 23, 3.4f, 2, 0.12f},
    {17, 3, {1, 0, 4}, {1009, 22}, 0, 0, 23, 3.3f, 2, 0.1f},
    {18, 1, {1, 0, 3}, {724, 17}, 10, 0, 23, 3.3f, 2, 0.1f},
    {18, 2, {1, 0, 4}, {1109, 27}, 10, 0, 23, 3.3f, 2, 0.1f},
    {18, 3, {5, 0, 2}, {10, 12}, 10, 0, 21, 3.1f, 2, 0.1f},
    {19, 1, {1, 7, 2}, {774, 90}, 10, 0, 23, 3.3f, 2, 0.1f},
    {19, 2, {6, 0, 3}, {63, 25}, 10, 0, 21, 3.1f, 2, 0.2f},
    {19, 3, {5, 0, 2}, {15, 17}, 10, 0, 23, 3.2f, 2, 0.1f},
    {20, 1, {5, 7, 3}, {17, 75}, 10, 0, 23, 3.4f, 2, 0.1f},
    {20, 2, {1, 0, 4}, {1200, 26}, 0, 0, 23, 3.2f, 2, 0.1f},
    {20, 3, {6, 0}, {43, 18}, 10, 0, 23, 3.2f, 2, 0.1f},
    {21, 1, {1, 0, 4}, {874, 19}, 0, 0, 23, 3.4f, 2, 0.2f},
    {21, 2, {6, 7, 3}, {39, 70}, 10, 0, 23, 3.3f, 2, 0.2f},
    {21, 3, {1, 0}, {919, 19}, 0, 0, 23, 4, 3, 0.1270284f},
    {22, 1, {1, 0, 2}, {1074, 24}, 0, 0, 23, 3.3f, 2, 0.1f},
    {22, 2, {6, 0, 4}, {33, 14}, 10, 0, 23, 3.1f, 2, 0.1f},
    {22, 3, {6, 0}, {27, 12}, 10, 0, 23, 3, 2, 0.1f},
    {23, 1, {1, 0}, {649, 14}, 10, 0, 23, 3.2f, 2, 0.1f},
    {23, 2, {1, 0, 4}, {998, 22}, 10, 0, 23, 3.3f, 2, 0.2f},
    {23, 3, {5, 7, 3}, {16, 70}, 10, 0, 23, 3.3f, 2, 0.1f},
    {24, 1, {1, 0}, {789, 17}, 0, 0, 23, 4, 3, 0.1281647f},
    {24, 2, {6, 0, 2}, {27, 12}, 10, 0, 23, 2.9f, 2, 0.1f},
    {24, 3, {5, 0}, {9, 10}, 10, 0, 23, 3.2f, 2, 0.1f},
    {25, 1, {1, 0}, {749, 15}, 0, 0, 23, 3.1f, 2, 0.1f},
    {25, 2, {5, 7, 3}, {14, 65}, 10, 0, 23, 3.3f, 2.5f, 0.2f},
    {25, 3, {6, 7, 2}, {39, 70}, 10, 0, 23, 3.1f, 2, 0.1f},
    {26, 1, {5, 0}, {14, 16}, 10, 0, 23, 3.3f, 2, 0.3f},
    {26, 2, {1, 0, 3}, {484, 12}, 0, 0, 23, 3.3f, 2, 0.2f},
    {26, 3, {1, 0}, {700, 13}, 10, 0, 23, 3.1f, 2, 0.1f},
    {27, 1, {6, 0, 3}, {49, 21}, 10, 0, 23, 3.1f, 2, 0.1f},
    {27, 2, {5, 0, 4}, {12, 12}, 10, 0, 23, 3.2f, 2, 0.2f},
    {27, 3, {6, 0}, {29, 13}, 10, 0, 23, 2.8f, 2, 0.1f},
    {28, 1, {1, 0, 2}, {569, 11}, 10, 0, 23, 3.1f, 2, 0.1f},
    {28, 2, {5, 0, 2}, {24, 25}, 10, 0, 19, 3, 2, 0.2f},
    {28, 3, {6, 7, 2}, {37, 60}, 10, 0, 20, 3, 2, 0.2f},
    {29, 1, {1, 0, 2}, {599, 12}, 0, 0, 23, 3.1f, 2, 0.2f},
    {29, 2, {5, 0}, {23, 24}, 10, 0, 21, 2.9f, 2, 0.1f},
    {29, 3, {6, 0, 2}, {22, 10}, 10, 0, 23, 3.1f, 3, 0.1733067f},
    {30, 1, {1, 0}, {574, 12}, 10, 0, 23, 3, 2, 0.1f},
    {30, 2, {5, 0, 4}, {21, 22}, 10, 0, 20, 2.9f, 2, 0.1f},
    {30, 3, {6, 7, 2}, {27, 55}, 10, 0, 23, 5, 3, 0.1474699f},
};

// own level, tier, customers in arrival order (dishes joined by '+')
const OrderRow kOrders[] = {
#include "trucks/t17_ribs/t17_orders.inc"
};
// clang-format on

// Unlock levels, key stations and level rows are written with the truck's own
// level numbers 1..30; the level base is added when a number is read.
constexpr TruckSwitches kSwitches{.unknownName = ""};

// The values are matched by position, and kKeys, kExtra and kHard share one type, so swapping two
// of them gives the compiler nothing to object to. The 30 must agree with the array sizes and with
// kLevels, which has tiers 1, 2 and 3 for each own level. A level row has two goal values even
// when it lists three goal codes: level 6 tier 2 has codes 1, 0, 2 and values 249, 12, so the 2
// stands without a value. Recipes unlock with their latest ingredient: 510 uses items unlocked at
// 1, 6, 8 and 15, hence 15.
const TruckTables kTables{17,    30,           kItems,  kRecipes, kKeys,    kExtra,
                          kHard, kKeyStations, kLevels, kOrders,  kSwitches};

}  // namespace

// The tables sit in an unnamed namespace, so other source files reach them by name only through
// this call. It returns a reference to the same constant object each time, which lives until the
// program ends and is not the caller's to free. Whoever reads the item rows should go by the
// length of each list: item 9 has two upgrade levels, with costs 0 and 3499 and times 2 and 4,
// while item 8 has three. Within a row the filled lists have equal length, and an empty list means
// the row gives no such figure.
const TruckTables& ribsTables() { return kTables; }
