/*
 * Registers truck 5 with its configuration type and its kitchen type.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_cfg.h"

void registerCakeTruck() { registerTruck<T5_Cfg, T5_Cake>(5); }
