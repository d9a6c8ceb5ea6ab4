#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t19_dhuleti/t19_cfg.h"
#include "trucks/t19_dhuleti/t19_dhuleti.h"

void registerDhuletiTruck() {
    registerTruckConfig(19, [] { return static_cast<TruckConfig*>(QorT19_Cfg::getInstance()); });
    registerTruckScene(19, [] { return QorT19_Dhuleti::createScene(); });
}
