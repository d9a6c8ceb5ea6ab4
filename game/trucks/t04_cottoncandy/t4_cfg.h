#pragma once

#include "trucks/framework/table_config.h"

// Truck 4's tables (t4_tables.cpp).
const TruckTables& cottonCandyTables();

// The cotton candy truck's configuration: its tables on the shared one.
class T4_Cfg final : public TruckConfigOf<T4_Cfg, cottonCandyTables> {};
