#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/particle_system.h"
#include "engine/scene.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T2_Cfg;

// The noodles truck's kitchen: drink mixers with their glasses, a caramel
// apple fryer with its plates, a noodle stove (pans, plates, sauce and egg)
// and a bread oven (slots, plates, gravy, jam and chatani). Slot arrays use
// the slot numbers 1 to 3; entry 0 stays empty.
class T2_Noodles : public KitchenScene<T2_Noodles, T2_Cfg> {
public:
    void preload();
    void setUpDrink();
    void drinkMixerProcess();
    void setUpApple();
    void appleDoughProcess();
    void setupNoodles();
    void noodlesStoveProcess();
    void showNoodlesInUsePlate(MSSprite* pan);
    void setUpBread();
    void breadOvenProcess();
    void showBreadInUsePlate(MSSprite* door);
    void jumpEffectItemT2(MSSprite* item, float step) { jumpEffectItem(item, step); }

    // TruckLayer
    void autoActions() override;
    std::vector<UnlockHint> unlockHints() const override;
    MSSprite* tapEffectTarget(MSSprite* tapped) override;
    std::vector<std::string> truckSounds() const override;

    // Station sprites, for tests and the bot.
    MSSprite* getMixer(int slot) const { return mixers[slot]; }
    MSSprite* getGlass(int slot) const { return glasses[slot]; }
    MSSprite* getFryer() const { return fryer; }
    MSSprite* getApplePlate(int slot) const { return applePlateSlots[slot]; }
    MSSprite* getNoodleStorage() const { return noodleStorage; }
    MSSprite* getSauceStorage() const { return sauceStorage; }
    MSSprite* getEggStorage() const { return eggStorage; }
    MSSprite* getPan(int slot) const { return pans[slot].pan; }
    MSSprite* getNoodlePlate(int slot) const { return noodlePlateSlots[slot].plate; }
    MSSprite* getBreadStorage() const { return breadStorage; }
    MSSprite* getGravyStorage() const { return gravyStorage; }
    MSSprite* getJamStorage() const { return jamStorage; }
    MSSprite* getChataniStorage() const { return chataniStorage; }
    MSSprite* getOvenDoor(int slot) const { return ovenSlots[slot].door; }
    MSSprite* getBreadPlate(int slot) const { return breadPlateSlots[slot].plate; }

private:
    friend class KitchenScene<T2_Noodles, T2_Cfg>;
    T2_Noodles() : KitchenScene(2) {}

    // The framed set-up
    std::span<const DecorRow> decorations() const override;
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override;
    std::vector<std::pair<int, engine::Vec2>> barPositions() const override;
    void buildStations() override;
    std::vector<MSSprite*> directServe() const override;
    std::vector<std::vector<MSSprite*>> tapOrder() const override;
    void buildTutorials() override;

    void BaseDecorIdleAnim();
    void registerDrinkStations();
    void registerAppleStations();
    void registerNoodleStations();
    void registerBreadStations();
    void addSauceLook(MSSprite* plate);
    void addEggLook(MSSprite* plate);
    void addGravyLook(MSSprite* plate);

    int baseZ = 4;
    // The corner decoration's parts 1 to 4, which the idle round moves.
    std::array<engine::Node*, 5> decorParts{};

    // Drinks.
    std::array<MSSprite*, 4> mixers{}, glasses{}, smoothies{}, pourCopies{}, liquids{}, streams{};
    // The pieces that finish a glass once it is full.
    std::array<std::array<MSSprite*, 5>, 4> glassPieces{};
    std::array<float, 4> mixerScale{0, 1.0f, 0.9f, 0.8f}, glassScale{0, 1.0f, 0.9f, 0.8f};
    std::array<engine::Vec2, 4> mixerPos{}, glassPos{};
    std::array<int, 4> drinkSoundIds{};
    std::vector<MSSprite*> drinkPlates;
    PerSlotFiller drinkLine;

    // Caramel apples.
    MSSprite* fryer = nullptr;
    MSSprite* fryerApple = nullptr;
    MSSprite* fryerCream = nullptr;
    // The bowl parts 4 to 7, which hop while a batch fries.
    std::array<MSSprite*, 4> fryerHoppers{};
    std::array<MSSprite*, 4> applePlateSlots{}, apples{};
    std::array<float, 4> applePlateScale{0, 0.95f, 0.85f, 0.8f};
    std::array<engine::Vec2, 4> applePlatePos{};
    std::vector<MSSprite*> applePlates;
    BatchMachine appleLine;

    // Noodles.
    struct Pan {
        MSSprite* pan = nullptr;
        MSSprite* noodles = nullptr;
        MSSprite* burnt = nullptr;
        MSSprite* water2 = nullptr;
        MSSprite* water3 = nullptr;
        engine::ParticleSystem* steam = nullptr;
        engine::ParticleSystem* smoke = nullptr;
    };
    struct NoodlePlate {
        MSSprite* plate = nullptr;
        std::array<MSSprite*, 8> noodles{};
        MSSprite* egg = nullptr;
        std::array<MSSprite*, 5> sauce{};
        // The spoon that pours the sauce, with its two liquids, and the two
        // spoons that drop the egg.
        MSSprite* sauceSpoon = nullptr;
        std::array<MSSprite*, 2> spoonLiquids{};
        std::array<MSSprite*, 2> eggSpoons{};
    };
    MSSprite* noodleStorage = nullptr;
    MSSprite* sauceStorage = nullptr;
    MSSprite* eggStorage = nullptr;
    std::array<Pan, 4> pans{};
    std::array<float, 4> panScale{0, 1.0f, 0.9f, 0.8f}, noodlePlateScale{0, 1.0f, 0.9f, 0.8f};
    std::array<engine::Vec2, 4> panPos{}, noodlePlatePos{};
    std::array<int, 4> boilSoundIds{};
    std::array<NoodlePlate, 4> noodlePlateSlots{};
    std::vector<MSSprite*> noodlePlates;
    SlotCooker stove;
    Plating stovePlating;

    // Bread.
    struct OvenSlot {
        MSSprite* door = nullptr;
        MSSprite* light = nullptr;
        MSSprite* loaf = nullptr;
        MSSprite* readyLoaf = nullptr;
        MSSprite* burntLoaf = nullptr;
        engine::ParticleSystem* steam = nullptr;
        engine::ParticleSystem* smoke = nullptr;
    };
    struct BreadPlate {
        MSSprite* plate = nullptr;
        std::array<MSSprite*, 2> bread{};
        MSSprite* gravy = nullptr;
        MSSprite* chatani = nullptr;
        std::array<MSSprite*, 2> jam{};
    };
    MSSprite* breadStorage = nullptr;
    MSSprite* gravyStorage = nullptr;
    MSSprite* chataniStorage = nullptr;
    MSSprite* jamStorage = nullptr;
    std::array<OvenSlot, 4> ovenSlots{};
    std::array<float, 4> doorScale{0, 1.0f, 0.95f, 0.9f}, breadPlateScale{0, 1.0f, 0.9f, 0.8f};
    std::array<engine::Vec2, 4> doorPos{}, breadPlatePos{};
    std::array<int, 4> ovenRunSoundIds{};
    std::array<BreadPlate, 4> breadPlateSlots{};
    std::vector<MSSprite*> breadPlates;
    SlotCooker oven;
    Plating ovenPlating;
};
