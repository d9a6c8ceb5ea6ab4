#pragma once

#include "trucks/framework/table_config.h"

// Truck 25's tables (t25_tables.cpp).
const TruckTables& kababTables();

// The kabab truck's configuration: its tables on the shared one.
class QorT25_Cfg final : public TruckConfigOf<QorT25_Cfg, kababTables> {};
