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
// runs (Station::fill). The look of a pour stays with the line the truck
// builds (GlassLine, PerSlotFiller, BatchMachine).
struct GlassMachine {
    std::vector<MSSprite*> machines;  // one, or one per glass
    std::vector<MSSprite*> glasses;
    int item = -1;  // the time of a pour and the open glass count
    // The machines' station: how much a reset puts back, their bar's scale,
    // and their look at rest after a reset.
    SlotReset machineReset = SlotReset::Full;
    float machineBarScale = 0.9f;
    std::function<void(MSSprite* machine)> machineAtRest{};
    bool opacityMarksWork = false;  // Station::opacityMarksWork
    // A full glass is served (thrown as `thrown` says), sounds
    // its pick-up (on every reset where `pickUpOnReset`) and is named by the
    // rules; `partItems` say which item each of its parts is.
    const char* pickUpSound = "";
    bool pickUpOnReset = false;
    DishThrow thrown = DishThrow::Never;
    const std::vector<RecipeRule>* rules = nullptr;
    std::vector<std::pair<int, int>> partItems{};
    // An emptied glass: how much its reset puts back, and what the truck adds.
    SlotReset glassReset = SlotReset::Full;
    bool hiddenWhenEmpty = false;
    float glassBarScale = 0.9f;
    std::vector<float> glassBarScales{};
    std::function<void(MSSprite* glass)> emptied{};
    // The line's start and when the kitchen runs it (Station::fill): as play
    // starts, after an emptied glass, once at set-up where `fillsAtSetUp`
    // (`setUpDelay` seconds later: a mixer that starts while the goals
    // show), and every `fillPeriod` seconds where that is set (a maker that
    // pours on its own clock).
    std::function<bool()> fill{};
    int fillsAtPlay = 1;
    Refill refills = Refill::OncePlaying;
    bool fillsAtSetUp = false;
    float setUpDelay = 0;
    float fillPeriod = 0;
};

// Registers the machines' station (the glasses as its targets), then the
// glasses', and starts the set-up's delayed start and the clock.
void addGlassMachine(TruckLayer* layer, StationRegistry& stations, const GlassMachine& machine);
