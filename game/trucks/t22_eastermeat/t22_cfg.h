#pragma once

#include "trucks/framework/table_config.h"

// Truck 22's tables (t22_tables.cpp).
const TruckTables& easterMeatTables();

// The easter truck's configuration: its tables on the shared one.
class QorT22_Cfg final : public TruckConfigOf<QorT22_Cfg, easterMeatTables> {};
