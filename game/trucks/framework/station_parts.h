#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "trucks/framework/station_registry.h"
#include "trucks/framework/tap_motions.h"

class Plating;
class SlotCooker;
class PortionStock;
class StockBuffer;
class TruckLayer;

// Stations as most kitchens register them. Each builder takes its options
// with designated fields: what it needs, then the station groups a kitchen
// may add (`reset`, `cooking`, ...). A group's default is the builder's own;
// naming a group replaces all of it, so a kitchen that names one keeps the
// builder's values it still wants (they are shown at the field).

// A row of dishes: a tap serves the dish (or throws it on a double tap,
// where `dish.throwable`); `dish` names its pick-up sound, its recipe rules
// and the item each part is.
struct DishRowOptions {
    SpriteRow dishes;
    int item = -1;
    // Empty: the row's own tap (serve, or throw on a double tap).
    std::function<void(MSSprite*)> tap{};
    Station::Reset reset{};
    Station::Dish dish{};
    Station::Filling filling{};
    Station::Cooking cooking{};
};
Station dishRow(TruckLayer* layer, DishRowOptions options);
// The items a recipe rule's needed parts are, by the row's part-item map, in
// ascending order; a part the map does not name counts as item -1.
std::vector<int> ruleItems(const Station& dishes, const RecipeRule& rule);

// A topping storage that puts its rule's part on the first dish that takes
// it; the kitchen gives its tap.
struct ToppingRowOptions {
    MSSprite* storage = nullptr;
    SpriteRow dishes;
    const ToppingRule& rule;
    int item = -1;
    std::function<void(MSSprite*)> tap{};
    Station::Reset reset{};
    Station::Cooking cooking{};
    Station::Stock stock{};
};
Station toppingRow(ToppingRowOptions options);

// What a topping tap tells a running lesson.
enum class ToppingLesson {
    Silent,  // nothing
    Tapped,  // once the part went on: the storage was tapped (a lesson waiting
             // for that storage moves on)
    PartOn,  // once the part went on: what the lesson waits for happened
    Always,  // whether or not the part went on (the storage not busy): what
             // the lesson waits for happened
};
// A topping storage whose tap puts the part on the first dish its rule
// takes, with the dish's squash and the sound; the dish counts the step and
// works out its recipe, the lesson hears of it as `lesson` says (by default
// not at all), and the storage's pieces hop. The motion gives the hop and
// how the part's pieces come on (by default the plain hop and the pieces
// shown at once), or the kitchen's own look of the part.
struct ToppingTapRowOptions {
    MSSprite* storage = nullptr;
    SpriteRow dishes;
    const ToppingRule& rule;
    const char* sound = "";
    ToppingMotion motion{};
    ToppingLesson lesson = ToppingLesson::Silent;
    // What the kitchen adds after every tap, a refused one too (a second
    // sound, a lesson of its own): `dish` is the dish the part went on, null
    // where none took it.
    std::function<void(MSSprite* storage, MSSprite* dish)> then{};
};
Station toppingTapRow(TruckLayer* layer, ToppingTapRowOptions options);

// A topping storage whose portions come from `stock` (none made, none
// given): a tap takes one onto the first dish its rule takes, shows it as
// the motion says (by default the part shown at once), the dish's squash,
// the storage's hop (by default a feeding storage's) and the sound, and may
// move a lesson on.
struct StockToppingRowOptions {
    MSSprite* storage = nullptr;
    SpriteRow dishes;
    const ToppingRule& rule;
    PortionStock* stock = nullptr;
    const char* sound = "";
    ToppingMotion motion{.hop = kFeedHop};
};
Station stockToppingRow(TruckLayer* layer, StockToppingRowOptions options);

// Cooker slots whose food the plating moves onto `output.targets` as
// `output.part`; every tap the slot takes (it is not busy) may move a
// waiting lesson on. A plating with a rule (food that needs other parts on
// the dish first) is the station's `topping` unless the kitchen names
// another, so the level bot plans the dish's parts before it.
struct CookerRowOptions {
    SpriteRow slots;
    int item = -1;
    Plating* plating = nullptr;
    // Empty: the plating's tap, moving a lesson on.
    std::function<void(MSSprite*)> tap{};
    Station::Reset reset{};
    Station::Feeds feeds{};
    // Its `topping` null: the plating's rule.
    Station::Output output{};
    Station::Cooking cooking{};
    Station::Stock stock{};
};
Station cookerRow(TruckLayer* layer, CookerRowOptions options);

// Cooker slots whose food the kitchen's own tap (`plate`) moves onto
// `plates` as their part; after every tap a running lesson moves on at any
// step (`anyStep`) or only where it waits for the tapped slot.
struct PlatedCookerRowOptions {
    SpriteRow slots;
    int item = -1;
    SpriteRow plates;
    int part = -1;
    std::function<void(MSSprite*)> plate{};
    bool anyStep = false;
    Station::Reset reset{};
    Station::Cooking cooking{};
};
Station platedCookerRow(TruckLayer* layer, PlatedCookerRowOptions options);

// A machine the player starts whose batch fills the dishes of its row (a
// pan whose cooking fills every empty plate); a tap may move a lesson on.
// It cooks for its line's time while a lesson shows (`cooking.hintCook` is
// the line's).
struct StartedMachineRowOptions {
    MSSprite* machine = nullptr;
    int item = -1;
    SpriteRow dishes;
    BatchMachine* line = nullptr;
    Station::Reset reset{.kind = SlotReset::StateOnly};
    Station::Cooking cooking{.barScale = 1.0f};
};
Station startedMachineRow(TruckLayer* layer, StartedMachineRowOptions options);

// A storage whose tap starts the cooker line (whose first slot's identity is
// `feeds.station`) and hops the storage.
struct FeedStorageOptions {
    MSSprite* storage = nullptr;
    // The line's first slot identity, and `oneSlot` where a tap starts one
    // slot only (the level bot keeps a free dish for each slot a tap starts).
    Station::Feeds feeds{};
    SlotCooker* line = nullptr;
    StorageHop hop = kFeedHop;
    // Empty: feed the line and move the lesson on as the builder says.
    std::function<void(MSSprite*)> tap{};
};
// A tap that starts a slot moves a running lesson on.
Station feedStorageLessonWhenFed(TruckLayer* layer, FeedStorageOptions options);
// Every tap may move a lesson waiting for the storage on, whether or not a
// slot was free.
Station feedStorageLessonEveryTap(TruckLayer* layer, FeedStorageOptions options);
