#pragma once

#include "trucks/framework/table_config.h"

// Truck 34's tables (t34_tables.cpp).
const TruckTables& farmBurgerTables();

// The world-10 burger truck's configuration: one instance, made on first use and kept
// for the process.
class QorT34_Cfg : public TableTruckConfig {
public:
    static QorT34_Cfg* m_pInstance;
    static QorT34_Cfg* getInstance();

private:
    QorT34_Cfg();
};
