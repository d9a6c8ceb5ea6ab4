/*
 * Registers the noodles truck's configuration and kitchen classes under truck number 2.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_noodles.h"

void registerNoodlesTruck() { registerTruck<T2_Cfg, T2_Noodles>(2); }
