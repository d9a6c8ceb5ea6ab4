#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "engine/geometry.h"

// What a kitchen builds from its tables (TruckLayer's framed set-up): rows
// of station sprites and the pictures of a dish.

// A row of three station sprites as a kitchen's table writes it: the
// picture, where each stands and its scale, the identity of the first (the
// others follow), each one's z and the upgrade item whose count opens them.
// The sprites carry the slot numbers firstSlot, firstSlot + 1, ... (1..3
// by default) and stand on their `anchor`.
struct SpriteRowSpec {
    const char* picture = nullptr;  // see `pictures`
    std::array<engine::Vec2, 3> at;
    std::array<float, 3> scale;
    int firstIdentity;
    std::array<int, 3> z;
    int item = -1;      // lockRow locks the slots above its count; -1: none
    int firstSlot = 1;  // the slot number the first sprite carries
    engine::Vec2 anchor = {0.5f, 0.5f};
    // Built from the last slot to the first: of sprites with equal z the
    // front slots then draw over the back ones (and what rises from them).
    bool backFirst = false;
    // Where the slots differ in picture, each one's own (`picture` unset).
    std::array<const char*, 3> pictures{};
};

// The sprite of slot k (0..2) of the row, built on `parent` as the table
// says; the row builders and a kitchen that dresses each sprite as it is
// made (in its own order) both build through it.
MSSprite* rowSprite(engine::Node* parent, const SpriteRowSpec& spec, int k);

// The anchor of a dish layer that turns and grows about its own centre (a
// sprite's own anchor).
inline constexpr engine::Vec2 kCentrePivot{0.5f, 0.5f};
// The anchor of a layer that grows up from its dish's foot.
inline constexpr engine::Vec2 kFootPivot{0.5f, 0};

// A picture a dish is drawn with: stem<picture>.png placed by its lower-left
// corner at the dish's origin, with its tag (slot::kKeep for the dish's own
// layers, shown at rest; a part tag for food, hidden until it is put on). It
// turns and grows about its `anchor`, by default its centre, as any sprite.
struct DishLayer {
    int picture;
    int tag;
    int z = 0;
    engine::Vec2 anchor = kCentrePivot;
};
