#pragma once

#include <string>
#include <vector>

#include "core/item.h"

// The one road from the rest of the game to a truck's configuration. Each
// function picks the configuration by truck number (an argument or
// RunningTruck) and forwards the call; an unknown truck takes the path its
// comment gives (often truck 1, the first truck).

Item CMNGetItemDetails(int item, int truck);                 // unknown: truck 1
std::string CMNGetItemName(int item);                        // RunningTruck; unknown: truck 1
std::string getRecipeName(int recipe);                       // RunningTruck; unknown: "Donut"
std::string getItemImageName(int item, int kind);            // RunningTruck; unknown: ""
std::vector<int> getIngredients(int recipe, bool withBase);  // RunningTruck; unknown: empty
// Coins one dish of the running truck is worth: the price of each ingredient
// at its cached level. Unknown truck or recipe: 0.
int getActivityCoin(int recipe);
// Resets the level record when asked (for any number), then runs the truck's
// level-screen set-up; an unknown truck sets nothing up.
void CMNCfgOnLevelScreen(int truck, bool resetLevelValues);
void CMNUpdateItemLevel();                          // RunningTruck; unknown: nothing
void CMNSetLevelTarget(int globalLevel, int tier);  // RunningTruck; unknown: nothing
// The set-ups and the scripted orders of WhichLevel / WhichSubLevel; unknown: truck 1.
void OrderGenerate(int truck);
int CMNGetKeyIndex(int localLevel, int truck);        // unknown: truck 1
int CMNGetHardLevelIndex(int localLevel, int truck);  // unknown: truck 1
std::vector<int> CMNGetKeyStations(int truck);        // unknown: truck 1
// Asks the truck of RunningWorld whose levels hold localLevel + levelBase.
int CMNGetExtraShiftIndex(int localLevel, int levelBase);
// Whether the extra-shift level at levelIndex (global level - 1) may be
// played: every tier of every level of its key span is done.
bool CMNGetExtraShiftEnable(int truck, int levelIndex);
int CMNGetGlobalReachLevelTruck(int unused);
// The truck's last item id and last dish id from its configuration; false
// (nothing written) when no configuration knows them.
bool CMNGetDocumentRanges(int truck, int& lastItem, int& lastDish);
