/*
 * Builds the configuration from the meat roll tables on first request, then reuses it.
 */
#include "trucks/t13_meatroll/t13_cfg.h"

QorT13_Cfg* QorT13_Cfg::m_pInstance = nullptr;

QorT13_Cfg::QorT13_Cfg() : TableTruckConfig(meatRollTables()) {}

QorT13_Cfg* QorT13_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT13_Cfg();
    return m_pInstance;
}
