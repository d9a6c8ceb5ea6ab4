#pragma once

#include "trucks/framework/table_config.h"

// Truck 33's tables (t33_tables.cpp).
const TruckTables& lambTables();

// The lamb truck's configuration: its tables on the shared one.
class QorT33_Cfg final : public TruckConfigOf<QorT33_Cfg, lambTables> {};
