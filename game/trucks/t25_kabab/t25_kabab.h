#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/routed_pan.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT25_Cfg;

// The kabab truck's kitchen: a rose-mehalabya mixer the player starts and
// empties onto every free plate, a halva pan that fills its bowls, whose
// halva goes on a drink; kabab cookers fed from the rice, their kababs onto
// plates with tomato, chocolate syrup and onion; and one chicken pan that
// raw chicken or raw cheeseballs start, its batch going onto the free plates
// of its own kind by itself, with koboos on the korma. Slots are indexed
// 0..2 here and on the sprites.
class QorT25_Kabab : public KitchenScene<QorT25_Kabab, QorT25_Cfg> {
public:
    // TruckLayer
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override;
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    MSSprite* getChickenPan() const { return chickenPan; }
    const RoutedPan& getPan() const { return pan; }

private:
    FRAMED_KITCHEN(QorT25_Kabab, QorT25_Cfg);
    void setupJuice();
    void registerMixerStations();
    void tapMixer(MSSprite* mixer);
    void registerHalvaStations();
    void setupKabab();
    void setupKababLine();
    void registerKababStations();
    void setupChicken();
    void registerChickenStations();
    void mixerRun(float t);
    void halvaRun(float t);
    void kababCooking(MSSprite* cooker, float t);
    void panRun(int route, float t);

    // Juice.
    MSSprite* juiceMixer = nullptr;
    MSSprite* halvaPan = nullptr;
    std::array<MSSprite*, 3> halvaStorages{}, juicePlates{};
    std::vector<MSSprite*> juiceItems;
    SlotCooker mixerLine;
    Plating mixerPlating;
    StockBuffer halvaStock;
    BatchMachine halvaLine;
    Plating halvaPlating;

    // Kabab.
    MSSprite* riceStorage = nullptr;
    MSSprite* chocoStorage = nullptr;
    MSSprite* onionStorage = nullptr;
    MSSprite* tomatoStorage = nullptr;
    std::array<MSSprite*, 3> kababCookers{}, kababPlates{};
    std::vector<MSSprite*> kababItems;
    SlotCooker kababLine;
    Plating kababPlating;

    // Chicken.
    MSSprite* chickenStorage = nullptr;
    MSSprite* cheeseballStorage = nullptr;
    MSSprite* koboosStorage = nullptr;
    MSSprite* chickenPan = nullptr;
    std::array<MSSprite*, 2> chickenPlates{}, cheeseballPlates{};
    std::vector<MSSprite*> chickenItems;
    RoutedPan pan;
};
