/*
 * Builds the one pie configuration on first request and returns it afterwards.
 */
#include "trucks/t32_pie/t32_cfg.h"

QorT32_Cfg* QorT32_Cfg::m_pInstance = nullptr;

QorT32_Cfg::QorT32_Cfg() : TableTruckConfig(pieTables()) {}

QorT32_Cfg* QorT32_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT32_Cfg();
    return m_pInstance;
}
