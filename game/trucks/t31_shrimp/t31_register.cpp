/*
 * Registers the shrimp kitchen's config and scene classes as truck 31.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t31_shrimp/t31_cfg.h"
#include "trucks/t31_shrimp/t31_shrimp.h"

void registerShrimpTruck() { registerTruck<QorT31_Cfg, QorT31_Shrimp>(31); }
