#pragma once

#include "trucks/framework/table_config.h"

// Truck 17's tables (t17_tables.cpp).
const TruckTables& ribsTables();

// The ribs truck's configuration: its tables on the shared one.
class QorT17_Cfg final : public TruckConfigOf<QorT17_Cfg, ribsTables> {};
