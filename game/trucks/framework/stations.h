#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/tap_motions.h"

class StockBuffer;
class TruckConfig;
class TruckLayer;

// The station kinds of the truck family. Each keeps the rules (which slot is
// free, when food is cooked or burnt, which dish takes a topping); the truck
// gives the sprites, the item whose upgrade level sets time, burn time and
// slot count, and hooks for the look (which child shows, moves or fades).

// A row of station sprites as the framework takes it: a vector, an array or
// a braced list of sprites. Whoever keeps the row copies it (rowOf).
class SpriteRow : public std::span<MSSprite* const> {
public:
    using std::span<MSSprite* const>::span;
    SpriteRow(std::initializer_list<MSSprite*> list) : span(list.begin(), list.size()) {}
};
std::vector<MSSprite*> rowOf(SpriteRow row);

// A usable slot: built for the current upgrade level and not locked.
bool isUsable(const MSSprite* s);
// The first usable dish of the row that passes the test, else null.
MSSprite* firstDish(const std::vector<MSSprite*>& dishes,
                    const std::function<bool(MSSprite*)>& test);
// The opacity that marks a locked slot or an unowned storage: drawn as a
// whole, never used.
constexpr uint8_t kLockedSlotOpacity = 254;
// Slots whose number is above the item's slot count at its level are locked
// (kLockedSlotOpacity; hidden unless keepShown, where the kitchen shows the
// lock). No count for the level: all stay. A reset keeps the lock.
void lockSlotsAbove(SpriteRow slots, TruckConfig* cfg, int item, bool keepShown = false);
// Whether some child with the part tag is present (partCount above 0).
bool hasPart(MSSprite* dish, int tag);

// A part shown as separate pieces of one tag that must stand at an exact
// number (a cake of two layers): the pieces placed, not the highest step.
struct PieceCount {
    int tag;
    int pieces;
};

// A dish is recipe `recipe` when every `need` part is present, no `without`
// part is, and each counted part has exactly its number of pieces placed
// (dishes told apart by how many layers they have).
struct RecipeRule {
    int recipe;
    std::vector<int> need;
    std::vector<int> without;
    std::vector<PieceCount> pieces{};
};
// Sets the dish's recipe (and ready flag) by the first rule that fits.
void applyRecipeRules(MSSprite* dish, const std::vector<RecipeRule>& rules);

// How many free slots a cooker's start fills: the first one, or every one
// (a stove whose pans all start from one tap).
enum class SlotFill { FirstFree, EveryFree };

// Cooking slots fed from a storage (a stove's pans, an oven's slots): a slot
// cooks for the item's time, is then ready, and burns after the burn time.
class SlotCooker {
public:
    // The look of a slot. A hook left empty takes the family's usual look:
    // as it starts, the slot's cooked pieces (slot::kCooked) fade in over the
    // cook time `t`; once cooked, they fade into its burnt ones over the burn
    // time `b` where it may burn; once burnt, its steam stops and its smoke
    // starts. Once cooked, the lesson also goes on a step before onCooked
    // runs, unless the truck steps it itself (hintWhenCooked false).
    // A cook sound plays as each slot starts, before onStart, and stops once
    // the slot is cooked, before onCooked (or on stopCookSound).
    struct Hooks {
        std::function<void(MSSprite* slot, float t, float b, bool burning)> onStart;
        std::function<void(MSSprite* slot, float b, bool burning)> onCooked;
        std::function<void(MSSprite* slot)> onBurnt;
        bool hintWhenCooked = true;
        const char* cookSound = nullptr;
    };
    SlotCooker() = default;
    SlotCooker(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow slots, Hooks hooks,
               SlotFill fill = SlotFill::FirstFree);

