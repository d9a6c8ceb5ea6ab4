#pragma once

#include "engine/geometry.h"
#include "trucks/framework/row_specs.h"
#include "trucks/t02_noodles/t2_item_ids.h"
#include "trucks/t02_noodles/t2_station_ids.h"

// The noodles kitchen's rows of station sprites.
namespace t2parts {

// The rows, front to back: slots 1 to 3, each smaller and further back. All
// but the oven's doors are built from the back, so that of sprites with equal
// z the front ones draw over them.
// clang-format off
inline const SpriteRowSpec kMixers{.picture = "T2_DrinkMachinePart1.png", .at = {engine::Vec2(114, 118), engine::Vec2(160, 207), engine::Vec2(202, 289)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t2station::kMixer1, .z = {9, 7, 5}, .item = t2item::kJuiceJug, .anchor = {0.5f, 0}, .backFirst = true};
inline const SpriteRowSpec kGlasses{.picture = "T2_DrinkUseGlass1.png", .at = {engine::Vec2(201, 123), engine::Vec2(237, 212), engine::Vec2(271, 293)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t2station::kGlass1, .z = {8, 6, 4}, .item = t2item::kJuiceJug, .anchor = {0.5f, 0}, .backFirst = true};
inline const SpriteRowSpec kApplePlates{.picture = "T2_AppleUsePlate0.png", .at = {engine::Vec2(303, 164), engine::Vec2(333, 254), engine::Vec2(360, 337)}, .scale = {0.95f, 0.85f, 0.8f}, .firstIdentity = t2station::kApplePlate1, .z = {6, 5, 4}, .item = t2item::kAppleFryer, .backFirst = true};
inline const SpriteRowSpec kNoodlePlates{.picture = "T2_NoodlesUsePlate0.png", .at = {engine::Vec2(429, 161), engine::Vec2(444, 249), engine::Vec2(456, 330)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t2station::kNoodlePlate1, .z = {6, 5, 4}, .item = t2item::kNoodlePlates, .backFirst = true};
inline const SpriteRowSpec kPans{.picture = "T2_NoodlesPan0.png", .at = {engine::Vec2(574, 192), engine::Vec2(571, 276), engine::Vec2(571, 351)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t2station::kPan1, .z = {4, 4, 4}, .item = t2item::kNoodleFryer, .backFirst = true};
inline const SpriteRowSpec kBreadPlates{.picture = "T2_BreadUsePlate0.png", .at = {engine::Vec2(737, 152), engine::Vec2(716, 245), engine::Vec2(701, 328)}, .scale = {1.0f, 0.9f, 0.8f}, .firstIdentity = t2station::kBreadPlate1, .z = {6, 5, 4}, .item = t2item::kBreadPlates, .backFirst = true};
inline const SpriteRowSpec kOvenDoors{.picture = "T2_BreadOvenDoor_Close.png", .at = {engine::Vec2(1048, 233), engine::Vec2(1024, 139), engine::Vec2(1004, 52)}, .scale = {1.0f, 0.95f, 0.9f}, .firstIdentity = t2station::kOvenDoor1, .z = {6, 5, 4}, .item = -1};
// clang-format on

}  // namespace t2parts
