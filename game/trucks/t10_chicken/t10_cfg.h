#pragma once

#include "trucks/framework/table_config.h"

// Truck 10's tables (t10_tables.cpp).
const TruckTables& chickenTables();

// The chicken truck's configuration: its tables on the shared one.
class T10_Cfg final : public TruckConfigOf<T10_Cfg, chickenTables> {};
