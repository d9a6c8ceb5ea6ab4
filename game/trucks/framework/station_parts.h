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

// Stations as most kitchens register them.

// A row of dishes: a tap serves the dish (or throws it on a double tap, as
// `thrown` says); its recipe rules and the item each part is.
Station dishRow(TruckLayer* layer, SpriteRow dishes, int item, DishThrow thrown,
                const char* pickUpSound, const std::vector<RecipeRule>& rules,
                const std::vector<std::pair<int, int>>& partItems = {});
// The row with its pick-up sound played on every reset of a dish, a throw's
// too, in place of on a serve only.
Station soundOnReset(Station dishes);
// The items a recipe rule's needed parts are, by the row's part-item map, in
// ascending order; a part the map does not name counts as item -1.
std::vector<int> ruleItems(const Station& dishes, const RecipeRule& rule);
// A topping storage that puts its rule's part on the first dish that takes it.
Station toppingRow(MSSprite* storage, SpriteRow dishes, const ToppingRule& rule);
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
Station toppingTapRow(TruckLayer* layer, MSSprite* storage, SpriteRow dishes,
                      const ToppingRule& rule, const char* sound, ToppingMotion motion = {},
                      ToppingLesson lesson = ToppingLesson::Silent);
// A topping storage whose portions come from `stock` (none made, none
// given): a tap takes one onto the first dish its rule takes, shows it as
// the motion says (by default the part shown at once), the dish's squash,
// the storage's hop (by default a feeding storage's) and the sound, and may
// move a lesson on.
Station stockToppingRow(TruckLayer* layer, MSSprite* storage, SpriteRow dishes,
                        const ToppingRule& rule, PortionStock* stock, const char* sound,
                        ToppingMotion motion = {.hop = kFeedHop});
// Cooker slots whose food the plating moves onto `plates`; every tap the
// slot takes (it is not busy) may move a waiting lesson on. A plating with a
// rule (food that needs other parts on the dish first) names it as the
// station's `topping`, so the level bot plans the dish's parts before it.
Station cookerRow(TruckLayer* layer, SpriteRow slots, int item, SpriteRow plates, int part,
                  Plating* plating);
// Cooker slots whose food the kitchen's own tap (`plate`) moves onto
// `plates` as their part; after every tap a running lesson moves on at any
// step (`anyStep`) or only where it waits for the tapped slot.
Station platedCookerRow(TruckLayer* layer, SpriteRow slots, int item, SpriteRow plates, int part,
                        std::function<void(MSSprite*)> plate, bool anyStep);
// A machine the player starts whose batch fills the dishes of its row (a
// pan whose cooking fills every empty plate); a tap may move a lesson on.
Station startedMachineRow(TruckLayer* layer, MSSprite* machine, int item, SpriteRow dishes,
                          BatchMachine* line);
// A storage whose tap starts the cooker line (the first slot's identity is
// `feeds`) and hops the storage; a tap that starts one moves a running
// lesson on.
Station feedStorageLessonWhenFed(TruckLayer* layer, MSSprite* storage, int feeds, SlotCooker* line,
                                 StorageHop hop = kFeedHop);
// The same where every tap may move a lesson waiting for the storage on,
// whether or not a slot was free.
Station feedStorageLessonEveryTap(TruckLayer* layer, MSSprite* storage, int feeds, SlotCooker* line,
                                  StorageHop hop = kFeedHop);
