/*
 * Holds the noodles truck's constant data and gathers it into one TruckTables, which
 * noodlesTables() hands out by reference. The tables refer to one another by number: a recipe's
 * ingredients and plate are item ids, so recipe 502 with {10, 6} and plate 4 means Noodle and
 * Noodle Sauce on Noodle Plates. The per-level arrays count from the truck's first level, while
 * kLevels uses global numbers 11 to 30 with three tiers each, so index 0 goes with global level
 * 11. In kLevels the Multiplier is 0 where the first goal code is 1, and 10 where it is 5 or 6.
 */
#include <array>

#include "trucks/t02_noodles/t2_cfg.h"

namespace {

// clang-format off
// id, internal name, display name, icon, unlock level,
// upgrade cost / price / time (s) / burn time (s) / count, by upgrade level 1, 2, 3
const ItemRow kItems[] = {
    {0, "Bread Oven", "Bread Oven", "T2ND_M_BreadOven.png", 11, {0, 598, 1499}, {}, {5, 4, 3}, {20, 20, 20}, {1, 2, 3}},
    {1, "Noodle Fryer", "Spaghetti Fryer", "T2ND_M_NoodleFryer.png", 12, {0, 697, 1799}, {}, {5, 4, 3}, {20, 20, 20}, {1, 2, 3}},
    {2, "Juice Jug", "Juice Mixer", "T2ND_M_JuiceMixer.png", 11, {0, 699, 1799}, {}, {5, 4, 3}, {}, {1, 2, 3}},
    {3, "Bread Plates", "Bread Plates", "T2ND_M_BreadPlate.png", 11, {0, 498, 799}, {}, {}, {}, {1, 2, 3}},
    {4, "Noodle Plates", "Spaghetti Plates", "T2ND_M_NoodlePlate.png", 12, {0, 599, 898}, {}, {}, {}, {1, 2, 3}},
    {5, "Bread Gravy", "Bean Bowl", "T2ND_S_BreadGravy.png", 11, {0, 497, 698}, {3, 4, 5}, {}, {}, {}},
    {6, "Noodle Sauce", "Spaghetti Sauce", "T2ND_S_NoodleSauce.png", 12, {0, 599, 798}, {3, 4, 5}, {}, {}, {}},
    {7, "Apple Fryer", "Caramel Fryer", "T2ND_M_AppleMaker.png", 22, {0, 798, 1998}, {}, {5, 4, 3}, {}, {1, 2, 3}},
    {8, "Apple Plate", "Caramel Plate", "T2ND_M_ApplePlate.png", 22, {0, 499, 898}, {5, 7, 9}, {}, {}, {}},
    {9, "Raw Bread", "Raw Bread", "T2ND_S_BreadRaw.png", 11, {0, 497, 798}, {5, 7, 9}, {}, {}, {}},
    {10, "Noodle", "Spaghetti", "T2ND_S_NoodleRaw.png", 12, {0, 597, 899}, {5, 7, 9}, {}, {}, {}},
    {11, "Juice", "Juice", "T2ND_M_JuiceGlass.png", 11, {0, 298, 798}, {5, 7, 9}, {}, {}, {}},
    {12, "Bread Jam", "Avocado Dip", "T2ND_S_BreadJam.png", 14, {0, 199, 499}, {2, 3, 5}, {}, {}, {}},
    {13, "Bread Chatani", "Cherry Dip", "T2ND_S_BreadChatani.png", 19, {0, 399, 598}, {2, 3, 5}, {}, {}, {}},
    {14, "Noodle Egg", "Spaghetti Egg", "T2ND_S_NoodleEgg.png", 17, {0, 399, 598}, {2, 3, 5}, {}, {}, {}},
};

// id, display name, icon, unlock level, ingredients, plate (-1 none)
const RecipeRow kRecipes[] = {
    {501, "Pumpkin Smoothie", "T2ND_R_Juice.png", 11, {11}, -1},
    {502, "Saucy Spaghetti", "T2ND_R_NoodleSauce.png", 12, {10, 6}, 4},
    {503, "Horrid Spaghetti", "T2ND_R_NoodleSauceEgg.png", 17, {10, 6, 14}, 4},
    {504, "Bread BeanBowl", "T2ND_R_BreadGravy.png", 11, {9, 5}, 3},
    {505, "Avocado BeanBowl", "T2ND_R_BreadGravyJam.png", 14, {9, 5, 12}, 3},
    {506, "BeanBowl Combo", "T2ND_R_BreadGravyJamChatani.png", 19, {9, 5, 12, 13}, 3},
    {507, "Caramel Apple", "T2ND_R_Apple.png", 22, {8}, -1},
};

// level within the truck:           1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20
const std::array<int, 20> kKeys  = {0, 1, 1, 1, 2, 1, 1, 2, 0, 1, 2, 0, 1, 1, 2, 1, 1, 2, 1, 1};
// Indexed like kKeys, by level within the truck less one. The two entries set are indexes 8 and
// 17, which are the truck's levels 9 and 18, or global levels 19 and 28. An entry put in or left
// out would shift the levels after it.
const std::array<int, 20> kExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
// Indexed the same way. The value is either 0 or 3, and the 3s stand at the truck's levels 7, 10,
// 13, 15 and 18, which are global levels 17, 20, 23, 25 and 28.
const std::array<int, 20> kHard  = {0, 0, 0, 0, 0, 0, 3, 0, 0, 3, 0, 0, 3, 0, 3, 0, 0, 3, 0, 0};
// Has two entries where the arrays above have twenty, so it must not be indexed by level.
const std::array<int, 2> kKeyStations = {20, 30};

// global level, tier, goal codes, goal values, Multiplier, ICustSpawn,
// CustWaitTime, NextCustTime, FCustSpawn, TimeVariation
const LevelRow kLevels[] = {
    {11, 1, {1, 0}, {28, 5}, 0, 0, 20, 4.5f, 2, 0.1f},
    {11, 2, {1, 0}, {57, 8}, 0, 0, 20, 4.5f, 2, 0.1f},
    {11, 3, {1, 0}, {79, 8}, 0, 0, 20, 4.4f, 2, 0.1f},
    {12, 1, {1, 0}, {35, 7}, 0, 0, 20, 4.1f, 1.5f, 0.1f},
    {12, 2, {1, 0}, {78, 8}, 0, 0, 20, 4.5f, 2, 0.1f},
    {12, 3, {6, 0}, {8, 8}, 10, 0, 20, 4.75f, 2.5f, 0.1f},
    {13, 1, {6, 0}, {7, 7}, 10, 0, 20, 4.2f, 2, 0.1f},
    {13, 2, {6, 0}, {14, 12}, 10, 1, 20, 4.2f, 2, 0.1f},
    {13, 3, {6, 0}, {13, 9}, 10, 0, 20, 4.75f, 2.5f, 0.2f},
    {14, 1, {1, 0}, {88, 9}, 0, 1, 20, 4.4f, 2, 0.1f},
    {14, 2, {1, 0}, {95, 10}, 0, 1, 20, 4.4f, 2.5f, 0.1f},
    {14, 3, {1, 0}, {148, 10}, 0, 0, 20, 4.5f, 2, 0.1f},
    {15, 1, {6, 0, 4}, {8, 9}, 10, 0, 20, 3.8f, 2, 0.1f},
    {15, 2, {6, 0}, {11, 10}, 10, 1, 20, 3.6f, 2, 0.1f},
    {15, 3, {6, 0, 4}, {17, 11}, 10, 1, 20, 3.6f, 2.5f, 0.1f},
    {16, 1, {6, 0}, {9, 9}, 10, 0, 22, 3.8f, 2, 0.1f},
    {16, 2, {1, 0}, {119, 9}, 0, 0, 20, 4.4f, 2, 0.1f},
    {16, 3, {1, 0}, {168, 12}, 0, 1, 20, 4.1f, 2, 0.1f},
    {17, 1, {1, 0}, {105, 8}, 0, 0, 20, 4, 2.5f, 0.1f},
    {17, 2, {1, 0}, {155, 12}, 0, 1, 20, 3.9f, 2, 0.1f},
    {17, 3, {1, 0, 4}, {225, 14}, 0, 0, 20, 3.8f, 2, 0.1f},
    {18, 1, {6, 0}, {12, 11}, 10, 1, 20, 3.9f, 2, 0.1f},
    {18, 2, {6, 0, 4}, {19, 12}, 10, 1, 20, 3.8f, 2, 0.1f},
    {18, 3, {6, 0, 2}, {21, 12}, 10, 0, 20, 4.1f, 2, 0.1f},
    {19, 1, {5, 0}, {6, 11}, 10, 1, 20, 4.5f, 2, 0.1f},
    {19, 2, {5, 0}, {8, 13}, 10, 1, 20, 4.4f, 2, 0.1f},
    {19, 3, {5, 0}, {9, 14}, 10, 0, 20, 4, 2, 0.1f},
    {20, 1, {5, 0}, {7, 12}, 10, 0, 28, 4.6f, 3, 0.1f},
    {20, 2, {5, 0}, {9, 14}, 10, 0, 25, 4.5f, 2, 0.1f},
    {20, 3, {6, 0, 3}, {24, 14}, 10, 0, 20, 4, 2, 0.2f},
    {21, 1, {1, 0}, {160, 10}, 0, 0, 20, 3.9f, 2.5f, 0.1f},
    {21, 2, {1, 0}, {230, 13}, 0, 0, 20, 3.8f, 2, 0.1f},
    {21, 3, {1, 0}, {330, 14}, 0, 0, 20, 4, 2, 0.2f},
    {22, 1, {1, 0}, {350, 14}, 0, 1, 20, 3.7f, 2, 0.1f},
    {22, 2, {6, 0}, {23, 12}, 10, 0, 20, 3.6f, 2, 0.1f},
    {22, 3, {6, 0, 4}, {22, 12}, 10, 1, 20, 3.8f, 2, 0.1f},
    {23, 1, {5, 0}, {8, 12}, 10, 0, 24, 4.25f, 2, 0.1f},
    {23, 2, {5, 0}, {10, 15}, 10, 0, 24, 4.25f, 2.5f, 0.1f},
    {23, 3, {5, 0, 2}, {11, 15}, 10, 1, 24, 4.1f, 3, 0.1f},
    {24, 1, {1, 0}, {330, 14}, 0, 0, 20, 3.6f, 1.5f, 0.1f},
    {24, 2, {1, 0}, {355, 14}, 0, 0, 20, 3.5f, 2, 0.1f},
    {24, 3, {1, 0}, {356, 15}, 0, 1, 20, 3.6f, 2.5f, 0.1f},
    {25, 1, {6, 0}, {28, 16}, 10, 0, 20, 3.7f, 3, 0.1f},
    {25, 2, {6, 0}, {31, 16}, 10, 0, 20, 3.4f, 2.5f, 0.1f},
    {25, 3, {5, 0}, {12, 16}, 10, 0, 25, 3.4f, 2.5f, 0.1f},
    {26, 1, {1, 0}, {430, 14}, 0, 0, 20, 3.7f, 3, 0.1f},
    {26, 2, {1, 0}, {530, 15}, 0, 0, 20, 3.8f, 2.5f, 0.1f},
    {26, 3, {1, 0, 4}, {488, 15}, 0, 0, 20, 3.5f, 2.5f, 0.1f},
    {27, 1, {5, 0}, {11, 15}, 10, 0, 22, 3.6f, 2, 0.1f},
    {27, 2, {5, 0}, {11, 16}, 10, 0, 25, 3.5f, 2.5f, 0.1f},
    {27, 3, {5, 0, 2}, {13, 16}, 10, 0, 20, 3.5f, 2.5f, 0.1f},
    {28, 1, {1, 0}, {473, 14}, 0, 0, 25, 3.5f, 2.5f, 0.1f},
    {28, 2, {1, 0}, {498, 14}, 0, 1, 24, 3.3f, 2.5f, 0.1f},
    {28, 3, {5, 0}, {12, 16}, 10, 0, 20, 3.3f, 2, 0.1f},
    {29, 1, {1, 0}, {650, 17}, 0, 1, 25, 3.2f, 2, 0.1f},
    {29, 2, {6, 0}, {34, 16}, 10, 1, 24, 3.2f, 2, 0.1f},
    {29, 3, {1, 0}, {699, 18}, 0, 2, 22, 3, 2, 0.1f},
    {30, 1, {1, 0}, {563, 14}, 0, 0, 20, 3.3f, 2, 0.1f},
    {30, 2, {1, 0}, {580, 15}, 0, 0, 20, 3.2f, 2, 0.1f},
    {30, 3, {1, 0}, {623, 17}, 0, 0, 20, 3.2f, 2, 0.1f},
};

// The rows are pasted in as text in the middle of this initializer, so the included list may hold
// nothing but OrderRow initializers separated by commas, and comments. The array takes its length
// from them; at least one row must remain, because an array declared without a size cannot be
// empty.
const OrderRow kOrders[] = {
#include "trucks/t02_noodles/t2_orders.inc"
};
// clang-format on

// Fixed global level numbers throughout.
constexpr TruckSwitches kSwitches = kGlobalLevelSwitches;

// The values are matched to the fields of TruckTables by position. kKeys, kExtra and kHard have
// the same type, so swapping two of them would still compile and silently give the levels wrong
// data. The 2 is the number the truck is registered under, and the 20 equals the length of the
// three per-level arrays; a change in the number of levels has to be made in all of these and in
// kLevels.
const TruckTables kTables{2,     20,           kItems,  kRecipes, kKeys,    kExtra,
                          kHard, kKeyStations, kLevels, kOrders,  kSwitches};

}  // namespace

// The one way to reach these tables from outside, as all else here is in the unnamed namespace.
// Each call returns the same constant object, which has static storage, so a caller may keep the
// reference.
const TruckTables& noodlesTables() { return kTables; }
