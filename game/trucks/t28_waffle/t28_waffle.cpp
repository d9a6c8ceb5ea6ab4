/*
 * Puts the kitchen together from its dish groups and supplies the lists the truck is asked for.
 * buildStations runs the setups first, which leave their sprites in the members, and then the
 * register calls, which build the stations from those same members. tapOrder and unlockHints read
 * the members as well, so they have something to give once buildStations has run. truckSounds and
 * barPositions are fixed tables.
 */
#include "trucks/t28_waffle/t28_waffle.h"

#include <string>

#include "trucks/t28_waffle/t28_item_ids.h"
#include "trucks/t28_waffle/t28_station_ids.h"

using namespace engine;

std::vector<std::string> QorT28_Waffle::truckSounds() const {
    return {"dustbin throw.mp3",       "extra item add.mp3",     "pick 1_common.mp3",
            "pick 2_common.mp3",       "pick 3_common.mp3",      "pick 4_common.mp3",
            "cream add.mp3",           "drink pour_truck 2.mp3", "impact fry_truck 7.mp3",
            "toaster run_truck 9.mp3", "bbq fire_truck 13.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT28_Waffle::barPositions() const {
    using namespace t28station;
    return {{kBreadPan, {293, 46}},         {kChocolatePan, {869, 46}},
            {kWaffleMachine1, {1031, 228}}, {kWaffleMachine2, {991, 307}},
            {kWaffleMachine3, {952, 372}},  {kRollOven, {521, 106}},
            {kJuiceMachine, {41, 94}}};
}

// The sprites first; then each group's stations, registered in this order.
void QorT28_Waffle::buildStations() {
    setupWaffle();
    setupRoll();
    setupEggBread();
    setupStrawberryMojito();
    // registerWaffles and registerChocolate return at once while their batter storage or pan is
    // null, so moving either above its setup would silently leave its stations out.
    registerMojito();
    registerEggBread();
    registerWaffles();
    registerChocolate();
    registerRolls();
}

std::vector<std::vector<MSSprite*>> QorT28_Waffle::tapOrder() const {
    return {juiceTapItems, breadTapItems, waffleTapItems, rollTapItems};
}

// --- Start of play -------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT28_Waffle::unlockHints() const {
    return {{t28item::kStraw, strawStorage},
            {t28item::kAvacado, breadAvocadoStorage},
            {t28item::kBreadChocolate, breadChocolateStorage},
            {t28item::kBreadPan, breadPan},
            {t28item::kCrescentRollChocolate, rollChocolateStorage},
            {t28item::kCrescentRollOven, rollOven},
            {t28item::kStrawberry, strawberryStorage},
            {t28item::kBlueberry, blueberryStorage},
            {t28item::kWaffleChocolatePan, chocolatePan}};
}
