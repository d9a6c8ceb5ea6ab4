/*
 * Creates the truck's one configuration from spiralTables() at the first getInstance() call.
 */
#include "trucks/t16_spiral/t16_cfg.h"

QorT16_Cfg* QorT16_Cfg::m_pInstance = nullptr;

QorT16_Cfg::QorT16_Cfg() : TableTruckConfig(spiralTables()) {}

QorT16_Cfg* QorT16_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT16_Cfg();
    return m_pInstance;
}
