#pragma once

#include "trucks/framework/table_config.h"

// The cake truck's tables (t5_tables.cpp).
const TruckTables& cakeTables();

// Truck 5's configuration: its tables on the shared configuration.
class T5_Cfg : public TableTruckConfig {
public:
    static T5_Cfg* m_pInstance;
    static T5_Cfg* getInstance();  // made on first use, never freed

private:
    T5_Cfg();
};
