#pragma once

#include "trucks/framework/table_config.h"

// Truck 2's tables (t2_tables.cpp).
const TruckTables& noodlesTables();

// The noodles truck's configuration: one instance, made on first use and
// kept for the process.
class T2_Cfg : public TableTruckConfig {
public:
    static T2_Cfg* m_pInstance;
    static T2_Cfg* getInstance();

private:
    T2_Cfg();
};
