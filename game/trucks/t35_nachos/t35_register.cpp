/*
 * Ties the nachos truck's configuration and game classes together under number 35.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t35_nachos/t35_cfg.h"
#include "trucks/t35_nachos/t35_nachos.h"

void registerNachosTruck() { registerTruck<QorT35_Cfg, QorT35_Nachos>(35); }
