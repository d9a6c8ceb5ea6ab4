/*
 * Creates the burger truck's configuration on first request and keeps that instance.
 */
#include "trucks/t34_burger/t34_cfg.h"

QorT34_Cfg* QorT34_Cfg::m_pInstance = nullptr;

QorT34_Cfg::QorT34_Cfg() : TableTruckConfig(farmBurgerTables()) {}

QorT34_Cfg* QorT34_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT34_Cfg();
    return m_pInstance;
}
