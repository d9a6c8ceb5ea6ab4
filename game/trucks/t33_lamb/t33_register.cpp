/*
 * Registers the lamb truck's configuration and kitchen scene as truck 33.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t33_lamb/t33_cfg.h"
#include "trucks/t33_lamb/t33_lamb.h"

void registerLambTruck() { registerTruck<QorT33_Cfg, QorT33_Lamb>(33); }
