#pragma once

#include <functional>

namespace engine {
class Scene;
}

// Play replaces the scene with the chosen truck's own scene. The trucks come
// after the level select, so each registers how its scene is made.
using TruckSceneFactory = std::function<engine::Scene*()>;

// A number outside 1..kTruckCount is refused with a log line.
void registerTruckScene(int truck, TruckSceneFactory factory);
void unregisterTruckScene(int truck);
// Whether a scene factory is registered for the truck.
bool hasTruckScene(int truck);
// The truck's new scene, or null (logged) when none is registered or the
// factory gives none.
engine::Scene* createTruckScene(int truck);
