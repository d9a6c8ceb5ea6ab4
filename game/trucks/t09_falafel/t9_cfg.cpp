/*
 * Creates the truck's single configuration on first request, then reuses it.
 */
#include "trucks/t09_falafel/t9_cfg.h"

T9_Cfg* T9_Cfg::m_pInstance = nullptr;

T9_Cfg::T9_Cfg() : TableTruckConfig(falafelTables()) {}

T9_Cfg* T9_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T9_Cfg();
    return m_pInstance;
}
