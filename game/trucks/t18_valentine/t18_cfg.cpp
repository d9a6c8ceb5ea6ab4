/*
 * Builds one configuration from valentineTables() on the first getInstance() call, then keeps
 * returning it.
 */
#include "trucks/t18_valentine/t18_cfg.h"

QorT18_Cfg* QorT18_Cfg::m_pInstance = nullptr;

QorT18_Cfg::QorT18_Cfg() : TableTruckConfig(valentineTables()) {}

QorT18_Cfg* QorT18_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT18_Cfg();
    return m_pInstance;
}
