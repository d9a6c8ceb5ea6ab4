/*
 * Builds the tart shop's one configuration on first request and keeps it.
 */
#include "trucks/t11_tartshop/t11_cfg.h"

QorT11_Cfg* QorT11_Cfg::m_pInstance = nullptr;

QorT11_Cfg::QorT11_Cfg() : TableTruckConfig(tartShopTables()) {}

QorT11_Cfg* QorT11_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT11_Cfg();
    return m_pInstance;
}
