#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t24_chickenkebab/t24_cfg.h"
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"

void registerChickenKebabTruck() {
    registerTruckConfig(24, [] { return static_cast<TruckConfig*>(QorT24_Cfg::getInstance()); });
    registerTruckScene(24, [] { return QorT24_ChickenKebab::createScene(); });
}
