/*
 * Registers the easter meat truck under number 22, pairing its configuration and kitchen types.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t22_eastermeat/t22_cfg.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"

void registerEasterMeatTruck() { registerTruck<QorT22_Cfg, QorT22_EasterMeat>(22); }
