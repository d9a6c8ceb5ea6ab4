/*
 * Registers the burger kitchen with its configuration as truck 7.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t07_burger/t7_burger.h"
#include "trucks/t07_burger/t7_cfg.h"

void registerBurgerTruck() { registerTruck<T7_Cfg, T7_Burger>(7); }
