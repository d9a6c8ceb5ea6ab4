#include "trucks/t13_meatroll/t13_grill_parts.h"

#include <array>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/store_keys.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t13_meatroll/t13_cfg.h"
#include "trucks/t13_meatroll/t13_kitchen_parts.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"
#include "trucks/t13_meatroll/t13_station_ids.h"

using namespace engine;
using namespace t13parts;

namespace {

const std::vector<float> kDepthBars = {1.0f, 0.91f, 0.81f};

}  // namespace

namespace t13grills {

// Cooked food drops onto the first plate that has none of it yet (meat and
// noodles share the meat plates, so each asks only for its own part to be
// missing), the meat's pieces one after another, the fish turning as it
// lands; burnt food flies to the dustbin as its first burnt picture.
Plating::Params dropOnto(SpriteRow plates, int part, const char* sound) {
    const float step = part == kMeat ? 0.08f : 0;
    Plating::Params p = platingOnto(plates, part, step, [part](MSSprite* piece, float delay) {
        // It shows from its start scale after its wait and hops in place.
        PartEntry drops = growsHopping({.grow = 0.1f, .height = 20}).after(delay);
        const float from = part == kFish ? 0.4f : 0;
        drops.grow.from = Vec2(from, from);
        drops.wait = EntryWait::Hidden;
        enterPart(piece, drops);
        if (part == kFish)
            piece->runAction(Sequence::create(RotateTo::create(0.05f, 30), DelayTime::create(0.1f),
                                              RotateTo::create(0.01f, 10), DelayTime::create(0.02f),
                                              RotateTo::create(0.01f, 0)));
    });
    p.accepts = [part](MSSprite* plate) {
        return !plate->getIsBusy() && partCount(plate, part) == 0;
    };
    p.sound = sound;
    return p;
}

// A reset stops every picture of a grill, its flickering glow too: from a
// grill's first reset on, its glow stays shown at the opacity it had.
void stopGlow(MSSprite* grill) {
    forChildren(grill, slot::kKeepShown, [](Node* glow) { glow->stopAllActions(); });
}

// A row of grills or pans on the shared plating, its bar scaled for depth.
Station cookers(TruckLayer* layer, CookerRowOptions options) {
    options.cooking.barScales = kDepthBars;
    return cookerRow(layer, std::move(options));
}

}  // namespace t13grills
