/*
 * Creates the shared configuration from chickenKebabTables on the first getInstance call.
 */
#include "trucks/t24_chickenkebab/t24_cfg.h"

QorT24_Cfg* QorT24_Cfg::m_pInstance = nullptr;

QorT24_Cfg::QorT24_Cfg() : TableTruckConfig(chickenKebabTables()) {}

QorT24_Cfg* QorT24_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT24_Cfg();
    return m_pInstance;
}
