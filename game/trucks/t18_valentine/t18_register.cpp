/*
 * Registers truck 18 with the framework, pairing its config class with its kitchen class.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_valentine.h"

void registerValentineTruck() { registerTruck<QorT18_Cfg, QorT18_Valentine>(18); }
