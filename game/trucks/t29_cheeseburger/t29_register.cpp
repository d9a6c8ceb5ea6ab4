#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t29_cheeseburger/t29_cfg.h"
#include "trucks/t29_cheeseburger/t29_cheese_burger.h"

void registerCheeseBurgerTruck() {
    registerTruckConfig(29, [] { return static_cast<TruckConfig*>(QorT29_Cfg::getInstance()); });
    registerTruckScene(29, [] { return QorT29_CheeseBurger::createScene(); });
}
