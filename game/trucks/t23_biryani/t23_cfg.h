#pragma once

#include "trucks/framework/table_config.h"

// Truck 23's tables (t23_tables.cpp).
const TruckTables& biryaniTables();

// The biryani truck's configuration: its tables on the shared one.
class QorT23_Cfg final : public TruckConfigOf<QorT23_Cfg, biryaniTables> {};
