#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"

class TruckConfig;
class TruckLayer;

// The station kinds of the truck family. Each keeps the rules (which slot is
// free, when food is cooked or burnt, which dish takes a topping); the truck
// gives the sprites, the item whose upgrade level sets time, burn time and
// slot count, and hooks for the look (which child shows, moves or fades).

// A usable slot: built for the current upgrade level and not locked.
bool isUsable(const MSSprite* s);
// The first usable dish of the row that passes the test, else null.
MSSprite* firstDish(const std::vector<MSSprite*>& dishes,
                    const std::function<bool(MSSprite*)>& test);
// Slots whose number is above the item's slot count at its level are locked
// (opacity 254; hidden unless keepShown). No count for the level: all stay.
void lockSlotsAbove(const std::vector<MSSprite*>& slots, TruckConfig* cfg, int item,
                    bool keepShown = false);
// Whether some child with the part tag is present (action step 1).
bool hasPart(MSSprite* dish, int tag);

// A dish is recipe `recipe` when every `need` part is present and no
// `without` part is.
struct RecipeRule {
    int recipe;
    std::vector<int> need;
    std::vector<int> without;
};
// Sets the dish's recipe (and ready flag) by the first rule that fits.
void applyRecipeRules(MSSprite* dish, const std::vector<RecipeRule>& rules);

// Cooking slots fed from a storage (a stove's pans, an oven's slots): a slot
// cooks for the item's time, is then ready, and burns after the burn time.
class SlotCooker {
public:
    struct Hooks {
        std::function<void(MSSprite* slot, float t, float b, bool burning)> onStart;
        std::function<void(MSSprite* slot, float b, bool burning)> onCooked;
        std::function<void(MSSprite* slot)> onBurnt;
    };
    SlotCooker() = default;
    SlotCooker(TruckLayer* layer, TruckConfig* cfg, int item, std::vector<MSSprite*> slots,
               bool fillEveryFreeSlot, Hooks hooks);

    bool isFree(const MSSprite* slot) const;
    // Starts the first free slot, or every free one; returns how many started.
    int start();
    const std::vector<MSSprite*>& getSlots() const { return slots; }

private:
    void startSlot(MSSprite* slot);

    TruckLayer* layer = nullptr;
    TruckConfig* cfg = nullptr;
    int item = -1;
    std::vector<MSSprite*> slots;
    bool fillEvery = false;
    Hooks hooks;
};

// Machines that each fill their own dish (a drink mixer and its glass).
class PerSlotFiller {
public:
    struct Hooks {
        std::function<void(int slot, float t)> onStart;  // slot index into the lists
        std::function<void(int slot)> onDone;            // after the dish got its recipe
    };
    PerSlotFiller() = default;
    PerSlotFiller(TruckLayer* layer, TruckConfig* cfg, int item, std::vector<MSSprite*> machines,
                  std::vector<MSSprite*> dishes, Hooks hooks);
    // Starts the first free pair; false when none is free.
    bool start();

private:
    TruckLayer* layer = nullptr;
    TruckConfig* cfg = nullptr;
    int item = -1;
    std::vector<MSSprite*> machines, dishes;
    Hooks hooks;
};

// One machine whose batch fills every empty dish of its row at once.
class BatchMachine {
public:
    struct Hooks {
        std::function<void(float t)> onStart;
        std::function<void(MSSprite* dish)> fillDish;  // shows the product, adds the part
        std::function<void()> onDone;
    };
    BatchMachine() = default;
    BatchMachine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine,
                 std::vector<MSSprite*> dishes, Hooks hooks);
    bool start();

private:
    TruckLayer* layer = nullptr;
    TruckConfig* cfg = nullptr;
    int item = -1;
    MSSprite* machine = nullptr;
    std::vector<MSSprite*> dishes;
    Hooks hooks;
};

// A storage that puts a topping on the first dish that can take it.
struct ToppingSource {
    MSSprite* storage = nullptr;
    std::vector<MSSprite*> dishes;
    std::function<bool(MSSprite* dish)> accepts;
    std::function<void(MSSprite* dish)> apply;  // the look; marks the part present
    // Returns the dish that took it, or null (nothing changes).
    MSSprite* add() const;
};
