#pragma once

#include <string>
#include <vector>

// The trucks of a world, in map order; empty for an unknown world.
std::vector<int> getWorldTruckList(int world);
// "Truck" for an unknown number.
std::string getTruckName(int truck);
