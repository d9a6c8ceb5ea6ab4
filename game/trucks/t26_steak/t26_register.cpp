#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t26_steak/t26_cfg.h"
#include "trucks/t26_steak/t26_steak.h"

void registerSteakTruck() {
    registerTruckConfig(26, [] { return static_cast<TruckConfig*>(QorT26_Cfg::getInstance()); });
    registerTruckScene(26, [] { return QorT26_Steak::createScene(); });
}
