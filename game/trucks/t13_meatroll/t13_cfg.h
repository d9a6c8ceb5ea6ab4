#pragma once

#include "trucks/framework/table_config.h"

// Truck 13's tables (t13_tables.cpp).
const TruckTables& meatRollTables();

// The meat roll truck's configuration: its tables on the shared one.
class QorT13_Cfg final : public TruckConfigOf<QorT13_Cfg, meatRollTables> {};
