#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t21_halffry/t21_cfg.h"
#include "trucks/t21_halffry/t21_half_fry.h"

void registerHalfFryTruck() {
    registerTruckConfig(21, [] { return static_cast<TruckConfig*>(QorT21_Cfg::getInstance()); });
    registerTruckScene(21, [] { return QorT21_HalfFry::createScene(); });
}
