#pragma once

#include "trucks/framework/table_config.h"

// Truck 27's tables (t27_tables.cpp).
const TruckTables& breakfastMeatTables();

// The breakfast meat truck's configuration: one instance, made on first use
// and kept for the process.
class QorT27_Cfg : public TableTruckConfig {
public:
    static QorT27_Cfg* m_pInstance;
    static QorT27_Cfg* getInstance();

private:
    QorT27_Cfg();
};
