#pragma once

#include "trucks/framework/table_config.h"

// Truck 12's tables (t12_tables.cpp).
const TruckTables& surfTurfTables();

// The surf and turf truck's configuration: one instance, made on first use
// and kept for the process.
class QorT12_Cfg : public TableTruckConfig {
public:
    static QorT12_Cfg* m_pInstance;
    static QorT12_Cfg* getInstance();

private:
    QorT12_Cfg();
};
