#pragma once

#include "trucks/framework/table_config.h"

// Truck 20's tables (t20_tables.cpp).
const TruckTables& creamRollTables();

// The cream roll truck's configuration: one instance, made on first use
// and kept for the process.
class QorT20_Cfg : public TableTruckConfig {
public:
    static QorT20_Cfg* m_pInstance;
    static QorT20_Cfg* getInstance();

private:
    QorT20_Cfg();
};
