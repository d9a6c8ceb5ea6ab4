#pragma once

// Loads a truck's sprite sheets before its scene is entered (once per
// process). False, with nothing loaded, when a sheet file is missing, so the
// caller can start the world pack download; false for a truck outside 1..35.
bool loadTruckResource(int truck);

// Starts parsing a truck's sheets off the game thread when they are not
// loaded yet, so a loadTruckResource soon after copies them (the title's
// Play, a shop tapped on the map). Nothing for a truck outside 1..35.
void preloadTruckResource(int truck);
