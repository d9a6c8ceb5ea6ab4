#include "levelselect/truck_scene_registry.h"

#include <array>
#include <utility>

#include "core/game_state.h"
#include "core/truck_registry.h"
#include "core/truck_resources.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace {

std::array<TruckSceneFactory, kTruckCount + 1>& factories() {
    static std::array<TruckSceneFactory, kTruckCount + 1> table;
    return table;
}

bool knownTruck(int truck) { return truck >= 1 && truck <= kTruckCount; }

// An empty node in each kitchen scene that tells truckKitchenMade and
// truckKitchenLeft (core/truck_resources.h) when the kitchen is made and when
// it leaves the screen with no other kitchen of its truck made.
class KitchenSheets : public engine::Node {
public:
    static KitchenSheets* create(int truck) {
        return engine::makeAutoreleased<KitchenSheets>(truck);
    }
    using engine::Node::init;
    bool init(int truck) {
        if (!Node::init()) return false;
        truck_ = truck;
        truckKitchenMade(truck_);
        return true;
    }
    void onExit() override {
        Node::onExit();
        // Taken out of a kitchen that stays (its parent still runs): nothing is left.
        if (getParent() && getParent()->isRunning()) return;
        truckKitchenLeft(truck_);
    }

protected:
    ~KitchenSheets() override {
        if (truck_ != 0) truckKitchenDestroyed(truck_);
    }

private:
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);
    KitchenSheets() = default;
    int truck_ = 0;
};

const StateReset kReset([] { factories().fill({}); });

}  // namespace

void registerTruckScene(int truck, TruckSceneFactory factory) {
    if (!knownTruck(truck)) {
        engine::log("registerTruckScene: no truck %d", truck);
        return;
    }
    factories()[truck] = std::move(factory);
}

void unregisterTruckScene(int truck) {
    if (knownTruck(truck)) factories()[truck] = nullptr;
}

bool hasTruckScene(int truck) { return knownTruck(truck) && factories()[truck] != nullptr; }

engine::Scene* createTruckScene(int truck) {
    if (!knownTruck(truck) || !factories()[truck]) {
        engine::log("createTruckScene: no scene registered for truck %d", truck);
        return nullptr;
    }
    engine::Scene* scene = factories()[truck]();
    if (!scene) {
        engine::log("createTruckScene: truck %d made no scene", truck);
        return nullptr;
    }
    if (KitchenSheets* sheets = KitchenSheets::create(truck)) scene->addChild(sheets);
    return scene;
}
