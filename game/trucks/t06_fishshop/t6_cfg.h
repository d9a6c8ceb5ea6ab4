#pragma once

#include "trucks/framework/table_config.h"

// Truck 6's tables (t6_tables.cpp).
const TruckTables& fishShopTables();

// The fish shop's configuration: one instance, made on first use and kept
// for the process.
class T6_Cfg : public TableTruckConfig {
public:
    static T6_Cfg* m_pInstance;
    static T6_Cfg* getInstance();

private:
    T6_Cfg();
};
