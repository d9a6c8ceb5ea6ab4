// What every built truck's configuration gives for its records, by rows of
// a table per question: a recipe's ingredients (with or without the plate or
// base it goes on), an id's name (rows the truck lacks fall back to its
// unknown name), an id's picture of a kind, a record's own name, and the
// first kitchen a player who has just opened the truck owns. Each
// truck's rows are the facts of its design worth pinning; a truck's own
// configuration test keeps only what is its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "game/core/core_fixture.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/running_truck.h"
#include "trucks/built_trucks.h"

namespace {

// One question to getIngredients with the exact list it must give back. The two answers for a dish
// can differ by the plate alone: truck 1's dish 506 gives {3, 1, 4, 5, 8} with it and {3, 4, 5, 8}
// without, so item 1 drops out of second place and the rest keep their order.
struct IngredientsRow {
    // The ids asked for may lie outside the truck's dishes on purpose. Rows with 3, 5, 500 or 999
    // check that an id which is no dish yields an empty list.
    int truck, recipe;
    bool withPlate;
    // Compared as a whole vector, so order and length count as much as the ids: {4, 6, 5, 7} would
    // not match {4, 5, 6, 7}. An empty list is an expectation too, with two uses: truck 1's 507
    // lies past its last dish, 506, while truck 21's 506 is a real dish that takes nothing.
    std::vector<int> want;
};
// Used by two tables that ask different questions: kNames holds answers of getItemName,
// kRecordNames the name field of getItemDetails. The two can disagree for the same id, so a row
// cannot be moved from one table to the other: truck 1's id 9 is "Item" in the first and "Donut
// Fryer" in the second.
struct NameRow {
    int truck, id;
    // An empty string here means the name must be empty, not that the row is unfinished. Trucks
    // differ in what they answer for an id they lack: truck 1 gives "Item" for 500, truck 12 gives
    // "".
    const char* want;
};
// The kind is part of the question, since one id may have a picture for each kind: truck 1's dish
// 501 gives T1DN_R_Donut.png for kind 0 and T1DN_RB_Donut.png for kind 2. An empty want says that
// this id has no picture of that kind.
struct PictureRow {
    int truck, id, kind;
    const char* want;
};

// clang-format off
const IngredientsRow kIngredients[] = {
    {1, 506, true, {3, 1, 4, 5, 8}},
    {1, 506, false, {3, 4, 5, 8}},
    {1, 501, true, {3, 1}},
    {1, 502, true, {6}},
    {1, 505, true, {6, 7}},
    {1, 507, true, {}},
    {2, 506, true, {9, 3, 5, 12, 13}},
    {2, 506, false, {9, 5, 12, 13}},
    {2, 501, true, {11}},
    {2, 502, true, {10, 4, 6}},
    {2, 508, false, {}},
    {3, 504, true, {5, 3, 8, 11}},
    {3, 504, false, {5, 8, 11}},
    {3, 505, true, {13}},
    {3, 509, true, {6, 4, 7, 10}},
    {3, 510, false, {}},
    {4, 502, true, {6, 2, 4}},
    {4, 509, true, {7, 3, 5, 10}},
    {4, 504, false, {6, 4, 9}},
    {4, 505, true, {11}},
    {4, 510, false, {}},
    {5, 502, true, {8, 10}},
    {5, 501, true, {9}},
    {5, 503, true, {3, 2}},
    {5, 508, false, {3, 4, 7}},
    {5, 509, false, {}},
    {6, 510, true, {6, 4, 8, 10}},
    {6, 510, false, {6, 8, 10}},
    {6, 504, true, {5, 3, 7, 12}},
    {6, 506, true, {13}},
    {6, 505, false, {9}},
    {6, 511, false, {}},
    {7, 505, false, {5, 11, 8}},
    {7, 505, true, {5, 3, 11, 8}},
    {7, 501, true, {12}},
    {7, 511, false, {}},
    {8, 508, false, {0, 7, 8, 11}},
    {8, 508, true, {0, 5, 7, 8, 11}},
    {8, 504, true, {6, 4, 9, 12}},
    {8, 509, true, {14}},
    {8, 510, false, {13}},
    {8, 511, false, {}},
    {9, 506, true, {6, 1, 10, 13}},
    {9, 503, true, {5, 3, 7, 12}},
    {9, 503, false, {5, 7, 12}},
    {9, 507, true, {9}},
    {9, 509, false, {}},
    {10, 505, true, {6, 4, 10, 12}},
    {10, 509, true, {5, 2, 8, 11}},
    {10, 509, false, {5, 8, 11}},
    {10, 501, true, {9}},
    {10, 510, true, {13}},
    {10, 511, true, {13, 14}},
    {10, 3, true, {}},
    // The tart shop's dishes stand on no plate: with or without, the same.
    {11, 507, false, {12, 7, 5}},
    {11, 507, true, {12, 7, 5}},
    {11, 511, false, {0, 6}},
    {11, 3, false, {}},
    {12, 510, false, {4, 11, 9}},
    {12, 510, true, {4, 11, 9}},
    {12, 504, true, {3, 6, 7}},
    {12, 3, false, {}},
    // The meat roll truck's dishes stand on no plate: with or without, the same.
    {13, 509, false, {8, 10, 14, 11}},
    {13, 509, true, {8, 10, 14, 11}},
    {13, 503, true, {3, 9, 15}},
    {13, 510, false, {13}},
    {13, 500, false, {}},
    {13, 511, true, {}},
    // The salmon truck's dishes stand on no plate: with or without, the same.
    {14, 507, false, {7, 12, 8}},
    {14, 507, true, {7, 12, 8}},
    {14, 508, false, {7, 8}},
    {14, 508, true, {7, 8}},
    {14, 503, false, {6, 14, 11}},
    {14, 503, true, {6, 14, 11}},
    {14, 510, false, {}},
    {14, 510, true, {}},
    {14, 500, false, {}},
    {14, 500, true, {}},
    {15, 516, false, {5, 8, 4}},
    {15, 516, true, {5, 8, 4}},
    {15, 504, true, {9, 10, 6}},
    {15, 500, true, {}},
    {15, 517, false, {}},
    {16, 513, false, {4, 8, 1, 6}},
    {16, 505, true, {16, 0, 5}},
    {16, 514, true, {}},
    {17, 509, false, {7, 12, 11, 14}},
    {17, 509, true, {7, 12, 11, 14}},
    {17, 518, false, {8, 9, 13}},
    {17, 519, false, {}},
    {17, 519, true, {}},
    {18, 507, false, {5, 9, 12, 11}},
    {18, 518, true, {6, 15, 14}},
    {18, 999, false, {}},
    // The dhuleti truck's dishes stand on no plate either.
    {19, 504, false, {4, 9, 11, 13}},
    {19, 504, true, {4, 9, 11, 13}},
    {19, 512, true, {6, 10, 12}},
    {19, 999, false, {}},
    {20, 504, false, {9, 5, 12, 10}},
    {20, 504, true, {9, 5, 12, 10}},
    {20, 506, true, {7}},
    {20, 999, false, {}},
    // The half fry truck's plain bread is a dish of no ingredients.
    {21, 506, true, {}},
    {21, 514, false, {2, 6, 5, 3}},
    {21, 504, true, {1, 4, 0}},
    {21, 518, false, {}},
    // The easter truck's dishes stand on no plate either.
    {22, 505, true, {4, 6, 10}},
    {22, 506, false, {4, 6, 10}},
    {22, 501, false, {15, 11}},
    {22, 500, false, {}},
    {23, 504, false, {5, 14}},      // biryani and egg: the beans on its plate pay nothing
    {23, 514, false, {8}},          // the layer count, not the ingredients, picks the cake
    {23, 518, true, {8}},
    {23, 5, false, {}},
    {23, 522, false, {}},
    {24, 504, false, {7, 13, 11}},  // the pineapple before the cabbage, as the design lists them
    {24, 509, true, {6, 5, 12}},
    {24, 7, false, {}},
    {26, 504, false, {1, 12, 10}},  // the mint dip before the pineapple, as the design lists them
    {26, 510, true, {9, 13}},
    {26, 12, false, {}},
    {25, 505, false, {4, 11, 12, 13}},  // the combo takes all three toppings
    {25, 509, true, {8, 14}},
    {25, 15, false, {}},
    {25, 511, false, {}},
    // The waffle truck's 507 lists 504's parts: the strawberry on its plate pays nothing.
    {28, 507, false, {2, 10, 9}},
    {28, 504, true, {2, 10, 9}},
    {28, 514, true, {}},
    {27, 504, false, {3, 8, 14}},  // the fries on the plate are not in its price
    {27, 516, false, {15, 11, 12}},
    {27, 516, true, {15, 11, 12}},
    {27, 517, true, {}},
    {29, 504, false, {2, 9, 12, 15}},
    {29, 514, true, {7, 14, 11}},
    {29, 515, true, {}},
    // The bento truck's cupcakes: 514 takes the dad topping, 515 the cream.
    {30, 507, false, {0, 12, 4, 14}},
    {30, 514, false, {8, 15}},
    {30, 515, true, {8, 11}},
    {30, 517, true, {}},
    // The shrimp truck's mix-plate dishes list their portions in the
    // design's order, not by id.
    {31, 515, false, {4, 6, 5, 7}},
    {31, 515, true, {4, 6, 5, 7}},
    {31, 523, false, {8, 0, 1}},
    {31, 524, false, {}},
    {32, 504, true, {0, 12, 14}},
    {32, 510, false, {11, 15}},
    {32, 511, false, {}},
    {33, 504, false, {0, 13, 9}},  // in the design's order: the egg last
    {33, 504, true, {0, 13, 9}},
    {33, 509, false, {2, 14, 10}},
    {33, 511, false, {}},
    {33, 0, false, {}},
    {34, 508, false, {2, 1, 3, 4}},  // four ingredients
    {34, 513, true, {15, 18, 16}},
    {34, 515, false, {}},
    {35, 504, false, {6, 12, 13}},
    {35, 511, true, {3, 11, 8}},  // no plate: the same with it
    {35, 514, false, {}},
    {35, 0, false, {}},
};

// Item ids and dish ids share this table, as getItemName takes both. Names must match in full,
// with their spelling, capitals and spaces: truck 3 calls item 13 "Garlic soup" and dish 505
// "Garlic Soup". Two ids may also share a name, as truck 22's 505 and 506 do. Many rows sit on the
// edge of a range, such as 500, just below the first dish, or truck 1's 9 and 507, just past its
// last item and last dish. The order of the trucks does not matter, because rows are picked by
// number.
const NameRow kNames[] = {
    {1, 0, "Donut Fryer"},
    {1, 8, "Cherry"},
    {1, 501, "Plain Donut"},
    {1, 506, "Cherry Donut"},
    {1, 9, "Item"},
    {1, 500, "Item"},
    {1, 507, "Item"},
    {2, 15, "Item"},
    {2, 1, "Spaghetti Fryer"},
    {2, 506, "BeanBowl Combo"},
    {3, 14, "Item"},
    {3, 13, "Garlic soup"},
    {3, 505, "Garlic Soup"},
    {4, 505, "Monster Candy"},
    {4, 11, "Monster Candy"},
    {4, 12, "Item"},
    {5, 10, "Popcorn Bucket"},
    {5, 11, "Item"},
    {5, 508, "Cake With Cream And WhipCream"},
    {6, 14, "Rice Maker"},
    {6, 8, "Rice"},
    {6, 15, "Item"},
    {6, 502, "Sandwich With Salmon"},
    {7, 14, "Item"},
    {7, 509, "Tacos With Mozzarella And Sauce"},
    {8, 0, "Beans Satorage"},
    {8, 5, "Pumpklin Plate"},
    {8, 504, "Saucy Meatball"},
    {8, 15, "Item"},
    {9, 3, "Spooky slice Plate"},
    {9, 509, "Item"},
    {9, 508, "Mummy Roll"},
    {10, 14, "Sauce"},
    {10, 511, "Sausage Bite With Sauce"},
    {10, 505, "Pumkin Toast With Tomato"},
    {10, 15, "Item"},
    {10, 500, "Item"},
    {10, 512, "Item"},
    {11, 12, "Raw Dough"},
    {11, 511, "Strawberry Tang Lemon"},
    {11, 500, "Item"},
    {11, 512, "Item"},
    {12, 12, "Strawberry"},
    {12, 511, "IceCream"},
    {12, 13, ""},
    {12, 500, ""},
    {12, 512, ""},
    {13, 2, "Deep Pan"},
    {13, 509, "Grilled Fish Comobo"},
    {13, 16, ""},
    {13, 500, ""},
    {14, 3, "Fryer"},
    {14, 9, "Ice"},
    {14, 507, "Nasi Kandar With Rice And Dip"},
    {14, 15, ""},
    {14, 510, ""},
    {15, 4, "Strawberry"},
    {15, 516, "Starter Combo"},
    {15, 17, ""},
    {15, 500, ""},
    {16, 10, "Confir Fryer"},
    {16, 501, "Swamp Potion"},
    {16, 18, ""},
    {17, 0, "Ribs Pan"},
    {17, 509, "Ribs With Mint Dip,Avacado And Fries"},
    {17, 16, ""},
    {17, 519, ""},
    {18, 10, "Ice Cream"},
    {18, 511, "Rose-apple with apple and Icecream"},
    {18, 999, "Item"},
    {19, 11, "Red Chilly"},
    {19, 15, "Samosa Plate"},
    {19, 508, "Samosa Chhole Chilly"},
    {19, 999, ""},
    {20, 8, "Meat"},
    {20, 508, "Pastry"},
    {20, 14, ""},
    {20, 999, ""},
    {21, 2, "Bread"},
    {21, 506, "Bread"},
    {21, 508, "Bread Tomato"},
    {21, 13, ""},
    {21, 500, ""},
    {21, 518, ""},
    {22, 505, "Easter Bread Cream Egg"},
    {22, 506, "Easter Bread Cream Egg"},
    {22, 13, "Pastry"},
    {22, 507, "Pastry"},
    {22, 18, "Item"},
    {23, 16, "Maamoul Pan"},
    {23, 521, "Triple Layer Creamy Cake With Berries"},
    {23, 17, ""},
    {23, 522, ""},
    {24, 9, "CupCake Cup"},
    {24, 504, "Kebab With Cabbage and Pineapple"},
    {24, 509, "Chicken DrumSticks With Dip and Cheese"},
    {24, 14, ""},
    {24, 511, ""},
    {26, 1, "SteakMeat"},
    {26, 504, "Steak Meat With Pineapple and Mint Dip"},
    {26, 16, ""},
    {26, 511, ""},
    {25, 14, "Koboos"},
    {25, 507, "Rose Mehalabya With Halva"},
    {25, 15, ""},
    {25, 511, ""},
    {28, 507, "Waffle With Strawberry And Blueberry And Chocolate"},
    {28, 17, ""},
    {27, 12, "Waffle Biscuit"},
    {27, 511, "Waffle Biscuit"},
    {27, 17, ""},
    {27, 517, ""},
    {29, 13, "Smoothie Cream"},
    {29, 514, "Sandwich With Sauce And Apple"},
    {29, 17, ""},
    {30, 15, "Dad Topping"},
    {30, 512, "Salmon Fish With Green Sauce And Pineapple"},
    {30, 17, ""},
    {31, 7, "Shrimp"},
    {31, 502, "Shrimp"},
    {31, 515, "Schezler Dish"},
    {31, 17, ""},
    {31, 500, ""},
    {32, 13, "Pav"},
    {32, 15, "Cup cake"},
    {32, 16, ""},
    {32, 500, ""},
    {33, 501, "Lamb"},
    {33, 7, "Kiwi Juice Glass"},
    {33, 511, ""},
    {33, 15, ""},
    {34, 16, "Red Chatni"},
    {34, 505, "Monster Burger"},
    {34, 515, ""},
    {35, 6, "Raw PanCake"},
    {35, 509, "Nachos With Salsa Dip And Tomato Sauce"},
    {35, 514, ""},
};

// File names cannot be worked out from the truck's number or the kind, so each is written out.
// Truck 31's dish 501 has a picture with T25 in its name, and truck 32's item 15 and dish 510
// share one file. Where two dishes share a name, the picture can be what tells them apart: truck
// 22's 505 is the red one and 506 the blue. Only the name returned is compared; the test opens no
// picture.
const PictureRow kPictures[] = {
    {1, 0, 0, "T1DN_M_DonutFryer.png"},
    {1, 501, 0, "T1DN_R_Donut.png"},
    {1, 501, 2, "T1DN_RB_Donut.png"},
    {1, 506, 2, "T1DN_RB_CherryDonut.png"},
    {1, 0, 2, ""},
    {1, 9, 0, ""},
    {1, 507, 2, ""},
    {2, 15, 0, ""},
    {2, 3, 2, "T2ND_M_BreadPlate.png"},
    {3, 14, 0, ""},
    {3, 9, 2, "T3SS_M_SushiMaker.png"},
    {4, 8, 2, "T4SS_M_CottonCandyMaker.png"},
    {4, 509, 0, "T4SS_R_IceCreamChocoCreamAndStick.png"},
    {4, 12, 0, ""},
    {5, 509, 0, ""},
    {5, 0, 0, "T5C_M_COven.png"},
    {6, 8, 0, "T6_M_FishRice.png"},
    {6, 502, 0, "T6_R_SandwichSavlon.png"},
    {6, 15, 0, ""},
    {7, 14, 0, ""},
    // The picture does not depend on the kind asked for.
    {7, 502, 2, "T7MB_R_Burger.png"},
    {7, 3, 2, "T7MB_M_BPlate.png"},
    // Kind 2 is a dish's large picture: items have none.
    {8, 6, 2, ""},
    {8, 6, 0, "T8MB_MeatballRaw.png"},
    {8, 509, 2, "T8MBCC_Jucie.png"},
    {8, 510, 1, "T8MBCC_Pastry.png"},
    {8, 15, 0, ""},
    {8, 511, 2, ""},
    {9, 1, 2, "T9FF_M_FalafelPan.png"},
    {9, 505, 0, "T9FF_R_FalafelSauce.png"},
    {9, 14, 0, ""},
    {10, 0, 2, "T10RC_M_ChickenOven.png"},
    {10, 503, 1, "T10RC_R_BreadEgg.png"},
    {10, 512, 0, ""},
    {11, 10, 1, "QorT11_M_Mustured.png"},
    {11, 509, 1, "QorT11_R_ConfitLemon.png"},
    {11, 512, 1, ""},
    {11, 512, 2, ""},
    {12, 0, 0, "QorT12_S_TCSTPlate.png"},
    {12, 510, 1, "QorT12_R_SurfTurfShrimpAsparagus.png"},
    {12, 512, 2, ""},
    {13, 12, 0, "QorT13MR_M_smoothieGlass.png"},
    {13, 508, 2, "QorT13MR_R_FishCabEgg.png"},
    {13, 16, 0, ""},
    {14, 14, 0, "QorT14_S_FrenchFries.png"},
    {14, 509, 2, "QorT14_R_Cendol.png"},
    {14, 15, 0, ""},
    {15, 13, 0, "QorT15_S_SausageGChatani.png"},
    {15, 509, 2, "QorT15_R_KoftaRSauceLemon.png"},
    {15, 517, 0, ""},
    {16, 5, 0, "QorT16_M_Spider.png"},
    {16, 501, 2, "QorT16_R_Juice.png"},
    {16, 514, 0, ""},
    {17, 4, 0, "QorT17_M_PCOven.png"},
    {17, 502, 2, "QorT17_R_PC.png"},
    {17, 500, 0, ""},
    {18, 2, 0, "T18_I_JuiceMachine.png"},
    {18, 518, 2, "T18_R_SweetThree.png"},
    {18, 999, 0, ""},
    {19, 15, 0, "QorT19D_M_SamosaPlate.png"},
    {19, 514, 2, "QorT19D_R_Malpua.png"},
    {19, 999, 0, ""},
    {20, 8, 0, "QorT20_S_VegieRaw.png"},
    {20, 505, 2, "QorT20_R_Smoothie.png"},
    {20, 999, 0, ""},
    {21, 8, 2, "QorT21_I_Suasagepan.png"},
    {21, 517, 1, "QorT21_CP_Jucie.png"},
    {21, 13, 0, ""},
    {22, 505, 0, "QorT22_R_BreadCreamRed.png"},
    {22, 506, 0, "QorT22_R_BreadCreamBlue.png"},
    {22, 12, 0, "QorT22_M_Gems.png"},
    {22, 18, 0, ""},
    {23, 502, 0, "QorT23_R_BiryaniBeans.png"},
    {23, 502, 2, "QorT23_R_BiryaniBeans.png"},
    {23, 11, 0, "QorT23_S_CakeCream.png"},
    {23, 17, 0, ""},
    {24, 13, 0, "QorT24_S_Pineapple.png"},
    {24, 510, 2, "QorT24_R_CupCake.png"},
    {24, 511, 0, ""},
    {26, 6, 0, "QorT26_M_CakeFridge.png"},
    {26, 501, 2, "QorT26_R_MeatSteak.png"},
    {26, 500, 0, ""},
    {25, 1, 0, "QorT25_I_kababCooker.png"},
    {25, 510, 2, "QorT25_R_Cheeseball.png"},
    {25, 511, 0, ""},
    {28, 13, 0, "T28_I_WaffleStrawberry.png"},
    {28, 513, 2, "T28_R_RollChocolate.png"},
    {28, 500, 0, ""},
    {27, 501, 2, "QorT27_R_Meat.png"},
    {27, 16, 0, "QorT27_M_Mustard.png"},
    {27, 500, 0, ""},
    {29, 16, 0, "QorT29_M_CakePalte.png"},
    {29, 510, 2, "QorT29_R_CakeCream.png"},
    {29, 500, 0, ""},
    {30, 16, 0, "QorT30_M_BentoRiceCooker.png"},
    {30, 516, 2, "QorT30_R_CupcakeCreamDTopping.png"},
    {30, 500, 0, ""},
    {31, 6, 0, "QorT31_I_FisRaw.png"},
    {31, 501, 2, "QorT25_R_Avocado.png"},
    {31, 524, 0, ""},
    {31, 7, 0, "QorT31_I_ShrimpRaw.png"},
    {31, 7, 2, "QorT31_I_ShrimpRaw.png"},  // its items keep their picture for kind 2
    {31, 515, 0, "QorT25_R_CornFishAvocadoShrimp.png"},
    {32, 15, 0, "T32_R_CupCakeTopping.png"},
    {32, 510, 2, "T32_R_CupCakeTopping.png"},
    {32, 511, 0, ""},
    {33, 13, 2, "QorT33_S_LambVeg.png"},
    {33, 510, 0, "QorT33_R_Waffle.png"},
    {33, 511, 0, ""},
    {34, 8, 0, "QorT34_M_SoupPot.png"},
    {34, 513, 2, "QorT34_R_ChurrosChatniCream.png"},
    {35, 0, 2, "QorT35_M_NachosPan.png"},
    {35, 513, 0, "QorT35_R_Pie.png"},
    {35, 514, 0, ""},
};

// The name of an item's record (getItemDetails), where it is not its
// display name.
const NameRow kRecordNames[] = {
    {1, 3, "Dough"},
    {1, 9, "Donut Fryer"},  // ids above the last item read record 0
    {1, 12, "Donut Fryer"},
    {1, 19, "Donut Fryer"},
    {3, 0, ""},
    {11, 3, ""},
    {12, 3, ""},
    {13, 3, ""},
    {14, 3, ""},
    {15, 2, ""},
    {16, 9, ""},
    {17, 7, ""},
    {21, 3, ""},
    {25, 4, ""},
    {22, 3, ""},
    {28, 3, ""},
    {30, 0, ""},
    {31, 7, ""},
    {32, 0, ""},
    {33, 7, ""},
    {34, 16, ""},
    {35, 0, ""},
};

// What a player who has just opened the truck owns (level 1) and what not,
// and the range of its kitchen's items and dishes.
struct FirstKitchenRow {
    // Both ends are inclusive. Truck 1's 8 and 506 stand for items 0 to 8 and dishes 501 to 506.
    // The starts have no column because the test expects 0 and 501 for every truck.
    int truck, itemEnd, recipeEnd;
    // An id in neither list is not checked at all. Truck 6 leaves out 503, 504 and 509, truck 2
    // names only items 0 and 1, and truck 3's empty lists leave just its ranges to be tested. A
    // new item or dish therefore goes unnoticed here, apart from the changed end of its range,
    // until its id is added to one of the lists.
    std::vector<int> owned, notOwned;
};
// A truck with no row here is skipped by TheFirstKitchen rather than failed, unlike the three
// tables that IngredientsNamesAndPictures requires. When a truck is added, forgetting its row
// shows up only as one more skipped test.
const FirstKitchenRow kFirstKitchens[] = {
    {1, 8, 506, {0, 1, 3, 501}, {2, 4, 5, 6, 7, 8, 502, 503, 504, 505, 506}},
    {2, 14, 507, {0}, {1}},  // its level 1 is global 11, item 1 comes on 12
    {3, 13, 509, {}, {}},
    {4, 11, 509, {0, 1, 2, 3, 6, 7, 501, 506}, {4, 5, 8, 9, 10, 11, 502, 503, 504, 505, 507, 508, 509}},
    {5, 9, 508, {0, 1, 2, 3, 9, 501, 503}, {4, 5, 6, 7, 8, 502, 504, 505, 506, 507, 508}},
    {6, 14, 510, {0, 2, 3, 5, 9, 501, 505}, {1, 4, 6, 7, 8, 10, 11, 12, 13, 14, 502, 506, 507, 508, 510}},
    {8, 14, 510, {0, 2, 3, 5, 7, 14, 505, 509}, {1, 4, 6, 8, 9, 10, 11, 12, 13, 501, 502, 503, 504, 506, 507, 508, 510}},
    {9, 13, 508, {0, 1, 2, 3, 4, 5, 6, 9, 501, 504, 507}, {7, 8, 10, 11, 12, 13, 502, 503, 505, 506, 508}},
    {10, 14, 511, {0, 2, 3, 5, 9, 501, 506}, {1, 4, 6, 7, 8, 10, 11, 12, 13, 14, 502, 503, 504, 505, 507, 508, 509, 510, 511}},
    {15, 16, 516, {0, 2, 5, 9, 13, 15, 16, 501, 503, 506, 511}, {1, 3, 4, 6, 7, 8, 10, 11, 12, 14, 502, 504, 505, 507, 508, 509, 510, 512, 513, 514, 515, 516}},
    {16, 17, 513, {3, 9, 12, 14, 16, 502, 506}, {0, 1, 2, 4, 5, 6, 7, 8, 10, 11, 13, 15, 17, 501, 503, 504, 505, 507, 508, 509, 510, 511, 512, 513}},
    {17, 15, 518, {0, 2, 3, 6, 7, 14, 501, 503, 513}, {1, 4, 5, 8, 9, 10, 11, 12, 13, 15, 502, 504, 505, 506, 507, 508, 509, 510, 511, 512, 514, 515, 516, 517, 518}},
    {18, 15, 518, {0, 2, 3, 5, 6, 7, 9, 501, 503, 508, 514}, {1, 4, 8, 10, 11, 12, 13, 14, 15, 502, 504, 505, 506, 507, 509, 510, 511, 512, 513, 515, 516, 517, 518}},
    {11, 12, 511, {2, 3, 4, 8, 9, 12, 501, 502, 508}, {0, 1, 5, 6, 7, 10, 11, 503, 504, 505, 506, 507, 509, 510, 511}},
    {12, 12, 511, {0, 1, 2, 3, 6, 8, 501, 502, 505}, {4, 5, 7, 9, 10, 11, 12, 503, 504, 506, 507, 508, 509, 510, 511}},
    {13, 15, 510, {0, 1, 2, 3, 6, 9, 12, 501, 502, 504}, {4, 5, 7, 8, 10, 11, 13, 14, 15, 503, 505, 506, 507, 508, 509, 510}},
    {19, 14, 514, {0, 1, 2, 4, 6, 501, 509}, {3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 502, 503, 504, 505, 506, 507, 508, 510, 511, 512, 513, 514}},
    {20, 13, 508, {0, 1, 4, 5, 9, 13, 501, 505}, {2, 3, 6, 7, 8, 10, 11, 12, 502, 503, 504, 506, 507, 508}},
    {21, 12, 517, {1, 2, 7, 8, 9, 10, 11, 12, 501, 506, 517}, {0, 3, 4, 5, 6, 502, 503, 504, 505, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516}},
    {23, 16, 521, {1, 2, 3, 5, 15, 501, 505}, {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 502, 503, 504, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521}},
    {24, 13, 510, {0, 1, 3, 7, 10, 501, 505}, {2, 4, 5, 6, 8, 9, 11, 12, 13, 502, 503, 504, 506, 507, 508, 509, 510}},
    {26, 15, 510, {0, 1, 3, 4, 15, 501, 505}, {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 502, 503, 504, 506, 507, 508, 509, 510}},
    {25, 14, 510, {0, 1, 2, 3, 4, 5, 501, 506}, {6, 7, 8, 9, 10, 11, 12, 13, 14, 502, 503, 504, 505, 507, 508, 509, 510}},
    {22, 17, 509, {1, 2, 3, 5, 8, 11, 15, 501, 502}, {0, 4, 6, 7, 9, 10, 12, 13, 14, 16, 17, 503, 504, 505, 506, 507, 508, 509}},
    {23, 16, 521, {1, 2, 3, 5, 15, 501, 505}, {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 502, 503, 504, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521}},
    {28, 16, 513, {0, 1, 2, 3, 6, 501, 508}, {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 513}},
    {27, 16, 516, {0, 1, 2, 3, 7, 8, 501, 505}, {4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 502, 503, 504, 506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516}},
    {29, 16, 514, {0, 1, 2, 3, 4, 501, 507}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 502, 503, 504, 505, 506, 508, 509, 510, 511, 512, 513, 514}},
    {30, 16, 516, {0, 1, 2, 3, 5, 501, 508}, {4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 502, 503, 504, 505, 506, 507, 509, 510, 511, 512, 513, 514, 515, 516}},
    {31, 16, 523, {7, 11, 13, 16, 502, 516}, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 14, 15, 501, 503, 505, 515, 517, 520, 523}},
    {32, 15, 510, {0, 1, 4, 6, 7, 8, 9, 501, 505, 506}, {2, 3, 5, 10, 11, 12, 13, 14, 15, 502, 503, 504, 507, 508, 509, 510}},
    {33, 14, 510, {0, 1, 4, 6, 7, 501, 505}, {2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 502, 503, 504, 506, 507, 508, 509, 510}},
    {34, 18, 514, {1, 2, 7, 9, 11, 13, 15, 505, 511}, {0, 3, 4, 5, 6, 8, 10, 12, 14, 16, 17, 18, 501, 502, 503, 504, 506, 507, 508, 509, 510, 512, 513, 514}},
    {35, 15, 513, {0, 1, 3, 4, 15, 505, 512}, {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 501, 502, 503, 504, 506, 507, 508, 509, 510, 511, 513}},
};
// clang-format on

