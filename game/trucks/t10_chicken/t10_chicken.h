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
    // One step of the mojito maker: every empty open glass starts to fill.
    void DrinkAction();

    // TruckLayer
    void autoActions() override;
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

private:
    friend class KitchenScene<T10_Chicken, T10_Cfg>;
    // The bars build in one frame with the mojitos, toast and sausages, the
    // chicken in the next: the frames set the draws of the random looks.
    T10_Chicken() : KitchenScene(10, {.barsWithStations = true}) {}

    // The framed set-up
    std::span<const DecorRow> decorations() const override;
    std::vector<std::pair<int, engine::Vec2>> barPositions() const override;
    void buildStations() override;
    std::vector<MSSprite*> directServe() const override { return drinkTapList; }
    std::vector<std::vector<MSSprite*>> tapOrder() const override;
    void buildTutorials() override;

    void registerDrinkStations();
    void registerBreadStations();
    void registerSausageStations();
    void registerChickenStations();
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
