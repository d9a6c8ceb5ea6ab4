#pragma once

#include "trucks/framework/table_config.h"

// Truck 31's tables (t31_tables.cpp).
const TruckTables& shrimpTables();

// The shrimp truck's configuration: its tables on the shared one.
class QorT31_Cfg final : public TruckConfigOf<QorT31_Cfg, shrimpTables> {};
