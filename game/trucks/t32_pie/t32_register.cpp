#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t32_pie/t32_cfg.h"
#include "trucks/t32_pie/t32_pie.h"

void registerPieTruck() {
    registerTruckConfig(32, [] { return static_cast<TruckConfig*>(QorT32_Cfg::getInstance()); });
    registerTruckScene(32, [] { return QorT32_Pie::createScene(); });
}
