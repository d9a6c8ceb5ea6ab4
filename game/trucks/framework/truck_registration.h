#pragma once

#include "core/truck_registry.h"
#include "levelselect/truck_scene_registry.h"

// Makes a truck known to the game: its configuration to the truck dispatch
// and its scene to the level select. Each truck's registration function
// (named in built_trucks.inc) is this one call.
template <class Config, class Scene>
void registerTruck(int number) {
    registerTruckConfig(number, [] { return static_cast<TruckConfig*>(Config::getInstance()); });
    registerTruckScene(number, [] { return Scene::createScene(); });
}
