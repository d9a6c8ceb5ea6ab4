#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "engine/geometry.h"

// Looks the ribs kitchen's stations share.
namespace t17looks {

// Station children besides the slot and part tags.
constexpr int kJug = 1020;        // the coffee machine's jug
constexpr int kJugCoffee = 1021;  // the coffee rising in it
constexpr int kStream = 1022;     // the stream pouring from it
constexpr int kCupLid = 1023;     // a full cup's lid
constexpr int kOvenLight = 1024;
constexpr int kOvenDoor = 1025;
constexpr int kOvenTray = 1026;
constexpr int kPanOil = 1027;
constexpr int kItemBack = 1028;   // the fryer's basket of corndogs
constexpr int kBubbles = 1029;    // the fryer's idle bubbles
constexpr int kBurnSmoke = 1031;  // the fryer's burn smoke, kept stopped
constexpr int kJiggle = 113;      // the action tag of endless jiggles

// Shown at scale (sx, sy), growing to 1 over t.
void growFrom(engine::Node* n, float sx, float sy, float t);
// The oven's door shut with its light on while it bakes, else open and dark.
void showOvenClosed(MSSprite* oven, bool closed);
// For ever between `home` and `away`: there over d1, back over d2.
void jiggle(engine::Node* n, const engine::Vec2& home, const engine::Vec2& away, float d1,
            float d2);

}  // namespace t17looks
