#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/glass_line.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT27_Cfg;

// The breakfast meat truck's kitchen: a smoothie mixer that fills its glasses
// by itself; frying pans whose meat goes onto plates that hold their cabbage,
// with fries or mustard and cheese on the fries; waffle machines whose
// waffles take ice cream and strawberries; and a combo plate that takes any
// mix of cupcake, waffle biscuit and chips.
class QorT27_BreakfastMeat : public KitchenScene<QorT27_BreakfastMeat, QorT27_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    MSSprite* tapEffectTarget(MSSprite* tapped) override;

    // For tests.
    MSSprite* getWaffleMachine(int i) const { return waffleMachines[i]; }

private:
    FRAMED_KITCHEN(QorT27_BreakfastMeat, QorT27_Cfg);

    // The framed set-up
    std::vector<MSSprite*> directServe() const override;

    void setupSmoothie();
    void setupMeat();
    void setupMeatLine();
    void registerMeatStations();
    void setupWaffle();
    void setupWaffleStorages();
    void setupWaffleLine();
    void registerWaffleStations();
    void tapBatter(MSSprite* batter);
    static void strawberriesOn(MSSprite* plate);
    void setupCupCake();
    // One mixer run: the mixer shakes, its stream pours and its jug fills
    // while every free glass fills over `t`.
    void mixerLook(float t);
    void fillGlass(MSSprite* glass);
    // The waffle machine picture of a slot back at rest, its lid open.
    void restMachine(MSSprite* slot);
    // The ice-cream scoop on its storage (not again while one plays).
    void IceCreamAction();

    // Smoothie.
    MSSprite* smoothieMixer = nullptr;
    std::array<MSSprite*, 3> smoothieGlasses{}, smoothieGlassBases{};
    GlassLine mixerLine;

    // Meat.
    MSSprite* rawMeatStorage = nullptr;
    MSSprite* mustardDip = nullptr;
    MSSprite* cabbageStorage = nullptr;
    MSSprite* frenchFriesStorage = nullptr;
    MSSprite* cheeseStorage = nullptr;
    std::array<MSSprite*, 3> meatPans{}, meatPlates{};
    std::vector<MSSprite*> meatTapList;
    SlotCooker panLine;
    Plating meatPlating;

    // Waffle.
    MSSprite* waffleRawStorage = nullptr;
    MSSprite* iceCreamStorage = nullptr;
    MSSprite* strawberryStorage = nullptr;
    std::array<MSSprite*, 3> waffleMachineSlots{}, waffleMachines{}, wafflePlates{};
    std::vector<MSSprite*> waffleTapList;
    SlotCooker waffleLine;
    Plating wafflePlating;

    // Cupcake.
    MSSprite* cupCakeStorage = nullptr;
    MSSprite* waffleBiscuitStorage = nullptr;
    MSSprite* chipsStorage = nullptr;
    MSSprite* comboPlate = nullptr;
    std::vector<MSSprite*> cupCakeTapList;
};