    bool isFree(const MSSprite* slot) const;
    // Starts the first free slot, or every free one; returns how many started.
    int start();
    // Starts the first free slot with a dish put into it (a tart into an
    // oven): the slot takes the dish's recipe and counts a step before its
    // look starts. Null when no slot is free.
    MSSprite* startWith(int recipe);
    // The storage side, a tap on the storage that feeds it: starts what is
    // free and hops the storage, or shows no space when nothing is free.
    int feed(MSSprite* storage, const StorageHop& hop = kFeedHop);
    const std::vector<MSSprite*>& getSlots() const { return slots; }
    // Stops the slot's cook sound while it still plays (a slot reset before
    // it is cooked); a slot that is quiet stays so.
    void stopCookSound(const MSSprite* slot);
    HintCook hintCook = HintCook::OneSecond;  // its time while a lesson shows

private:
    void startSlot(MSSprite* slot);
    int& soundOf(const MSSprite* slot);

    TruckLayer* layer = nullptr;
    TruckConfig* cfg = nullptr;
    int item = -1;
    std::vector<MSSprite*> slots;
    SlotFill fill = SlotFill::FirstFree;
    Hooks hooks;
    std::vector<int> soundIds;  // per slot, 0 while its cook sound is off
};

// Machines that each fill their own dish (a drink mixer and its glass).
class PerSlotFiller {
public:
    // Once a machine is done, the lesson goes on a step before onDone runs,
    // as a cooker's does, unless the truck steps it itself or not at all
    // (hintWhenDone false).
    struct Hooks {
        std::function<void(int slot, float t)> onStart;  // slot index into the lists
        std::function<void(int slot)> onDone;            // after the dish got its recipe
        bool hintWhenDone = true;
    };
    PerSlotFiller() = default;
    PerSlotFiller(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow machines,
                  SpriteRow dishes, Hooks hooks);
    // Starts the first free pair; false when none is free.
    bool start();
    // How long a start cooks now: the item's time at its level, shorter
    // during a lesson or with the instant booster.
    float cookTime() const;
    HintCook hintCook = HintCook::OneSecond;

private:
    TruckLayer* layer = nullptr;
    TruckConfig* cfg = nullptr;
    int item = -1;
    std::vector<MSSprite*> machines, dishes;
    Hooks hooks;
};

// Starts the line until it starts no more (every idle machine of a filler
// whose dish is empty); true when any started.
template <class Line>
bool fillEvery(Line& line) {
    bool started = false;
    while (line.start()) started = true;
    return started;
}

// What a batch machine does beyond filling every empty dish of its row.
struct BatchOptions {
    // Fill only usable holders; by default hidden ones fill too and wait unseen.
    bool openHoldersOnly = false;
    // Fill only unlocked holders (opacity 255), shown or not: an empty
    // holder that stands hidden until its batch comes.
    bool unlockedHoldersOnly = false;
    // Run with no free holder; what finds no holder is lost.
    bool runWhenFull = false;
    // Run unless every holder is ready or busy, locks not looked at: a
    // locked holder is neither, so with one locked the machine runs even
    // when the others are full (and fills only the holders it takes).
    bool runsUnlessAllHeld = false;
    // A batch makes the item's count at its upgrade level, not one per holder.
    bool countByLevel = false;
    // The batch goes into this stock instead of the holders.
    StockBuffer* stock = nullptr;
};

// One machine whose batch fills every empty dish of its row at once.
class BatchMachine {
public:
    // Once a batch is in, the lesson goes on a step before onDone runs, as a
    // cooker's does, unless the truck steps it itself or not at all
    // (hintWhenDone false).
    struct Hooks {
        std::function<void(float t)> onStart;
        std::function<void(MSSprite* dish)> fillDish;  // shows the product, adds the part
        std::function<void()> onDone;
        bool hintWhenDone = true;
    };
    BatchMachine() = default;
    BatchMachine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine, SpriteRow dishes,
                 Hooks hooks, BatchOptions options = {});
    bool start();
    HintCook hintCook = HintCook::OneSecond;
    // Portions of the last batch that found no holder (a machine that runs
    // when full makes a whole row, or its count).
    int getLostLastBatch() const { return lost; }

private:
    bool takes(MSSprite* dish) const;
    int freeHolders() const;
    bool allHeld() const;
    int batchSize() const;

    TruckLayer* layer = nullptr;
    TruckConfig* cfg = nullptr;
    int item = -1;
    MSSprite* machine = nullptr;
    std::vector<MSSprite*> dishes;
    Hooks hooks;
    BatchOptions options;
    int lost = 0;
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
