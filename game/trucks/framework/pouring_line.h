#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"

class TruckConfig;
class TruckLayer;

// A juicer whose batch pours into every free open glass of its row by
// itself: a poured glass shows (the truck's `pour` look), holds `part` and
// works out its recipe. Glasses are served, never thrown; an emptied one
// plays `emptiedSound`. The kitchen starts the batches as play starts and
// after each emptied glass (`filling.start`) as `refills` says.
struct PouringRow {
    MSSprite* machine = nullptr;
    std::vector<MSSprite*> glasses{};
    int item = -1;  // the machine's time and the open glass count
    int part = -1;  // what a poured glass holds
    const std::vector<RecipeRule>* rules = nullptr;
    std::vector<std::pair<int, int>> partItems{};
    std::function<void(MSSprite* glass)> pour{};       // the glass's look as it fills
    std::function<void(float seconds)> machineLook{};  // the machine's look through a pour
    std::function<void()> machineDone{};               // its look once the pour has ended
    Refill refills = Refill::OncePlaying;
    // > 0: one pour more this many seconds after set-up (GlassMachine).
    float setUpDelay = 0;
    const char* emptiedSound = "pick 4_common.mp3";
    // An empty glass stands hidden at its home scale until a pour fills it
    // (every unlocked glass fills, shown or not); a reset hides it again.
    bool hiddenWhenEmpty = false;
};

// Makes the juicer's machine `line` (the kitchen's own, which its glasses
// start), registers the machine and its glasses in `stations` and locks the
// glasses above the item's count.
void pouringLine(TruckLayer* layer, TruckConfig* cfg, StationRegistry& stations,
                 const PouringRow& row, BatchMachine& line);
