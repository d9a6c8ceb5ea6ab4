/*
 * Ties number 16 to the kitchen's configuration class and scene class.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t16_spiral/t16_cfg.h"
#include "trucks/t16_spiral/t16_spiral.h"

void registerSpiralTruck() { registerTruck<QorT16_Cfg, QorT16_Spiral>(16); }
