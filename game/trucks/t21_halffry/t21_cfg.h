#pragma once

#include "trucks/framework/table_config.h"

// Truck 21's tables (t21_tables.cpp).
const TruckTables& halfFryTables();

// The half fry truck's configuration: one instance, made on first use and kept
// for the process.
class QorT21_Cfg : public TableTruckConfig {
public:
    static QorT21_Cfg* m_pInstance;
    static QorT21_Cfg* getInstance();

private:
    QorT21_Cfg();
};
