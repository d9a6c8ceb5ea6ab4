#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T5_Cfg;

// The cake truck's haunted kitchen: a monster drink pot that fills its
// glasses by itself, a popcorn machine started from the raw popcorn, and a
// four-place cake oven with plates and three toppings (cream, and candy or
// whip cream). Rows are indexed from 0.
class T5_Cake : public KitchenScene<T5_Cake, T5_Cfg> {
public:
    void setupMonsterDrink();
    void setupPopCorn();
    void setupCake();
    // Pours into every glass that can take a drink; true when any started.
    bool DrinkAction();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

    // For tests.
    MSSprite* getGlassLiquid(int i) const { return glassLiquids[i]; }
    MSSprite* getOvenDoor(int i) const { return ovenDoors[i]; }
    MSSprite* getUpperOven() const { return upperOven; }

private:
    FRAMED_KITCHEN(T5_Cake, T5_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;

    void registerDrinkStations();
    void setUpDrinkLine();
    void registerPopcornStations();
    void setUpPopcornLine();
    void buildOvenPlace(int i, int ovens);
    void buildCakePlate(int i);
    void finishOvens(int ovens);
    void setUpCakeStorages();
    void registerCakeStations();
    void setUpOvenLine();
    void startPopcorn();
    void popcornDone();
    void toppingTap(MSSprite* bowl, const ToppingRule& rule);
    void resetOvenSlot(MSSprite* slot);
    void resetCakePlate(MSSprite* plate);
    void bakeStarted(MSSprite* slot, float t, float v, bool burning);
    void baked(MSSprite* slot, float v, bool burning);
    void burnt(MSSprite* slot);

    // Monster drink.
    MSSprite* drinkPot = nullptr;
    std::array<MSSprite*, 3> drinkGlasses{}, glassLiquids{}, glassSpoons{};
    std::vector<MSSprite*> drinkTapSprites;
    SlotCooker drinkLine;

    // Popcorn.
    MSSprite* popcornMachine = nullptr;
    MSSprite* rawPopcorn = nullptr;
    MSSprite* popcornScoop = nullptr;
    engine::ParticleSystem* popcornParticles = nullptr;
    std::array<MSSprite*, 3> popcornBuckets{};
    std::vector<MSSprite*> popcornTapSprites;
    BatchMachine popcornLine;

    // Cakes.
    MSSprite* lowerOven = nullptr;
    MSSprite* upperOven = nullptr;
    std::array<MSSprite*, 4> ovenTrays{}, ovenInners{}, ovenLights{}, ovenDoors{}, ovenGlows{},
        ovenSlots{}, cakePlates{};
    std::array<engine::Node*, 4> plateSpiders{};
    MSSprite* rawCake = nullptr;
    MSSprite* creamBowl = nullptr;
    MSSprite* candyBowl = nullptr;
    MSSprite* whipBowl = nullptr;
    std::vector<MSSprite*> cakeTapSprites;
    SlotCooker oven;
    Plating ovenPlating;
};
