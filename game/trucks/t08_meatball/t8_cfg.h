#pragma once

#include "trucks/framework/table_config.h"

// Truck 8's tables (t8_tables.cpp).
const TruckTables& meatballTables();

// The meatball truck's configuration: one instance, made on first use and kept
// for the process. Its unlock levels are fixed global numbers (201 to 216).
class T8_Cfg : public TableTruckConfig {
public:
    static T8_Cfg* m_pInstance;
    static T8_Cfg* getInstance();

    // Kind 2 asks for a dish's large picture; items have none.
    std::string getImageNameT(int id, int kind) override;

private:
    T8_Cfg();
};
