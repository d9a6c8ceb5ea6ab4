#pragma once

#include <functional>
#include <initializer_list>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/tap_motions.h"

// Child tags and looks the sausage kitchen's stations share.
namespace t15looks {

// Juice machine parts the pouring moves; kPulse's endless action repeats
// the pour sound.
constexpr int kLever = 1021;
constexpr int kJugJuice = 1022;
constexpr int kStream = 1023;
constexpr int kPulse = 1024;
// Kofta pans: the tray the pieces lie on and the two bubbling oils.
constexpr int kItemBack = 1025;
constexpr int kCalmBubbles = 1026;
constexpr int kBubbles = 1027;
// The red-sauce pot's ladle, ingredients and bubbles; the bowl's portions.
constexpr int kLadle = 1028;
constexpr int kPotItem = 1029;
constexpr int kPotBubble = 1030;
constexpr int kPortion = 1031;
constexpr engine::Vec2 kLadleAt{110, 110};
// Grills: the glow of an empty grill and its two fires.
constexpr int kGlow = 1032;
constexpr int kFire = 1033;
constexpr int kFire2 = 1034;

// For ever, a one-unit shake round where the piece lies: up-right, back, up,
// back, each move's time drawn once in [0.1, 0.13) s.
void wobble(engine::Node* piece);

// Shows every burnt look (slot::kBurnt) among the piece's children, fully
// opaque and still; returns the first, or null.
MSSprite* showBurntLooks(engine::Node* piece);

// Cooked food goes onto the first empty plate of the row as `lands` shows
// it there; burnt food flies to the dustbin as `burntFood` makes it.
Plating::Params landsOnto(SpriteRow plates, std::function<void(MSSprite*)> lands,
                          std::function<MSSprite*(MSSprite*)> burntFood);

// A piece that grows in 0.15 s while it hops once in place over 0.3 s.
PartEntry growingHop(float height, float spacing);
// Gives the storage's pieces, in child order, these local z-orders.
void pieceOrder(MSSprite* storage, std::initializer_list<int> zs);

}  // namespace t15looks
