/*
 * Creates the shrimp truck's configuration on first request and returns it afterwards.
 */
#include "trucks/t31_shrimp/t31_cfg.h"

QorT31_Cfg* QorT31_Cfg::m_pInstance = nullptr;

QorT31_Cfg::QorT31_Cfg() : TableTruckConfig(shrimpTables()) {}

QorT31_Cfg* QorT31_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT31_Cfg();
    return m_pInstance;
}
