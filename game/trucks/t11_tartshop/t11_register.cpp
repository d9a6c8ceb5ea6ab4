#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

void registerTartShopTruck() {
    registerTruckConfig(11, [] { return static_cast<TruckConfig*>(QorT11_Cfg::getInstance()); });
    registerTruckScene(11, [] { return QorT11_TartShop::createScene(); });
}
