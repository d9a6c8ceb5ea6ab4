#pragma once

#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

// A kitchen's scenery as data: one row a picture or a skeleton, placed on
// the kitchen layer, its play area or a row placed before it, with its z,
// anchor, flip, idle look, scale and rotation. Nothing here is tapped; the idle looks run as
// long as the scene does.

// Where a row goes: the kitchen layer, the play area, or row n of the table
// (its position in that row's space, or from that row's centre).
struct DecorParent {
    int row;
    bool fromCentre = false;
};
inline constexpr DecorParent kOnScene{-1};
inline constexpr DecorParent kOnPlayArea{-2};
constexpr DecorParent onRow(int n) { return {n}; }
constexpr DecorParent centredOn(int n) { return {n, true}; }

// The anchor. A centred row's position is where its anchor stands; a corner
// row's is where its lower-left corner stands (the anchor only pivots its
// turns and scales).
struct DecorAnchor {
    float x = 0.5f, y = 0.5f;
    bool corner = false;
};
inline constexpr DecorAnchor kCentred{};
constexpr DecorAnchor anchor(float x, float y) { return {x, y, false}; }
constexpr DecorAnchor corner(float x = 0.5f, float y = 0.5f) { return {x, y, true}; }

// A mirrored row: its picture flipped (its children stay as they are), or its
// x scale at -1 (its children mirror with it; a skeleton is mirrored so).
enum class Flip { None, Picture, Scale };

// A row's idle look, run on its node once the row is placed (null: still).
using DecorIdle = void (*)(engine::Node*);

struct DecorRow {
    // A sheet frame "NAME.png", or a skeleton "NAME.skel" read with
    // "NAME.atlas" at scale 1 (its idle starts its animation).
    const char* picture;
    DecorParent parent;
    engine::Vec2 at;
    int z;
    DecorAnchor anchor = kCentred;
    Flip flip = Flip::None;
    DecorIdle idle = nullptr;
    float scale = 1;
    float rotation = 0;
};

// The idle of a dustbin parked off the screen: the target thrown food is
// tied to, a sprite of no station (identity 0, index 0, not busy, not burnt,
// no item). The food flies to a point of the kitchen's own.
void parkedDustbin(engine::Node* dustbin);

// Places the rows in their order and starts their idle looks; gives each
// row's node (null where a row's parent is missing or later in the table).
std::vector<engine::Node*> placeDecorations(engine::Node* scene, engine::Node* playArea,
                                            std::span<const DecorRow> rows);
