#pragma once

#include "trucks/framework/table_config.h"

// Truck 26's tables (t26_tables.cpp).
const TruckTables& steakTables();

// The steak truck's configuration: its tables on the shared one.
class QorT26_Cfg final : public TruckConfigOf<QorT26_Cfg, steakTables> {};
