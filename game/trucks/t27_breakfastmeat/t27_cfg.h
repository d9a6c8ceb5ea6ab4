#pragma once

#include "trucks/framework/table_config.h"

// Truck 27's tables (t27_tables.cpp).
const TruckTables& breakfastMeatTables();

// The breakfast meat truck's configuration: its tables on the shared one.
class QorT27_Cfg final : public TruckConfigOf<QorT27_Cfg, breakfastMeatTables> {};
