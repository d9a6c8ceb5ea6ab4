#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT13_Cfg;

// The meat roll truck's kitchen: a smoothie maker that fills its glasses by
// itself, a soup maker whose run fills every free bowl, fish grills with
// plates, cabbage, eggplant and mayo, and meat grills and noodle pans that
// both put their food onto the meat plates, with Schezwan sauce on top.
// Slots are indexed 0..2, as the sprites' slot numbers are.
class QorT13_MeatRoll : public KitchenScene<QorT13_MeatRoll, QorT13_Cfg> {
public:
    void setupSmoothie();
    void setupSoup();
    void setupFish();
    void setupMeat();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    MSSprite* tapEffectTarget(MSSprite* tapped) override;
    std::vector<std::string> truckSounds() const override;

private:
    FRAMED_KITCHEN(QorT13_MeatRoll, QorT13_Cfg);
    // The framed set-up
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override;
    std::vector<MSSprite*> directServe() const override { return rowOf(glasses); }

    void registerSmoothieStations();
    void registerSoupStations();
    void registerFishStations();
    void rawFishTap(MSSprite* rawFish);
    void registerMeatStations();
    void fillGlass(MSSprite* glass, int index);
    void fillBowl(MSSprite* bowl, int index);
    void buildFishGrill(int i);
    void buildMeatGrill(int b);
    void buildDeepPan(int b);
    void startFish(MSSprite* grill, float t, float b, bool burning);
    void startMeat(MSSprite* grill, float t, float b, bool burning);
    void startNoodles(MSSprite* pan, float t, float b, bool burning);
    void noodlesDone(MSSprite* pan, float b, bool burning);

    // Smoothies.
    MSSprite* smoothieMaker = nullptr;
    std::array<MSSprite*, 3> glasses{};
    BatchMachine smoothieLine;

    // Meat soup.
    MSSprite* soupMaker = nullptr;
    std::array<MSSprite*, 3> bowls{};
    std::vector<MSSprite*> soupTapItems;
    BatchMachine soupLine;

    // Grilled fish.
    MSSprite* rawFish = nullptr;
    MSSprite* cabbage = nullptr;
    MSSprite* eggplant = nullptr;
    MSSprite* mayo = nullptr;
    std::array<MSSprite*, 3> fishGrills{}, fishPlates{};
    std::vector<MSSprite*> fishTapItems;
    SlotCooker fishLine;
    Plating fishPlating;

    // Meat rolls.
    MSSprite* rawMeat = nullptr;
    MSSprite* rawNoodle = nullptr;
    MSSprite* sauce = nullptr;
    std::array<MSSprite*, 3> meatGrills{}, deepPans{}, meatPlates{};
    std::vector<MSSprite*> meatTapItems;
    SlotCooker meatLine, noodleLine;
    Plating meatPlating, noodlePlating;
};
