#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Tags and z-order of the loading overlay shown on the way to a world map.
constexpr int kLoadingOverlayTag = 1237;
constexpr int kLoadingOverlayZ = 1000;

// The world's map scene, made now; null for an unknown world.
engine::Scene* createWorldMap(int world);

// Shows the world's map at once (world 1's for an unknown world, which also
// leaves RunningWorld as it was).
void RedirectToWorld(int world);
// The world's map built a part a frame on `host` (which shows a loading
// overlay meanwhile), shown `delay` seconds from now or when its build ends.
void RedirectToWorldWhenBuilt(int world, engine::Node* host, float delay);
// direct: a 1 s fade to the map; else the loading overlay on parent and the
// map 2.2 s later, built under the overlay.
void RedirectToWorldWithTransition(int world, engine::Node* parent, bool direct);
