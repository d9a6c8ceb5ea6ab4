#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t17_ribs/t17_cfg.h"
#include "trucks/t17_ribs/t17_ribs.h"

void registerRibsTruck() {
    registerTruckConfig(17, [] { return static_cast<TruckConfig*>(QorT17_Cfg::getInstance()); });
    registerTruckScene(17, [] { return QorT17_Ribs::createScene(); });
}
