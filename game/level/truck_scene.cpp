#include "level/truck_scene.h"

#include "core/globals.h"
#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"

int kitchenTruckOf(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (auto* scene = dynamic_cast<const TruckScene*>(n)) return scene->getTruckNumber();
    // A node outside the kitchen's layer while a level runs (a popup on the
    // scene itself) belongs to the running kitchen.
    if (const engine::Scene* running = engine::Director::getInstance()->getRunningScene())
        for (const engine::Node* child : running->getChildren())
            if (auto* scene = dynamic_cast<const TruckScene*>(child))
                return scene->getTruckNumber();
    return RunningTruck;
}
