#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class T6_Cfg;

// The fish shop's torch-lit kitchen: a sandwich oven with bread, salmon and
// cheese, a fish griller with vegetables and a rice maker that cooks rice
// portions into a stock, a juice machine that fills its glasses by itself and
// a cookie oven whose batch fills every free cookie plate. Rows are 0..2.
class T6_FishShop : public KitchenScene<T6_FishShop, T6_Cfg> {
public:
    // One batch of rice into the empty portions; nothing while it cooks.
    void RiceMachineAction();
    // One batch of cookies for the free cookie plates; nothing while it bakes.
    void CookieAction();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

    // Pieces that are no station, for tests.
    MSSprite* getGrillerCover(int i) const { return grillerCovers[i]; }
    MSSprite* getRicePortion(int i) const { return ricePortions[i]; }
    const StockBuffer& getRiceStock() const { return riceStock; }

private:
    FRAMED_KITCHEN(T6_FishShop, T6_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    // The glasses first, the cookie plates after the cookie oven, last.
    std::vector<std::size_t> serveRowPlaces() const override { return {0, 3}; }

    void setupCookie();
    void setupFish();
    void setupJuice();
    void setupSandwich();
    void registerSandwichStations();
    void setUpRice();
    void setUpGrillLine();
    void setUpOvenLine();
    void registerFishStations();
    void registerJuiceStations();
    void registerCookieStations();
    void fillGlass(MSSprite* glass);
    void fillCookiePlate(MSSprite* plate);

    // Sandwiches.
    std::array<MSSprite*, 3> ovenSlots{}, sandwichPlates{};
    MSSprite* breadStorage = nullptr;
    MSSprite* cheeseStorage = nullptr;
    MSSprite* salmonStorage = nullptr;
    std::vector<MSSprite*> sandwichTapSprites;
    SlotCooker ovenLine;
    Plating ovenPlating;

    // Sizzlers.
    std::array<MSSprite*, 3> grillerSlots{}, grillerCovers{}, sizzlerPlates{}, ricePortions{};
    MSSprite* fishStorage = nullptr;
    MSSprite* vegetableStorage = nullptr;
    MSSprite* riceStorage = nullptr;
    MSSprite* riceMaker = nullptr;
    std::vector<MSSprite*> fishTapSprites;
    SlotCooker grillLine;
    Plating grillPlating;
    StockBuffer riceStock;
    BatchMachine riceLine;

    // Juice.
    MSSprite* juiceMachine = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceTapSprites;
    BatchMachine juiceLine;

    // Spider cookies.
    MSSprite* cookieOven = nullptr;
    MSSprite* cookieOvenGlow = nullptr;
    std::array<MSSprite*, 3> cookiePlates{};
    std::vector<MSSprite*> cookieTapSprites;
    BatchMachine cookieLine;
};
