/*
 * Registers the fish shop's configuration and kitchen classes as truck number 6.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t06_fishshop/t6_cfg.h"
#include "trucks/t06_fishshop/t6_fish_shop.h"

void registerFishShopTruck() { registerTruck<T6_Cfg, T6_FishShop>(6); }
