#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/animation.h"
#include "engine/geometry.h"
#include "engine/progress_timer.h"
#include "engine/ref.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T4_Cfg;

// The cotton candy truck's spooky kitchen: shake mixers with their plates
// and two toppings, the candy machine that fills every free candy plate at
// once, and ice-cream pans whose rolls go onto roll plates with two
// toppings. Rows are indexed 0..2 (slot 1..3).
class T4_CottonCandy : public KitchenScene<T4_CottonCandy, T4_Cfg> {
public:
    void setUpMilkShake();
    void setUpCottonCandy();
    void setUpIceCream();
    // A tap on the idle candy machine: one spin that fills every free plate.
    void cottonCandyProcess();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    int getLostCandies() const { return candyLine.getLostLastBatch(); }

private:
    FRAMED_KITCHEN(T4_CottonCandy, T4_Cfg);

    void setUpDustbin();
    void buildMixersAndPlates();
    void registerShakeStations();
    void setUpMixerLine();
    void registerCandyStations();
    void buildRollPlates();
    void buildPans();
    void registerIceCreamStations();
    void setUpPanLine();
    // Every part with the tag appears at the given scale and counts as present.
    static void showParts(MSSprite* dish, int tag, float scale);
    // The shake mixer's and the pan's look while they work.
    void startMixer(MSSprite* mixer, float t);
    void mixerCooked(MSSprite* mixer, float b, bool burning);
    void startPan(MSSprite* pan, float t);
    void panCooked(MSSprite* pan, float b, bool burning);
    // Their look after a reset.
    void mixerAtRest(MSSprite* mixer);
    void panAtRest(MSSprite* pan);
    void startSpin(float t);
    void fillCandyPlate(MSSprite* plate);

    // Milkshakes.
    MSSprite* shakeStorage = nullptr;
    MSSprite* strawberryStorage = nullptr;
    MSSprite* strawStorage = nullptr;
    std::array<MSSprite*, 3> mixers{}, mixerBerries{}, shakePlates{};
    std::array<engine::ProgressTimer*, 3> mixerLiquids{};
    std::array<int, 3> mixerSoundIds{-1, -1, -1};
    engine::RefPtr<engine::Animation> berryIntro, berryLoop;
    std::vector<MSSprite*> milkshakeTapSprites;
    SlotCooker mixerLine;
    Plating mixerPlating;

    // Cotton candy.
    MSSprite* candyMachine = nullptr;
    MSSprite* candySpin = nullptr;
    MSSprite* candyStick = nullptr;
    MSSprite* candyGrow = nullptr;
    std::array<MSSprite*, 3> candyPlates{}, candyHolders{};
    engine::RefPtr<engine::Animation> candySpinAnimation, candyGrowAnimation;
    int candySoundId = -1;
    std::vector<MSSprite*> candyTapSprites;
    BatchMachine candyLine;

    // Ice-cream rolls.
    MSSprite* iceCreamStorage = nullptr;
    MSSprite* creamStorage = nullptr;
    MSSprite* stickStorage = nullptr;
    std::array<MSSprite*, 3> pans{}, rollPlates{};
    std::array<std::array<engine::ProgressTimer*, 2>, 3> panSheets{};
    std::array<int, 3> panSoundIds{-1, -1, -1};
    std::vector<MSSprite*> iceCreamTapSprites;
    SlotCooker panLine;
    Plating panPlating;
};
