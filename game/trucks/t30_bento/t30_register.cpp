#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t30_bento/t30_bento.h"
#include "trucks/t30_bento/t30_cfg.h"

void registerBentoTruck() {
    registerTruckConfig(30, [] { return static_cast<TruckConfig*>(QorT30_Cfg::getInstance()); });
    registerTruckScene(30, [] { return QorT30_Bento::createScene(); });
}
