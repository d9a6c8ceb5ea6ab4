/*
 * Creates the truck's one configuration on the first request and returns that same object
 * afterwards.
 */
#include "trucks/t12_surfturf/t12_cfg.h"

QorT12_Cfg* QorT12_Cfg::m_pInstance = nullptr;

QorT12_Cfg::QorT12_Cfg() : TableTruckConfig(surfTurfTables()) {}

QorT12_Cfg* QorT12_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT12_Cfg();
    return m_pInstance;
}
