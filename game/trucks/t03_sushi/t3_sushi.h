#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

class T3_Cfg;

// The sushi truck's kitchen: a sausage grill (raw storage, grills, plates,
// bun and pesto), a crab pan (raw storage, pans, plates, pesto topping and
// lettuce), and two lines that work by themselves, the soup pot and the
// ghost sushi maker, each filling its plates in one batch. Slot arrays use
// the slot numbers 1 to 3; entry 0 stays empty.
class T3_Sushi : public KitchenScene<T3_Sushi, T3_Cfg> {
public:
    void preload();
    void setupSousage();
    void sousageGrillProcess();
    void showSousageInUsePlate(MSSprite* grill);
    void setUpCrab();
    void crabPanProcess();
    void showCrabInUsePlate(MSSprite* pan);
    void setUpSoup();
    void soupPotProcess();
    void setUpSushi();
    void sushiProcess();

    // TruckLayer
    void setupPlayArea() override;
    void autoActions() override;
    std::vector<UnlockHint> unlockHints() const override;
    std::vector<std::string> truckSounds() const override;

    // Station sprites, for tests and the bot.
    MSSprite* getSausageStorage() const { return sausageStorage; }
    MSSprite* getBunStorage() const { return bunStorage; }
    MSSprite* getPestoStorage() const { return pestoStorage; }
    MSSprite* getGrill(int slot) const { return grills[slot].grill; }
    MSSprite* getSausagePlate(int slot) const { return sausagePlates[slot].plate; }
    MSSprite* getCrabStorage() const { return crabStorage; }
    MSSprite* getLettuceStorage() const { return lettuceStorage; }
    MSSprite* getCrabPestoStorage() const { return crabPestoStorage; }
    MSSprite* getPan(int slot) const { return pans[slot].pan; }
    MSSprite* getCrabPlate(int slot) const { return crabPlates[slot].plate; }
    MSSprite* getSoupPot() const { return soupPot; }
    MSSprite* getSoupPlate(int slot) const { return soupPlates[slot]; }
    MSSprite* getSushiMaker() const { return sushiMaker; }
    MSSprite* getSushiPlate(int slot) const { return sushiPlates[slot]; }

private:
    friend class KitchenScene<T3_Sushi, T3_Cfg>;
    T3_Sushi() : KitchenScene(3) {}
    void buildDecoration();
    void buildTutorials();
    void registerSausageStations();
    void registerCrabStations();
    void registerSoupStations();
    void registerSushiStations();
    void addLettuceLook(MSSprite* plate);

    int baseZ = 4;

    // Sausage grill.
    struct Grill {
        MSSprite* grill = nullptr;
        MSSprite* food = nullptr;  // the holder: raw, cooked and burnt looks
        MSSprite* cooked = nullptr;
        MSSprite* burnt = nullptr;
        engine::ParticleSystem* steam = nullptr;
        engine::ParticleSystem* smoke = nullptr;
    };
    struct SausagePlate {
        MSSprite* plate = nullptr;
        std::array<MSSprite*, 2> bun{};
        MSSprite* sausage = nullptr;
        MSSprite* pesto = nullptr;  // unseen: it marks the pesto the bar shows
        engine::ProgressTimer* pestoBar = nullptr;
    };
    MSSprite* sausageStorage = nullptr;
    MSSprite* bunStorage = nullptr;
    MSSprite* pestoStorage = nullptr;
    std::array<Grill, 4> grills{};
    std::array<SausagePlate, 4> sausagePlates{};
    std::array<int, 4> grillSoundIds{};
    std::vector<MSSprite*> sausagePlateList, sausageTouchList;
    SlotCooker grill;
    Plating grillPlating;

    // Crab pan.
    struct Pan {
        MSSprite* pan = nullptr;
        MSSprite* crab = nullptr;  // the raw crab, holding the fried and burnt looks
        MSSprite* fried = nullptr;
        MSSprite* burnt = nullptr;
        engine::ParticleSystem* steam = nullptr;
        engine::ParticleSystem* smoke = nullptr;
        engine::ParticleSystem* bubbles = nullptr;
        // The spoon that carries a crab from the storage, and that crab.
        MSSprite* spoon = nullptr;
        MSSprite* spoonCrab = nullptr;
    };
    struct CrabPlate {
        MSSprite* plate = nullptr;
        MSSprite* lettuce = nullptr;
        MSSprite* crab = nullptr;
        MSSprite* pesto = nullptr;
        // The spoon that showers lettuce on the plate, and its leaves.
        MSSprite* leafSpoon = nullptr;
        std::array<MSSprite*, 15> leaves{};
    };
    MSSprite* crabStorageSpoon = nullptr;
    MSSprite* crabStorage = nullptr;
    MSSprite* lettuceStorage = nullptr;
    MSSprite* crabPestoStorage = nullptr;
    std::array<Pan, 4> pans{};
    std::array<CrabPlate, 4> crabPlates{};
    std::array<int, 4> panSoundIds{};
    std::vector<MSSprite*> crabPlateList, crabTouchList;
    SlotCooker pan;
    Plating panPlating;

    // Soup pot and sushi maker.
    MSSprite* soupPot = nullptr;
    std::array<MSSprite*, 4> soupPlates{};
    struct SoupLook {
        MSSprite* pour = nullptr;
        std::array<MSSprite*, 9> soup{};
        engine::ParticleSystem* smoke = nullptr;
    };
    std::array<SoupLook, 4> soupLooks{};
    std::vector<MSSprite*> soupPlateList;
    BatchMachine soupLine;
    MSSprite* sushiMaker = nullptr;
    std::array<MSSprite*, 4> sushiPlates{};
    std::array<MSSprite*, 4> sushiMeats{};
    std::vector<MSSprite*> sushiPlateList;
    BatchMachine sushiLine;
    int sushiRollSoundId = 0;
};
