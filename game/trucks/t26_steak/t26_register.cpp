/*
 * Registers the steak truck's configuration and kitchen classes under number 26.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t26_steak/t26_cfg.h"
#include "trucks/t26_steak/t26_steak.h"

void registerSteakTruck() { registerTruck<QorT26_Cfg, QorT26_Steak>(26); }