class TruckRecords : public coretest::CoreTest, public ::testing::WithParamInterface<BuiltTruck> {
protected:
    // Runs before each test body, so each truck and each question starts from a fresh setup. The
    // truck is registered before its configuration is looked up by number, and both steps use the
    // same test parameter.
    void SetUp() override {
        // This override hides the base fixture's SetUp and gtest calls only the override, so the
        // base part has to be called by hand, ahead of the steps that build on it.
        CoreTest::SetUp();
        storeStandardLevelCounts();
        GetParam().registerTruck();
        // The pointer is only borrowed: nothing in this fixture deletes it.
        cfg = findTruckConfig(truck);
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // can use cfg without checking it for null.
        ASSERT_NE(cfg, nullptr);
    }
    // The rows of this truck; every truck has some of each question but the
    // record names.
    template <class Row, std::size_t N>
    std::vector<const Row*> rowsOf(const Row (&table)[N]) const {
        // Pointers into the table are collected instead of copies of the rows. They stay valid for
        // the whole test because the tables are constants at namespace scope. Taking the table as
        // a reference to an array lets the compiler deduce the row type and the length, so adding
        // rows needs no count to be updated.
        std::vector<const Row*> out;
        // The loop variable has to be a reference. With a copy, &r would point at the loop's own
        // variable, which is gone after each step, and not at the row in the table.
        for (const Row& r : table)
            if (r.truck == truck) out.push_back(&r);
        // The rows keep their table order, and a truck without any gets an empty vector. What that
        // means is left to the caller: a failure for the three main tables, a skip for the first
        // kitchens, and nothing to check for the record names.
        return out;
    }

