#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class QorT19_Cfg;

// The dhuleti truck's kitchen: a thandai bowl that fills its glasses by
// itself; a samosa fryer that fries into the samosa box, whose samosas go
// onto the one samosa plate with chole from the chole pan's box, green
// chutney and chilly; kachori pans fed from the raw kachoris, with plates,
// tomato sauce and onion; and a malpua pan whose run fills every free malpua
// plate. Slots are indexed 0..2 here and on the sprites.
class QorT19_Dhuleti : public KitchenScene<QorT19_Dhuleti, QorT19_Cfg> {
public:
    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    MSSprite* tapEffectTarget(MSSprite* tapped) override;
    std::vector<std::string> truckSounds() const override;

    // For tests.
    MSSprite* getThandaiBowl() const { return thandaiBowl; }
    MSSprite* getSamosaStorage(int i) const { return samosaStorages[i]; }
    MSSprite* getCholeStorage(int i) const { return choleStorages[i]; }
    MSSprite* getSamosaBox() const { return samosaBox; }
    MSSprite* getCholeBox() const { return choleBox; }
    MSSprite* getMalpuaPan() const { return malpuaPan; }

private:
    FRAMED_KITCHEN(QorT19_Dhuleti, QorT19_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    std::vector<std::size_t> serveRowPlaces() const override { return {0, 3}; }

    void setupThandai();
    void setupKachori();
    void setupKachoriLine();
    void registerKachoriStations();
    void setupSamosa();
    void registerSamosaMachines();
    void setupSamosaPlating();
    void registerSamosaStations();
    void setupSamosaBoxes();
    void setupMalpua();
    void fryerRun(float t);
    void choleRun(float t);
    void malpuaRun(float t);
    void fillGlass(MSSprite* glass);
    void fillMalpuaPlate(MSSprite* plate);
    void popIntoBox(MSSprite* place, float scaleTime);

    // Thandai.
    MSSprite* thandaiBowl = nullptr;
    std::array<MSSprite*, 3> thandaiGlasses{};
    BatchMachine thandaiLine;

    // Kachori.
    std::array<MSSprite*, 3> kachoriPans{}, kachoriPlates{};
    MSSprite* kachoriRaw = nullptr;
    MSSprite* tomatoSauce = nullptr;
    MSSprite* onionPlate = nullptr;
    std::vector<MSSprite*> kachoriSprites;
    SlotCooker kachoriLine;
    Plating kachoriPlating;

    // Samosa.
    MSSprite* samosaFryer = nullptr;
    MSSprite* samosaBox = nullptr;
    MSSprite* choleMaker = nullptr;
    MSSprite* choleBox = nullptr;
    MSSprite* greenChutney = nullptr;
    MSSprite* chilly = nullptr;
    MSSprite* samosaPlate = nullptr;
    std::array<MSSprite*, 3> samosaStorages{}, choleStorages{};
    std::vector<MSSprite*> samosaSprites;
    StockBuffer samosaStock, choleStock;
    BatchMachine fryerLine, choleLine;
    Plating samosaPlating, cholePlating;
    bool boxFilled = false;  // the last run filled a place of its box

    // Malpua.
    MSSprite* malpuaPan = nullptr;
    std::array<MSSprite*, 3> malpuaPlates{};
    std::vector<MSSprite*> malpuaSprites;
    BatchMachine malpuaLine;
};
