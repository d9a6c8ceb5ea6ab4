/*
 * Registers the falafel kitchen and its configuration as truck 9.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t09_falafel/t9_cfg.h"
#include "trucks/t09_falafel/t9_falafel.h"

void registerFalafelTruck() { registerTruck<T9_Cfg, T9_Falafel>(9); }
