#pragma once

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T10_Cfg;

// The chicken truck's kitchen: a mojito maker that fills its three glasses
// by itself, a toast grill with plates and two toppings, a sausage oven with
// plates and a sauce, and chicken ovens with plates and two toppings. Rows
// are indexed 0..2.
class T10_Chicken : public KitchenScene<T10_Chicken, T10_Cfg> {
public:
    void setupDrink();
    void setupBread();
    void setupOctopus();
    void setupChicken();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

private:
    FRAMED_KITCHEN(T10_Chicken, T10_Cfg);

    // The framed set-up
    std::vector<MSSprite*> directServe() const override { return drinkTapList; }

    void registerDrinkStations();
    void registerBreadStations();
    void registerSausageStations();
    void registerChickenStations();
    void setupBreadStorages();
    SlotCooker::Hooks grillHooks();
    void setupChickenStorages();
    SlotCooker::Hooks ovenHooks();
    void buildSausageOven();
    void sausageStart(float t);

    // Mojitos.
    MSSprite* mojitoMaker = nullptr;
    std::array<MSSprite*, 3> mojitoGlasses{};
    std::vector<MSSprite*> drinkTapList;
    PerSlotFiller drinkLine;

    // Toast.
    std::array<MSSprite*, 3> grillSlots{}, toastPlates{};
    MSSprite* breadStorage = nullptr;
    MSSprite* pumpkinSauceStorage = nullptr;
    MSSprite* tomatoStorage = nullptr;
    std::vector<MSSprite*> toastTapList;
    SlotCooker grillLine;
    Plating grillPlating;

    // Sausage bites.
    MSSprite* sausageOven = nullptr;
    MSSprite* sausageOvenFront = nullptr;
    std::array<MSSprite*, 3> sausagePlates{};
    MSSprite* sauceStorage = nullptr;
    engine::ParticleSystem* ovenFireRight = nullptr;
    engine::ParticleSystem* ovenFireLeft = nullptr;
    std::vector<MSSprite*> sausageTapList;
    BatchMachine sausageLine;

    // Roasted chicken.
    std::array<MSSprite*, 3> chickenOvens{}, chickenPlates{};
    MSSprite* rawChickenStorage = nullptr;
    MSSprite* lemonStorage = nullptr;
    MSSprite* cherryStorage = nullptr;
    std::vector<MSSprite*> chickenTapList;
    SlotCooker ovenLine;
    Plating ovenPlating;
};
