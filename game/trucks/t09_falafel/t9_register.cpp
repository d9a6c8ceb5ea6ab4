#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t09_falafel/t9_cfg.h"
#include "trucks/t09_falafel/t9_falafel.h"

void registerFalafelTruck() {
    registerTruckConfig(9, [] { return static_cast<TruckConfig*>(T9_Cfg::getInstance()); });
    registerTruckScene(9, [] { return T9_Falafel::createScene(); });
}
