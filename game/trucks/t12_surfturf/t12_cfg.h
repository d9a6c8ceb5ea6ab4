#pragma once

#include "trucks/framework/table_config.h"

// Truck 12's tables (t12_tables.cpp).
const TruckTables& surfTurfTables();

// The surf and turf truck's configuration: its tables on the shared one.
class QorT12_Cfg final : public TruckConfigOf<QorT12_Cfg, surfTurfTables> {};
