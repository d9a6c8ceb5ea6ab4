#pragma once

#include "engine/geometry.h"
#include "trucks/framework/row_specs.h"

// The noodles kitchen's rows of station sprites.
namespace t2parts {

// The rows, front to back: slots 1 to 3, each smaller and further back. All
// but the oven's doors are built from the back, so that of sprites with equal
// z the front ones draw over them.
// clang-format off
inline const SpriteRowSpec kMixers{"T2_DrinkMachinePart1.png", {engine::Vec2(114, 118), engine::Vec2(160, 207), engine::Vec2(202, 289)}, {1.0f, 0.9f, 0.8f}, 4, {9, 7, 5}, 2, 1, {0.5f, 0}, true};
inline const SpriteRowSpec kGlasses{"T2_DrinkUseGlass1.png", {engine::Vec2(201, 123), engine::Vec2(237, 212), engine::Vec2(271, 293)}, {1.0f, 0.9f, 0.8f}, 7, {8, 6, 4}, 2, 1, {0.5f, 0}, true};
inline const SpriteRowSpec kApplePlates{"T2_AppleUsePlate0.png", {engine::Vec2(303, 164), engine::Vec2(333, 254), engine::Vec2(360, 337)}, {0.95f, 0.85f, 0.8f}, 11, {6, 5, 4}, 7, 1, kCentrePivot, true};
inline const SpriteRowSpec kNoodlePlates{"T2_NoodlesUsePlate0.png", {engine::Vec2(429, 161), engine::Vec2(444, 249), engine::Vec2(456, 330)}, {1.0f, 0.9f, 0.8f}, 20, {6, 5, 4}, 4, 1, kCentrePivot, true};
inline const SpriteRowSpec kPans{"T2_NoodlesPan0.png", {engine::Vec2(574, 192), engine::Vec2(571, 276), engine::Vec2(571, 351)}, {1.0f, 0.9f, 0.8f}, 17, {4, 4, 4}, 1, 1, kCentrePivot, true};
inline const SpriteRowSpec kBreadPlates{"T2_BreadUsePlate0.png", {engine::Vec2(737, 152), engine::Vec2(716, 245), engine::Vec2(701, 328)}, {1.0f, 0.9f, 0.8f}, 30, {6, 5, 4}, 3, 1, kCentrePivot, true};
inline const SpriteRowSpec kOvenDoors{"T2_BreadOvenDoor_Close.png", {engine::Vec2(1048, 233), engine::Vec2(1024, 139), engine::Vec2(1004, 52)}, {1.0f, 0.95f, 0.9f}, 27, {6, 5, 4}, -1};
// clang-format on

}  // namespace t2parts
