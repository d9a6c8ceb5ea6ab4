/*
 * Ties the waffle truck's configuration and kitchen classes to truck number 28.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t28_waffle/t28_cfg.h"
#include "trucks/t28_waffle/t28_waffle.h"

void registerWaffleTruck() { registerTruck<QorT28_Cfg, QorT28_Waffle>(28); }
