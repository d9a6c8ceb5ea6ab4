/*
 * Registers the cream roll truck's configuration and kitchen classes together under truck number
 * 20.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t20_creamroll/t20_cfg.h"
#include "trucks/t20_creamroll/t20_cream_roll.h"

void registerCreamRollTruck() { registerTruck<QorT20_Cfg, QorT20_CreamRoll>(20); }
