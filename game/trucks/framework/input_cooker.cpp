#include "trucks/framework/input_cooker.h"

#include <utility>

InputCooker::InputCooker(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow row,
                         SpriteRow dishes, std::vector<Input> in)
    : slots(rowOf(row)), inputs(std::move(in)) {
    lines.reserve(inputs.size());
    platings.reserve(inputs.size());
    for (const Input& input : inputs) {
        SlotCooker::Hooks hooks = input.hooks;
        const int marker = input.marker;
        auto start = hooks.onStart;
        hooks.onStart = [marker, start](MSSprite* slot, float t, float b, bool burning) {
            slot->setReceipe(marker);
            if (start) start(slot, t, b, burning);
        };
        lines.emplace_back(layer, cfg, item, slots, false, hooks);
        Plating::Params plating = input.plating;
        plating.targets = rowOf(dishes);
        platings.emplace_back(layer, plating);
    }
}

int InputCooker::feed(MSSprite* storage) {
    for (std::size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].storage == storage) return lines[i].feed(storage);
    return 0;
}

const InputCooker::Input* InputCooker::inputOf(const MSSprite* slot) const {
    for (const Input& input : inputs)
        if (slot && (slot->getIsBusy() || slot->getIsItemReady()) &&
            slot->getReceipe() == input.marker)
            return &input;
    return nullptr;
}

Plating::Result InputCooker::tap(MSSprite* slot) {
    const Input* input = inputOf(slot);
    if (!input) return Plating::Result::NotReady;
    return platings[std::size_t(input - inputs.data())].tap(slot);
}

int InputCooker::partOf(const MSSprite* slot) const {
    const Input* input = inputOf(slot);
    return input ? input->part : -1;
}
