#pragma once

#include "trucks/framework/table_config.h"

// Truck 8's tables (t8_tables.cpp).
const TruckTables& meatballTables();

// The meatball truck's configuration: its tables on the shared one.
// Its unlock levels are fixed global numbers (201 to 216).
class T8_Cfg final : public TruckConfigOf<T8_Cfg, meatballTables> {
public:
    // Kind 2 asks for a dish's large picture; items have none.
    std::string getImageNameT(int id, int kind) override;
};
