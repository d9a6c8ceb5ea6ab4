/*
 * Creates the coin and diamond counters, adds them to the given screen and shifts both down from
 * the panel's own positions, so they follow its layout; returns null when creation fails.
 */
#include "level/results/result_counters.h"

#include "core/common_cd_panel.h"

namespace {
// How far below their usual place the counters stand.
constexpr float kCountersBelowBoosterBar = 130;
}  // namespace

CommonCDPanel* addResultCounters(engine::Node* screen, int z) {
    CommonCDPanel* counters = CommonCDPanel::create();
    if (!counters) return nullptr;
    screen->addChild(counters, z);
    const engine::Vec2 lower(0, -kCountersBelowBoosterBar);
    counters->setCoinPos(counters->coinBar->getPosition() + lower);
    counters->setDiamondPos(counters->diamondBar->getPosition() + lower);
    return counters;
}
