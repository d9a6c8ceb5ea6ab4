/*
 * Ties truck number 15 to its configuration class and kitchen class.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t15_sausage/t15_cfg.h"
#include "trucks/t15_sausage/t15_sausage.h"

void registerSausageTruck() { registerTruck<QorT15_Cfg, QorT15_Sausage>(15); }
