/*
 * Registers the sushi kitchen and its configuration as truck 3.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_sushi.h"

void registerSushiTruck() { registerTruck<T3_Cfg, T3_Sushi>(3); }
