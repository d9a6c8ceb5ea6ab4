#pragma once

#include "trucks/framework/table_config.h"

// Truck 13's tables (t13_tables.cpp).
const TruckTables& meatRollTables();

// The meat roll truck's configuration: one instance, made on first use and kept
// for the process.
class QorT13_Cfg : public TableTruckConfig {
public:
    static QorT13_Cfg* m_pInstance;
    static QorT13_Cfg* getInstance();

private:
    QorT13_Cfg();
};
