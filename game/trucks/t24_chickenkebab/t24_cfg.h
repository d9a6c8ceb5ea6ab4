#pragma once

#include "trucks/framework/table_config.h"

// Truck 24's tables (t24_tables.cpp).
const TruckTables& chickenKebabTables();

// The chicken kebab truck's configuration: one instance, made on first use
// and kept for the process.
class QorT24_Cfg : public TableTruckConfig {
public:
    static QorT24_Cfg* m_pInstance;
    static QorT24_Cfg* getInstance();

private:
    QorT24_Cfg();
};
