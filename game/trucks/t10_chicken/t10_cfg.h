#pragma once

#include "trucks/framework/table_config.h"

// Truck 10's tables (t10_tables.cpp).
const TruckTables& chickenTables();

// The chicken truck's configuration: one instance, made on first use and
// kept for the process.
class T10_Cfg : public TableTruckConfig {
public:
    static T10_Cfg* m_pInstance;
    static T10_Cfg* getInstance();

private:
    T10_Cfg();
};
