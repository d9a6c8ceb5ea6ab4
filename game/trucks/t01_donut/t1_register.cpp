#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t01_donut/t1_cfg.h"
#include "trucks/t01_donut/t1_donut.h"

void registerDonutTruck() {
    registerTruckConfig(1, [] { return static_cast<TruckConfig*>(T1_Cfg::getInstance()); });
    registerTruckScene(1, [] { return T1_Donut::createScene(); });
}
