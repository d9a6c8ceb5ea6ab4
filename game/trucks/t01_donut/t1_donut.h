#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/scene.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

class T1_Cfg;

// The donut truck's kitchen, the first one a player meets: a fryer fed from
// the dough bowl, donut plates with chocolate, sprinkles and cherry on top,
// and juice mixers that fill their glasses by themselves (ice on top). Slot
// arrays use the slot numbers 1 to 3; entry 0 stays empty.
class T1_Donut : public KitchenScene<T1_Donut, T1_Cfg> {
public:
    bool init() override;

    // Hint activities that are lessons, not recipes.
    static constexpr int kCookAheadLesson = 1010;
    static constexpr int kComboLesson = 1011;

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

private:
    FRAMED_KITCHEN(T1_Donut, T1_Cfg);
    // The first truck's overlay lies under the level's own popups.
    static constexpr int kTutorialZ = 99;

    void setUpDonuts();
    void registerDonutStations();
    void setUpJuice();
    void registerJuiceStations();
    void addToppingStation(MSSprite* storage, const std::vector<MSSprite*>& dishes,
                           const ToppingRule& rule, const char* sound);
    void addTopping(MSSprite* storage, const std::vector<MSSprite*>& dishes,
                    const ToppingRule& rule, const char* sound);
    void startComboLesson();
    void endComboLesson();

    struct FryerSlot {
        MSSprite* basket = nullptr;
        MSSprite* raw = nullptr;
        MSSprite* fried = nullptr;
        MSSprite* burnt = nullptr;
    };
    struct Plate {
        MSSprite* plate = nullptr;
        MSSprite* donut = nullptr;
        MSSprite* chocolate = nullptr;
        MSSprite* sprinkles = nullptr;
        MSSprite* cherry = nullptr;
    };
    struct Glass {
        MSSprite* glass = nullptr;
        MSSprite* juice = nullptr;
        MSSprite* ice = nullptr;
    };
    MSSprite* doughStorage = nullptr;
    MSSprite* chocolateStorage = nullptr;
    MSSprite* sprinklesStorage = nullptr;
    MSSprite* cherryStorage = nullptr;
    MSSprite* iceStorage = nullptr;
    std::array<FryerSlot, 4> fryerSlots{};
    std::array<Plate, 4> plates{};
    std::array<MSSprite*, 4> mixers{};
    std::array<Glass, 4> glasses{};
    std::vector<MSSprite*> plateRow, glassRow;
    SlotCooker fryer;
    Plating fryerPlating;
    PerSlotFiller juiceLine;
};
