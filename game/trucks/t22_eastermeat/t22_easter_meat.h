#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/progress_timer.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/spreading_pan.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT22_Cfg;

// The easter truck's kitchen: a cake cut into pastry slices with coconut
// nests, a milkshake mixer that fills its glasses by itself, ham pans and an
// egg pan whose egg goes onto every meat plate at once, a churros fryer, and
// an oven whose bread goes onto every empty bread plate, topped with cream
// from a cream pan's storages and a red or blue egg.
class QorT22_EasterMeat : public KitchenScene<QorT22_EasterMeat, QorT22_Cfg> {
public:
    void setupPastry();
    void setupJuice();
    void setupMeat();
    void setupHamLine();
    void setupEggLine();
    void setupChurros();
    void setupChurrosLine();
    void setupBread();
    void setupOvenLine();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    // The raw ham storage gives its own squash and hop where it stands still.
    MSSprite* tapEffectTarget(MSSprite* tapped) override;

    // For tests.
    MSSprite* getCreamTray() const { return creamStoragePlate; }

private:
    FRAMED_KITCHEN(QorT22_EasterMeat, QorT22_Cfg);

    // The framed set-up
    std::vector<MSSprite*> directServe() const override;

    void setupCreamAndEggs();
    void setupCreamStock();
    void setupCreamLine();
    void registerPastryStations();
    void registerJuiceStations();
    void restMixer(MSSprite* mixer);
    void registerMeatStations();
    void registerChurrosStations();
    static void restChurrosFryer(MSSprite* fryer);
    void registerBreadStations();
    static void restOven(MSSprite* oven);
    void emptyCreamStorage(MSSprite* storage);
    void fillGlass(MSSprite* glass);
    void fillPastryPlate(MSSprite* plate);
    void fillChurrosPlate(MSSprite* plate);
    void cutLook(float t);

    // Pastry.
    MSSprite* pastryStorage = nullptr;
    MSSprite* nestStorage = nullptr;
    std::array<MSSprite*, 3> pastryPlates{};
    engine::ProgressTimer* pastryStorage4Bar = nullptr;
    engine::ProgressTimer* pastryStorage5Bar = nullptr;
    BatchMachine cakeLine;

    // Milkshake.
    MSSprite* milkshakeMixer = nullptr;
    std::array<MSSprite*, 3> milkshakeGlasses{};
    MSSprite* mixerPartMake4 = nullptr;
    MSSprite* mixerPartMake5 = nullptr;
    MSSprite* mixerPartAni = nullptr;
    BatchMachine mixerLine;

    // Ham meat with egg.
    std::array<MSSprite*, 3> meatPans{}, meatPlates{};
    MSSprite* eggPan = nullptr;
    MSSprite* rawMeatStorage = nullptr;
    SlotCooker panLine;
    Plating hamPlating;
    SpreadingPan eggLine;

    // Churros.
    MSSprite* churrosFryer = nullptr;
    std::array<MSSprite*, 3> churrosPlates{};
    BatchMachine fryerLine;

    // Easter bread and its toppings.
    MSSprite* breadOven = nullptr;
    std::array<MSSprite*, 3> breadPlates{};
    SpreadingPan ovenLine;
    MSSprite* creamPanBase = nullptr;
    MSSprite* creamPan = nullptr;
    MSSprite* creamStoragePlate = nullptr;
    std::array<MSSprite*, 3> creamStorages{};
    MSSprite* blueEggStorage = nullptr;
    MSSprite* redEggStorage = nullptr;
    StockBuffer creamStock;
    BatchMachine creamLine;
    Plating creamPlating;

    // Tap lists in hit-test order.
    std::vector<MSSprite*> pastryTapList, meatTapList, churrosTapList, breadTapList;
};
