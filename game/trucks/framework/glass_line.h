#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/stations.h"

class TruckConfig;
class TruckLayer;

// Glasses that fill on their own timers from one machine (a juicer that
// pours into each glass it is asked for). A full glass counts its step and
// works out its recipe. How the machine works with them is the line's
// MachineRun.
class GlassLine {
public:
    enum class MachineRun {
        // A start fills the first free glass; the machine starts with the
        // first glass of a run, works while any glass fills and is reset
        // when the last one is full.
        WhileAnyFills,
        // A start is a run of its own: the machine starts afresh with a new
        // time t (an earlier run's end cancelled) and is reset t later;
        // every free glass fills with it, glasses already filling keep their
        // own timers. A run with no free glass still works the machine.
        RestartsEachRun,
    };
    struct Hooks {
        std::function<void(float t)> machineStart;           // the machine starts a run
        std::function<void(MSSprite* glass, float t)> fill;  // a glass starts filling
        std::function<void(MSSprite* glass)> full;           // shows the drink, marks it
        std::function<void()> machineStop;                   // after the machine's reset
    };
    GlassLine() = default;
    GlassLine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine, SpriteRow glasses,
              Hooks hooks, MachineRun run = MachineRun::WhileAnyFills);
    // Starts as the line's MachineRun says; false when no glass started.
    bool start();

private:
    TruckLayer* layer = nullptr;
    MSSprite* machine = nullptr;
    Hooks hooks;
    MachineRun run = MachineRun::WhileAnyFills;
    PerSlotFiller filler;
};
