#pragma once

#include "trucks/framework/table_config.h"

// Truck 33's tables (t33_tables.cpp).
const TruckTables& lambTables();

// The lamb truck's configuration: one instance, made on first use and kept
// for the process.
class QorT33_Cfg : public TableTruckConfig {
public:
    static QorT33_Cfg* m_pInstance;
    static QorT33_Cfg* getInstance();

private:
    QorT33_Cfg();
};
