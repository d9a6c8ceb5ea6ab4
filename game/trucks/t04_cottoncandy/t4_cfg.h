#pragma once

#include "trucks/framework/table_config.h"

// Truck 4's tables (t4_tables.cpp).
const TruckTables& cottonCandyTables();

// The cotton candy truck's configuration: one instance, made on first use
// and kept for the process.
class T4_Cfg : public TableTruckConfig {
public:
    static T4_Cfg* m_pInstance;
    static T4_Cfg* getInstance();

private:
    T4_Cfg();
};
