#pragma once

// Loads a truck's sprite sheets before its scene is entered (once per
// process). False, with nothing loaded, when a sheet file is missing, so the
// caller can start the world pack download; false for a truck outside 1..35.
bool loadTruckResource(int truck);
