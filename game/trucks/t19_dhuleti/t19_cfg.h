#pragma once

#include "trucks/framework/table_config.h"

// Truck 19's tables (t19_tables.cpp).
const TruckTables& dhuletiTables();

// The dhuleti truck's configuration: its tables on the shared one.
class QorT19_Cfg final : public TruckConfigOf<QorT19_Cfg, dhuletiTables> {};
