#pragma once

// The signature dish (event 1, timer slot 7): four ingredients gathered up to
// their totals, each placed on the plate, then the dish cooked.
constexpr int kSignatureIngredients = 4;

int getSDEIngredientValue(int ingredient);
// 7, 5, 4, 5 for ingredients 1 to 4; 0 otherwise.
int getSDEIngredientEarnable(int ingredient);
// Adds the larger of add and the earnable amount, capped at the total.
// Ingredients outside 1..4, or before the totals exist, change nothing.
void setSDEIngredientValue(int ingredient, int add);
void SDEIngredientValueReset();
void activateSDishEvent();

int sdeIngredientTotal(int ingredient);  // 0 while the table is empty
bool sdeIngredientFull(int ingredient);
bool sdeIngredientPlaced(int ingredient);
void sdePlaceIngredient(int ingredient);
bool sdeAllPlaced();
bool sdeDishCooked();
void sdeCookDish();
// A won level while the run is on: one unfinished ingredient, drawn at
// random, earns its earnable units (stored in units when given). Returns it
// (0 none).
int addWonLevelIngredient(int* units = nullptr);
