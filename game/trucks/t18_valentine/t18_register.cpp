#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_valentine.h"

void registerValentineTruck() {
    registerTruckConfig(18, [] { return static_cast<TruckConfig*>(QorT18_Cfg::getInstance()); });
    registerTruckScene(18, [] { return QorT18_Valentine::createScene(); });
}
