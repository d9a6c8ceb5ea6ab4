#pragma once

#include "trucks/framework/table_config.h"

// Truck 31's tables (t31_tables.cpp).
const TruckTables& shrimpTables();

// The shrimp truck's configuration: one instance, made on first use and kept
// for the process.
class QorT31_Cfg : public TableTruckConfig {
public:
    static QorT31_Cfg* m_pInstance;
    static QorT31_Cfg* getInstance();

private:
    QorT31_Cfg();
};
