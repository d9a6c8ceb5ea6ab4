#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_meatball.h"

void registerMeatballTruck() {
    registerTruckConfig(8, [] { return static_cast<TruckConfig*>(T8_Cfg::getInstance()); });
    registerTruckScene(8, [] { return T8_Meatball::createScene(); });
}
