/*
 * Hands the configuration and kitchen types of truck 29 to the framework's registration.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t29_cheeseburger/t29_cfg.h"
#include "trucks/t29_cheeseburger/t29_cheese_burger.h"

void registerCheeseBurgerTruck() { registerTruck<QorT29_Cfg, QorT29_CheeseBurger>(29); }
