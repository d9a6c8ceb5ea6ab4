#pragma once

#include "trucks/framework/table_config.h"

// Truck 35's tables (t35_tables.cpp).
const TruckTables& nachosTables();

// The nachos truck's configuration: one instance, made on first use and kept
// for the process.
class QorT35_Cfg : public TableTruckConfig {
public:
    static QorT35_Cfg* m_pInstance;
    static QorT35_Cfg* getInstance();

private:
    QorT35_Cfg();
};
