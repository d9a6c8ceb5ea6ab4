/*
 * Creates truck 14's configuration on first request and returns that same object afterwards.
 */
#include "trucks/t14_salmonfish/t14_cfg.h"

QorT14_Cfg* QorT14_Cfg::m_pInstance = nullptr;

QorT14_Cfg::QorT14_Cfg() : TableTruckConfig(salmonFishTables()) {}

QorT14_Cfg* QorT14_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT14_Cfg();
    return m_pInstance;
}
