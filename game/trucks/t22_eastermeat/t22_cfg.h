#pragma once

#include "trucks/framework/table_config.h"

// Truck 22's tables (t22_tables.cpp).
const TruckTables& easterMeatTables();

// The easter truck's configuration: one instance, made on first use and kept
// for the process.
class QorT22_Cfg : public TableTruckConfig {
public:
    static QorT22_Cfg* m_pInstance;
    static QorT22_Cfg* getInstance();

private:
    QorT22_Cfg();
};
