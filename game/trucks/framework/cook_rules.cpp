/*
 * Looks up per-level values, and decides cooking time and burning from the boosters and the hint
 * state as they are at each call.
 */
#include "trucks/framework/cook_rules.h"

#include "core/globals.h"
#include "core/glv.h"

int listAt(const std::vector<int>& list, int level, int fallback) {
    if (level < 1 || level > static_cast<int>(list.size())) return fallback;
    return list[level - 1];
}

float cookDuration(float itemSeconds, HintCook whileHint) {
    if (GLV::getInstance()->isBoosterEnable(kBoosterInstantCooking)) return 0.1f;
    // Under a hint an 8 s item takes 4 s with HalfItemTime, otherwise 1 s.
    if (isHintAvailable) return whileHint == HintCook::HalfItemTime ? 0.5f * itemSeconds : 1.0f;
    return itemSeconds;
}

bool burnAllowed() {
    return !isHintAvailable && !GLV::getInstance()->isBoosterEnable(kBoosterNoBurning);
}
