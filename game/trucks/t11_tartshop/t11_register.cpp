/*
 * Registers the tart shop's configuration and kitchen classes as truck 11.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

void registerTartShopTruck() { registerTruck<QorT11_Cfg, QorT11_TartShop>(11); }
