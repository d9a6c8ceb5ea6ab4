#include "trucks/t08_meatball/t8_cfg.h"

T8_Cfg* T8_Cfg::m_pInstance = nullptr;

T8_Cfg::T8_Cfg() : TableTruckConfig(meatballTables()) {}

T8_Cfg* T8_Cfg::getInstance() {
    if (!m_pInstance) m_pInstance = new T8_Cfg();
    return m_pInstance;
}

std::string T8_Cfg::getImageNameT(int id, int kind) {
    if (kind == 2 && !findRecipe(id)) return "";
    return TableTruckConfig::getImageNameT(id, kind);
}
