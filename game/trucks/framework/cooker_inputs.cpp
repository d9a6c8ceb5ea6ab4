/*
 * Finds a slot's input by its recipe; the first match wins, so inputs of one row need distinct
 * recipes.
 */
#include "trucks/framework/cooker_inputs.h"

const CookerInput* inputOf(const std::vector<CookerInput>& inputs, const MSSprite* slot) {
    if (!slot) return nullptr;
    for (const CookerInput& in : inputs)
        if (in.carries == slot->getReceipe()) return &in;
    return nullptr;
}
