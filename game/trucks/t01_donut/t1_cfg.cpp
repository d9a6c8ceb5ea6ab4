#include "trucks/t01_donut/t1_cfg.h"

T1_Cfg* T1_Cfg::m_pInstance = nullptr;

T1_Cfg::T1_Cfg() : TableTruckConfig(donutTables()) {}

T1_Cfg* T1_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T1_Cfg();
    return m_pInstance;
}

std::string T1_Cfg::getImageNameT(int id, int kind) {
    if (kind == 2) return donutRecipePicture(id);
    return TableTruckConfig::getImageNameT(id, kind);
}
