/*
 * Registers the half fry configuration and kitchen under 21, the number the kitchen's constructor
 * also passes.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t21_halffry/t21_cfg.h"
#include "trucks/t21_halffry/t21_half_fry.h"

void registerHalfFryTruck() { registerTruck<QorT21_Cfg, QorT21_HalfFry>(21); }
