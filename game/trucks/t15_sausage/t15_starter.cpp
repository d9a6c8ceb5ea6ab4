// The sausage kitchen's cold corner: waffle, ice cream and strawberry
// storages and the one starter plate they go on, in any order.
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t15_sausage/t15_cfg.h"
#include "trucks/t15_sausage/t15_item_ids.h"
#include "trucks/t15_sausage/t15_kitchen_parts.h"
#include "trucks/t15_sausage/t15_looks.h"
#include "trucks/t15_sausage/t15_sausage.h"
#include "trucks/t15_sausage/t15_station_ids.h"

using namespace engine;
using namespace t15parts;
using namespace t15looks;

// Builds the storages first, then the plate with its hidden layers, then the list and the
// stations. Registration has to come last, because registerStarterStations() copies the sprite
// pointers into its rows and so needs them already set.
void QorT15_Sausage::setUpStarter() {
    // Without the waffle recipe the sprite pointers stay null, starterItems stays empty and no
    // starter station is registered, since registration is reached through this method's last
    // line.
    if (!owned(t15recipe::kStarterWaffle)) return;
    waffleStorage = storageOf(cfg(), "QorT15_StarterWaffle", 4,
                              {.at = Vec2(1007, 64),
                               .z = 1,
                               .identity = t15station::kWaffleStorage,
                               .lockItem = t15item::kWaffles,
                               .first = 0});
    createTPSprite(playArea, "QorT15_StarterStand.png", Vec2(994, 144), 1);
    // Needs just the waffle recipe to be built, but carries a lock item of its own. Its 5 pieces
    // match the 5 entries pieceOrder() takes below, so change both together.
    iceCreamStorage = storageOf(cfg(), "QorT15_StarterIceCream", 5,
                                {.at = Vec2(999, 163),
                                 .z = 1,
                                 .identity = t15station::kIceCreamStorage,
                                 .lockItem = t15item::kIceCream,
                                 .first = 0});
    createTPSprite(playArea, "QorT15_StarterStand.png", Vec2(972, 233), 1);
    strawberryStorage = storageOf(cfg(), "QorT15_StarterStrawberry", 8,
                                  {.at = Vec2(970, 246),
                                   .z = 1,
                                   .identity = t15station::kStrawberryStorage,
                                   .lockItem = t15item::kStrawberry,
                                   .first = 0});
    // The storages' pieces draw in their own order: the ice cream's first
    // piece over the next two, its second and last over all; the
    // strawberries' first two over the rest.
    pieceOrder(iceCreamStorage, {1, 2, 0, 0, 2});
    // The second piece, at 2, also lies over the first, at 1; the other six share 0.
    pieceOrder(strawberryStorage, {1, 2, 0, 0, 0, 0, 0, 0});
    starterPlate =
        stationSprite(playArea, "QorT15_StarterPlate0.png",
                      {.at = Vec2(952, 332), .z = 3, .identity = t15station::kStarterPlate});
    // The part that each plate picture shows, read as parts[n - 1]: picture 3 takes parts[2], a
    // strawberry. The waffle spans two pictures and the strawberry three, so the layers of one
    // part share a tag.
    const int parts[6] = {kWaffle, kWaffle, kStrawberry, kStrawberry, kStrawberry, kIceCream};
    // Pictures 4 and 5 get z 1, so two of the three strawberry layers draw over the ice cream of
    // picture 6, which stays at 0 although it is added last.
    for (int n = 1; n <= 6; ++n)
        cornerLayer(starterPlate, numbered("QorT15_StarterPlate", n),
                    {.z = n == 4 || n == 5 ? 1 : 0, .tag = parts[n - 1], .visible = false});
    starterItems = {waffleStorage, iceCreamStorage, strawberryStorage, starterPlate};
    registerStarterStations();
}

void QorT15_Sausage::registerStarterStations() {
    // One tuple type for the three toppings lets a single loop register them. The strawberry's
    // three plate layers come in 0.1 s apart; the ice cream has one layer, so its entry spacing is
    // 0.
    for (auto [storage, rule, sound, motion] :
         {std::tuple{
              waffleStorage, &kWaffleRule, "extra item add.mp3",
              ToppingMotion{.hop = piecesHop(2, 4, 40, 0.1f), .entry = growingHop(40, 0.1f)}},
          std::tuple{iceCreamStorage, &kIceCreamRule, "cream add.mp3",
                     ToppingMotion{.hop = piecesHop(4, 5, 40, 0.1f), .entry = growingHop(40, 0)}},
          std::tuple{
              strawberryStorage, &kStrawberryRule, "extra item add.mp3",
              ToppingMotion{.hop = piecesHop(2, 7, 20, 0.03f), .entry = growingHop(30, 0.1f)}}}) {
        // The waffle lesson moves on once the waffle is on the plate.
        stations.add(toppingTapRow(this, {.storage = storage,
                                          .dishes = {starterPlate},
                                          .rule = *rule,
                                          .sound = sound,
                                          .motion = motion,
                                          .then = [this](MSSprite* item, MSSprite* plate) {
                                              // With a null plate the lesson stays at its step.
                                              // The ice cream and strawberry storages carry this
                                              // callback too.
                                              if (plate) nextHintStep(item);
                                          }}));
    }
    // The part tags here are the ones the plate's layers carry. Another topping needs a layer in
    // setUpStarter(), a row in the loop above and a pair here.
    stations.add(dishRow(this, {.dishes = {starterPlate},
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .rules = &kStarterRules,
                                         .partItems = {{kWaffle, t15item::kWaffles},
                                                       {kIceCream, t15item::kIceCream},
                                                       {kStrawberry, t15item::kStrawberry}}}}));
}
