#pragma once

#include "trucks/framework/table_config.h"

// Truck 17's tables (t17_tables.cpp).
const TruckTables& ribsTables();

// The ribs truck's configuration: one instance, made on first use and kept
// for the process.
class QorT17_Cfg : public TableTruckConfig {
public:
    static QorT17_Cfg* m_pInstance;
    static QorT17_Cfg* getInstance();

private:
    QorT17_Cfg();
};
