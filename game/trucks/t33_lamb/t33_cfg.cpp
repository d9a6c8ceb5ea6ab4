/*
 * Creates the lamb truck's configuration on the first request and keeps it.
 */
#include "trucks/t33_lamb/t33_cfg.h"

QorT33_Cfg* QorT33_Cfg::m_pInstance = nullptr;

QorT33_Cfg::QorT33_Cfg() : TableTruckConfig(lambTables()) {}

QorT33_Cfg* QorT33_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT33_Cfg();
    return m_pInstance;
}
