#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/stations.h"

class TruckConfig;
class TruckLayer;

// Glasses that fill one by one, each on its own timer, from one machine that
// works while any of them fills (a juicer that pours into each glass it is
// asked for). A full glass counts its step and works out its recipe; when
// the last filling glass is full the machine is reset.
class GlassLine {
public:
    struct Hooks {
        std::function<void(float t)> machineStart;           // the first glass of a run
        std::function<void(MSSprite* glass, float t)> fill;  // a glass starts filling
        std::function<void(MSSprite* glass)> full;           // shows the drink, marks it
        std::function<void()> machineStop;                   // after the machine's reset
    };
    GlassLine() = default;
    GlassLine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine, SpriteRow glasses,
              Hooks hooks);
    // Starts filling the first free glass; false when none is free.
    bool start();

private:
    PerSlotFiller filler;
};
