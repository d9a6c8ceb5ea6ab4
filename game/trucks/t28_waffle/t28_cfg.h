#pragma once

#include "trucks/framework/table_config.h"

// Truck 28's tables (t28_tables.cpp).
const TruckTables& waffleTables();

// The waffle truck's configuration: its tables on the shared one.
class QorT28_Cfg final : public TruckConfigOf<QorT28_Cfg, waffleTables> {};
