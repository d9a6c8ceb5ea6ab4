#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "trucks/framework/counted_stock.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/glass_line.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT16_Cfg;

// The spiral truck's kitchen: a juice machine that fills its swamp-potion
// glasses one by one by itself, a spiral-fries stove with two sauces, a soup
// pot whose cooking fills every free soup plate (sausage and spider go on the
// soup), and confit pans whose plates take rice from the rice cooker's
// counted portions, beet and chips. Slots are indexed 0..2 here; the sprites
// carry the slot numbers 1..3.
class QorT16_Spiral : public KitchenScene<QorT16_Spiral, QorT16_Cfg> {
public:
    // Starts filling the first free glass, if any.

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests: pieces that are not registered stations.
    const CountedStock& getRiceStock() const { return riceStock; }

private:
    FRAMED_KITCHEN(QorT16_Spiral, QorT16_Cfg);
    // The framed set-up
    // Any glass tapped serves the first full one.
    std::vector<MSSprite*> directServe() const override { return juiceItems; }

    void setUpJuice();
    void setUpSpiralFries();
    void setUpSoup();
    void setUpConfit();
    void registerStations();
    void registerJuiceStations();
    void setUpFriesStorages();
    void buildFryStoves();
    void buildFriesPlates();
    void registerFriesStations();
    void registerSoupStations();
    void registerConfitStations();
    void buildRiceCooker();
    void setUpRiceLine();
    // How the food comes into a fryer slot: the spirals fade in and shake in
    // the oil; the confit drops in and sways.
    enum class FryLook { Spirals, Confit };
    // Each slot's frying sound plays as the food goes in and stops once the
    // food is done.
    SlotCooker fryLine(int item, const std::array<MSSprite*, 3>& slots, const char* sound,
                       FryLook look);
    // A fryer slot's basket emptied: its spirals hidden, their fried and
    // burnt looks hidden at opacity 0, the basket at rest.
    static void emptyBasket(MSSprite* slot);

    // Swamp potion.
    MSSprite* juiceMachine = nullptr;
    // The machine's own glass: the juice rising in it and the pouring stream.
    MSSprite* machineJuice = nullptr;
    engine::ParticleSystem* pourParticle = nullptr;
    int pourSoundId = 0;  // the pouring sound, played again every 2.56 s while it pours
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceItems;
    GlassLine juiceLine;

    // Spiral fries.
    MSSprite* friesRawStorage = nullptr;
    MSSprite* greenSauceStorage = nullptr;
    MSSprite* tamarindSauceStorage = nullptr;
    std::array<MSSprite*, 3> stoves{}, friesPlates{};
    std::vector<MSSprite*> spiralItems;
    SlotCooker stoveLine;
    Plating stovePlating;

    // Soup.
    MSSprite* soupPot = nullptr;
    MSSprite* sausageStorage = nullptr;
    MSSprite* spiderStorage = nullptr;
    std::array<MSSprite*, 3> soupPlates{};
    // The sausage's unlock highlight plays on a mark of its own, off the
    // screen to the right, so it is never seen.
    MSSprite* sausageHintAnchor = nullptr;
    std::vector<MSSprite*> soupItems;
    int soupSoundId = 0;       // the boiling, stopped when the soup is done
    int soupPlatesFilled = 0;  // plates the batch being served has filled
    BatchMachine soupLine;

    // Confit and rice.
    MSSprite* confitRawStorage = nullptr;
    MSSprite* beetStorage = nullptr;
    MSSprite* chipsStorage = nullptr;
    MSSprite* riceStorage = nullptr;
    MSSprite* ricePan = nullptr;
    std::array<MSSprite*, 3> confitPans{}, confitPlates{}, ricePortions{};
    std::vector<MSSprite*> confitItems;
    SlotCooker panLine;
    Plating panPlating;
    CountedStock riceStock;
    BatchMachine riceLine;
};
