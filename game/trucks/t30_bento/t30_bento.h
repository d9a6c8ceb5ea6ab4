#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/burning_batch.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT30_Cfg;
namespace engine {
class ParticleSystem;
}

// The bento truck's kitchen: a mocktail jug that fills its glasses by
// itself, a cupcake oven whose bake fills every free plate (cream and a
// topping go on a cupcake), a fryer of bento tiki with a rice cooker whose
// rice goes on a plate that holds a tiki (cabbage and egg on top), and a
// salmon grill whose batch, burning if it waits, goes onto every free plate
// (pineapple and green sauce on top). Slots are indexed 0..2 here; the
// sprites carry the slot numbers 1..3.
class QorT30_Bento : public KitchenScene<QorT30_Bento, QorT30_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    MSSprite* getCupcakeOven() const { return cupcakeOven; }
    MSSprite* getBentoRawStorage() const { return bentoRawStorage; }
    MSSprite* getRiceStorage() const { return riceStorage; }
    MSSprite* getBasket(int i) const { return baskets[i]; }
    MSSprite* getFryerFood(int i) const { return fryerItemBacks[i]; }
    engine::ParticleSystem* getFryerSteam(int i) const { return fryerParticles[i].steam; }
    engine::ParticleSystem* getFryerSmoke(int i) const { return fryerParticles[i].smoke; }
    engine::ParticleSystem* getPotSteam(int i) const { return potParticles[i].steam; }
    engine::ParticleSystem* getPotSmoke(int i) const { return potParticles[i].smoke; }
    MSSprite* getRicePot(int i) const { return ricePots[i]; }
    MSSprite* getGrill() const { return salmonGrill; }

private:
    FRAMED_KITCHEN(QorT30_Bento, QorT30_Cfg);

    // The framed set-up
    std::vector<MSSprite*> directServe() const override { return glassTapList; }

    void setupMocktail();
    void setupCupcake();
    void createCupcakeOven();
    void createCupcakeStorages();
    void registerCupcakeStations();
    void cupcakeOvenAtRest(MSSprite* oven);
    void setupBento();
    void setupSF();
    void startSalmonGrill();
    void registerSalmon();
    void grillAtRest(MSSprite* grill);
    void pour(float t);
    void bake(float t);
    void fillCupcakePlate(MSSprite* plate);
    void setupFryer();
    void setupRiceCooker();
    void fry(MSSprite* basket, float t);
    void cookRice(MSSprite* pot, float t);
    void grill(MSSprite* grill, float t);
    void registerBentoStations();
    void riceTapped(MSSprite* storage);
    void basketAtRest(MSSprite* basket);

    // Mocktail.
    MSSprite* mocktailJug = nullptr;
    std::array<MSSprite*, 3> glasses{};
    std::vector<MSSprite*> glassTapList;
    BatchMachine mocktailLine;

    // Cupcakes.
    MSSprite* cupcakeOven = nullptr;
    MSSprite* cupcakeOvenDoor = nullptr;
    MSSprite* cupcakeOvenLight = nullptr;
    MSSprite* cupcakeInOven = nullptr;
    MSSprite* creamStorage = nullptr;
    MSSprite* toppingStorage = nullptr;
    std::array<MSSprite*, 3> cupcakePlates{};
    std::vector<MSSprite*> cupcakeTapList;
    BatchMachine cupcakeLine;

    // Bento.
    MSSprite* bentoRawStorage = nullptr;
    MSSprite* riceStorage = nullptr;
    MSSprite* riceCookerBody = nullptr;
    MSSprite* cabbageStorage = nullptr;
    MSSprite* eggStorage = nullptr;
    std::array<MSSprite*, 3> baskets{}, fryerLocks{}, fryerItemBacks{}, ricePots{}, riceLids{},
        bentoPlates{};
    // Each basket's oil bubbles (gentle at rest, high while it fries), steam
    // and burn smoke, on the kitchen over the basket's food.
    struct FryerParticles {
        engine::ParticleSystem *low = nullptr, *high = nullptr, *steam = nullptr, *smoke = nullptr;
    };
    std::array<FryerParticles, 3> fryerParticles{};
    // Each rice pot's steam and burn smoke, on the cooker over its pots.
    struct PotParticles {
        engine::ParticleSystem *steam = nullptr, *smoke = nullptr;
    };
    std::array<PotParticles, 3> potParticles{};
    std::vector<MSSprite*> bentoTapList;
    SlotCooker fryerLine, riceLine;
    Plating fryerPlating, ricePlating;

    // Salmon.
    MSSprite* salmonRawStorage = nullptr;
    MSSprite* pineappleStorage = nullptr;
    MSSprite* greenSauceStorage = nullptr;
    MSSprite* salmonGrill = nullptr;
    std::array<engine::ParticleSystem*, 2> grillFires{};  // restarted as the grill empties
    std::array<MSSprite*, 3> salmonPlates{};
    std::vector<MSSprite*> salmonTapList;
    BurningBatch grillBatch;
};
