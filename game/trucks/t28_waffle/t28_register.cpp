#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t28_waffle/t28_cfg.h"
#include "trucks/t28_waffle/t28_waffle.h"

void registerWaffleTruck() {
    registerTruckConfig(28, [] { return static_cast<TruckConfig*>(QorT28_Cfg::getInstance()); });
    registerTruckScene(28, [] { return QorT28_Waffle::createScene(); });
}
