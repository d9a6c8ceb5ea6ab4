#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT32_Cfg;

// The pie truck's kitchen: a juice pot that fills its glasses by itself, a
// pancake pan and a cupcake oven whose runs fill every free plate (chocolate
// goes on a cupcake), a pie oven of three shelves with cream and jam, and
// misal stoves with pav.
class QorT32_Pie : public KitchenScene<QorT32_Pie, QorT32_Cfg> {
public:
    void setupJuice();
    void setupCupCake();
    void startCupcakeOven();
    void registerCupCake();
    void setupMisalPav();
    void setupPancake();
    void startPancakePan();
    void registerPancake();
    void setupPie();
    void startPieOven();
    // One pot run while a glass is empty and the pot idle; false when none.
    bool JuiceAction();
    // One bubble that bursts on a misal stove.
    static void BubbleSplash(engine::Node* parent, const engine::Vec2& point,
                             const engine::Color3B& color);

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    MSSprite* getPancakePlate(int i) const { return pancakePlates[i]; }
    MSSprite* getCupcakeOven() const { return cupcakeOven; }
    MSSprite* getCupcakePlate(int i) const { return cupcakePlates[i]; }
    MSSprite* getPieIdleCover(int i) const { return pieOvenIdleCovers[i]; }
    MSSprite* getMisalRawStorage() const { return misalRawStorage; }

private:
    FRAMED_KITCHEN(QorT32_Pie, QorT32_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;

    void fillGlass(MSSprite* glass);
    void juiceRun(float t);
    void pancakeRun(float t);
    void cupcakeRun(float t);
    void pieBakes(MSSprite* shelf, float t);
    void startMisalLine();
    void misalCooks(MSSprite* stove, float t, float b, bool burning);
    void buildPieShelf(int i, int shelves);
    void setupPieStorages();
    void registerPieStations();
    void shelfAtRest(MSSprite* shelf);
    void registerMisalStations();

    // Juice.
    MSSprite* juicePot = nullptr;
    MSSprite* juicePour = nullptr;
    MSSprite* juiceSpoon = nullptr;
    MSSprite* juiceSpoonInside = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceSprites;
    BatchMachine juiceLine;

    // Cupcakes.
    MSSprite* cupcakeOven = nullptr;
    MSSprite* cupcakeTopping = nullptr;
    std::array<MSSprite*, 3> cupcakePlates{};
    std::vector<MSSprite*> cupcakeSprites;
    BatchMachine cupcakeLine;

    // Misal pav.
    MSSprite* misalRawStorage = nullptr;
    MSSprite* pavStorage = nullptr;
    std::array<MSSprite*, 3> misalStoves{}, misalPlates{};
    std::vector<MSSprite*> misalSprites;
    SlotCooker misalLine;
    Plating misalPlating;

    // Pancakes.
    MSSprite* pancakePan = nullptr;
    MSSprite* pancakeExtraItem = nullptr;
    MSSprite* pancakeExtraItemFill = nullptr;
    MSSprite* pancakePour = nullptr;
    std::array<MSSprite*, 3> pancakePlates{};
    std::vector<MSSprite*> pancakeSprites;
    BatchMachine pancakeLine;

    // Pies.
    MSSprite* pieRawStorage = nullptr;
    MSSprite* pieCream = nullptr;
    MSSprite* pieJam = nullptr;
    std::array<MSSprite*, 3> pieOvenSlots{}, piePlates{}, pieOvenIdleCovers{},
        pieOvenBakingCovers{};
    std::vector<MSSprite*> pieSprites;
    SlotCooker pieLine;
    Plating piePlating;
};
