/*
 * Keeps one replaceable callback that offers the advised booster to the popup's parent, with the
 * level select as the default taker. Setting and calling share the same function-local static,
 * which is built on first use.
 */
#include "level/booster_advice_hooks.h"

#include <utility>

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

StartScreenBoostCallback& hook() {
    static StartScreenBoostCallback callback = boostLevelSelect;
    return callback;
}
}  // namespace

void setStartScreenBoostCallback(StartScreenBoostCallback callback) {
    // An empty callback brings the default back, so the stored function can be called without a
    // check.
    hook() = callback ? std::move(callback) : StartScreenBoostCallback(boostLevelSelect);
}

bool callStartScreenBoostCallback(engine::Node* parent) {
    if (hook()(parent)) return true;
    engine::log("BoosterAdvicePopup: no level select to take the booster");
    return false;
}
