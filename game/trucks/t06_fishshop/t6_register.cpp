#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t06_fishshop/t6_cfg.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"

void registerFishShopTruck() {
    registerTruckConfig(6, [] { return static_cast<TruckConfig*>(T6_Cfg::getInstance()); });
    registerTruckScene(6, [] { return T6_FishShop::createScene(); });
}
