#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/skeleton.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT35_Cfg;

// The nachos truck's kitchen, on the frame of world 10's trucks: pancake pans
// fed from the batter bowl whose pancakes go onto plates that take syrup and
// the Boo topping; fry pans fed from the raw nachos whose chips go onto
// plates that take two of tomato sauce (from the sauce maker's bowl), salsa
// dip and olives; a pie oven whose bake fills every free pie plate; and a
// kiwi punch machine that fills its glasses by itself. Rows are indexed 0..2
// here; the sprites carry the slot numbers 1..3.
class QorT35_Nachos : public KitchenScene<QorT35_Nachos, QorT35_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    const StockBuffer& getSauceStock() const { return sauceStock; }

private:
    FRAMED_KITCHEN(QorT35_Nachos, QorT35_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;

    void setUpPancake();
    void startPancakeLine();
    void pancakeStarts(MSSprite* pan, float c);
    void registerPancake();
    void batterTapped(MSSprite* bowl);
    void setUpNachos();
    void startFryLine();
    void registerNachos();
    void panAtRest(MSSprite* pan);
    void setUpSauce();
    void startSauceMaker();
    void registerSauce();
    void setUpPie();
    void startPieOven();
    void registerPie();
    void setUpKiwiPunch();

    // Pancakes.
    MSSprite* batterBowl = nullptr;
    MSSprite* syrupBowl = nullptr;
    MSSprite* booBowl = nullptr;
    engine::SkeletonAnimation* creamBowlAnim = nullptr;
    engine::SkeletonAnimation* booAnim = nullptr;
    std::array<MSSprite*, 3> pancakePans{}, pancakePlates{};
    std::vector<MSSprite*> pancakeTapList;
    SlotCooker pancakeLine;
    Plating pancakePlating;

    // Nachos.
    MSSprite* rawNachos = nullptr;
    MSSprite* salsaDip = nullptr;
    MSSprite* olives = nullptr;
    std::array<MSSprite*, 3> nachosPans{}, nachosPlates{};
    std::vector<MSSprite*> nachosTapList;
    SlotCooker fryLine;
    Plating fryPlating;

    // Tomato sauce.
    MSSprite* sauceMaker = nullptr;
    MSSprite* sauceBowl = nullptr;
    std::array<MSSprite*, 3> saucePortions{};
    StockBuffer sauceStock;
    BatchMachine sauceLine;
    int sauceSoundId = 0;

    // Pie.
    MSSprite* pieOven = nullptr;
    std::array<MSSprite*, 3> piePlates{};
    BatchMachine pieLine;

    // Kiwi punch.
    MSSprite* kiwiMachine = nullptr;
    std::array<MSSprite*, 3> kiwiGlasses{};
    BatchMachine kiwiLine;
    int mixerSoundId = 0;
};
