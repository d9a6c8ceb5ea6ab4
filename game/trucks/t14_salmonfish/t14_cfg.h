#pragma once

#include "trucks/framework/table_config.h"

// Truck 14's tables (t14_tables.cpp).
const TruckTables& salmonFishTables();

// The salmon truck's configuration: one instance, made on first use and kept
// for the process.
class QorT14_Cfg : public TableTruckConfig {
public:
    static QorT14_Cfg* m_pInstance;
    static QorT14_Cfg* getInstance();

private:
    QorT14_Cfg();
};
