/*
 * Registers the config and truck types under 34 when called, not during static initialisation.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t34_burger/t34_burger.h"
#include "trucks/t34_burger/t34_cfg.h"

void registerFarmBurgerTruck() { registerTruck<QorT34_Cfg, QorT34_Burger>(34); }
