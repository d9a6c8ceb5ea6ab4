#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t14_salmonfish/t14_cfg.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

void registerSalmonFishTruck() {
    registerTruckConfig(14, [] { return static_cast<TruckConfig*>(QorT14_Cfg::getInstance()); });
    registerTruckScene(14, [] { return QorT14_SalmonFish::createScene(); });
}
