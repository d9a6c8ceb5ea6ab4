#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/station_registry.h"

class TruckLayer;

// A machine that fills a row of glasses by itself (a juicer, a drink mixer,
// a tea jug, or one small machine per glass), written as data: its sprites,
// item, sounds and resets, with its line's start as the one hook the kitchen
// runs (`filling.start`). The look of a pour stays with the line the truck
// builds (GlassLine, PerSlotFiller, BatchMachine).
struct GlassMachine {
    std::vector<MSSprite*> machines;  // one, or one per glass
    std::vector<MSSprite*> glasses;
    int item = -1;  // the time of a pour and the open glass count
    // The machines' station: how much a reset puts back and their look at
    // rest after it, their bar's scale and whether opacity marks them working.
    Station::Reset machineReset{};
    Station::Cooking machineCooking{};
    // A full glass is served, sounds its pick-up and is named by the rules.
    // Glasses are never thrown by default: naming `glass` replaces it whole,
    // so keep `.throwable = false` in it unless a double tap throws them.
    Station::Dish glass{.throwable = false};
    // An emptied glass: how much its reset puts back, and what the truck adds.
    Station::Reset glassReset{};
    Station::Cooking glassCooking{};
    // The line's start and when the kitchen runs it: as play starts, after
    // an emptied glass, once at set-up where `filling.atSetUp` (`setUpDelay`
    // seconds later: a mixer that starts while the goals show), and every
    // `fillPeriod` seconds where that is set (a maker that pours on its own
    // clock). The glasses are always filled by the machine.
    Station::Filling filling{};
    float setUpDelay = 0;
    float fillPeriod = 0;
};

// Registers the machines' station (the glasses as its targets), then the
// glasses', and starts the set-up's delayed start and the clock.
void addGlassMachine(TruckLayer* layer, StationRegistry& stations, const GlassMachine& machine);
