#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t10_chicken/t10_cfg.h"
#include "trucks/t10_chicken/t10_chicken.h"

void registerChickenTruck() {
    registerTruckConfig(10, [] { return static_cast<TruckConfig*>(T10_Cfg::getInstance()); });
    registerTruckScene(10, [] { return T10_Chicken::createScene(); });
}
