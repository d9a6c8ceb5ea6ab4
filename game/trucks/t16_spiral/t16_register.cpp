#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t16_spiral/t16_cfg.h"
#include "trucks/t16_spiral/t16_spiral.h"

void registerSpiralTruck() {
    registerTruckConfig(16, [] { return static_cast<TruckConfig*>(QorT16_Cfg::getInstance()); });
    registerTruckScene(16, [] { return QorT16_Spiral::createScene(); });
}
