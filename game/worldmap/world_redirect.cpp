/*
 * Switches the game to another world's map, by an immediate replacement, a fade, or a loading
 * overlay with the map built behind it. All three ways record a valid number in RunningWorld
 * first, then get the scene through worldMapScene.
 */
#include "worldmap/world_redirect.h"

#include <array>

#include "core/globals.h"
#include "core/truck_registry.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/staged_build.h"
#include "engine/transition.h"
#include "worldmap/loading_screen.h"
#include "worldmap/world_maps.h"

namespace {

// The fade belongs to the direct way, the overlay time to the other.
constexpr float kFadeSeconds = 1.0f;
constexpr float kOverlaySeconds = 2.2f;

using MapFactory = engine::Scene* (*)();
const std::array<MapFactory, kWorldCount> kWorldMaps = {
    &TruckSelection::createScene,    &TruckSelectionW2::createScene, &TruckSelectionW3::createScene,
    &TruckSelectionW4::createScene,  &TruckSelectionW5::createScene, &TruckSelectionW6::createScene,
    &TruckSelectionW7::createScene,  &TruckSelectionW8::createScene, &TruckSelectionW9::createScene,
    &TruckSelectionW10::createScene,
};

bool knownWorld(int world) { return world >= 1 && world <= kWorldCount; }

// Falls back to world 1 for a number outside the range, so 0 or 11 gives the first map, while
// createWorldMap gives null for them.
engine::Scene* worldMapScene(int world) { return createWorldMap(knownWorld(world) ? world : 1); }

}  // namespace

engine::Scene* createWorldMap(int world) {
    // World 10 reads entry 9; the range check comes first and keeps the index inside the table.
    return knownWorld(world) ? kWorldMaps[world - 1]() : nullptr;
}

void RedirectToWorld(int world) {
    if (knownWorld(world)) RunningWorld = world;
    if (engine::Scene* scene = worldMapScene(world))
        engine::Director::getInstance()->replaceScene(scene);
}

void RedirectToWorldWhenBuilt(int world, engine::Node* host, float delay) {
    if (knownWorld(world)) RunningWorld = world;
    engine::replaceSceneWhenBuilt(
        host, [world] { return worldMapScene(world); }, delay,
        [world] { engine::log("RedirectToWorld: world %d made no map", world); },
        "RedirectToWorld.map");
}

void RedirectToWorldWithTransition(int world, engine::Node* parent, bool direct) {
    if (knownWorld(world)) RunningWorld = world;
    // The direct way doesn't use parent, so null is fine there.
    if (direct) {
        engine::Scene* scene = worldMapScene(world);
        if (scene)
            engine::Director::getInstance()->replaceScene(
                engine::TransitionFade::create(kFadeSeconds, scene));
        return;
    }
    if (!parent) {
        engine::log("RedirectToWorldWithTransition: no parent for the loading overlay");
        return;
    }
    isNavigateToLevelScreen = true;
    // If the overlay can't be made, the switch still goes ahead without it.
    if (LoadingScreen* overlay = LoadingScreen::create())
        parent->addChild(overlay, kLoadingOverlayZ, kLoadingOverlayTag);
    RedirectToWorldWhenBuilt(world, parent, kOverlaySeconds);
}
