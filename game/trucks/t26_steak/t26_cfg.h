#pragma once

#include "trucks/framework/table_config.h"

// Truck 26's tables (t26_tables.cpp).
const TruckTables& steakTables();

// The steak truck's configuration: one instance, made on first use and
// kept for the process.
class QorT26_Cfg : public TableTruckConfig {
public:
    static QorT26_Cfg* m_pInstance;
    static QorT26_Cfg* getInstance();

private:
    QorT26_Cfg();
};
