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
// and a bread oven (slots, plates, gravy, jam and chatani). Rows are indexed
// 0..2 and carry the slot numbers 1 to 3, which the getters take.
class T2_Noodles : public KitchenScene<T2_Noodles, T2_Cfg> {
public:
    void setUpDrink();
    void setUpApple();
    void setupNoodles();
    void showNoodlesInUsePlate(MSSprite* pan);
    void setUpBread();
    void showBreadInUsePlate(MSSprite* door);

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    MSSprite* tapEffectTarget(MSSprite* tapped) override;
    std::vector<std::string> truckSounds() const override;

    // Station sprites, for tests; slots 1 to 3.
    MSSprite* getNoodleStorage() const { return noodleStorage; }
    MSSprite* getSauceStorage() const { return sauceStorage; }
    MSSprite* getEggStorage() const { return eggStorage; }
    MSSprite* getPan(int slot) const { return pans[slot - 1]; }
    MSSprite* getNoodlePlate(int slot) const { return noodlePlates[slot - 1]; }
    MSSprite* getBreadStorage() const { return breadStorage; }
    MSSprite* getGravyStorage() const { return gravyStorage; }
    MSSprite* getJamStorage() const { return jamStorage; }
    MSSprite* getOvenDoor(int slot) const { return ovenDoors[slot - 1]; }
    MSSprite* getDoorLight(int slot) const { return doorLights[slot - 1]; }
    MSSprite* getBreadPlate(int slot) const { return breadPlates[slot - 1]; }

private:
    FRAMED_KITCHEN(T2_Noodles, T2_Cfg);

    // The framed set-up
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override;
    std::vector<MSSprite*> directServe() const override;

    void BaseDecorIdleAnim();
    void registerDrinkStations();
    void setUpDrinkLine();
    void registerAppleStations();
    void buildNoodlePlates();
    void buildPans();
    void registerNoodleStations();
    void setUpStove();
    void buildBreadPlates();
    void buildOven();
    void registerBreadStations();
    void setUpOvenLine();
    // A pan after a reset: its noodles back at its middle, nothing burnt.
    static void panAtRest(MSSprite* pan);
    void addSauceLook(MSSprite* plate);
    void addEggLook(MSSprite* plate);
    void addGravyLook(MSSprite* plate);
    // A tap on the gravy storage.
    void addGravy(MSSprite* storage);
    // An oven slot after a reset: its door open (or locked), its loaf unseen.
    void ovenAtRest(MSSprite* door);

    int baseZ = 4;
    // The corner decoration's parts 1 to 4, which the idle round moves.
    std::array<engine::Node*, 5> decorParts{};

    // Drinks: each mixer fills its glass; a copy of the glass's rim stands
    // over the mixer's stream while it pours.
    std::array<MSSprite*, 3> mixers{}, glasses{}, pourCopies{};
    std::array<int, 3> drinkSoundIds{};
    std::vector<MSSprite*> drinkList;
    PerSlotFiller drinkLine;

    // Caramel apples.
    MSSprite* fryer = nullptr;
    std::array<MSSprite*, 3> applePlates{};
    std::vector<MSSprite*> appleList;
    BatchMachine appleLine;

    // Noodles: each plate's sauce spoon waits in the play area.
    MSSprite* noodleStorage = nullptr;
    MSSprite* sauceStorage = nullptr;
    MSSprite* eggStorage = nullptr;
    std::array<MSSprite*, 3> pans{}, noodlePlates{}, sauceSpoons{};
    std::vector<MSSprite*> noodleTouchList;
    SlotCooker stove;
    Plating stovePlating;

    // Bread: each door's loaf, with its steam and smoke, bakes inside the
    // oven's body.
    MSSprite* breadStorage = nullptr;
    MSSprite* gravyStorage = nullptr;
    MSSprite* chataniStorage = nullptr;
    MSSprite* jamStorage = nullptr;
    std::array<MSSprite*, 3> ovenDoors{}, breadPlates{}, loaves{}, doorLights{};
    std::array<int, 3> ovenRunSoundIds{};
    std::vector<MSSprite*> breadTouchList;
    SlotCooker oven;
    Plating ovenPlating;
};
