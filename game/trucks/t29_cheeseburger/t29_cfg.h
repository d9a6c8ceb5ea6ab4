#pragma once

#include "trucks/framework/table_config.h"

// Truck 29's tables (t29_tables.cpp).
const TruckTables& cheeseBurgerTables();

// The cheese burger truck's configuration: one instance, made on first use
// and kept for the process.
class QorT29_Cfg : public TableTruckConfig {
public:
    static QorT29_Cfg* m_pInstance;
    static QorT29_Cfg* getInstance();

private:
    QorT29_Cfg();
};
