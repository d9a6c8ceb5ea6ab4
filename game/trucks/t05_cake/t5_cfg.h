#pragma once

#include "trucks/framework/table_config.h"

// The cake truck's tables (t5_tables.cpp).
const TruckTables& cakeTables();

// Truck 5's configuration: its tables on the shared configuration.
class T5_Cfg final : public TruckConfigOf<T5_Cfg, cakeTables> {};
