#pragma once

#include "trucks/framework/table_config.h"

// Truck 24's tables (t24_tables.cpp).
const TruckTables& chickenKebabTables();

// The chicken kebab truck's configuration: its tables on the shared one.
class QorT24_Cfg final : public TruckConfigOf<QorT24_Cfg, chickenKebabTables> {};
