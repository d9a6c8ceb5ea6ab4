/*
 * Registers the chicken kitchen and its configuration class together under truck number 10.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t10_chicken/t10_cfg.h"
#include "trucks/t10_chicken/t10_chicken.h"

void registerChickenTruck() { registerTruck<T10_Cfg, T10_Chicken>(10); }
