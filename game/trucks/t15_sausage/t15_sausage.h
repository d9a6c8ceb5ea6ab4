#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/glass_line.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT15_Cfg;

// The sausage truck's kitchen: a juice machine that fills its glasses one by
// one by itself, kofta pans with kofta plates, a red-sauce pot that cooks
// into the sauce bowl and a lemon storage, a cold starter corner (waffle, ice
// cream and strawberry on one plate, in any order), and sausage grills with
// their plates, two sauces and cabbage. Slots are indexed 0..2 here; the
// sprites carry the slot numbers 1..3.
class QorT15_Sausage : public KitchenScene<QorT15_Sausage, QorT15_Cfg> {
public:
    // Starts filling the first free glass, if any.

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests: pieces that are not registered stations.
    const StockBuffer& getSauceStock() const { return sauceStock; }

private:
    FRAMED_KITCHEN(QorT15_Sausage, QorT15_Cfg);
    // The framed set-up
    // Any glass tapped serves the first full one.
    std::vector<MSSprite*> directServe() const override { return juiceItems; }

    void setUpJuice();
    void setUpKofta();
    void startKoftaPans();
    void setUpStarter();
    void setupSG();
    void registerJuiceStations();
    void registerKoftaStations();
    void registerSaucePotStations();
    void registerStarterStations();
    void setUpSausageStorages();
    void buildSausagePlates();
    void registerSausageStations();
    void startPouring(float t);
    void setUpSaucePot();
    void saucePotStart(float t);

    // Juice.
    MSSprite* juiceMachine = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceItems;
    int juicePourSoundId = 0;
    GlassLine juiceLine;

    // Kofta and red sauce.
    MSSprite* koftaRawStorage = nullptr;
    MSSprite* lemonStorage = nullptr;
    MSSprite* sauceBowl = nullptr;
    MSSprite* saucePot = nullptr;
    std::array<MSSprite*, 3> sauceBowlPortions{}, koftaPans{}, koftaPlates{};
    std::vector<MSSprite*> koftaItems;
    int sauceSoundId = 0;
    int saucePortionsShown = 0;  // by the cooking that is running
    SlotCooker panLine;
    Plating panPlating;
    StockBuffer sauceStock;
    BatchMachine sauceLine;

    // Starters.
    MSSprite* waffleStorage = nullptr;
    MSSprite* iceCreamStorage = nullptr;
    MSSprite* strawberryStorage = nullptr;
    MSSprite* starterPlate = nullptr;
    std::vector<MSSprite*> starterItems;

    // Sausages.
    MSSprite* sausageRawStorage = nullptr;
    MSSprite* chutneyStorage = nullptr;
    MSSprite* mayonnaiseStorage = nullptr;
    MSSprite* cabbageStorage = nullptr;
    std::array<MSSprite*, 3> grills{}, sausagePlates{};
    std::vector<MSSprite*> sausageItems;
    SlotCooker grillLine;
    Plating grillPlating;
};
