#pragma once

#include "trucks/framework/table_config.h"

// Truck 11's tables (t11_tables.cpp).
const TruckTables& tartShopTables();

// The tart shop's configuration: one instance, made on first use and kept
// for the process.
class QorT11_Cfg : public TableTruckConfig {
public:
    static QorT11_Cfg* m_pInstance;
    static QorT11_Cfg* getInstance();

private:
    QorT11_Cfg();
};
