/*
 * Registers the configuration and kitchen scene under 27, the number the scene's constructor also
 * passes.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"
#include "trucks/t27_breakfastmeat/t27_cfg.h"

void registerBreakfastMeatTruck() { registerTruck<QorT27_Cfg, QorT27_BreakfastMeat>(27); }
