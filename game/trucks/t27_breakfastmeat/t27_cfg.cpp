/*
 * Builds the truck's single configuration on the first getInstance() call and keeps it afterwards.
 */
#include "trucks/t27_breakfastmeat/t27_cfg.h"

QorT27_Cfg* QorT27_Cfg::m_pInstance = nullptr;

QorT27_Cfg::QorT27_Cfg() : TableTruckConfig(breakfastMeatTables()) {}

QorT27_Cfg* QorT27_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT27_Cfg();
    return m_pInstance;
}
