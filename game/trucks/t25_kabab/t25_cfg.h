#pragma once

#include "trucks/framework/table_config.h"

// Truck 25's tables (t25_tables.cpp).
const TruckTables& kababTables();

// The kabab truck's configuration: one instance, made on first use and
// kept for the process.
class QorT25_Cfg : public TableTruckConfig {
public:
    static QorT25_Cfg* m_pInstance;
    static QorT25_Cfg* getInstance();

private:
    QorT25_Cfg();
};
