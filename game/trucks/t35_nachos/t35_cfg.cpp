/*
 * Creates the nachos truck's configuration at the first getInstance call and hands out that same
 * object from then on.
 */
#include "trucks/t35_nachos/t35_cfg.h"

QorT35_Cfg* QorT35_Cfg::m_pInstance = nullptr;

QorT35_Cfg::QorT35_Cfg() : TableTruckConfig(nachosTables()) {}

QorT35_Cfg* QorT35_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT35_Cfg();
    return m_pInstance;
}
