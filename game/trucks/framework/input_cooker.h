#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"

class TruckConfig;
class TruckLayer;

// Cooker slots that several storages feed (pans that take an egg or a
// bread): a tap on a storage starts the first free slot with that storage's
// input, which the slot keeps as its recipe marker while it cooks and holds
// the food. The input decides the slot's look (its hooks), the part its food
// adds to a dish and which dishes take it (its plating).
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
    int feed(MSSprite* storage);
    // A tap on a slot: its food goes by its input's plating; an empty slot
    // ignores the tap.
    Plating::Result tap(MSSprite* slot);
    // The part a slot's food adds to a dish, -1 while it holds nothing.
    int partOf(const MSSprite* slot) const;
    const std::vector<MSSprite*>& getSlots() const { return slots; }

private:
    const Input* inputOf(const MSSprite* slot) const;

    std::vector<MSSprite*> slots;
    std::vector<Input> inputs;
    std::vector<SlotCooker> lines;  // one per input, all on the same slots
    std::vector<Plating> platings;  // one per input
};
