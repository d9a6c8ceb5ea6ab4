#pragma once

#include <functional>

#include "trucks/framework/plating.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"

class TruckLayer;

// A holding storage: the places of a box that a machine's batch fills (fried
// samosas waiting in their box) and that are tapped one by one, each tap
// moving its portion onto the main plate. The places are the machine's
// StockBuffer (its `stock`), and each place is a slot of the plating, so a
// tap on a place that holds nothing moves nothing.
//
// A base part (the samosa) makes a Cooker row: the plate takes it while
// empty. A part that needs the base first (chole on a samosa) makes a
// Topping row: the plate takes it when the part's rule does. The level bot
// plates from the first full place and keeps the machine working while the
// places have room and an order on screen needs the part.

// The plating of the places onto the plates; `rule` null: a base part, taken
// by an empty plate. The show hook is the truck's look of the part arriving.
Plating::Params holdingPlating(SpriteRow plates, const ToppingRule* rule,
                               std::function<void(MSSprite* plate, MSSprite* place)> show);
// The station of the places. A tap that moves nothing (a place not full, no
// plate to take it) may move a waiting lesson on; `item` sets the open places.
struct HoldingRowOptions {
    StockBuffer* stock = nullptr;
    int item = -1;
    SpriteRow plates;
    int part = -1;                      // a base part's; a topping's is its rule's
    const ToppingRule* rule = nullptr;  // null: a base part
    Plating* plating = nullptr;
    Station::Reset reset{};
};
Station holdingRow(TruckLayer* layer, HoldingRowOptions options);

// A holding storage drawn as one tappable sprite (a tray of cooked shrimp):
// its places are its portion children (`stock` over them), a cooker's move
// fills `perMove` of them and a tap on the storage moves `perMove` onto the
// first plate its rule takes. The cooker's station names the same `stock`,
// so the level bot moves its cooked food in while the storage has room and
// starts it while an order on screen needs the part.

// The plating of a cooker into the storage: it takes food while a place is
// empty; the storage holds no dish.
Plating::Params intoHoldingStorage(MSSprite* storage, StockBuffer* stock, int perMove);
// The storage's station: a tap while it holds a portion puts the rule's part
// on the first plate that takes it (`show` is the truck's look of it
// arriving, marking the part present), plays the sound, counts the plate's
// step, works out its recipe, empties `perMove` places and moves a lesson
// on. Otherwise nothing changes. A reset of the storage empties `perMove`
// places too. The storage hops as `hop` says (by default the family's
// plain hop, its pieces 0.03 s apart).
struct HoldingSpriteRowOptions {
    MSSprite* storage = nullptr;
    StockBuffer* stock = nullptr;
    int perMove = 1;
    SpriteRow plates;
    const ToppingRule& rule;
    std::function<void(MSSprite* plate)> show{};
    const char* sound = "";
    StorageHop hop{.stagger = 0.03f, .stays = "NotJump"};
};
Station holdingSpriteRow(TruckLayer* layer, HoldingSpriteRowOptions options);
