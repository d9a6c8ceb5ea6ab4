#pragma once

#include "trucks/framework/table_config.h"

// Truck 14's tables (t14_tables.cpp).
const TruckTables& salmonFishTables();

// The salmon truck's configuration: its tables on the shared one.
class QorT14_Cfg final : public TruckConfigOf<QorT14_Cfg, salmonFishTables> {};
