/*
 * Builds the truck's configuration from its tables at the first getInstance call and hands out
 * that same object afterwards.
 */
#include "trucks/t29_cheeseburger/t29_cfg.h"

QorT29_Cfg* QorT29_Cfg::m_pInstance = nullptr;

QorT29_Cfg::QorT29_Cfg() : TableTruckConfig(cheeseBurgerTables()) {}

QorT29_Cfg* QorT29_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT29_Cfg();
    return m_pInstance;
}
