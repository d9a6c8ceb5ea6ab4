/*
 * Connects the booster advice popup with the level select through a replaceable hook.
 * handAdvisedBooster passes the popup's parent to the installed handBooster, by default
 * boostLevelSelect, which calls BoostCallback when that parent is a StartScreen.
 */
#include "level/booster_advice_hooks.h"

#include "core/game_state.h"
#include "core/hooks.h"
#include "engine/log.h"
#include "levelselect/start_screen.h"

namespace {
// The level select takes the booster when it is the popup's parent.
bool boostLevelSelect(engine::Node* parent) {
    auto* levelSelect = dynamic_cast<StartScreen*>(parent);
    if (!levelSelect) return false;
    levelSelect->BoostCallback();
    return true;
}

BoosterAdviceHooks defaults() { return {boostLevelSelect}; }
}  // namespace

BoosterAdviceHooks& boosterAdviceHooks() { return hooksOf<BoosterAdviceHooks, defaults>(); }

void resetBoosterAdviceHooks() { resetHooksOf<BoosterAdviceHooks, defaults>(); }

namespace {
const StateReset kReset(&resetBoosterAdviceHooks);
}  // namespace

bool handAdvisedBooster(engine::Node* parent) {
    // An empty hook and a refusing one end alike, with a log line and false.
    if (boosterAdviceHooks().handBooster && boosterAdviceHooks().handBooster(parent)) return true;
    engine::log("BoosterAdvicePopup: no level select to take the booster");
    return false;
}
