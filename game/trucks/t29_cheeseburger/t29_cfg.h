#pragma once

#include "trucks/framework/table_config.h"

// Truck 29's tables (t29_tables.cpp).
const TruckTables& cheeseBurgerTables();

// The cheese burger truck's configuration: its tables on the shared one.
class QorT29_Cfg final : public TruckConfigOf<QorT29_Cfg, cheeseBurgerTables> {};
