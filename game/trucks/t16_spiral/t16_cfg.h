#pragma once

#include "trucks/framework/table_config.h"

// Truck 16's tables (t16_tables.cpp).
const TruckTables& spiralTables();

// The spiral truck's configuration: one instance, made on first use and kept
// for the process.
class QorT16_Cfg : public TableTruckConfig {
public:
    static QorT16_Cfg* m_pInstance;
    static QorT16_Cfg* getInstance();

private:
    QorT16_Cfg();
};
