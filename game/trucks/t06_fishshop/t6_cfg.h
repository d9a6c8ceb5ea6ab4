#pragma once

#include "trucks/framework/table_config.h"

// Truck 6's tables (t6_tables.cpp).
const TruckTables& fishShopTables();

// The fish shop's configuration: its tables on the shared one.
class T6_Cfg final : public TruckConfigOf<T6_Cfg, fishShopTables> {};
