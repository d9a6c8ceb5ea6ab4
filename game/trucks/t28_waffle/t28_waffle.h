#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/progress_timer.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT28_Cfg;

// The waffle truck's kitchen: waffle machines fed from the batter, whose
// waffles take strawberry, blueberry and chocolate melted in a pan into the
// chocolate bowls; a crescent-roll oven and an egg-bread pan whose batches
// fill every free plate, with their toppings; a strawberry mojito machine
// that fills every free glass by itself, and straws.
class QorT28_Waffle : public KitchenScene<QorT28_Waffle, QorT28_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests: pieces that are not registered stations.
    MSSprite* getChocolateBowl(int i) const { return chocolateBowl[i]; }

private:
    FRAMED_KITCHEN(QorT28_Waffle, QorT28_Cfg);
    void setupWaffle();
    void setupRoll();
    void settleOven();
    void setupEggBread();
    void startBreadPan();
    void setupStrawberryMojito();
    void startMojitoMachine();
    void setupChocolate();
    // Each group's stations, once every sprite stands.
    void registerMojito();
    void registerEggBread();
    static void avocadoOn(MSSprite* plate);
    void registerWaffles();
    static void restMachine(MSSprite* machine);
    void registerChocolate();
    void registerRolls();
    void chocolateRun(float t);
    void stopMelting();
    void fillBowl(MSSprite* bowl);

    // Waffles.
    MSSprite* waffleRawStorage = nullptr;
    MSSprite* strawberryStorage = nullptr;
    MSSprite* blueberryStorage = nullptr;
    MSSprite* waffleChocolateStorage = nullptr;
    MSSprite* chocolatePan = nullptr;
    MSSprite* chocolatePanAnim = nullptr;
    std::array<engine::ProgressTimer*, 2> chocolateMeltBar{};
    std::array<MSSprite*, 3> waffleMachine{}, wafflePlate{}, chocolateBowl{};
    SlotCooker machineLine;
    Plating wafflePlating;
    StockBuffer chocolateStock;
    BatchMachine chocolateLine;

    // Crescent rolls.
    MSSprite* rollOven = nullptr;
    MSSprite* rollChocolateStorage = nullptr;
    std::array<MSSprite*, 3> rollPlate{};
    BatchMachine ovenLine;

    // Egg bread.
    MSSprite* breadPan = nullptr;
    std::array<MSSprite*, 3> breadPanEffect{};  // the three splashes as the bread goes in
    void restSplash();
    void splashPan(float t);
    MSSprite* breadChocolateStorage = nullptr;
    MSSprite* breadAvocadoStorage = nullptr;
    std::array<MSSprite*, 3> breadPlate{};
    BatchMachine panLine;

    // Strawberry mojito.
    MSSprite* juiceMachine = nullptr;
    MSSprite* strawStorage = nullptr;
    std::array<MSSprite*, 3> juiceGlass{};
    BatchMachine juiceLine;

    // Tap lists in hit-test order.
    std::vector<MSSprite*> juiceTapItems, breadTapItems, waffleTapItems, rollTapItems;
};
