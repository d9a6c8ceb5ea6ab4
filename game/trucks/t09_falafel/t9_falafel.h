#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T9_Cfg;

// The falafel truck's spooky kitchen: witch-potion machines with their
// glasses, a roll maker with its plates, falafel fryers with plates and two
// toppings, and toasters with plates and two toppings. Rows are indexed 0..2.
class T9_Falafel : public KitchenScene<T9_Falafel, T9_Cfg> {
public:
    void setupDrink();
    void setupRollcream();
    void setupFalafel();
    void setupBread();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

private:
    FRAMED_KITCHEN(T9_Falafel, T9_Cfg);
    // The framed set-up
    std::vector<MSSprite*> directServe() const override { return drinkGlassList; }

    void registerRollStations();
    void buildCauldron();
    MSSprite* buildDrinkGlass(int j);
    void setUpDrinkLine();
    void registerDrinkStations();
    void registerFalafelStations();
    void setUpFryerLine();
    void registerBreadStations();
    void setUpToasterLine();
    // The numbered layers of a sprite, each centred on it with a tag.
    static void layers(MSSprite* parent, const char* stem, int from, int to, int tag, bool visible,
                       int z = 1);
    void rollMakerTap(MSSprite* maker);
    void rollPlateTap(MSSprite* plate);
    void rollStep();

    // Mummy rolls.
    MSSprite* rollMaker = nullptr;
    std::array<MSSprite*, 3> rollPlates{};
    std::vector<MSSprite*> rollSprites;

    // Witch potion.
    MSSprite* drinkBase = nullptr;
    std::array<MSSprite*, 3> drinkMachines{}, drinkGlasses{}, drinkFills{};
    std::vector<MSSprite*> drinkGlassList;
    float wobblePause = 2;
    PerSlotFiller drinkLine;

    // Falafel.
    std::array<MSSprite*, 3> fryers{}, falafelPlates{};
    MSSprite* falafelStorage = nullptr;
    MSSprite* cucumberSauceStorage = nullptr;
    MSSprite* cucumberStorage = nullptr;
    std::vector<MSSprite*> falafelSprites;
    SlotCooker fryerLine;
    Plating fryerPlating;

    // Spooky slices.
    std::array<MSSprite*, 3> toasters{}, breadPlates{};
    MSSprite* breadStorage = nullptr;
    MSSprite* redSauceStorage = nullptr;
    MSSprite* cheeseStorage = nullptr;
    std::vector<MSSprite*> breadSprites;
    SlotCooker toasterLine;
    Plating toasterPlating;
};
