/*
 * Ties truck number 23 to its configuration and kitchen scene classes.
 */
#include "trucks/built_trucks.h"
#include "trucks/framework/truck_registration.h"
#include "trucks/t23_biryani/t23_biryani.h"
#include "trucks/t23_biryani/t23_cfg.h"

void registerBiryaniTruck() { registerTruck<QorT23_Cfg, QorT23_Biryani>(23); }
