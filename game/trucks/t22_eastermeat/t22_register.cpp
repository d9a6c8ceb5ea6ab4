#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t22_eastermeat/t22_cfg.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"

void registerEasterMeatTruck() {
    registerTruckConfig(22, [] { return static_cast<TruckConfig*>(QorT22_Cfg::getInstance()); });
    registerTruckScene(22, [] { return QorT22_EasterMeat::createScene(); });
}
