#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t35_nachos/t35_cfg.h"
#include "trucks/t35_nachos/t35_nachos.h"

void registerNachosTruck() {
    registerTruckConfig(35, [] { return static_cast<TruckConfig*>(QorT35_Cfg::getInstance()); });
    registerTruckScene(35, [] { return QorT35_Nachos::createScene(); });
}
