#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/scene.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T7_Cfg;

// The burger truck's kitchen: a juicer that fills its glasses by itself, a
// tacos line (raw tacos, pans, plates, mozzarella and sauce), a grill line
// (raw patties, grills, plates, cabbage and cheese) and a soup pot that
// fills its bowls when tapped. Slot arrays use the slot numbers 0 to 2.
class T7_Burger : public KitchenScene<T7_Burger, T7_Cfg> {
public:
    void setupJuice();
    void setupTacos();
    void setupBurger();
    void setupSoup();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

    // A cooking line: a raw storage, its cookers, their plates and two
    // toppings (the tacos line and the grill line are built alike).
    struct Line {
        MSSprite* storage = nullptr;
        std::array<MSSprite*, 3> cookers{}, plates{};
        std::array<MSSprite*, 2> toppings{};
        std::array<float, 3> cookerScale{}, plateScale{};
        SlotCooker cooker;
        Plating plating;
    };

    // For tests.
    const Line& getTacos() const { return tacos; }
    const Line& getBurger() const { return burger; }

private:
    FRAMED_KITCHEN(T7_Burger, T7_Cfg);
    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    // The glasses first, the bowls after the soup pot, last.
    std::vector<std::size_t> serveRowPlaces() const override { return {0, 3}; }

    void registerSoup();
    void setUpTacosLine();
    void setUpBurgerLine();
    // The stations of a line: its storage, cookers, plates and toppings.
    void registerLine(Line& line, int cookerItem, int plateItem, int basePart, const char* pickUp,
                      const char* platingSound);
    void addTopping(const Line& line, MSSprite* storage, const ToppingRule& rule);
    void flicker(MSSprite* glow);

    // Juice.
    MSSprite* juicePot = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceGlassList;
    BatchMachine juicer;

    // Tacos and burgers.
    Line tacos, burger;
    std::vector<MSSprite*> tacosSprites, burgerSprites;

    // Soup.
    MSSprite* soupPot = nullptr;
    std::array<MSSprite*, 3> soupBowls{};
    std::array<float, 3> soupBowlScales{1.0f, 0.95f, 0.9f};
    std::vector<MSSprite*> soupSprites;
    BatchMachine soupMaker;
};
