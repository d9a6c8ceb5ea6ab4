/*
 * Holds the layout of the kitchen's six station rows, three slots each, as data that the set-up
 * code turns into sprites, cooker lines and locks. Slots of one row take consecutive numbers in
 * t3station, so an identity added inside a row would shift its slots.
 */
#pragma once

#include "engine/geometry.h"
#include "trucks/framework/row_specs.h"
#include "trucks/t03_sushi/t3_item_ids.h"
#include "trucks/t03_sushi/t3_station_ids.h"

// The sushi kitchen's rows of station sprites.
namespace t3parts {

// Slot 1 stands at 6, slot 2 at 5 and slot 3 at 4, so a nearer station covers the one behind it.
// The soup pot is placed from this value too, at 7.
constexpr int kBaseZ = 4;

// The rows, front to back: slots 1 to 3, each smaller and further back.
// clang-format off
inline const SpriteRowSpec kGrills{.picture = "T3_SousageGrill0.png", .at = {engine::Vec2(162, 153), engine::Vec2(202, 236), engine::Vec2(237, 312)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t3station::kGrill1, .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ}, .item = t3item::kSausageGrill};
inline const SpriteRowSpec kSausagePlates{.picture = "T2_SousagePlate0.png", .at = {engine::Vec2(339, 162), engine::Vec2(364, 246), engine::Vec2(385, 323)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t3station::kSausagePlate1, .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ}, .item = t3item::kTangySausagePlate};
inline const SpriteRowSpec kPans{.picture = "T3_CrabPan0.png", .at = {engine::Vec2(1004, 161), engine::Vec2(959, 247), engine::Vec2(919, 328)}, .scale = {1.0f, 0.9f, 0.85f}, .firstIdentity = t3station::kCrabPan1, .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ}, .item = t3item::kCrabPan};
inline const SpriteRowSpec kCrabPlates{.picture = "T3_CrabPlate0.png", .at = {engine::Vec2(839, 146), engine::Vec2(808, 238), engine::Vec2(783, 320)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t3station::kCrabPlate1, .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ}, .item = t3item::kCrispyCrabPlate};
// A soup plate has no item of its own: the row names the pot's, as the sushi row names the
// maker's.
inline const SpriteRowSpec kSoupPlates{.picture = "T3_SoupUsePlate0.png", .at = {engine::Vec2(499, 178), engine::Vec2(505, 253), engine::Vec2(512, 323)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t3station::kSoupPlate1, .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ}, .item = t3item::kSoupPot};
inline const SpriteRowSpec kSushiPlates{.picture = "T3_SushiPlate0.png", .at = {engine::Vec2(657, 173), engine::Vec2(648, 250), engine::Vec2(642, 318)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t3station::kSushiPlate1, .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ}, .item = t3item::kGhostSushiMaker};
// clang-format on

}  // namespace t3parts
