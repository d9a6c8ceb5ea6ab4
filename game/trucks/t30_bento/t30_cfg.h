#pragma once

#include "trucks/framework/table_config.h"

// Truck 30's tables (t30_tables.cpp).
const TruckTables& bentoTables();

// The bento truck's configuration: its tables on the shared one.
class QorT30_Cfg final : public TruckConfigOf<QorT30_Cfg, bentoTables> {};
