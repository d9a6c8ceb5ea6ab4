#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t15_sausage/t15_cfg.h"
#include "trucks/t15_sausage/t15_sausage.h"

void registerSausageTruck() {
    registerTruckConfig(15, [] { return static_cast<TruckConfig*>(QorT15_Cfg::getInstance()); });
    registerTruckScene(15, [] { return QorT15_Sausage::createScene(); });
}
