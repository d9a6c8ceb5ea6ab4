#include "core/glv.h"

#include <new>

#include "core/boosters.h"
#include "core/game_state.h"

GLV* GLV::m_pInstance = nullptr;

GLV* GLV::getInstance() {
    if (!m_pInstance) m_pInstance = new (std::nothrow) GLV();
    return m_pInstance;
}

namespace {
// The whole record, results included, as a new process has it.
const StateReset kReset([] {
    if (GLV::m_pInstance) *GLV::m_pInstance = GLV();
});
}  // namespace

// Coins earned, the fail reason and the upgrade choice survive on purpose:
// the result screens read them after the next level screen opened.
void GLV::resetAll() {
    goalArchieved = 0;
    maxCombo = 1;
    comboCoin = 0;
    recomBoost = -1;
    enabledBoosters.clear();
    burnProofOn = false;
    instaCookOn = false;
    doubleCoinOn = false;
}

// The list keeps every switch-on (repeats included) for the booster bar's
// marks; only the three play boosters also raise a flag.
void GLV::enableBooster(int id) {
    enabledBoosters.push_back(id);
    if (id == kBoosterInstantCooking) instaCookOn = true;
    if (id == kBoosterNoBurning) burnProofOn = true;
    if (id == kBoosterDoubleCoins) doubleCoinOn = true;
}

bool GLV::isBoosterEnable(int id) const {
    switch (id) {
        case kBoosterInstantCooking:
            return instaCookOn;
        case kBoosterNoBurning:
            return burnProofOn;
        case kBoosterDoubleCoins:
            return doubleCoinOn;
        default:
            return false;
    }
}
