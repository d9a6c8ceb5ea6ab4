#pragma once

#include "trucks/framework/table_config.h"

// Truck 32's tables (t32_tables.cpp).
const TruckTables& pieTables();

// The pie truck's configuration: its tables on the shared one.
class QorT32_Cfg final : public TruckConfigOf<QorT32_Cfg, pieTables> {};
