#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t04_cottoncandy/t4_cfg.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"

void registerCottonCandyTruck() {
    registerTruckConfig(4, [] { return static_cast<TruckConfig*>(T4_Cfg::getInstance()); });
    registerTruckScene(4, [] { return T4_CottonCandy::createScene(); });
}
