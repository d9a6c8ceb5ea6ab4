#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"
#include "trucks/t27_breakfastmeat/t27_cfg.h"

void registerBreakfastMeatTruck() {
    registerTruckConfig(27, [] { return static_cast<TruckConfig*>(QorT27_Cfg::getInstance()); });
    registerTruckScene(27, [] { return QorT27_BreakfastMeat::createScene(); });
}
