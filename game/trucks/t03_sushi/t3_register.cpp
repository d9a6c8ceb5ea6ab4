#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_sushi.h"

void registerSushiTruck() {
    registerTruckConfig(3, [] { return static_cast<TruckConfig*>(T3_Cfg::getInstance()); });
    registerTruckScene(3, [] { return T3_Sushi::createScene(); });
}