    // gtest sets the parameter before it constructs the fixture, so it can be read in a member
    // initializer, and the number is ready by the time SetUp uses it.
    const int truck = GetParam().number;
    // Null until SetUp has found the truck's configuration.
    TruckConfig* cfg = nullptr;
};

// The test has two stages. Ingredients, names and pictures are asked of the configuration as soon
// as it is registered; the records wait until the truck is running and its level screen has been
// set up. Moving the record loop up among the others would read them too early.
TEST_P(TruckRecords, IngredientsNamesAndPictures) {
    const auto ingredients = rowsOf(kIngredients);
    const auto names = rowsOf(kNames);
    const auto pictures = rowsOf(kPictures);
    // A loop over no rows passes without checking anything, so a truck missing from one of these
    // tables must fail here. It is an EXPECT, so the rows that do exist are still compared. The
    // record names are left out of the condition, as many trucks have none.
    EXPECT_FALSE(ingredients.empty() || names.empty() || pictures.empty())
        << "the truck's rows are missing from the tables";
    // The message carries the dish and the plate flag, since the same dish often has two rows; a
    // failure reads, for example, "506 without its plate".
    for (const IngredientsRow* r : ingredients)
        EXPECT_EQ(cfg->getIngredients(r->recipe, r->withPlate), r->want)
            << r->recipe << (r->withPlate ? " with" : " without") << " its plate";
    for (const NameRow* r : names) EXPECT_EQ(cfg->getItemName(r->id), r->want) << r->id;
    for (const PictureRow* r : pictures)
        EXPECT_EQ(cfg->getImageNameT(r->id, r->kind), r->want) << r->id << " kind " << r->kind;
    // Records are read once the level screen has set the truck up.
    trucktest::runTruck(truck);
    // The reached level is set before the level screen is set up, as in TheFirstKitchen, but at 10
    // here and at 1 there.
    setReachLevel(truck, 10);
    CMNCfgOnLevelScreen(truck, false);
    // Often runs zero times, which is fine. For truck 1, whose last item is 8, ids 9, 12 and 19
    // must all read record 0 and so give "Donut Fryer", though getItemName answers "Item" for 9.
    for (const NameRow* r : rowsOf(kRecordNames))
        EXPECT_EQ(cfg->getItemDetails(r->id).name, r->want) << "record " << r->id;
}

