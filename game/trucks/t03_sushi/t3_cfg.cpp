/*
 * Builds truck 3's configuration from its tables, once, on first request.
 */
#include "trucks/t03_sushi/t3_cfg.h"

T3_Cfg* T3_Cfg::m_pInstance = nullptr;

T3_Cfg::T3_Cfg() : TableTruckConfig(sushiTables()) {}

T3_Cfg* T3_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T3_Cfg();
    return m_pInstance;
}
