#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t34_burger/t34_burger.h"
#include "trucks/t34_burger/t34_cfg.h"

void registerFarmBurgerTruck() {
    registerTruckConfig(34, [] { return static_cast<TruckConfig*>(QorT34_Cfg::getInstance()); });
    registerTruckScene(34, [] { return QorT34_Burger::createScene(); });
}
