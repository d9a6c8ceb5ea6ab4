#include "trucks/t01_donut/t1_cfg.h"

T1_Cfg* T1_Cfg::m_pInstance = nullptr;

T1_Cfg::T1_Cfg() : TableTruckConfig(donutTables()) {}

T1_Cfg* T1_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T1_Cfg();
    return m_pInstance;
}

Item T1_Cfg::getItemDetails(int id) {
    const int last = tables.items.empty() ? 0 : tables.items.back().id;
    return TableTruckConfig::getItemDetails(id > last ? 0 : id);
}

std::string T1_Cfg::getImageNameT(int id, int kind) {
    if (kind == 2) return donutRecipePicture(id);
    return TableTruckConfig::getImageNameT(id, kind);
}
