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
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT17_Cfg;

// The ribs truck's kitchen: a coffee machine that fills its cups by itself,
// a prosciutto oven whose batch fills every empty plate, ribs pans with
// plates and four toppings, and a corndog fryer whose batch of one to three
// goes into the corndog storage, with two sauces. Slots are indexed 0..2
// here; the sprites carry the slot numbers 1..3.
class QorT17_Ribs : public KitchenScene<QorT17_Ribs, QorT17_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // The storage's corndog places and their stock, for tests.
    MSSprite* getStorageCorndog(int i) const { return storageCorndogs[i]; }
    const StockBuffer& getCorndogStock() const { return corndogStock; }

private:
    FRAMED_KITCHEN(QorT17_Ribs, QorT17_Cfg);
    // The framed set-up's hooks.
    std::vector<MSSprite*> directServe() const override;
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    std::vector<std::size_t> serveRowPlaces() const override { return {0, 2}; }
    void setupCoffee();
    void setupPC();
    void setupRibs();
    void createRibsStorages();
    void createRibsPans();
    void createRibsLines();
    void setupCorndog();
    void registerCoffeeStations();
    void registerPCStations();
    void registerRibsStations();
    void registerCorndogStations();
    void fillCup(MSSprite* cup);
    void fillPCPlate(MSSprite* plate);
    void fillStoragePlace(MSSprite* place);
    void ribsFryStart(MSSprite* pan, float t);
    void buildCorndogFryer();
    void corndogFryStart(float t);

    // Coffee.
    MSSprite* coffeeMachine = nullptr;
    std::array<MSSprite*, 3> cups{};
    GlassLine coffeeLine;

    // Prosciutto.
    MSSprite* pcOven = nullptr;
    std::array<MSSprite*, 3> pcPlates{};
    std::vector<MSSprite*> pcItems;
    BatchMachine ovenLine;
    int ovenSoundId = 0;
    bool plateFilled = false;  // the last batch filled a plate

    // Ribs and their toppings.
    MSSprite* rawMeatStorage = nullptr;
    MSSprite* friesStorage = nullptr;
    MSSprite* mintDipStorage = nullptr;
    MSSprite* avocadoStorage = nullptr;
    MSSprite* potatoMeshStorage = nullptr;
    std::array<MSSprite*, 3> ribsPans{}, ribsPlates{};
    std::vector<MSSprite*> ribsItems;
    SlotCooker panLine;
    Plating panPlating;

    // Corndogs and their sauces.
    MSSprite* corndogFryer = nullptr;
    MSSprite* corndogStorage = nullptr;
    MSSprite* mustardSauce = nullptr;
    MSSprite* redSauce = nullptr;
    std::array<MSSprite*, 3> storageCorndogs{}, corndogPlates{};
    std::vector<MSSprite*> corndogItems;
    StockBuffer corndogStock;
    BatchMachine fryerLine;
    int storageFilled = 0;  // corndogs the last batch put in the storage
};
