/*
 * Creates the fish shop's configuration on the first getInstance call and keeps it.
 */
#include "trucks/t06_fishshop/t6_cfg.h"

T6_Cfg* T6_Cfg::m_pInstance = nullptr;

T6_Cfg::T6_Cfg() : TableTruckConfig(fishShopTables()) {}

T6_Cfg* T6_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T6_Cfg();
    return m_pInstance;
}
