#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/counted_supply.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT23_Cfg;

// The biryani truck's kitchen: a faluda jug that fills its glasses by
// itself, biryani pans with plates, beans, chicken and eggs, maamoul pans
// with plates, chocolate and kiwi, and a cake plate that takes one to three
// layers from the cake storage, cream from a mixer whose batch serves three
// cakes, and berries. Rows are indexed 0..2 here; the sprites carry the row
// numbers 1..3.
class QorT23_Biryani : public KitchenScene<QorT23_Biryani, QorT23_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // Station sprites, for tests.
    MSSprite* getMixerBlades() const { return mixerBlades; }
    const CountedSupply& getCream() const { return cream; }

private:
    FRAMED_KITCHEN(QorT23_Biryani, QorT23_Cfg);

    // The framed set-up
    std::vector<MSSprite*> directServe() const override;

    void setUpFaluda();
    void setUpBiryani();
    void createBiryaniStorages();
    void createBiryaniPans();
    void createBiryaniPlates();
    void setUpBiryaniLine();
    void registerBiryaniStations();
    void setUpMaamoul();
    void setUpMaamoulPans();
    void setUpMaamoulLine();
    void registerMaamoulStations();
    static void restMaamoulPan(MSSprite* pan);
    void setUpCake();
    void restCakeMixer();
    void burnLooks(SlotCooker::Hooks& hooks);
    // The dough on the maamoul storage kneads for 3 s (not again while it runs).
    void maamoulRawEffect();
    void addCakeLayer(MSSprite* storage);
    void creamOrMix(MSSprite* mixer);
    void mixCream();
    void addBerries(MSSprite* storage);
    // After a cake part went on: the plate's squash, the sound, the step and
    // the recipe (the layer count picks it).
    void cakePartAdded();
    void showCreamLeft();

    // Faluda.
    MSSprite* faludaJug = nullptr;
    std::array<MSSprite*, 3> glasses{};
    BatchMachine jugLine;

    // Biryani.
    MSSprite* riceStorage = nullptr;
    MSSprite* beansStorage = nullptr;
    MSSprite* chickenStorage = nullptr;
    MSSprite* eggStorage = nullptr;
    std::array<MSSprite*, 3> biryaniPans{}, biryaniPlates{};
    std::vector<MSSprite*> biryaniTapList;
    SlotCooker biryaniLine;
    Plating biryaniPlating;

    // Maamoul.
    MSSprite* maamoulStorage = nullptr;
    MSSprite* maamoulDough = nullptr;
    MSSprite* chocoStorage = nullptr;
    MSSprite* kiwiStorage = nullptr;
    std::array<MSSprite*, 2> maamoulPans{};
    std::array<MSSprite*, 3> maamoulPlates{};
    std::vector<MSSprite*> maamoulTapList;
    SlotCooker maamoulLine;
    Plating maamoulPlating;

    // Layer cakes.
    MSSprite* cakeStorage = nullptr;
    MSSprite* cakeMixer = nullptr;
    MSSprite* creamReady = nullptr;
    MSSprite* creamWhirl = nullptr;
    MSSprite* mixerBlades = nullptr;
    MSSprite* strawberryStorage = nullptr;
    MSSprite* cakePlate = nullptr;
    std::vector<MSSprite*> cakeTapList;
    CountedSupply cream{3};
    int mixerSoundId = 0;
};
