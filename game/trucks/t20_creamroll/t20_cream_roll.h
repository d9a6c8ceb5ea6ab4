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

class QorT20_CreamRoll;
class QorT20_Cfg;

// The cream roll truck's kitchen: a smoothie machine that fills its free
// glasses by itself; a pastry oven whose bake fills every free pastry plate;
// frying pans fed by the raw meat, whose meat rolls go onto a shell laid on
// a roll plate, with egg and spinach; and a griller whose four sticks grill
// paneer or veggie skewers for the kebab plates. The griller body and the
// paneer storage drawn on it share identity 12. Slots are indexed 0..n-1.
class QorT20_CreamRoll : public KitchenScene<QorT20_CreamRoll, QorT20_Cfg> {
public:
    void setupJuice();
    void setupPastry();
    void setupRoll();
    void setupKebab();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    MSSprite* getGriller() const { return griller; }

private:
    FRAMED_KITCHEN(QorT20_CreamRoll, QorT20_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    std::vector<std::size_t> serveRowPlaces() const override { return {0, 1}; }

    void registerJuiceStations();
    void registerPastryStations();
    void registerRollStations();
    void registerKebabStations();
    void startJuice(float t);
    void startBake(float t);
    void startFrying(MSSprite* pan, float t);
    void fried(MSSprite* pan, float b, bool burning);
    void startGrilling(MSSprite* stick, float t);
    void grilled(MSSprite* stick, float b, bool burning);
    // A glass or pastry plate its machine fills: its pieces rise in.
    void fillHolder(MSSprite* holder, int part);

    // Smoothies.
    MSSprite* juiceMachine = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    int juiceSoundId = 0;
    BatchMachine juiceLine;

    // Pastry.
    MSSprite* pastryOven = nullptr;
    std::array<MSSprite*, 3> pastryPlates{};
    BatchMachine pastryLine;

    // Cream rolls.
    MSSprite* meatStorage = nullptr;
    MSSprite* shellStorage = nullptr;
    MSSprite* eggStorage = nullptr;
    MSSprite* spinachStorage = nullptr;
    std::array<MSSprite*, 3> meatPans{}, rollPlates{};
    SlotCooker panLine;
    Plating panPlating;

    // Kebabs.
    MSSprite* griller = nullptr;
    MSSprite* paneerStorage = nullptr;
    MSSprite* veggieStorage = nullptr;
    std::array<MSSprite*, 4> grillSticks{};
    std::array<MSSprite*, 3> kebabPlates{};
    std::array<float, 4> stickTurns{};
    InputCooker grillLine;

    std::vector<MSSprite*> rollTapList, kebabTapList;
};
