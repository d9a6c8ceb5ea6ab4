#pragma once

#include <vector>

#include "core/ms_sprite.h"

// A cooker row that several storages feed, whose food follows what was fed
// (one griller row grilling sausages or meat). Each input names the storage
// whose tap feeds it, the recipe the slot carries while it cooks or holds
// that food (its recipe field, so the food is known until it leaves), the
// part the food becomes on a dish and the slot's burnt pieces of it.
struct CookerInput {
    int storage;   // identity of the storage that feeds it
    int carries;   // the slot's recipe while it holds this food
    int part;      // the dish part it becomes
    int burntTag;  // the slot's burnt pieces of this food
};

// The input whose food the slot holds, or null (empty, or food of none).
const CookerInput* inputOf(const std::vector<CookerInput>& inputs, const MSSprite* slot);
