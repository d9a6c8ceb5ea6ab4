#pragma once

#include "trucks/framework/table_config.h"

// Truck 23's tables (t23_tables.cpp).
const TruckTables& biryaniTables();

// The biryani truck's configuration: one instance, made on first use and
// kept for the process.
class QorT23_Cfg : public TableTruckConfig {
public:
    static QorT23_Cfg* m_pInstance;
    static QorT23_Cfg* getInstance();

private:
    QorT23_Cfg();
};
