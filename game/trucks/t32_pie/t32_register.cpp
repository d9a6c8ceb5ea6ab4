/*
 * Registers the pie truck's config and kitchen under number 32.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t32_pie/t32_cfg.h"
#include "trucks/t32_pie/t32_pie.h"

void registerPieTruck() { registerTruck<QorT32_Cfg, QorT32_Pie>(32); }
