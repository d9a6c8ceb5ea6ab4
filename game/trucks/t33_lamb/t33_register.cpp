#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t33_lamb/t33_cfg.h"
#include "trucks/t33_lamb/t33_lamb.h"

void registerLambTruck() {
    registerTruckConfig(33, [] { return static_cast<TruckConfig*>(QorT33_Cfg::getInstance()); });
    registerTruckScene(33, [] { return QorT33_Lamb::createScene(); });
}
