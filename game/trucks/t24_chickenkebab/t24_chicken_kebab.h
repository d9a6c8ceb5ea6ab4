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
#include "trucks/framework/truck_layer.h"

class QorT24_Cfg;

// The chicken kebab truck's kitchen: griller sticks with kebab plates,
// cabbage and pineapple; frying pans with chicken plates, dip and cheese
// (whose cutter lays out fresh slices after each cheese tap); ovens that
// bake a cupcake for each empty cupcake plate by themselves; and kiwi potion
// machines that each fill their own glass. Slots are indexed 0..2 here and
// carry the same numbers.
class QorT24_ChickenKebab : public KitchenScene<QorT24_ChickenKebab, QorT24_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // Every idle oven with an empty plate to bake for starts; true when any did.
    bool CupCakeAction();
    // The cutter's stroke over the cheese storage, which lays out new slices
    // (nothing while a stroke runs).
    void CheeseCutAction();

    // For tests.
    MSSprite* getCheeseBlade() const { return cheeseCutFrames[7]; }

private:
    FRAMED_KITCHEN(QorT24_ChickenKebab, QorT24_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    // The cupcake plates before the kebab and tandoori lists, the glasses
    // after them.
    std::vector<std::size_t> serveRowPlaces() const override { return {0, 2}; }

    void setupTandooriChicken();
    void setupTandooriStorages();
    void setupTandooriLine();
    void registerTandooriStations();
    void setupKebabChicken();
    void setupGrillLine();
    void registerKebabStations();
    void setupCupCake();
    void setupKiwiPotion();
    void buildKiwiGlass(int i);
    void kiwiPourStart(int i, float t);
    void kiwiPoured(int i);
    void emptyKiwiGlass(MSSprite* glass);
    void registerKiwiStations();
    void cheeseCut();
    void bake(int oven);
    void baked(int oven);

    // Kebab station.
    MSSprite* meatStorage = nullptr;
    MSSprite* cabbageStorage = nullptr;
    MSSprite* pineappleStorage = nullptr;
    std::array<MSSprite*, 3> grillerSticks{}, kebabPlates{};
    std::vector<MSSprite*> kebabItems;
    SlotCooker grillLine;
    Plating grillPlating;

    // Tandoori station.
    MSSprite* chickenStorage = nullptr;
    MSSprite* dipStorage = nullptr;
    MSSprite* cheeseStorage = nullptr;
    MSSprite* cheeseCutter = nullptr;
    std::array<MSSprite*, 8> cheeseCutFrames{};
    std::array<MSSprite*, 3> pans{}, chickenPlates{};
    std::vector<MSSprite*> tandooriItems;
    SlotCooker panLine;
    Plating panPlating;

    // Cupcakes.
    std::array<MSSprite*, 3> ovens{}, cupcakePlates{};
    std::vector<MSSprite*> cupcakeItems;

    // Kiwi potion.
    std::array<MSSprite*, 3> kiwiMachines{}, kiwiGlasses{}, glassLiquids{};
    std::vector<MSSprite*> kiwiItems;
    PerSlotFiller kiwiLine;
};
