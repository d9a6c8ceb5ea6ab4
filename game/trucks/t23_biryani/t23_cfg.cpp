/*
 * Builds the truck's configuration when first asked for and returns that one afterwards.
 */
#include "trucks/t23_biryani/t23_cfg.h"

QorT23_Cfg* QorT23_Cfg::m_pInstance = nullptr;

QorT23_Cfg::QorT23_Cfg() : TableTruckConfig(biryaniTables()) {}

QorT23_Cfg* QorT23_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT23_Cfg();
    return m_pInstance;
}
