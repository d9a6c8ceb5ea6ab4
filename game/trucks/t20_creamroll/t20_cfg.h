#pragma once

#include "trucks/framework/table_config.h"

// Truck 20's tables (t20_tables.cpp).
const TruckTables& creamRollTables();

// The cream roll truck's configuration: its tables on the shared one.
class QorT20_Cfg final : public TruckConfigOf<QorT20_Cfg, creamRollTables> {};
