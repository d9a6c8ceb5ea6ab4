#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t07_burger/t7_burger.h"
#include "trucks/t07_burger/t7_cfg.h"

void registerBurgerTruck() {
    registerTruckConfig(7, [] { return static_cast<TruckConfig*>(T7_Cfg::getInstance()); });
    registerTruckScene(7, [] { return T7_Burger::createScene(); });
}
