#pragma once

#include <string>

namespace engine {
class Node;
}

// Loads a truck's sprite sheets before its scene is entered (once per
// process). False, with nothing loaded, when a sheet file is missing, so the
// caller can start the world pack download; false for a truck outside
// 1..kTruckCount.
bool loadTruckResource(int truck);

// Whether loadTruckResource would succeed: the sheets are loaded or all
// their files are there. Loads nothing.
bool hasTruckResource(int truck);

// Forgets a loaded truck's sheets (their frames and textures). Pictures still
// showing keep what they show; the next loadTruckResource adds the sheets
// again. Nothing for a truck not loaded.
void releaseTruckResource(int truck);

// The kitchen scenes' ends of the above, so a process that plays every truck
// holds the sheets of what it shows, not of every truck it played or looked
// at. A kitchen made: counted, and the shops' requests (preloadTruckResource)
// are counted afresh from here. A kitchen left (for the map or another
// truck's kitchen) with no other kitchen of its truck made: the sheets of
// every other truck with no kitchen made are released, and so are its own
// truck's when another truck's kitchen follows; left for a screen with no
// kitchen (the map, which opens that truck's level select again), its own
// truck's stay loaded until the next kitchen is left. The file cache forgets
// the parsed sheets of its own truck and of the trucks no shop asked for
// since the kitchen was made, keeping those of the shops on the screen that
// follows.
void truckKitchenMade(int truck);
void truckKitchenLeft(int truck);
void truckKitchenDestroyed(int truck);
// A plist the newest kitchen parsed for itself (its particles): the file
// cache forgets the parse when that truck's kitchen is left as above (a
// kitchen of the same truck that follows keeps it), so each truck played
// does not leave its parses behind in the cache's budget.
void kitchenPlistParsed(const std::string& file);

// Starts parsing a truck's sheets off the game thread when they are not
// loaded yet, so a loadTruckResource soon after copies them (the title's
// Play, a shop tapped on the map). Nothing for a truck outside
// 1..kTruckCount.
void preloadTruckResource(int truck);

// loadTruckResource on host's scheduler once the worker has parsed the
// truck's sheets (checked once a frame), so the game thread copies the parse
// in place of parsing it; after `within` seconds it loads them anyway. The
// check is named `key` on host; a host that goes drops it.
void loadTruckResourceWhenParsed(engine::Node* host, int truck, float within,
                                 const std::string& key);
