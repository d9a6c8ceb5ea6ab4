/*
 * Holds the donut truck's items, recipes, levels and orders as constant tables, bundles them in
 * kTables and hands that out through donutTables. Rows refer to each other by id: recipe 504 lists
 * items 3, 4 and 5. A recipe unlocks at the highest unlock level among its ingredients, here 5 for
 * the sprinkles, so the two tables must change together. Upgrade values are read by column: a
 * level 2 fryer costs 298, fries in 4 s, burns in 16 s and has 3 baskets. The large recipe
 * pictures stay outside the bundle and are looked up by donutRecipePicture.
 */
#include <array>

#include "trucks/t01_donut/t1_cfg.h"

namespace {

// clang-format off
// id, internal name, display name, icon, unlock level,
// upgrade cost / price / time (s) / burn time (s) / count, by upgrade level 1, 2, 3
const ItemRow kItems[] = {
    {0, "Donut Fryer", "Donut Fryer", "T1DN_M_DonutFryer.png", 1, {0, 298, 798}, {}, {5, 4, 3}, {14, 16, 18}, {2, 3, 3}},
    {1, "Donut Plates", "Donut Plates", "T1DN_M_DonutPlate.png", 1, {0, 198, 598}, {}, {}, {}, {2, 3, 3}},
    {2, "Juice Mixer", "Juice Mixer", "T1DN_M_JuiceMixer.png", 2, {0, 298, 798}, {}, {6, 5, 4}, {}, {1, 2, 3}},
    {3, "Dough", "Donut Dough", "T1DN_S_Dough.png", 1, {0, 198, 498}, {5, 7, 9}, {}, {}, {}},
    {4, "Chocolate", "Chocolate Cream", "T1DN_S_Chocolate.png", 3, {0, 198, 398}, {3, 4, 5}, {}, {}, {}},
    {5, "Sprinkles", "Sprinkles", "T1DN_S_Sprinkles.png", 5, {0, 198, 398}, {2, 3, 4}, {}, {}, {}},
    {6, "Juice", "Orange Juice", "T1DN_S_Juice.png", 2, {0, 198, 498}, {4, 6, 8}, {}, {}, {}},
    {7, "Ice", "Ice Cubes", "T1DN_S_Ice.png", 6, {0, 148, 298}, {2, 3, 4}, {}, {}, {}},
    {8, "Cherry", "Cherry", "T1DN_S_Cherry.png", 8, {0, 198, 398}, {3, 4, 5}, {}, {}, {}},
};

// id, display name, icon, unlock level, ingredients, plate (-1 none)
const RecipeRow kRecipes[] = {
    {501, "Plain Donut", "T1DN_R_Donut.png", 1, {3}, 1},
    {502, "Orange Juice", "T1DN_R_Juice.png", 2, {6}, -1},
    {503, "Chocolate Donut", "T1DN_R_ChocoDonut.png", 3, {3, 4}, 1},
    {504, "Sprinkle Donut", "T1DN_R_SprinkleDonut.png", 5, {3, 4, 5}, 1},
    {505, "Iced Juice", "T1DN_R_IcedJuice.png", 6, {6, 7}, -1},
    {506, "Cherry Donut", "T1DN_R_CherryDonut.png", 8, {3, 4, 5, 8}, 1},
};

// recipe, large picture
const std::pair<int, const char*> kRecipePictures[] = {
    {501, "T1DN_RB_Donut.png"},       {502, "T1DN_RB_Juice.png"},
    {503, "T1DN_RB_ChocoDonut.png"},  {504, "T1DN_RB_SprinkleDonut.png"},
    {505, "T1DN_RB_IcedJuice.png"},   {506, "T1DN_RB_CherryDonut.png"},
};

// level:                           1  2  3  4  5  6  7  8  9 10
const std::array<int, 10> kKeys  = {0, 0, 1, 0, 1, 1, 2, 1, 1, 2};
// Laid out like kKeys, with level 1 at index 0. The size is fixed by the type, and a list with too
// few values still compiles, its tail filled with zeros.
const std::array<int, 10> kExtra = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Has the same type as kKeys and kExtra, so only its place in the kTables initializer tells them
// apart; swapping two of them there would compile.
const std::array<int, 10> kHard  = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::array<int, 2> kKeyStations = {3, 10};

// global level, tier, goal codes, goal values, Multiplier, ICustSpawn,
// CustWaitTime, NextCustTime, FCustSpawn, TimeVariation
const LevelRow kLevels[] = {
    {1, 1, {1, 0}, {15, 4}, 0, 0, 25, 5, 2, 0.1f},
    {1, 2, {1, 0}, {22, 5}, 0, 0, 25, 5, 2, 0.1f},
    {1, 3, {6, 0}, {7, 6}, 10, 0, 25, 4.8f, 2, 0.1f},
    {2, 1, {1, 0}, {16, 5}, 0, 0, 25, 5, 2, 0.1f},
    {2, 2, {1, 0}, {24, 6}, 0, 0, 25, 4.8f, 2, 0.1f},
    {2, 3, {6, 0}, {7, 6}, 10, 0, 25, 4.8f, 2, 0.1f},
    {3, 1, {1, 0}, {31, 6}, 0, 0, 25, 4.8f, 2, 0.1f},
    {3, 2, {6, 0}, {8, 7}, 10, 0, 25, 4.6f, 2, 0.1f},
    {3, 3, {1, 0}, {47, 7}, 0, 0, 25, 4.6f, 2, 0.1f},
    {4, 1, {1, 0}, {40, 7}, 0, 0, 25, 4.6f, 2, 0.1f},
    {4, 2, {5, 0}, {5, 8}, 10, 0, 25, 4.5f, 2, 0.1f},
    {4, 3, {6, 0}, {10, 8}, 10, 0, 25, 4.5f, 2, 0.1f},
    {5, 1, {1, 0}, {55, 7}, 0, 0, 25, 4.6f, 2, 0.1f},
    {5, 2, {6, 0}, {10, 8}, 10, 0, 25, 4.5f, 2, 0.1f},
    {5, 3, {1, 0}, {72, 8}, 0, 0, 25, 4.5f, 2, 0.1f},
    {6, 1, {1, 0}, {64, 8}, 0, 0, 25, 4.5f, 2, 0.1f},
    {6, 2, {5, 0}, {5, 8}, 10, 0, 25, 4.4f, 2, 0.1f},
    {6, 3, {1, 0}, {88, 9}, 0, 0, 25, 4.4f, 2, 0.1f},
    {7, 1, {6, 0, 4}, {10, 8}, 10, 0, 25, 4.5f, 2, 0.1f},
    {7, 2, {1, 0, 2}, {78, 9}, 0, 0, 25, 4.4f, 2, 0.1f},
    {7, 3, {6, 0, 4}, {14, 9}, 10, 0, 25, 4.4f, 2, 0.1f},
    {8, 1, {1, 0}, {87, 9}, 0, 0, 25, 4.4f, 2, 0.1f},
    {8, 2, {6, 0}, {13, 9}, 10, 0, 25, 4.3f, 2, 0.1f},
    {8, 3, {1, 0}, {116, 10}, 0, 0, 25, 4.3f, 2, 0.1f},
    {9, 1, {1, 0}, {95, 9}, 0, 0, 25, 4.3f, 2, 0.1f},
    {9, 2, {5, 0}, {6, 10}, 10, 0, 25, 4.2f, 2, 0.1f},
    {9, 3, {6, 0, 4}, {16, 10}, 10, 0, 25, 4.2f, 2, 0.1f},
    {10, 1, {1, 0}, {118, 10}, 0, 0, 25, 4.2f, 2, 0.1f},
    {10, 2, {6, 0, 2}, {17, 10}, 10, 0, 25, 4.1f, 2, 0.1f},
    {10, 3, {1, 0}, {167, 11}, 0, 0, 25, 4, 2, 0.1f},
};

// The included text is pasted between these braces, so it may hold only comma-separated row
// initializers and comments, no declarations of its own.
const OrderRow kOrders[] = {
#include "trucks/t01_donut/t1_orders.inc"
};
// clang-format on

// Fixed global level numbers; ids past the last kitchen item read record 0,
// as every caller of the first truck expects.
const TruckSwitches kSwitches{.unlockLevels = LevelKey::Global,
                              .keyStations = LevelKey::Global,
                              .levelTables = LevelKey::Global,
                              .pastLastItem = ItemFallback::FirstRecord};
// Filled by position, so the order of the arguments matters. It stands after the tables because it
// names each of them.
const TruckTables kTables{1,     10,           kItems,  kRecipes, kKeys,    kExtra,
                          kHard, kKeyStations, kLevels, kOrders,  kSwitches};

}  // namespace

// Hands out the one table object of the program, which lives until exit, so callers may keep the
// reference.
const TruckTables& donutTables() { return kTables; }

// Scans the six rows in order and returns the first match: 503 is the third row and gives the
// chocolate donut's picture. A new recipe needs its own row here besides the one in kRecipes.
const char* donutRecipePicture(int recipe) {
    for (const auto& [id, picture] : kRecipePictures)
        if (id == recipe) return picture;
    // An id without a row ends here and still gets a valid pointer, never null.
    return "";
}
