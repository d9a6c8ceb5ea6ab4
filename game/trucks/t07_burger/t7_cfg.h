#pragma once

#include "trucks/framework/table_config.h"

// Truck 7's tables (t7_tables.cpp).
const TruckTables& burgerTables();

// The burger truck's configuration: its tables on the shared one.
// Its unlock levels are fixed global numbers (161 to 180).
class T7_Cfg final : public TruckConfigOf<T7_Cfg, burgerTables> {};
