#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/glass_line.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT29_Cfg;

// The cheese burger truck's kitchen: a juice mixer that fills its glasses
// one by one by itself; a griller the player starts whose toast puts bread
// on every free sandwich plate, with apple and sauce; frying pans whose
// patties go onto burger plates that take cabbage, cheese and tomato on the
// cabbage; ovens whose cupcakes take scary paste or smoothie cream.
class QorT29_CheeseBurger : public KitchenScene<QorT29_CheeseBurger, QorT29_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    MSSprite* tapEffectTarget(MSSprite* tapped) override;

    // For tests.
    MSSprite* getOvenLock(int i) const { return ovenLocks[i]; }

private:
    FRAMED_KITCHEN(QorT29_CheeseBurger, QorT29_Cfg);

    // The framed set-up
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override;
    std::vector<MSSprite*> directServe() const override;

    void setupJuice();
    void setupSandwich();
    void startGrillerLine();
    void registerSandwich();
    void setupBurger();
    void startPanLine();
    void registerBurger();
    void setupCupCake();
    void startOvenLine();
    void registerCupCake();
    void mixerLook(float t);
    void juiceFull(MSSprite* glass);
    // A tap on the griller: it toasts for every free sandwich plate.
    void toast(MSSprite* griller);
    void breadOnPlate(MSSprite* plate);
    void grillerDone();

    // Juice.
    MSSprite* juiceMixer = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    GlassLine juiceLine;

    // Sandwich.
    MSSprite* griller = nullptr;
    MSSprite* appleStorage = nullptr;
    MSSprite* sauceStorage = nullptr;
    std::array<MSSprite*, 3> sandwichPlates{};
    std::vector<MSSprite*> sandwichTapList;
    BatchMachine grillerLine;

    // Burger.
    MSSprite* pattyStorage = nullptr;
    MSSprite* cabbageStorage = nullptr;
    MSSprite* cheeseStorage = nullptr;
    MSSprite* tomatoStorage = nullptr;
    std::array<MSSprite*, 3> burgerPans{}, burgerPlates{};
    std::vector<MSSprite*> burgerTapList;
    SlotCooker panLine;
    Plating pattyPlating;

    // Cupcake.
    MSSprite* batterStorage = nullptr;
    MSSprite* scaryPasteStorage = nullptr;
    MSSprite* smoothieCreamStorage = nullptr;
    std::array<MSSprite*, 3> ovens{}, ovenLocks{}, cupCakePlates{};
    std::vector<MSSprite*> cupCakeTapList;
    SlotCooker ovenLine;
    Plating cupCakePlating;
};
