/*
 * Supplies the truck's shared configuration object, built from bentoTables on first request.
 */
#include "trucks/t30_bento/t30_cfg.h"

QorT30_Cfg* QorT30_Cfg::m_pInstance = nullptr;

QorT30_Cfg::QorT30_Cfg() : TableTruckConfig(bentoTables()) {}

QorT30_Cfg* QorT30_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new QorT30_Cfg();
    return m_pInstance;
}
