#pragma once

#include "trucks/framework/table_config.h"

// Truck 21's tables (t21_tables.cpp).
const TruckTables& halfFryTables();

// The half fry truck's configuration: its tables on the shared one.
class QorT21_Cfg final : public TruckConfigOf<QorT21_Cfg, halfFryTables> {};
