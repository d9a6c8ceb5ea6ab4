#pragma once

#include "trucks/framework/table_config.h"

// Truck 19's tables (t19_tables.cpp).
const TruckTables& dhuletiTables();

// The dhuleti truck's configuration: one instance, made on first use and kept
// for the process.
class QorT19_Cfg : public TableTruckConfig {
public:
    static QorT19_Cfg* m_pInstance;
    static QorT19_Cfg* getInstance();

private:
    QorT19_Cfg();
};
