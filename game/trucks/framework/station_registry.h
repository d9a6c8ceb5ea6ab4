#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/counted_supply.h"
#include "trucks/framework/portion_stock.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

// What each station of a kitchen is, by the identity of its sprites: its
// role, what a tap does, how a slot is reset and what a served dish sounds
// like. The tap dispatch, the resets, the pick-up sounds, the tests and the
// level bot read it instead of identity ranges.
enum class StationRole { Storage, Cooker, Machine, Dish, Topping };

// When a self-filling line starts again after a reset of one of its dishes.
enum class Refill {
    OncePlaying,  // once play has started
    Always,       // before play too
    Never,        // only at play and on a clock (GlassMachine::fillPeriod)
};

// How much a reset puts back, beyond the hook.
enum class SlotReset {
    Full,        // stop, show, clear the state and the children, back to its home
    NoChildren,  // stop, show, clear the state, back to its home
    StateOnly,   // stop and clear the state
};

// A station's fields are grouped by what they serve; a kitchen writes one
// with designated initializers, naming only the groups it needs:
//   {.role = StationRole::Cooker, .slots = rowOf(ovens), .item = kOven,
//    .output = {.targets = plates, .part = kCake}, .cooking = {.barScale = 1}}
struct Station {
    StationRole role = StationRole::Storage;
    std::vector<MSSprite*> slots;  // its sprites; null entries are not built
    int item = -1;                 // the upgrade item that sets its time and slot count
    std::function<void(MSSprite*)> tap{};

    // How a reset puts a slot back, beyond the hook.
    struct Reset {
        SlotReset kind = SlotReset::Full;
        // A full reset also puts its parts back at their corner (0, 0), where
        // a part stopped mid-hop would otherwise stay.
        bool partsBackHome = false;
        // An empty dish stands hidden until its machine fills it (a glass the
        // pot fills), an empty cooker slot until food goes on it (a griller
        // stick): a reset hides it, and a cooker takes it while hidden.
        bool hiddenWhenEmpty = false;
        std::function<void(MSSprite*)> after{};  // what the kitchen adds (a refill, a picture)
    };
    Reset reset{};

    // Dishes: how they are served and what makes their recipes.
    struct Dish {
        const char* pickUpSound = "";
        // The pick-up sound plays on every reset of a dish (a throw's too),
        // not only when it is served.
        bool pickUpOnReset = false;
        bool throwable = true;
        const std::vector<RecipeRule>* rules = nullptr;
        // Which upgrade item each part tag of its dishes is (a recipe's rule
        // needs the parts of exactly the recipe's ingredients).
        std::vector<std::pair<int, int>> partItems{};
        // Dishes finished in a cooker (a tart baked in the oven): the identity
        // of that cooker's first slot; a tap puts the dish in instead of
        // serving it.
        int loadsInto = -1;
    };
    Dish dish{};

    // Self-filling dishes: a machine fills them by itself (no taps make
    // them). `start` is one start of the line that fills them (false when
    // nothing started); the kitchen runs it `atPlay` times as play starts
    // (TruckLayer::startAutoActions), once after each reset of one of these
    // dishes as `refills` says, and once more as it is added where `atSetUp`
    // (a jug that pours while the level's goals show).
    struct Filling {
        bool byMachine = false;
        std::function<bool()> start{};
        int atPlay = 1;
        bool atSetUp = false;
        Refill refills = Refill::OncePlaying;
    };
    Filling filling{};

    // Storages: the station (its first sprite's identity) that a tap starts,
    // and whether a tap starts one of its slots (else every free one).
    struct Feeds {
        int station = -1;
        bool oneSlot = false;
    };
    Feeds feeds{};

