#pragma once

#include "trucks/framework/table_config.h"

// Truck 15's tables (t15_tables.cpp).
const TruckTables& sausageTables();

// The sausage truck's configuration: its tables on the shared one.
class QorT15_Cfg final : public TruckConfigOf<QorT15_Cfg, sausageTables> {};
