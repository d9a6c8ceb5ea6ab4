/*
 * Answers picture kind 2 from the recipe lookup, other kinds from TableTruckConfig.
 */
#include "trucks/t01_donut/t1_cfg.h"

std::string T1_Cfg::getImageNameT(int id, int kind) {
    if (kind == 2) return donutRecipePicture(id);
    return TableTruckConfig::getImageNameT(id, kind);
}
