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

class QorT34_Cfg;

// The burger truck of world 10, on the frame it shares with the lamb truck: a
// soup pot the player starts whose batch pours mocktail into every empty bowl,
// with lemon; tikki pans whose tikki goes onto a plate that holds a bun from
// the bread storage, which a bread oven started from the raw bread fills, then
// tomato and cucumber; a churros fryer that fries for every empty plate by
// itself, with chatni and cream; and a steamer whose sandwiches go onto plates
// with grapes and cabbage. Rows are indexed 0..2 here; the sprites carry the
// slot numbers 1..3.
class QorT34_Burger : public KitchenScene<QorT34_Burger, QorT34_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    const StockBuffer& getBunStock() const { return bunStock; }

private:
    FRAMED_KITCHEN(QorT34_Burger, QorT34_Cfg);

    void setUpSoup();
    void startSoupPot();
    void registerSoup();
    void setUpTB();
    void startTikkiPans();
    void tikkiFries(MSSprite* pan, float t);
    void platingTikkis();
    void registerBurger();
    void setUpBread();
    void startBreadOven();
    void startBunStock();
    void breadOvenStart(float b);
    void setUpChurros();
    void startChurrosFryer();
    void registerChurros();
    void setUpSS();
    void startSteamers();
    void registerSandwich();

    // Mocktail.
    MSSprite* soupPot = nullptr;
    MSSprite* lemonStorage = nullptr;
    std::array<MSSprite*, 3> bowls{};
    std::vector<MSSprite*> soupTapList;
    BatchMachine soupLine;
    int pourSoundId = 0;

    // Monster burger.
    MSSprite* tikkiStorage = nullptr;
    MSSprite* tomatoStorage = nullptr;
    MSSprite* cucumberStorage = nullptr;
    MSSprite* rawBreadStorage = nullptr;
    MSSprite* breadStorage = nullptr;
    MSSprite* breadOven = nullptr;
    std::array<MSSprite*, 3> pans{}, burgerPlates{}, buns{};
    std::vector<MSSprite*> tbTapList;
    SlotCooker panLine;
    Plating panPlating;
    StockBuffer bunStock;
    BatchMachine ovenLine;
    std::array<int, 3> fryingSoundIds{};

    // Churros.
    MSSprite* churrosFryer = nullptr;
    MSSprite* chatniStorage = nullptr;
    MSSprite* creamStorage = nullptr;
    std::array<MSSprite*, 3> churrosPlates{};
    std::vector<MSSprite*> churrosTapList;
    BatchMachine churrosLine;
    int churrosSoundId = 0;
    bool churrosPlated = false;  // the last batch filled a plate

    // Spooky sandwich.
    MSSprite* rawSandwichStorage = nullptr;
    MSSprite* grapesStorage = nullptr;
    MSSprite* cabbageStorage = nullptr;
    std::array<MSSprite*, 3> steamers{}, sandwichPlates{};
    std::vector<MSSprite*> ssTapList;
    SlotCooker steamLine;
    Plating steamPlating;
    std::array<int, 3> steamSoundIds{};
};
