#pragma once

#include "trucks/framework/table_config.h"

// Truck 32's tables (t32_tables.cpp).
const TruckTables& pieTables();

// The pie truck's configuration: one instance, made on first use and kept
// for the process.
class QorT32_Cfg : public TableTruckConfig {
public:
    static QorT32_Cfg* m_pInstance;
    static QorT32_Cfg* getInstance();

private:
    QorT32_Cfg();
};
