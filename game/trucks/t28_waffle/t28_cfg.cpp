/*
 * Creates the waffle truck's single configuration on first request and keeps it.
 */
#include "trucks/t28_waffle/t28_cfg.h"

QorT28_Cfg* QorT28_Cfg::m_pInstance = nullptr;

QorT28_Cfg::QorT28_Cfg() : TableTruckConfig(waffleTables()) {}

QorT28_Cfg* QorT28_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT28_Cfg();
    return m_pInstance;
}
