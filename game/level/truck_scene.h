#pragma once

namespace engine {
class Node;
}

// What the level controller asks of the truck layer it stands in. Every truck
// scene implements it next to its engine layer, so the controller finds "the
// running truck" by one cast instead of testing its parent against every
// truck class.
class TruckScene {
public:
    virtual ~TruckScene() = default;

    // Looks for the tutorial due in this level; either runs it (its last step
    // calls PATopPanel::PAHintOverCallback) or calls PAHintOverCallback at once.
    virtual void checkForHint() = 0;

    // The truck's number, 1 to kTruckCount. The first truck hides its
    // first-level tutorial overlay while the level is paused.
    virtual int getTruckNumber() const = 0;
};

// The number of the truck whose kitchen holds the node (a level panel in
// its truck layer), else the running scene's kitchen's; the truck chosen
// outside a level (RunningTruck) for a node shown with no kitchen (a panel
// on its own, a level being built before its kitchen runs). Level play reads
// its truck only through this.
int kitchenTruckOf(const engine::Node* node);
