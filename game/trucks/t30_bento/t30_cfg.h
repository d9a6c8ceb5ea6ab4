#pragma once

#include "trucks/framework/table_config.h"

// Truck 30's tables (t30_tables.cpp).
const TruckTables& bentoTables();

// The bento truck's configuration: one instance, made on first use and kept
// for the process.
class QorT30_Cfg : public TableTruckConfig {
public:
    static QorT30_Cfg* m_pInstance;
    static QorT30_Cfg* getInstance();

private:
    QorT30_Cfg();
};
