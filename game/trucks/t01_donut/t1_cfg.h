#pragma once

#include "trucks/framework/table_config.h"

// Truck 1's tables (t1_tables.cpp).
const TruckTables& donutTables();
// The large recipe pictures (getImageNameT kind 2), "" for anything else.
const char* donutRecipePicture(int recipe);

// The donut truck's configuration: one instance, made on first use and kept
// for the process. Its levels are global levels 1 to 10 (it comes first).
class T1_Cfg : public TableTruckConfig {
public:
    static T1_Cfg* m_pInstance;
    static T1_Cfg* getInstance();

    // Kind 2 asks for a recipe's large picture; items have none.
    std::string getImageNameT(int id, int kind) override;

private:
    T1_Cfg();
};
