#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/progress_timer.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/dish_transfer.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT11_Cfg;
struct ToppingRule;

// The tart shop's kitchen: a drink machine that fills its tang glasses by
// itself, with a lemon for the glass; a confit pan on a grill whose batch
// fills every empty confit plate, topped with spinach or mustard sauce; and
// tart plates that take raw dough and toppings of one family, then go into
// the first free oven, which bakes the tart and is served from.
class QorT11_TartShop : public KitchenScene<QorT11_TartShop, QorT11_Cfg> {
public:
    void setupDrink();
    void setupConfit();
    void setupTart();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

private:
    FRAMED_KITCHEN(QorT11_TartShop, QorT11_Cfg);

    void registerDrinkStations();
    void registerConfitStations();
    void registerTartStations();
    void fillGlass(MSSprite* glass);
    void fillConfitPlate(MSSprite* plate);
    void confitStart(float t);
    void confitPanTap(MSSprite* pan);
    void ovenStart(MSSprite* oven, float t);
    void ovenBaked(MSSprite* oven, float b, bool burning);
    // A topping storage's tap: its part onto the first dish its rule takes,
    // the dish's squash to its home scale, the sound and the storage's own
    // feedback; the dish counts the step and works out its recipe.
    struct Topping {
        MSSprite* storage;
        std::vector<MSSprite*> dishes;
        const std::vector<float>* homeScales;
        const ToppingRule* rule;
        const char* sound;
        // Lays the n-th piece of the part on the dish with the part's look,
        // showing and counting it.
        void (*place)(MSSprite* piece, int n);
        void (*feedback)(MSSprite* storage);
        bool popsDish = false;  // the dish grows from 0.6 of its scale (a new base)
    };
    Station toppingStation(const Topping& t);
    void toppingTap(const Topping& t, MSSprite* storage);

    // Drink station.
    MSSprite* drinkMachine = nullptr;
    engine::ProgressTimer* fillBar = nullptr;
    MSSprite* lemon = nullptr;
    std::array<MSSprite*, 3> tangGlasses{};
    std::vector<MSSprite*> drinkTapList;
    std::vector<float> glassScales;
    BatchMachine drinkLine;

    // Confit station.
    MSSprite* grill = nullptr;
    MSSprite* confitPan = nullptr;
    MSSprite* spinach = nullptr;
    MSSprite* mustardSauce = nullptr;
    std::array<MSSprite*, 3> confitPlates{};
    std::vector<MSSprite*> confitTapList;
    std::vector<float> confitPlateScales;
    BatchMachine confitLine;

    // Tart station.
    std::array<MSSprite*, 3> ovens{}, tartPlates{};
    MSSprite* rawDough = nullptr;
    MSSprite* sweetSyrup = nullptr;
    MSSprite* paneer = nullptr;
    MSSprite* mintSyrup = nullptr;
    MSSprite* marshmallow = nullptr;
    std::vector<MSSprite*> tartTapList;
    std::vector<float> tartPlateScales;
    SlotCooker ovenLine;
    DishTransfer tartTransfer;
};
