#pragma once

#include "trucks/framework/table_config.h"

// Truck 9's tables (t9_tables.cpp).
const TruckTables& falafelTables();

// The falafel truck's configuration: one instance, made on first use and
// kept for the process.
class T9_Cfg : public TableTruckConfig {
public:
    static T9_Cfg* m_pInstance;
    static T9_Cfg* getInstance();

private:
    T9_Cfg();
};
