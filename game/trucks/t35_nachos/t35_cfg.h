#pragma once

#include "trucks/framework/table_config.h"

// Truck 35's tables (t35_tables.cpp).
const TruckTables& nachosTables();

// The nachos truck's configuration: its tables on the shared one.
class QorT35_Cfg final : public TruckConfigOf<QorT35_Cfg, nachosTables> {};
