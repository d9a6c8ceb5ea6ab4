#pragma once

#include "trucks/framework/table_config.h"

// Truck 28's tables (t28_tables.cpp).
const TruckTables& waffleTables();

// The waffle truck's configuration: one instance, made on first use and kept
// for the process.
class QorT28_Cfg : public TableTruckConfig {
public:
    static QorT28_Cfg* m_pInstance;
    static QorT28_Cfg* getInstance();

private:
    QorT28_Cfg();
};
