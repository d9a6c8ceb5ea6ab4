/*
 * Registers truck 19 by pairing its configuration class with its kitchen class.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t19_dhuleti/t19_cfg.h"
#include "trucks/t19_dhuleti/t19_dhuleti.h"

void registerDhuletiTruck() { registerTruck<QorT19_Cfg, QorT19_Dhuleti>(19); }
