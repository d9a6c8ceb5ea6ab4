/*
 * Registers the kitchen class paired with its config class.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t24_chickenkebab/t24_cfg.h"
#include "trucks/t24_chickenkebab/t24_chicken_kebab.h"

// The constructor passes KitchenScene the same 24.
void registerChickenKebabTruck() { registerTruck<QorT24_Cfg, QorT24_ChickenKebab>(24); }
