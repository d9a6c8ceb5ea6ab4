#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t25_kabab/t25_cfg.h"
#include "trucks/t25_kabab/t25_kabab.h"

void registerKababTruck() {
    registerTruckConfig(25, [] { return static_cast<TruckConfig*>(QorT25_Cfg::getInstance()); });
    registerTruckScene(25, [] { return QorT25_Kabab::createScene(); });
}
