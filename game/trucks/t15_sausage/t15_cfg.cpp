/*
 * Creates the sausage truck's configuration on first request, then returns that same object.
 */
#include "trucks/t15_sausage/t15_cfg.h"

QorT15_Cfg* QorT15_Cfg::m_pInstance = nullptr;

QorT15_Cfg::QorT15_Cfg() : TableTruckConfig(sausageTables()) {}

QorT15_Cfg* QorT15_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT15_Cfg();
    return m_pInstance;
}
