/*
 * Ties truck number 13 to its configuration and its kitchen class.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t13_meatroll/t13_cfg.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"

void registerMeatRollTruck() { registerTruck<QorT13_Cfg, QorT13_MeatRoll>(13); }
