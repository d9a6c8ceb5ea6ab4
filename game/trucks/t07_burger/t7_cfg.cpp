/*
 * Creates the burger truck's single configuration on first request and keeps it.
 */
#include "trucks/t07_burger/t7_cfg.h"

T7_Cfg* T7_Cfg::m_pInstance = nullptr;

T7_Cfg::T7_Cfg() : TableTruckConfig(burgerTables()) {}

T7_Cfg* T7_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T7_Cfg();
    return m_pInstance;
}
