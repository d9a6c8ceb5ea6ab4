#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T3_Cfg;

// The sushi truck's kitchen: a sausage grill (raw storage, grills, plates,
// bun and pesto), a crab pan (raw storage, pans, plates, pesto topping and
// lettuce), and two lines that work by themselves, the soup pot and the
// ghost sushi maker, each filling its plates in one batch. Rows are indexed
// 0..2 and carry the slot numbers 1 to 3, which the getters take.
class T3_Sushi : public KitchenScene<T3_Sushi, T3_Cfg> {
public:
    void setupSousage();
    void showSousageInUsePlate(MSSprite* grill);
    void setUpCrab();
    void showCrabInUsePlate(MSSprite* pan);
    void setUpSoup();
    void setUpSushi();

    // TruckLayer
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // Station sprites, for tests; slots 1 to 3.
    MSSprite* getSausageStorage() const { return sausageStorage; }
    MSSprite* getBunStorage() const { return bunStorage; }
    MSSprite* getPestoStorage() const { return pestoStorage; }
    MSSprite* getGrill(int slot) const { return grills[slot - 1]; }
    MSSprite* getSausagePlate(int slot) const { return sausagePlates[slot - 1]; }
    MSSprite* getCrabStorage() const { return crabStorage; }
    MSSprite* getLettuceStorage() const { return lettuceStorage; }
    MSSprite* getCrabPestoStorage() const { return crabPestoStorage; }
    MSSprite* getPan(int slot) const { return pans[slot - 1]; }
    MSSprite* getCrabPlate(int slot) const { return crabPlates[slot - 1]; }
    MSSprite* getSoupPot() const { return soupPot; }
    MSSprite* getSoupPlate(int slot) const { return soupPlates[slot - 1]; }
    MSSprite* getSushiPlate(int slot) const { return sushiPlates[slot - 1]; }

private:
    FRAMED_KITCHEN(T3_Sushi, T3_Cfg);

    // The framed set-up
    std::vector<std::vector<MSSprite*>> serveRows() const override;
    // The grill line, the soup row, the sushi row, then the crab line.
    std::vector<std::size_t> serveRowPlaces() const override { return {1, 1}; }

    void registerSausageStations();
    void setUpGrillLine();
    void registerCrabStations();
    void setUpPanLine();
    void registerSoupStations();
    void registerSushiStations();
    void addBunLook(MSSprite* plate);
    void addPestoLook(MSSprite* plate);
    void addLettuceLook(MSSprite* plate);

    // Sausage grill: each grill's food holder carries the raw, cooked and
    // burnt looks; a plate's pesto pours in as a bar.
    MSSprite* sausageStorage = nullptr;
    MSSprite* bunStorage = nullptr;
    MSSprite* pestoStorage = nullptr;
    std::array<MSSprite*, 3> grills{}, sausagePlates{};
    std::array<engine::ProgressTimer*, 3> pestoBars{};
    std::vector<MSSprite*> sausageTouchList;
    SlotCooker grill;
    Plating grillPlating;

    // Crab pan: each pan's raw crab holds the fried and burnt looks; a
    // spoon carries a crab from the storage to its pan, and a spoon showers
    // lettuce leaves on each plate.
    MSSprite* crabStorageSpoon = nullptr;
    MSSprite* crabStorage = nullptr;
    MSSprite* lettuceStorage = nullptr;
    MSSprite* crabPestoStorage = nullptr;
    std::array<MSSprite*, 3> pans{}, crabPlates{};
    std::array<MSSprite*, 3> crabSpoons{}, spoonCrabs{}, leafSpoons{};
    std::array<std::array<MSSprite*, 15>, 3> leaves{};
    std::array<int, 3> panSoundIds{};
    std::vector<MSSprite*> crabTouchList;
    SlotCooker pan;
    Plating panPlating;

    // Soup pot and sushi maker.
    MSSprite* soupPot = nullptr;
    std::array<MSSprite*, 3> soupPlates{};
    std::vector<MSSprite*> soupPlateList;
    BatchMachine soupLine;
    MSSprite* sushiMaker = nullptr;
    std::array<MSSprite*, 3> sushiPlates{};
    std::vector<MSSprite*> sushiPlateList;
    BatchMachine sushiLine;
    int sushiRollSoundId = 0;
};
