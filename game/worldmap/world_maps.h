/*
 * Gives each world its own map class, which does nothing but fix two things: the world number
 * handed to WorldMap, and which named builder stands for which shop slot. The shared base does the
 * building, the touch handling and the drawing of locks and boards. A map is normally reached
 * through its createScene, which makes the object and puts it in a new scene. Builder calls all
 * end in buildShop, so they follow its rules for locked and open shops.
 */
#pragma once

#include "engine/geometry.h"
#include "worldmap/world_map.h"

namespace engine {
// A declaration is enough here, since the classes only return pointers to scenes.
class Scene;
}

// The ten world maps. Each is the shared map design with its world's row;
// the shop builders keep their names and are listed in slot order.
class TruckSelection : public WorldMap {
public:
    // The constructor is public and takes no arguments because makeWorldMapScene creates the map
    // from its type alone, while WorldMap's own constructor is protected.
    TruckSelection() : WorldMap(1) {}
    static engine::Scene* createScene();
    // Slots count from 0 within the world, not by truck number across the game. The builders
    // belong to the concrete class, so code holding only a WorldMap pointer calls buildShop with
    // the slot instead.
    void CreateDonut() { buildShop(0); }
    void CreateNoodles() { buildShop(1); }
    void CreateSushi() { buildShop(2); }
    void CreateCottonCandy() { buildShop(3); }
};

class TruckSelectionW2 : public WorldMap {
public:
    TruckSelectionW2() : WorldMap(2) {}
    static engine::Scene* createScene();
    void CreateCakeTruck() { buildShop(0); }
    void CreateFishTruck() { buildShop(1); }
    // Slot 2 is the last one here: this world has three builders, where world 1 has four.
    void CreateBurgerTruck() { buildShop(2); }
};

class TruckSelectionW3 : public WorldMap {
public:
    TruckSelectionW3() : WorldMap(3) {}
    static engine::Scene* createScene();
    void CreatePumpkinTruck() { buildShop(0); }
    void CreateFalafelTruck() { buildShop(1); }
    void CreateChickenTruck() { buildShop(2); }
    void CreateTartTruck() { buildShop(3); }
};

class TruckSelectionW4 : public WorldMap {
public:
    TruckSelectionW4() : WorldMap(4) {}
    static engine::Scene* createScene();
    void CreateSurfTurfTruck() { buildShop(0); }
    void CreateMeatBallTruck() { buildShop(1); }
    void CreateSalmonFishTruck() { buildShop(2); }
    void CreateSausageTruck() { buildShop(3); }
    // Kept for its callers-to-be; it adds nothing.
    void AddPumpkin(const engine::Vec2&, int) {}
};

class TruckSelectionW5 : public WorldMap {
public:
    TruckSelectionW5() : WorldMap(5) {}
    static engine::Scene* createScene();
    void CreateSpiral() { buildShop(0); }
    void CreateRibs() { buildShop(1); }
    void CreateValentine() { buildShop(2); }
    void CreateDhuleti() { buildShop(3); }
};

class TruckSelectionW6 : public WorldMap {
public:
    TruckSelectionW6() : WorldMap(6) {}
    static engine::Scene* createScene();
    void CreateCreamRoll() { buildShop(0); }
    void CreateHalfFry() { buildShop(1); }
    void CreateEasterMeat() { buildShop(2); }
    // Kept for its callers-to-be; it adds nothing.
    void AddPumpkin(const engine::Vec2&, int) {}
};

class TruckSelectionW7 : public WorldMap {
public:
    TruckSelectionW7() : WorldMap(7) {}
    static engine::Scene* createScene();
    void CreateBiryani() { buildShop(0); }
    void CreateChickenKebab() { buildShop(1); }
    void CreateTabeiRice() { buildShop(2); }
};

class TruckSelectionW8 : public WorldMap {
public:
    TruckSelectionW8() : WorldMap(8) {}
    static engine::Scene* createScene();
    void CreateSteak() { buildShop(0); }
    void CreateMeat() { buildShop(1); }
    void CreateWaffle() { buildShop(2); }
};

class TruckSelectionW9 : public WorldMap {
public:
    TruckSelectionW9() : WorldMap(9) {}
    static engine::Scene* createScene();
    void CreateCheeseBurger() { buildShop(0); }
    void CreateBento() { buildShop(1); }
    void CreateShrimp() { buildShop(2); }
    void CreatePie() { buildShop(3); }
};

class TruckSelectionW10 : public WorldMap {
public:
    // The number must stay in step with the class's place in kWorldMaps, where world 10 is the
    // last entry.
    TruckSelectionW10() : WorldMap(10) {}
    static engine::Scene* createScene();
    void CreateLamb() { buildShop(0); }
    void CreateBurger() { buildShop(1); }
    void CreateNachos() { buildShop(2); }
};
