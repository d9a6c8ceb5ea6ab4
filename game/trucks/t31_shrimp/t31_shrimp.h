#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT31_Cfg;

// The shrimp truck's kitchen: a juice mixer that fills its glasses by itself,
// with blueberry and lemon on top; a meat grill of three slots whose steaks
// go onto the meat plates, with fries and spinach; and the mix plates: raw
// avocado, fish, corn and shrimp, each cooked on its own station into its
// holding storage, whose portions go onto the one mix plate in any set.
// Slots are indexed 0..2 here and on the sprites.
class QorT31_Shrimp : public KitchenScene<QorT31_Shrimp, QorT31_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // One mixer run unless the mixer is busy or all three glasses are ready;
    // false when none starts.
    bool JuiceAction();

    // For tests.
    MSSprite* getMeatStorage() const { return meatStorage; }
    MSSprite* getGrillSlot(int i) const { return grillSlots[i]; }
    // Mix plates, by ingredient 0 avocado, 1 fish, 2 corn, 3 shrimp.
    const StockBuffer& getCookedStock(int i) const { return cookedStocks[i]; }

private:
    FRAMED_KITCHEN(QorT31_Shrimp, QorT31_Cfg);

    void setupJuice();
    void setupMeat();
    void startMeatGrill();
    void registerMeat();
    void setupMixPlate();
    void placeMixCookers();
    void startMixLines();
    void buildJuiceMixer();
    void setupJuiceLine();
    void registerJuiceStations();
    void mixerRun(float t);
    void meatOnGrill(MSSprite* slot, float t);
    void mixCooking(int i, MSSprite* station, float t);

    // Juice.
    MSSprite* juiceMixer = nullptr;
    MSSprite* lemonStorage = nullptr;
    MSSprite* berryStorage = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceSprites;
    BatchMachine juiceLine;
    float glassPopDelay = 0;  // the wait of the next glass the running mix fills

    // Meat grill.
    std::array<MSSprite*, 3> grillSlots{}, meatPlates{};
    MSSprite* meatStorage = nullptr;
    MSSprite* friesStorage = nullptr;
    MSSprite* spinachStorage = nullptr;
    std::vector<MSSprite*> meatSprites;
    SlotCooker grillLine;
    Plating grillPlating;

    // Mix plates: avocado, fish, corn, shrimp.
    std::array<MSSprite*, 4> rawStorages{}, cookers{}, cookedStorages{};
    MSSprite* mainPlate = nullptr;
    std::vector<MSSprite*> mixSprites;
    std::array<StockBuffer, 4> cookedStocks;
    std::array<SlotCooker, 4> mixLines;
    std::array<Plating, 4> mixPlatings;
};
