/*
 * Creates the noodles truck's configuration on first request and keeps it.
 */
#include "trucks/t02_noodles/t2_cfg.h"

T2_Cfg* T2_Cfg::m_pInstance = nullptr;

T2_Cfg::T2_Cfg() : TableTruckConfig(noodlesTables()) {}

T2_Cfg* T2_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T2_Cfg();
    return m_pInstance;
}