// Trucks 7 and 14 pin theirs in their own tests: fixed global unlock levels
// under another level base, and a fresh install that owns nothing.
TEST_P(TruckRecords, TheFirstKitchen) {
    const auto rows = rowsOf(kFirstKitchens);
    // GTEST_SKIP returns from the test body, so nothing below runs and the truck is reported as
    // skipped, not passed.
    if (rows.empty()) GTEST_SKIP() << "pinned in the truck's own configuration test";
    for (const FirstKitchenRow* r : rows) {
        // Level 1 is set inside the loop, ahead of the run and the level screen, so that each row
        // is checked against a setup of its own and not one left by the row before.
        setReachLevel(truck, 1);
        trucktest::runTruck(truck);
        CMNCfgOnLevelScreen(truck, false);
        // The four range globals are read only after the level screen call. Items count from 0 and
        // dishes from 501, and the highest item end in the table is 18, so one id is enough to
        // tell an item from a dish in the lists below.
        EXPECT_EQ(ItemStart, 0);
        EXPECT_EQ(ItemEnd, r->itemEnd);
        EXPECT_EQ(RecipeStart, 501);
        EXPECT_EQ(RecipeEnd, r->recipeEnd);
        // Owned means exactly level 1, so an item that starts out already upgraded would fail too.
        for (int id : r->owned) EXPECT_EQ(getItemLevel(truck, id), 1) << id;
        // The mark for something not owned is -1, and a 0 would fail. For truck 2 this means item
        // 0 must be at 1 and item 1 at -1.
        for (int id : r->notOwned) EXPECT_EQ(getItemLevel(truck, id), -1) << id;
    }
}

// Makes both tests once for each truck in builtTrucks(). That list, not the tables, decides what
// runs: rows for a truck absent from it are never looked at.
INSTANTIATE_TEST_SUITE_P(Trucks, TruckRecords, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
