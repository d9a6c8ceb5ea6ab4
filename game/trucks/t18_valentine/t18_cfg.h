#pragma once

#include "trucks/framework/table_config.h"

// Truck 18's tables (t18_tables.cpp).
const TruckTables& valentineTables();

// The valentine truck's configuration: one instance, made on first use and kept
// for the process.
class QorT18_Cfg : public TableTruckConfig {
public:
    static QorT18_Cfg* m_pInstance;
    static QorT18_Cfg* getInstance();

private:
    QorT18_Cfg();
};
