#pragma once

#include "trucks/framework/table_config.h"

// The sushi truck's tables (t3_tables.cpp).
const TruckTables& sushiTables();

// Truck 3's configuration: its tables on the shared configuration.
class T3_Cfg : public TableTruckConfig {
public:
    static T3_Cfg* m_pInstance;
    static T3_Cfg* getInstance();  // made on first use, never freed

private:
    T3_Cfg();
};
