#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"

class TruckConfig;
class TruckLayer;
struct ToppingRule;

// Cooker slots that several storages feed (pans that take an egg or a
// bread): a tap on a storage starts the first free slot with that storage's
// input, which the slot keeps as its recipe marker while it cooks and holds
// the food. The input decides the slot's look (its hooks), the part its food
// adds to a dish, which dishes take it and its burnt piece (its plating):
// truck 12's sausage or meat on one griller, truck 21's egg or bread in one
// pan.
class InputCooker {
public:
    struct Input {
        MSSprite* storage = nullptr;
        int marker = -1;  // the slot's recipe while it holds this input
        int part = -1;    // the part its food adds to a dish
        SlotCooker::Hooks hooks;
        Plating::Params plating;  // its targets are the cooker's dishes
    };
    InputCooker() = default;
    InputCooker(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow slots, SpriteRow dishes,
                std::vector<Input> inputs);

    // A tap on a storage: the first free slot starts cooking its input, with
    // the no-space feedback when none is free; how many started.
    int feed(MSSprite* storage, const StorageHop& hop = kFeedHop);
    // A tap on a slot: its food goes by its input's plating; an empty slot
    // ignores the tap.
    Plating::Result tap(MSSprite* slot);
    // The part a slot's food adds to a dish, -1 while it holds nothing.
    int partOf(const MSSprite* slot) const;
    // The part a storage's food adds, -1 for a storage that feeds none.
    int partFrom(const MSSprite* storage) const;
    const std::vector<MSSprite*>& getSlots() const { return slots; }
    const std::vector<MSSprite*>& getDishes() const { return dishes; }

private:
    const Input* inputOf(const MSSprite* slot) const;

    std::vector<MSSprite*> slots, dishes;
    std::vector<Input> inputs;
    std::vector<SlotCooker> lines;  // one per input, all on the same slots
    std::vector<Plating> platings;  // one per input
};

// The cooker's station: its slots, the dishes its food goes onto, the part a
// slot's food adds (`partOf`) and the tap through the slot's input's plating
// (a tap the slot does not refuse moves a waiting lesson on).
struct InputCookerRowOptions {
    InputCooker* cooker = nullptr;
    int item = -1;
    Station::Reset reset{};
    Station::Cooking cooking{};
};
Station inputCookerRow(TruckLayer* layer, InputCookerRowOptions options);
// A storage that feeds the cooker: its tap starts the first free slot with
// its input and moves a running lesson on. It names its food's part and the
// rule of the dishes that food goes onto (null: an empty dish), which the
// bot reads.
struct InputStorageOptions {
    InputCooker* cooker = nullptr;
    MSSprite* storage = nullptr;
    const ToppingRule* takes = nullptr;
    StorageHop hop = kFeedHop;
};
Station inputStorage(TruckLayer* layer, InputStorageOptions options);
