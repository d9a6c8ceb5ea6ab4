#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/input_cooker.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT12_Cfg;

// The surf and turf truck's kitchen: a mixer that blends smoothies into its
// free glasses by itself, with a strawberry topping; a fridge whose batch
// fills every free ice-cream plate; and four grillers fed by a sausage and a
// meat storage, whose tacos or surf and turf go onto food plates with their
// toppings. Slots are indexed 0..n-1, as the sprites carry them.
class QorT12_SurfTurf : public KitchenScene<QorT12_SurfTurf, QorT12_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

private:
    FRAMED_KITCHEN(QorT12_SurfTurf, QorT12_Cfg);

    void setupSmoothie();
    void setupIceCream();
    void setupSurfTurfTacos();
    void registerSmoothieStations();
    void registerIceCreamStations();
    void registerGrillerStations();
    void startBlend(float t);
    void startFridge(float t);
    void stopFridge();
    void buildGrillers();
    void startGrilling(MSSprite* griller, float t);
    void grilled(MSSprite* griller, float b, bool burning);

    // Smoothies.
    MSSprite* mixer = nullptr;
    MSSprite* strawberryTopping = nullptr;
    std::array<MSSprite*, 3> smoothieGlasses{};
    int mixerSoundId = 0;
    BatchMachine smoothieLine;

    // Ice cream.
    MSSprite* fridge = nullptr;
    MSSprite* fridgePart = nullptr;
    std::array<MSSprite*, 3> iceCreamPlates{};
    int fridgeSoundId = 0;
    BatchMachine fridgeLine;

    // Tacos and surf and turf.
    MSSprite* sausageStorage = nullptr;
    MSSprite* meatStorage = nullptr;
    MSSprite* shrimpTopping = nullptr;
    MSSprite* asparagusTopping = nullptr;
    MSSprite* cabbageTopping = nullptr;
    MSSprite* onionTopping = nullptr;
    std::array<MSSprite*, 4> grillers{}, foodPlates{};
    InputCooker grillLine;

    std::vector<MSSprite*> smoothieTapList, iceCreamTapList, grillerTapList;
};
