#include "level/truck_scene.h"

#include "core/globals.h"
#include "engine/node.h"

int kitchenTruckOf(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (auto* scene = dynamic_cast<const TruckScene*>(n)) return scene->getTruckNumber();
    return RunningTruck;
}
