#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t31_shrimp/t31_cfg.h"
#include "trucks/t31_shrimp/t31_shrimp.h"

void registerShrimpTruck() {
    registerTruckConfig(31, [] { return static_cast<TruckConfig*>(QorT31_Cfg::getInstance()); });
    registerTruckScene(31, [] { return QorT31_Shrimp::createScene(); });
}
