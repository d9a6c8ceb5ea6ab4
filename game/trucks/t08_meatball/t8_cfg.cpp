/*
 * Gives picture names, blank for kind 2 without a recipe.
 */
#include "trucks/t08_meatball/t8_cfg.h"

std::string T8_Cfg::getImageNameT(int id, int kind) {
    if (kind == 2 && !findRecipe(id)) return "";
    return TableTruckConfig::getImageNameT(id, kind);
}
