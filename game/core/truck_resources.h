#pragma once

#include <string>

namespace engine {
class Node;
}

// Loads a truck's sprite sheets before its scene is entered (once per
// process). False, with nothing loaded, when a sheet file is missing, so the
// caller can start the world pack download; false for a truck outside 1..35.
bool loadTruckResource(int truck);

// Whether loadTruckResource would succeed: the sheets are loaded or all
// their files are there. Loads nothing.
bool hasTruckResource(int truck);

// Starts parsing a truck's sheets off the game thread when they are not
// loaded yet, so a loadTruckResource soon after copies them (the title's
// Play, a shop tapped on the map). Nothing for a truck outside 1..35.
void preloadTruckResource(int truck);

// loadTruckResource on host's scheduler once the worker has parsed the
// truck's sheets (checked once a frame), so the game thread copies the parse
// in place of parsing it; after `within` seconds it loads them anyway. The
// check is named `key` on host; a host that goes drops it.
void loadTruckResourceWhenParsed(engine::Node* host, int truck, float within,
                                 const std::string& key);
