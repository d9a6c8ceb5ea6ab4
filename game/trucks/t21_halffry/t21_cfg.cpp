/*
 * Builds the half fry truck's configuration from its tables on the first getInstance call and
 * returns that same object afterwards.
 */
#include "trucks/t21_halffry/t21_cfg.h"

QorT21_Cfg* QorT21_Cfg::m_pInstance = nullptr;

QorT21_Cfg::QorT21_Cfg() : TableTruckConfig(halfFryTables()) {}

QorT21_Cfg* QorT21_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT21_Cfg();
    return m_pInstance;
}
