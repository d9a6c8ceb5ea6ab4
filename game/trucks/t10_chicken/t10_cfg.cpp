/*
 * Builds the chicken truck's configuration on first request and keeps it.
 */
#include "trucks/t10_chicken/t10_cfg.h"

T10_Cfg* T10_Cfg::m_pInstance = nullptr;

T10_Cfg::T10_Cfg() : TableTruckConfig(chickenTables()) {}

T10_Cfg* T10_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T10_Cfg();
    return m_pInstance;
}
