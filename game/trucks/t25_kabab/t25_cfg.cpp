/*
 * Builds the configuration from kababTables() on first request and returns that instance
 * afterwards.
 */
#include "trucks/t25_kabab/t25_cfg.h"

QorT25_Cfg* QorT25_Cfg::m_pInstance = nullptr;

QorT25_Cfg::QorT25_Cfg() : TableTruckConfig(kababTables()) {}

QorT25_Cfg* QorT25_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT25_Cfg();
    return m_pInstance;
}
