/*
 * Registers the bento truck's configuration and kitchen classes under number 30.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t30_bento/t30_bento.h"
#include "trucks/t30_bento/t30_cfg.h"

void registerBentoTruck() { registerTruck<QorT30_Cfg, QorT30_Bento>(30); }
