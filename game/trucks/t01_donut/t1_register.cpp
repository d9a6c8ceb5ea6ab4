/*
 * Ties T1_Cfg and T1_Donut together under truck number 1.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t01_donut/t1_cfg.h"
#include "trucks/t01_donut/t1_donut.h"

void registerDonutTruck() { registerTruck<T1_Cfg, T1_Donut>(1); }
