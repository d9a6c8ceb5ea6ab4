/*
 * Lets several storages share one row of cooker slots by giving each input its own SlotCooker and
 * Plating over the same sprites. feed() picks the line by storage, and the start hook writes the
 * input's marker on the slot; tap() and partOf() later read that marker to find the input again.
 * The inputs, lines and platings run in parallel, so an index into one holds for all three. The
 * two station builders wrap these calls for the kitchen's taps.
 */
#include "trucks/framework/input_cooker.h"

#include <utility>

#include "trucks/framework/truck_layer.h"

InputCooker::InputCooker(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow row,
                         SpriteRow plates, std::vector<Input> in)
    : slots(rowOf(row)), dishes(rowOf(plates)), inputs(std::move(in)) {
    lines.reserve(inputs.size());
    platings.reserve(inputs.size());
    for (const Input& input : inputs) {
        SlotCooker::Hooks hooks = input.hooks;
        const int marker = input.marker;
        auto start = hooks.onStart;
        // The marker goes on before the input's own hook runs, so that hook already sees it.
        // Without it inputOf could not tell which input the slot holds.
        hooks.onStart = [marker, start](MSSprite* slot, float t, float b, bool burning) {
            slot->setReceipe(marker);
            if (start) start(slot, t, b, burning);
        };
        lines.emplace_back(layer, cfg, item, slots, hooks);
        Plating::Params plating = input.plating;
        // Replaces any targets the input's plating came with, so that all inputs serve the same
        // dishes.
        plating.targets = dishes;
        platings.emplace_back(layer, plating);
    }
}

int InputCooker::feed(MSSprite* storage, const StorageHop& hop) {
    // The first input with this storage wins, so a storage listed twice would feed only its first
    // input.
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].storage == storage) return lines[i].feed(storage, hop);
    return 0;
}

const InputCooker::Input* InputCooker::inputOf(const MSSprite* slot) const {
    // The marker counts only while the slot is busy or ready, so a recipe left on an emptied slot
    // matches nothing. Markers must differ between inputs, as the first match is returned.
    for (const Input& input : inputs)
        if (slot && (slot->getIsBusy() || slot->getIsItemReady()) &&
            slot->getReceipe() == input.marker)
            return &input;
    return nullptr;
}

Plating::Result InputCooker::tap(MSSprite* slot) {
    const Input* input = inputOf(slot);
    if (!input) return Plating::Result::NotReady;
    // The input points into the inputs vector, so the difference is its index: the second input
    // gives 1 and goes through platings[1].
    return platings[std::size_t(input - inputs.data())].tap(slot);
}

int InputCooker::partOf(const MSSprite* slot) const {
    const Input* input = inputOf(slot);
    return input ? input->part : -1;
}

int InputCooker::partFrom(const MSSprite* storage) const {
    for (const Input& input : inputs)
        if (input.storage == storage) return input.part;
    return -1;
}

Station inputCookerRow(TruckLayer* layer, InputCookerRowOptions o) {
    // The station's callbacks keep this pointer, so the cooker must stay at its address for as
    // long as the station is used.
    InputCooker* cooker = o.cooker;
    return {.role = StationRole::Cooker,
            .slots = cooker->getSlots(),
            .item = o.item,
            .tap =
                [layer, cooker](MSSprite* slot) {
                    // An empty slot answers NotReady, not Busy, so a tap on it reaches
                    // nextHintStep too.
                    if (cooker->tap(slot) != Plating::Result::Busy) layer->nextHintStep(slot);
                },
            .reset = std::move(o.reset),
            .output = {.targets = cooker->getDishes(),
                       .partOf = [cooker](const MSSprite* slot) { return cooker->partOf(slot); }},
            .cooking = std::move(o.cooking)};
}

Station inputStorage(TruckLayer* layer, InputStorageOptions o) {
    InputCooker* cooker = o.cooker;
    // The first slot's identity names the station this storage feeds; with no slots, or a null
    // first one, it is -1.
    const std::vector<MSSprite*>& slots = cooker->getSlots();
    return {.role = StationRole::Storage,
            .slots = {o.storage},
            .tap =
                [layer, cooker, hop = o.hop](MSSprite* item) {
                    // A tap that starts no slot leaves the lesson where it is.
                    if (cooker->feed(item, hop) > 0) layer->nextHintStep(item);
                },
            .feeds = {.station = slots.empty() || !slots[0] ? -1 : slots[0]->getIdentity(),
                      .oneSlot = true},
            .output = {.part = cooker->partFrom(o.storage), .topping = o.takes}};
}
