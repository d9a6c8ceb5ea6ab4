/*
 * Builds the truck's configuration from its tables at the first request and keeps it.
 */
#include "trucks/t19_dhuleti/t19_cfg.h"

QorT19_Cfg* QorT19_Cfg::m_pInstance = nullptr;

QorT19_Cfg::QorT19_Cfg() : TableTruckConfig(dhuletiTables()) {}

QorT19_Cfg* QorT19_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT19_Cfg();
    return m_pInstance;
}
