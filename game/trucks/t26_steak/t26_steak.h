#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/glass_line.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT26_Cfg;

// The steak truck's kitchen: a tea jug that pours into every empty glass by
// itself; a pastry oven the player starts, whose bake fills every free
// pastry plate; grillers whose steaks go onto plates that take pineapple and
// mint dip in either order; sandwich pans whose bread takes ham; and a
// wonton fryer, started from its storage or itself, whose batch fills every
// free wonton plate, which takes sauce. Slots are indexed 0..2 here and
// carry the same numbers.
class QorT26_Steak : public KitchenScene<QorT26_Steak, QorT26_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // The jug pours into every empty glass in use; true when any started.
    bool RedTeaAction();

private:
    FRAMED_KITCHEN(QorT26_Steak, QorT26_Cfg);
    // The framed set-up's tables and hooks.
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    void setupRedTea();
    void setupCake();
    void setupCakeLine();
    void registerCakeStations();
    void setupMeat();
    void setupGrillLine();
    void registerMeatStations();
    void setupSandwitch();
    void setupSamosa();
    void setupWontonLine();
    void registerWontonStations();
    void resetWontonFryer(MSSprite* fryer);
    void startPouring(float t);

    // Red tea.
    MSSprite* redTeaJug = nullptr;
    MSSprite* pourGlass = nullptr;
    MSSprite* jugPourStream = nullptr;
    MSSprite* jugPourStatic = nullptr;
    std::array<MSSprite*, 3> redTeaGlasses{};
    std::vector<MSSprite*> redTeaTapList;
    int pourSoundId = 0;
    float pourTime = 0;  // of the glasses the jug pours for now
    GlassLine teaLine;

    // Pastries.
    MSSprite* cakeOven = nullptr;
    std::array<MSSprite*, 3> cakePlates{};
    std::vector<MSSprite*> cakeTapList;
    BatchMachine ovenLine;

    // Steaks.
    MSSprite* steakStorage = nullptr;
    MSSprite* pineappleStorage = nullptr;
    MSSprite* mintDipStorage = nullptr;
    std::array<MSSprite*, 3> meatGrillers{}, steakPlates{};
    std::vector<MSSprite*> meatTapList;
    SlotCooker grillLine;
    Plating grillPlating;

    // Sandwiches.
    MSSprite* breadStorage = nullptr;
    MSSprite* hamStorage = nullptr;
    std::array<MSSprite*, 3> sandwichPans{}, sandwichPlates{};
    std::vector<MSSprite*> sandwichTapList;
    SlotCooker panLine;
    Plating panPlating;

    // Wontons.
    MSSprite* wontonStorage = nullptr;
    MSSprite* wontonSauce = nullptr;
    MSSprite* wontonFryer = nullptr;
    MSSprite* fryerOilOverlay = nullptr;
    std::array<MSSprite*, 4> fryerRawWontons{};
    std::array<MSSprite*, 3> wontonPlates{};
    std::vector<MSSprite*> wontonTapList;
    BatchMachine fryerLine;
};
