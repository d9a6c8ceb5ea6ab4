#pragma once

#include "trucks/framework/table_config.h"

// Truck 18's tables (t18_tables.cpp).
const TruckTables& valentineTables();

// The valentine truck's configuration: its tables on the shared one.
class QorT18_Cfg final : public TruckConfigOf<QorT18_Cfg, valentineTables> {};
