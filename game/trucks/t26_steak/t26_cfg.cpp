/*
 * Builds the steak truck's configuration from steakTables() on first request and shares that one
 * instance.
 */
#include "trucks/t26_steak/t26_cfg.h"

QorT26_Cfg* QorT26_Cfg::m_pInstance = nullptr;

QorT26_Cfg::QorT26_Cfg() : TableTruckConfig(steakTables()) {}

QorT26_Cfg* QorT26_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT26_Cfg();
    return m_pInstance;
}
