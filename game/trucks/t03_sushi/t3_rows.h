#pragma once

#include "engine/geometry.h"
#include "trucks/framework/row_specs.h"

// The sushi kitchen's rows of station sprites.
namespace t3parts {

constexpr int kBaseZ = 4;

// The rows, front to back: slots 1 to 3, each smaller and further back.
// clang-format off
inline const SpriteRowSpec kGrills{"T3_SousageGrill0.png", {engine::Vec2(162, 153), engine::Vec2(202, 236), engine::Vec2(237, 312)}, {1.0f, 0.9f, 0.8f}, 7, {kBaseZ + 2, kBaseZ + 1, kBaseZ}, 0};
inline const SpriteRowSpec kSausagePlates{"T2_SousagePlate0.png", {engine::Vec2(339, 162), engine::Vec2(364, 246), engine::Vec2(385, 323)}, {1.0f, 0.9f, 0.8f}, 10, {kBaseZ + 2, kBaseZ + 1, kBaseZ}, 3};
inline const SpriteRowSpec kPans{"T3_CrabPan0.png", {engine::Vec2(1004, 161), engine::Vec2(959, 247), engine::Vec2(919, 328)}, {1.0f, 0.9f, 0.85f}, 24, {kBaseZ + 2, kBaseZ + 1, kBaseZ}, 1};
inline const SpriteRowSpec kCrabPlates{"T3_CrabPlate0.png", {engine::Vec2(839, 146), engine::Vec2(808, 238), engine::Vec2(783, 320)}, {1.0f, 0.9f, 0.8f}, 27, {kBaseZ + 2, kBaseZ + 1, kBaseZ}, 4};
inline const SpriteRowSpec kSoupPlates{"T3_SoupUsePlate0.png", {engine::Vec2(499, 178), engine::Vec2(505, 253), engine::Vec2(512, 323)}, {1.0f, 0.9f, 0.8f}, 14, {kBaseZ + 2, kBaseZ + 1, kBaseZ}, 2};
inline const SpriteRowSpec kSushiPlates{"T3_SushiPlate0.png", {engine::Vec2(657, 173), engine::Vec2(648, 250), engine::Vec2(642, 318)}, {1.0f, 0.9f, 0.8f}, 18, {kBaseZ + 2, kBaseZ + 1, kBaseZ}, 9};
// clang-format on

}  // namespace t3parts
