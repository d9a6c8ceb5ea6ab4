#pragma once

#include "trucks/framework/table_config.h"

// Truck 11's tables (t11_tables.cpp).
const TruckTables& tartShopTables();

// The tart shop's configuration: its tables on the shared one.
class QorT11_Cfg final : public TruckConfigOf<QorT11_Cfg, tartShopTables> {};
