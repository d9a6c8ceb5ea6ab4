#pragma once

#include "trucks/framework/table_config.h"

// Truck 34's tables (t34_tables.cpp).
const TruckTables& farmBurgerTables();

// The world-10 burger truck's configuration: its tables on the shared one.
class QorT34_Cfg final : public TruckConfigOf<QorT34_Cfg, farmBurgerTables> {};
