#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t23_biryani/t23_biryani.h"
#include "trucks/t23_biryani/t23_cfg.h"

void registerBiryaniTruck() {
    registerTruckConfig(23, [] { return static_cast<TruckConfig*>(QorT23_Cfg::getInstance()); });
    registerTruckScene(23, [] { return QorT23_Biryani::createScene(); });
}
