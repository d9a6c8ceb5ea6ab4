#pragma once

#include "trucks/framework/table_config.h"

// Truck 16's tables (t16_tables.cpp).
const TruckTables& spiralTables();

// The spiral truck's configuration: its tables on the shared one.
class QorT16_Cfg final : public TruckConfigOf<QorT16_Cfg, spiralTables> {};
