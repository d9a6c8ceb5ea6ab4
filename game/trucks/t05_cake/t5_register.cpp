#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_cfg.h"

void registerCakeTruck() {
    registerTruckConfig(5, [] { return static_cast<TruckConfig*>(T5_Cfg::getInstance()); });
    registerTruckScene(5, [] { return T5_Cake::createScene(); });
}
