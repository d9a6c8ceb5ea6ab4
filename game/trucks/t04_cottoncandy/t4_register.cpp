/*
 * Registers the cotton candy truck's config and scene types together under number 4.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t04_cottoncandy/t4_cfg.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"

void registerCottonCandyTruck() { registerTruck<T4_Cfg, T4_CottonCandy>(4); }
