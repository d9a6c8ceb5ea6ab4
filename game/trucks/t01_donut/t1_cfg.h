#pragma once

#include "trucks/framework/table_config.h"

// Truck 1's tables (t1_tables.cpp).
const TruckTables& donutTables();
// The large recipe pictures (getImageNameT kind 2), "" for anything else.
const char* donutRecipePicture(int recipe);

// The donut truck's configuration: its tables on the shared one.
// Its levels are global levels 1 to 10 (it comes first).
class T1_Cfg final : public TruckConfigOf<T1_Cfg, donutTables> {
public:
    // Kind 2 asks for a recipe's large picture; items have none.
    std::string getImageNameT(int id, int kind) override;
};
