/*
 * Ties the kitchen's configuration class and scene class to truck number 14.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t14_salmonfish/t14_cfg.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

void registerSalmonFishTruck() { registerTruck<QorT14_Cfg, QorT14_SalmonFish>(14); }
