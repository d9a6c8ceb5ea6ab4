/*
 * Registers the kabab truck's configuration and kitchen classes under number 25.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t25_kabab/t25_cfg.h"
#include "trucks/t25_kabab/t25_kabab.h"

void registerKababTruck() { registerTruck<QorT25_Cfg, QorT25_Kabab>(25); }
