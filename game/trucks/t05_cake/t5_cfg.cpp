/*
 * Creates one shared configuration from cakeTables() on first request and keeps it.
 */
#include "trucks/t05_cake/t5_cfg.h"

T5_Cfg* T5_Cfg::m_pInstance = nullptr;

T5_Cfg::T5_Cfg() : TableTruckConfig(cakeTables()) {}

T5_Cfg* T5_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T5_Cfg();
    return m_pInstance;
}
