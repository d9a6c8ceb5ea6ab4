#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t12_surfturf/t12_cfg.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

void registerSurfTurfTruck() {
    registerTruckConfig(12, [] { return static_cast<TruckConfig*>(QorT12_Cfg::getInstance()); });
    registerTruckScene(12, [] { return QorT12_SurfTurf::createScene(); });
}
