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

class QorT18_Cfg;

// The valentine truck's kitchen: a milkshake machine that fills its glasses
// by itself, pancake pans with plates and three toppings, a rose-apple tart
// oven with plates, ice cream and apple, and a sweets plate that takes
// biscuits, marshmallows and chocolate in any order. Slots are indexed 0..2
// here and on the sprites.
class QorT18_Valentine : public KitchenScene<QorT18_Valentine, QorT18_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // The glasses (a locked one is no station) and the ovens' fronts, for tests.
    MSSprite* getGlass(int i) const { return glasses[i]; }
    MSSprite* getOvenFront(int i) const { return ovenFronts[i]; }

private:
    FRAMED_KITCHEN(QorT18_Valentine, QorT18_Cfg);
    // The framed set-up's hooks.
    std::vector<MSSprite*> directServe() const override { return glassRow; }
    void setupJuice();
    void setupPanCake();
    void setupRoseApple();
    void buildTartOven(int s, bool locked);
    void buildRoseApplePlate(int s);
    void startTartOvens();
    void setupSweet();
    void registerJuiceStations();
    void registerPanCakeStations();
    void registerRoseAppleStations();
    void registerSweetStations();
    void fillGlass(MSSprite* glass);
    void tartOvenStart(MSSprite* slot, float t);
    void emptyTartOven(MSSprite* slot);

    // Milkshakes.
    MSSprite* milkshakeMachine = nullptr;
    MSSprite* milkshakePour = nullptr;
    std::array<MSSprite*, 3> glasses{};
    std::vector<MSSprite*> glassRow;  // the glasses the machine's level opens
    BatchMachine juiceLine;

    // Pancakes.
    MSSprite* batterStorage = nullptr;
    MSSprite* kiwiTopping = nullptr;
    MSSprite* cherryTopping = nullptr;
    MSSprite* chocolateSyrup = nullptr;
    std::array<MSSprite*, 3> pans{}, panCakePlates{};
    std::vector<MSSprite*> panCakeSprites;
    SlotCooker panLine;
    Plating panPlating;

    // Rose-apple tarts.
    MSSprite* roseAppleStorage = nullptr;
    MSSprite* appleTopping = nullptr;
    MSSprite* iceCreamBowl = nullptr;
    std::array<MSSprite*, 3> ovens{}, ovenFronts{}, ovenRedImages{}, roseApplePlates{};
    std::vector<MSSprite*> roseAppleSprites;
    SlotCooker ovenLine;
    Plating ovenPlating;

    // Sweets.
    MSSprite* biscuitStorage = nullptr;
    MSSprite* marshmallowStorage = nullptr;
    MSSprite* sweetChocolate = nullptr;
    MSSprite* sweetPlate = nullptr;
    std::vector<MSSprite*> sweetSprites;
};
