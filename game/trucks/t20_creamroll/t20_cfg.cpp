/*
 * Creates truck 20's single configuration object on first request and returns it afterwards.
 */
#include "trucks/t20_creamroll/t20_cfg.h"

QorT20_Cfg* QorT20_Cfg::m_pInstance = nullptr;

QorT20_Cfg::QorT20_Cfg() : TableTruckConfig(creamRollTables()) {}

QorT20_Cfg* QorT20_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT20_Cfg();
    return m_pInstance;
}
