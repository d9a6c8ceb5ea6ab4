/*
 * Builds the truck's table configuration on first request and returns that one instance
 * thereafter.
 */
#include "trucks/t22_eastermeat/t22_cfg.h"

QorT22_Cfg* QorT22_Cfg::m_pInstance = nullptr;

QorT22_Cfg::QorT22_Cfg() : TableTruckConfig(easterMeatTables()) {}

QorT22_Cfg* QorT22_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT22_Cfg();
    return m_pInstance;
}
