/*
 * Registers truck 8, pairing its configuration type with its kitchen type.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_meatball.h"

void registerMeatballTruck() { registerTruck<T8_Cfg, T8_Meatball>(8); }
