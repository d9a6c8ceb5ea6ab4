#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT14_Cfg;

// The salmon truck's kitchen: a shake mixer that fills its glasses by itself,
// chicken pans with nasi kandar plates, rice and dip, salmon grillers with
// plates, beans and a fryer whose frying fills the fries boxes, and a cendol
// maker whose run fills every free bowl. Slots are indexed 0..2 here; the
// sprites carry the slot numbers 1..3.
class QorT14_SalmonFish : public KitchenScene<QorT14_SalmonFish, QorT14_Cfg> {
public:
    void setUpJuice();
    void setUpNasiKandar();
    void setUpSalmonFish();
    void setUpCendol();
    // One mixer run while a glass is free and the mixer idle.

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;
    std::vector<std::string> truckTextures() const override;

    // For tests: pieces that are not registered stations.
    engine::ProgressTimer* getJuiceProgress() const { return juiceProgress; }
    MSSprite* getFriesBox(int i) const { return friesBoxes[i]; }
    const StockBuffer& getFriesStock() const { return friesStock; }

private:
    FRAMED_KITCHEN(QorT14_SalmonFish, QorT14_Cfg);
    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;

    void registerJuiceStations();
    void registerNasiKandarStations();
    void registerSalmonStations();
    void registerCendolStations();
    void setUpFryer();
    void fillBowl(MSSprite* bowl);
    void fillHolder(MSSprite* holder, int fillTag);
    void fillFriesBox(MSSprite* box);
    void salmonGrillStart(MSSprite* griller, float t);
    void fryerStart(float t);

    // Strawberry shakes.
    MSSprite* juiceMixer = nullptr;
    engine::ProgressTimer* juiceProgress = nullptr;
    std::array<MSSprite*, 3> juiceGlasses{};
    std::vector<MSSprite*> juiceTapItems;
    int juiceSoundId = 0;
    BatchMachine juiceLine;

    // Nasi kandar.
    MSSprite* rawChicken = nullptr;
    MSSprite* chickenRice = nullptr;
    MSSprite* chickenDip = nullptr;
    std::array<MSSprite*, 3> chickenPans{}, panButtons{}, nkPlates{};
    std::vector<MSSprite*> nasiKandarTapItems;
    SlotCooker panLine;
    Plating panPlating;

    // Salmon, fries and beans.
    MSSprite* rawSalmon = nullptr;
    MSSprite* beans = nullptr;
    MSSprite* friesStorage = nullptr;
    MSSprite* fryer = nullptr;
    std::array<MSSprite*, 3> friesBoxes{}, grillers{}, sfPlates{};
    std::vector<MSSprite*> salmonTapItems;
    SlotCooker grillLine;
    Plating grillPlating;
    StockBuffer friesStock;
    BatchMachine fryerLine;
    bool friesFilled = false;  // the last frying filled a box

    // Cendol.
    MSSprite* cendolMaker = nullptr;
    std::array<MSSprite*, 3> cendolBowls{};
    std::vector<MSSprite*> cendolTapItems;
    BatchMachine cendolLine;
};
