/*
 * Ties this truck's configuration and kitchen scene to truck number 12.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t12_surfturf/t12_cfg.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

void registerSurfTurfTruck() { registerTruck<QorT12_Cfg, QorT12_SurfTurf>(12); }
