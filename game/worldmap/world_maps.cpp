/*
 * Builds a scene for each of the ten worlds by passing that world's map class and its name to
 * makeWorldMapScene. Each function is an entry in the kWorldMaps table, which picks it by world
 * number.
 */
#include "worldmap/world_maps.h"

engine::Scene* TruckSelection::createScene() {
    // The string names both the scene and the map inside it. The result is null if the scene can't
    // be made, and a scene without a map if only the map fails.
    return makeWorldMapScene<TruckSelection>("TruckSelection");
}
engine::Scene* TruckSelectionW2::createScene() {
    return makeWorldMapScene<TruckSelectionW2>("TruckSelectionW2");
}
engine::Scene* TruckSelectionW3::createScene() {
    return makeWorldMapScene<TruckSelectionW3>("TruckSelectionW3");
}
engine::Scene* TruckSelectionW4::createScene() {
    return makeWorldMapScene<TruckSelectionW4>("TruckSelectionW4");
}
engine::Scene* TruckSelectionW5::createScene() {
    return makeWorldMapScene<TruckSelectionW5>("TruckSelectionW5");
}
engine::Scene* TruckSelectionW6::createScene() {
    return makeWorldMapScene<TruckSelectionW6>("TruckSelectionW6");
}
engine::Scene* TruckSelectionW7::createScene() {
    return makeWorldMapScene<TruckSelectionW7>("TruckSelectionW7");
}
engine::Scene* TruckSelectionW8::createScene() {
    return makeWorldMapScene<TruckSelectionW8>("TruckSelectionW8");
}
engine::Scene* TruckSelectionW9::createScene() {
    return makeWorldMapScene<TruckSelectionW9>("TruckSelectionW9");
}
engine::Scene* TruckSelectionW10::createScene() {
    return makeWorldMapScene<TruckSelectionW10>("TruckSelectionW10");
}
