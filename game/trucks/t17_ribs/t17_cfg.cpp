/*
 * Builds the ribs truck's configuration on first request, then returns that same instance.
 */
#include "trucks/t17_ribs/t17_cfg.h"

QorT17_Cfg* QorT17_Cfg::m_pInstance = nullptr;

QorT17_Cfg::QorT17_Cfg() : TableTruckConfig(ribsTables()) {}

QorT17_Cfg* QorT17_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT17_Cfg();
    return m_pInstance;
}
