#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t20_creamroll/t20_cfg.h"
#include "trucks/t20_creamroll/t20_cream_roll.h"

void registerCreamRollTruck() {
    registerTruckConfig(20, [] { return static_cast<TruckConfig*>(QorT20_Cfg::getInstance()); });
    registerTruckScene(20, [] { return QorT20_CreamRoll::createScene(); });
}
