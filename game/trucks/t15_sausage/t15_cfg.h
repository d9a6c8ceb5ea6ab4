#pragma once

#include "trucks/framework/table_config.h"

// Truck 15's tables (t15_tables.cpp).
const TruckTables& sausageTables();

// The sausage truck's configuration: one instance, made on first use and kept
// for the process.
class QorT15_Cfg : public TableTruckConfig {
public:
    static QorT15_Cfg* m_pInstance;
    static QorT15_Cfg* getInstance();

private:
    QorT15_Cfg();
};
