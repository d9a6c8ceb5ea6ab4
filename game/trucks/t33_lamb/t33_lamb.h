#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT33_Cfg;

// The lamb truck's kitchen, on the frame of world 10's trucks: a juice mixer
// that fills its glasses by itself; lamb grills whose lamb goes onto plates
// that take asparagus and boiled eggs from the egg boiler's bowl; crispy
// pakora fryers with plates that take sauce and cabbage; and a waffle oven
// whose waffle goes onto the waffle plates. Rows are indexed 0..2 here; the
// sprites carry the slot numbers 1..3.
class QorT33_Lamb : public KitchenScene<QorT33_Lamb, QorT33_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // One mixing run unless the mixer is busy or all three glasses are ready;
    // false when none starts.
    bool JuiceMixerProcess();

    // For tests.
    const StockBuffer& getEggStock() const { return eggStock; }

private:
    FRAMED_KITCHEN(QorT33_Lamb, QorT33_Cfg);

    // The framed set-up
    std::vector<MSSprite*> directServe() const override { return glassTapList; }

    void setUpJuice();
    void setUpLamb();
    void startLambGrill();
    void registerLamb();
    void setUpEgg();
    void startEggBoiler();
    void setUpWaffle();
    void startWaffleOven();
    void registerWaffle();
    void setUpCP();
    void startPakoraFryers();
    void registerPakora();
    void fillGlass(MSSprite* glass);

    // Kiwi juice.
    MSSprite* juiceMixer = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> glassTapList;
    BatchMachine juiceLine;
    int juiceSoundId = 0;

    // Lamb, asparagus and the egg boiler.
    MSSprite* lambRawStorage = nullptr;
    MSSprite* lambVegStorage = nullptr;
    MSSprite* eggRawStorage = nullptr;
    MSSprite* eggBoiler = nullptr;
    MSSprite* eggBowl = nullptr;
    std::array<MSSprite*, 3> lambGrills{}, lambGrillLocks{}, lambPlates{}, eggBowlEggs{};
    std::vector<MSSprite*> lambTapList;
    SlotCooker grillLine;
    Plating grillPlating;
    StockBuffer eggStock;
    BatchMachine eggLine;
    int eggSoundId = 0;

    // Crispy pakora.
    MSSprite* cpRawStorage = nullptr;
    MSSprite* cpSauce = nullptr;
    MSSprite* cpCabbage = nullptr;
    std::array<MSSprite*, 3> cpFryers{}, cpPlates{};
    std::vector<MSSprite*> cpTapList;
    SlotCooker fryerLine;
    Plating fryerPlating;

    // Waffle sticks.
    MSSprite* waffleRawStorage = nullptr;
    MSSprite* waffleOven = nullptr;
    std::array<MSSprite*, 3> wafflePlates{};
    std::vector<MSSprite*> waffleTapList;
    SlotCooker ovenLine;
    Plating ovenPlating;
    int ovenSoundId = 0;
};
