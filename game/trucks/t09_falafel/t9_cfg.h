#pragma once

#include "trucks/framework/table_config.h"

// Truck 9's tables (t9_tables.cpp).
const TruckTables& falafelTables();

// The falafel truck's configuration: its tables on the shared one.
class T9_Cfg final : public TruckConfigOf<T9_Cfg, falafelTables> {};
