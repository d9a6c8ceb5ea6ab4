/*
 * Creates the truck's configuration from cottonCandyTables() on first request and keeps it.
 */
#include "trucks/t04_cottoncandy/t4_cfg.h"

T4_Cfg* T4_Cfg::m_pInstance = nullptr;

T4_Cfg::T4_Cfg() : TableTruckConfig(cottonCandyTables()) {}

T4_Cfg* T4_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T4_Cfg();
    return m_pInstance;
}
