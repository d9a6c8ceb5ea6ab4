#include "levelselect/truck_scene_registry.h"

#include <array>
#include <utility>

#include "core/game_state.h"
#include "core/truck_registry.h"
#include "engine/log.h"

namespace {

std::array<TruckSceneFactory, kTruckCount + 1>& factories() {
    static std::array<TruckSceneFactory, kTruckCount + 1> table;
    return table;
}

bool knownTruck(int truck) { return truck >= 1 && truck <= kTruckCount; }

const StateReset kReset([] { factories().fill({}); });

}  // namespace

void registerTruckScene(int truck, TruckSceneFactory factory) {
    if (!knownTruck(truck)) {
        engine::log("registerTruckScene: no truck %d", truck);
        return;
    }
    factories()[truck] = std::move(factory);
}

void unregisterTruckScene(int truck) {
    if (knownTruck(truck)) factories()[truck] = nullptr;
}

bool hasTruckScene(int truck) { return knownTruck(truck) && factories()[truck] != nullptr; }

engine::Scene* createTruckScene(int truck) {
    if (!knownTruck(truck) || !factories()[truck]) {
        engine::log("createTruckScene: no scene registered for truck %d", truck);
        return nullptr;
    }
    engine::Scene* scene = factories()[truck]();
    if (!scene) engine::log("createTruckScene: truck %d made no scene", truck);
    return scene;
}
