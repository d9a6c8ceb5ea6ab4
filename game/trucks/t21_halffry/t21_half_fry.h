#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/input_cooker.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class QorT21_Cfg;

// The half fry truck's kitchen: a juicer that fills its glasses by itself,
// sausage pans with plates, mint and tamarind, and egg-bread pans that fry
// an egg or toast a bread, whichever storage was tapped, both going onto the
// same plates with tomato and spinach on top. Slots are indexed 0..n-1, as
// the sprites' slot numbers are.
class QorT21_HalfFry : public KitchenScene<QorT21_HalfFry, QorT21_Cfg> {
public:
    void setupJuice();
    void setupSausage();
    void setupEggBread();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    MSSprite* getTomato() const { return tomato; }
    MSSprite* getSpinach() const { return spinach; }

private:
    FRAMED_KITCHEN(QorT21_HalfFry, QorT21_Cfg);

    // The framed set-up
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override;
    std::vector<MSSprite*> directServe() const override;
    void registerJuiceStations();
    void registerSausageStations();
    void registerEggBreadStations();
    void buildSausagePan(int j);
    void buildPan(int k);
    InputCooker::Input panInput(MSSprite* storage, int marker, int part, int cookedTag,
                                int burntTag);
    InputCooker::Input eggInput();
    InputCooker::Input breadInput();

    // Strawberry punch.
    MSSprite* juicer = nullptr;
    std::array<MSSprite*, 3> glasses{};
    BatchMachine juiceLine;
    float nextGlassDelay = 0;

    // Sausages.
    MSSprite* sausageTray = nullptr;
    MSSprite* tamarind = nullptr;
    MSSprite* mint = nullptr;
    std::array<MSSprite*, 3> sausagePans{}, sausagePlates{};
    std::vector<MSSprite*> sausageTapItems;
    SlotCooker sausageLine;
    Plating sausagePlating;

    // Egg bread.
    MSSprite* egg = nullptr;
    MSSprite* bread = nullptr;
    MSSprite* tomato = nullptr;
    MSSprite* spinach = nullptr;
    std::array<MSSprite*, 4> pans{};
    std::array<MSSprite*, 3> plates{};
    std::vector<MSSprite*> eggBreadTapItems;
    InputCooker panLine;
};
