#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t13_meatroll/t13_cfg.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"

void registerMeatRollTruck() {
    registerTruckConfig(13, [] { return static_cast<TruckConfig*>(QorT13_Cfg::getInstance()); });
    registerTruckScene(13, [] { return QorT13_MeatRoll::createScene(); });
}
