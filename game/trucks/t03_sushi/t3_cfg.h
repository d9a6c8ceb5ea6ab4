#pragma once

#include "trucks/framework/table_config.h"

// The sushi truck's tables (t3_tables.cpp).
const TruckTables& sushiTables();

// Truck 3's configuration: its tables on the shared configuration.
class T3_Cfg final : public TruckConfigOf<T3_Cfg, sushiTables> {};
