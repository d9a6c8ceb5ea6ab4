/*
 * Ties truck number 17 to its configuration and kitchen classes.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t17_ribs/t17_cfg.h"
#include "trucks/t17_ribs/t17_ribs.h"

void registerRibsTruck() { registerTruck<QorT17_Cfg, QorT17_Ribs>(17); }
