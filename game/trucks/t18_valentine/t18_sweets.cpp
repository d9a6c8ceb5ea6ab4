// The valentine kitchen's sweets: biscuits, marshmallows and chocolate onto
// the sweet plate, set up and registered.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_item_ids.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_looks.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;
using namespace t18parts;
using namespace t18looks;

void QorT18_Valentine::setupSweet() {
    // The early return also skips registerSweetStations at the end, so no rows are made for
    // storages that were not built.
    if (!owned(t18recipe::kChocolate)) return;
    // The last number in each of the three storage calls is the item that unlocks the box: 14 for
    // biscuits, 15 for marshmallows and 6 for chocolate.
    biscuitStorage = dressed(playArea, cfg(), "T18_SweetBiscuits", 6, Vec2(1026, 178), 9,
                             t18station::kBiscuitStorage, 14);
    marshmallowStorage = dressed(playArea, cfg(), "T18_SweetMarshmellow", 7, Vec2(1017, 93), 3,
                                 t18station::kMarshmallowStorage, 15);
    sweetChocolate = dressed(playArea, cfg(), "T18_SweetChocolate", 6, Vec2(987, 250), 8,
                             t18station::kSweetChocolate, 6);
    // Each box's front stays put while its sweets hop.
    stayStill(biscuitStorage, {6});
    stayStill(marshmallowStorage, {6, 7});
    stayStill(sweetChocolate, {6});
    sweetPlate = stationSprite(playArea, "T18_SweetPlate1.png",
                               {.at = Vec2(949, 330), .z = 7, .identity = t18station::kSweetPlate});
    for (int n = 2; n <= 15; ++n) {
        // The gaps between the ranges matter: picture 4 fails n <= 3 and n >= 5 alike and falls
        // through to kKeep, as do 11 and 15. Those three are part of the plate's own look and not
        // of a sweet.
        const int tag = n <= 3               ? kChocolate
                        : n >= 5 && n <= 10  ? kBiscuit
                        : n >= 12 && n <= 14 ? kMarshmallow
                                             : slot::kKeep;
        // Only the kKeep pictures show on an empty plate; the sweets wait hidden for a tap on
        // their storage.
        cornerLayer(sweetPlate, numbered("T18_SweetPlate", n),
                    {.z = 1, .tag = tag, .visible = tag == slot::kKeep});
    }
    sweetSprites = {marshmallowStorage, biscuitStorage, sweetChocolate, sweetPlate};
    // Comes last because the registration reads the storages and the plate from the members set
    // above.
    registerSweetStations();
}

void QorT18_Valentine::registerSweetStations() {
    const std::pair<MSSprite*, const ToppingRule*> sweets[] = {
        {marshmallowStorage, &kMarshmallowRule},
        {biscuitStorage, &kBiscuitRule},
        {sweetChocolate, &kChocolateRule}};
    // The three rows share one plate and differ only in storage and rule. Piece k waits 0.1 + 0.02
    // k s, rises 40 in 0.07 s and drops in 0.07 s, so piece 0 is down at 0.24 s and piece 5 at
    // 0.34 s.
    for (const auto& [storage, rule] : sweets) {
        // A sweet tap may move the lesson on.
        stations.add(toppingTapRow(
            this, {.storage = storage,
                   .dishes = {sweetPlate},
                   .rule = *rule,
                   .sound = "extra item add.mp3",
                   .motion = {.hop = kToppingHop,
                              .entry = risesIn({.height = 40,
                                                .up = 0.07f,
                                                .grow = 0.015f,
                                                .drop = 0.07f,
                                                .stagger = 0.02f})
                                           .after(0.1f)},
                   .then = [this](MSSprite* item, MSSprite*) { nextHintStep(item); }}));
    }
    // Ties each part on the plate to the item it counts as. The parts are the tags that setupSweet
    // gives the plate's pictures, so the two have to agree.
    stations.add(dishRow(this, {.dishes = {sweetPlate},
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kSweetRules,
                                         .partItems = {{kBiscuit, t18item::kBiscuit},
                                                       {kMarshmallow, t18item::kMarshmellow},
                                                       {kChocolate, t18item::kChocolate}}}}));
}
