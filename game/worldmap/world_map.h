#pragma once

#include <string>
#include <vector>

#include "core/popup_base.h"
#include "engine/geometry.h"
#include "engine/scene.h"

class MSSprite;
struct WorldRow;
namespace engine {
class Event;
class Touch;
}  // namespace engine

// Tags and z-orders the maps share with their callers.
constexpr int kKeyPanelTag = 222;
constexpr int kHubBarZ = 100;

// The one world-map design (touch switching comes with PopupBase): the shops of a world's trucks
// with locks, name boards and the key counter, arrows to the neighbouring worlds, the hub bar on
// top and the unlock celebration. Each world's class gives it its row.
class WorldMap : public PopupBase {
public:
    bool init() override;

    void onExit() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    void CreateAll();
    // The argument is not read: the boards always show every truck's status.
    void CreateTruckNamePanel(int truck);
    // The key counter beside that truck, or none for a truck of another world.
    void CreateTruckKeyPanel(int truck);
    std::string getLockTruckImg(int truck) const;
    void RefreshTruck();
    void activeTruckAnimation(int truck);
    void KeyLabelChange();

    // The shop builder of a slot: builds it locked or open, opens a locked
    // shop in place, and leaves an open one alone.
    void buildShop(int slot);

    const WorldRow& row() const { return *row_; }
    engine::Node* getMapLayer() const { return mapLayer; }
    MSSprite* getShop(int slot) const;
    MSSprite* getNextWorldArrow() const { return nextWorldArrow; }
    MSSprite* getPrevWorldArrow() const { return prevWorldArrow; }
    engine::Node* getHubBar() const { return hubBar; }
    const std::vector<MSSprite*>& getNamePanels() const { return namePanels; }

    // For the world's scenery: puts the arrows of the row on parent (the map
    // layer unless a world hangs them on its art).
    void placeArrows(engine::Node* parent);
    // World 2 keeps its fan-carrying ship.
    MSSprite* shipSprite = nullptr;

protected:
    explicit WorldMap(int world);
    ~WorldMap() override;

private:
    void nextArrowTapped();
    void prevArrowTapped();
    void shopTapped(int slot);
    bool tapShops();
    bool tapArrows();
    engine::Node* keyLabel() const;
    void rebuildBoardsLater();
    void glow(MSSprite* shop);

    bool celebrating_ = false;

    const WorldRow* row_;
    engine::Node* mapLayer = nullptr;
    MSSprite* backgroundSprite = nullptr;
    std::vector<MSSprite*> shopSprites;
    MSSprite* nextWorldArrow = nullptr;
    MSSprite* prevWorldArrow = nullptr;
    engine::Vec2 touchLocation;
    std::vector<MSSprite*> namePanels;
    engine::Node* hubBar = nullptr;
};

// A scene holding a new map of class T, named after the class.
template <class T>
engine::Scene* makeWorldMapScene(const char* name) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    scene->setName(name);
    if (T* map = engine::makeAutoreleased<T>()) {
        map->setGameClassName(name);
        scene->addChild(map);
    }
    return scene;
}
