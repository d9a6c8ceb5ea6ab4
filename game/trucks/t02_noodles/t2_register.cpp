#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_noodles.h"

void registerNoodlesTruck() {
    registerTruckConfig(2, [] { return static_cast<TruckConfig*>(T2_Cfg::getInstance()); });
    registerTruckScene(2, [] { return T2_Noodles::createScene(); });
}
