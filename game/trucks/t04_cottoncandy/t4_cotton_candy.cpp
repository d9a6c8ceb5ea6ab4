/*
 * Holds what the cotton candy scene tells the shared kitchen code about itself, and the order in
 * which its stations are built. buildStations runs the set-up methods, which create the sprites
 * and fill the members. tapOrder and unlockHints return those members as they stand at the call,
 * so they are of use only after that step. Sounds and bar positions are fixed tables and depend on
 * nothing.
 */
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"

#include "core/tap_test.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/t04_cottoncandy/t4_cfg.h"
#include "trucks/t04_cottoncandy/t4_item_ids.h"
#include "trucks/t04_cottoncandy/t4_station_ids.h"

using namespace engine;
using namespace t4station;

namespace {

constexpr int kBarFlame = 1020;  // the flame child of a station's progress bar

}  // namespace

std::vector<std::string> T4_CottonCandy::truckSounds() const {
    return {"mixer run_truck 1.mp3",   "cottoncandy machine_truck 4.mp3",
            "liquid pour_truck 4.mp3", "cake cut_truck 4.mp3",
            "cake roll_truck 4.mp3",   "juice glass pick_truck 1.mp3"};
}

std::vector<std::pair<int, Vec2>> T4_CottonCandy::barPositions() const {
    return {{kMixer1, {82, 175}},       {kMixer2, {136, 269}}, {kMixer3, {175, 341}},
            {kCandyMachine, {904, 42}}, {kPan1, {1037, 181}},  {kPan2, {1003, 260}},
            {kPan3, {969, 335}}};
}

// The mixers' progress bars must already exist here, since their flames are reached through
// getProgressBar.
void T4_CottonCandy::buildStations() {
    // A mixer's bar never shows a flame.
    for (int identity : {kMixer1, kMixer2, kMixer3})
        if (Node* flame = getProgressBar(identity)->getChildByTag(kBarFlame)) flame->setOpacity(0);
    setUpDustbin();
    setUpMilkShake();
    setUpCottonCandy();
    setUpIceCream();
}

// The shake station first: a mixer wins over a plate its picture reaches.
std::vector<std::vector<MSSprite*>> T4_CottonCandy::tapOrder() const {
    return {milkshakeTapSprites, iceCreamTapSprites, candyTapSprites};
}

std::vector<TruckLayer::UnlockHint> T4_CottonCandy::unlockHints() const {
    return {{t4item::kMonsterStrawberry, strawberryStorage},
            {t4item::kSkullStraw, strawStorage},
            {t4item::kBatStick, stickStorage},
            {t4item::kBlackBatCream, creamStorage}};
}

// Children that are not an MSSprite give null from the cast and are passed over, whatever their
// tag. The scale is set after showPart, so the given value is the one an animation starts from.
void T4_CottonCandy::showParts(MSSprite* dish, int tag, float scale) {
    for (Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (!part || part->getTag() != tag) continue;
        showPart(part);
        part->setScale(scale);
    }
}
