#pragma once

#include "trucks/framework/table_config.h"

// Truck 2's tables (t2_tables.cpp).
const TruckTables& noodlesTables();

// The noodles truck's configuration: its tables on the shared one.
class T2_Cfg final : public TruckConfigOf<T2_Cfg, noodlesTables> {};