    // Cookers, toppings and machines: where their food goes.
    struct Output {
        // The dishes they put food on, and the part it adds (a topping's part
        // is its rule's). A machine with a tap and targets is started by that
        // tap and fills those dishes.
        std::vector<MSSprite*> targets{};
        int part = -1;
        // Cookers: the parts a dish holds before the cooker's food goes on (a
        // bun before the tikki, its plating's `accepts`); empty: an empty dish.
        std::vector<int> needsOnDish{};
        // A cooker with a `topping` rule puts its food only on a dish that
        // rule accepts (meat onto a plate that holds its cabbage).
        const ToppingRule* topping = nullptr;
        // Cookers whose slots cook what the storage that started them gives
        // (an InputCooker): the part a slot's food adds, -1 while it holds
        // nothing. Each storage feeding them names its own `part` and
        // `topping` (the dishes its food goes onto).
        std::function<int(const MSSprite*)> partOf{};
        // Cookers whose one move puts the food on every free dish of
        // `targets` (a grill's batch), not on one.
        bool everyFreeDish = false;
    };
    Output output{};

    // Cookers and machines: how they cook and show it.
    struct Cooking {
        // Cookers served like dishes (the oven a tart is served from): a slot
        // holds the recipe it was given, a tap serves it, a double tap throws it.
        bool served = false;
        // How long they cook while a lesson shows, as their line does.
        HintCook hintCook = HintCook::OneSecond;
        // A machine in no tap list whose opacity 254 marks it working, not
        // locked (the juice mixer that rests at 255).
        bool opacityMarksWork = false;
        // The scale their progress bar pops up to, or each slot's where the
        // slots are drawn at different depths.
        float barScale = 0.9f;
        std::vector<float> barScales{};
    };
    Cooking cooking{};

    // Where portions come from and go to.
    struct Stock {
        // Toppings: the stock their portions come from (a tap adds nothing
        // while it is empty); machines: the stock a batch fills.
        const PortionStock* portions = nullptr;
        // Toppings: a supply of uses kept in a counter (a batch of cream good
        // for three cakes); while it is used up, the station's own tap makes
        // a new batch instead of adding the part.
        const CountedSupply* supply = nullptr;
        // Toppings cooked in their own pan (spreading_pan.h): the slot is the
        // pan, a tap on it idle cooks, a tap on it cooked puts the part on
        // every dish the rule takes, burnt food goes on a double tap.
        bool spreads = false;
    };
    Stock stock{};

    float barScaleOf(const MSSprite* slot) const;
};

// A slot of the station in play: usable, or unlocked and hidden while empty
// where the station's empty slots are not shown (a bowl waiting for its
// batch, a griller stick off the grill).
bool inPlay(const Station& station, const MSSprite* slot);

// Stations are kept by sprite, so two sprites that share an identity (a
// griller body and the storage drawn on it) each keep their own station.
class StationRegistry {
public:
    // Adds a station and records each slot's home (position and scale) as it
    // stands now, so resets bring it back; starts its line where it fills at
    // set-up.
    void add(Station station);
    void clear();
    // The station holding this sprite, or null.
    const Station* stationOf(const MSSprite* sprite) const;
    // The station of a sprite identity, or null. Where sprites share the
    // identity: the first registered whose station answers taps, else the
    // first registered.
    const Station* find(int identity) const;
    // The sprite with this identity, or null (the same choice as find).
    MSSprite* sprite(int identity) const;
    // Whether the sprite is registered under an identity that sprite()
    // gives to another sprite.
    bool sharesIdentity(const MSSprite* sprite) const;
    const std::vector<Station>& all() const { return stations; }
    // The slot back to its recorded home, as the station's reset says, then
    // its self-filling line's refill (`playing`: play has started). A part
    // the reset cuts mid-entry (a hop cut short by a serve) lands first, so
    // its next entry starts where it rests.
    void reset(MSSprite* slot, bool playing) const;
    // Every self-filling line's starts as play starts, in the order the
    // stations were added.
    void startFilling() const;
    // The scale recorded as the slot's home (its own scale where none is).
    float homeScale(const MSSprite* slot) const;

private:
    struct Home {
        engine::Vec2 position;
        float scale = 1;
    };
    const std::pair<int, MSSprite*>* entry(int identity) const;
    std::vector<Station> stations;
    std::map<const MSSprite*, int> bySprite;  // sprite -> station index
    // identity -> (station index, sprite), in the order they were added
    std::map<int, std::vector<std::pair<int, MSSprite*>>> byIdentity;
    std::map<const MSSprite*, Home> homes;
};
