#pragma once

#include "trucks/framework/table_config.h"

// Truck 7's tables (t7_tables.cpp).
const TruckTables& burgerTables();

// The burger truck's configuration: one instance, made on first use and kept
// for the process. Its unlock levels are fixed global numbers (161 to 180).
class T7_Cfg : public TableTruckConfig {
public:
    static T7_Cfg* m_pInstance;
    static T7_Cfg* getInstance();

private:
    T7_Cfg();
};
