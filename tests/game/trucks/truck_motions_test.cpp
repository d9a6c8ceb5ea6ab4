// The kitchens' motions, a row each: the station the player taps (or the
// throw the kitchen makes), how long after it to look, and what must be
// running or shown then on which node. Each row builds its truck's kitchen
// on the fake clock as that truck's own kitchen test does.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/level_numbers.h"
#include "game/trucks/kitchen_fixture.h"
#include "startup/default_configuration.h"
#include "trucks/framework/truck_layer.h"

namespace {

using engine::Node;

// The play area's child showing that picture, or null.
MSSprite* pictureOn(Node* parent, const std::string& picture) {
    for (Node* child : parent->getChildren())
        if (auto* s = dynamic_cast<MSSprite*>(child); s && s->getDisplayFrameName() == picture)
            return s;
    return nullptr;
}

// Children of the node whose picture's name starts with the stem.
int childrenPictured(Node* parent, const std::string& stem) {
    int n = 0;
    for (Node* child : parent->getChildren())
        if (auto* s = dynamic_cast<MSSprite*>(child);
            s && s->isVisible() && s->getDisplayFrameName().rfind(stem, 0) == 0)
            ++n;
    return n;
}

int runningChildren(Node* parent, int tag) {
    int n = 0;
    for (Node* child : parent->getChildren())
        n += child->getTag() == tag && child->isVisible() && child->getNumberOfRunningActions() > 0;
    return n;
}

struct Motion {
    const char* what;
    int truck, reach;
    std::vector<int> seen;
    int level, tier;
    // What starts it: a tap on each station identity in turn (empty: none).
    std::vector<int> taps;
    // Or the station whose dish the kitchen throws into the dustbin (-1: none).
    int thrown;
    float after;  // seconds from the start to the look
    std::function<bool(TruckLayer*, trucktest::KitchenTest&)> holds;
};

std::ostream& operator<<(std::ostream& os, const Motion& m) {
    return os << "truck " << m.truck << ": " << m.what;
}

class KitchenMotions : public trucktest::KitchenTest, public testing::WithParamInterface<Motion> {
public:
    MSSprite* at(int identity) const { return station(identity); }
};

// The dustbin's closed lid hidden and its open lid shown (or the reverse).
bool lidOpen(TruckLayer* k, bool open) {
    Node* area = k->getPlayArea();
    MSSprite* closed = pictureOn(area, "T1DNDustbin2.png");
    MSSprite* opened = pictureOn(area, "T1DNDustbin3.png");
    return closed && opened && closed->isVisible() == !open && opened->isVisible() == open;
}

const Motion kMotions[] = {
    // Frying bubbles burst on the pan while the food fries.
    {"the meat pan's frying bubbles",
     27,
     30,
     {501, 506, 510},
     30,
     1,
     {12},
     -1,
     1.2f,
     [](TruckLayer*, trucktest::KitchenTest& t) {
         return childrenPictured(static_cast<KitchenMotions&>(t).at(17), "CmnFryBubble") > 0;
     }},
    {"the patty pan's frying bubbles",
     29,
     30,
     {501, 508, 511},
     30,
     1,
     {14},
     -1,
     1.2f,
     [](TruckLayer*, trucktest::KitchenTest& t) {
         return childrenPictured(static_cast<KitchenMotions&>(t).at(18), "CmnFryBubble") > 0;
     }},
    {"the tikki pan's three bubbles",
     34,
     30,
     {505, 501, 509},
     30,
     2,
     {9},
     -1,
     0.5f,
     [](TruckLayer*, trucktest::KitchenTest& t) {
         return runningChildren(static_cast<KitchenMotions&>(t).at(15), 1230) == 3;
     }},
    // The three spirals shake in the fryer's oil while they fry.
    {"the spirals' jiggle",
     16,
     40,
     {506, 510},
     40,
     2,
     {8},
     -1,
     0.5f,
     [](TruckLayer*, trucktest::KitchenTest& t) {
         return runningChildren(static_cast<KitchenMotions&>(t).at(11), 1202) == 3;
     }},
    // The dustbin's lids swap from 0.1 s to 0.2 s after a throw starts.
    {"the dustbin's lid stands open",
     21,
     30,
     {506},
     30,
     2,
     {},
     14,
     0.15f,
     [](TruckLayer* k, trucktest::KitchenTest&) { return lidOpen(k, true); }},
    {"the dustbin's lid shuts again",
     21,
     30,
     {506},
     30,
     2,
     {},
     14,
     0.25f,
     [](TruckLayer* k, trucktest::KitchenTest&) { return lidOpen(k, false); }},
    {"the dustbin's pictures swap",
     25,
     30,
     {501, 507, 508, 510},
     30,
     2,
     {},
     19,
     0.15f,
     [](TruckLayer* k, trucktest::KitchenTest&) {
         return lidOpen(k, true) && pictureOn(k->getPlayArea(), "T1DNDustbin1.png");
     }},
    {"the dustbin stands by the counter",
     31,
     30,
     {502, 520},
     30,
     2,
     {},
     -1,
     0,
     [](TruckLayer* k, trucktest::KitchenTest&) {
         MSSprite* bin = pictureOn(k->getPlayArea(), "T1DNDustbin1111.png");
         return bin && bin->isVisible() && bin->getPosition() == engine::Vec2(1083, 243) &&
                bin->getLocalZOrder() == 5;
     }},
};

TEST_P(KitchenMotions, RunsOnItsNodeInTime) {
    const Motion& m = GetParam();
    loadCommonSheets();  // as the start-up does before any level
    bootTruck(m.truck, m.reach, {});
    for (int lesson : m.seen) lessonsSeen({lesson});
    build<TruckLayer>(getLevelNumPref(m.truck) + m.level, m.tier, 3);
    ASSERT_NE(layer, nullptr);
    for (int identity : m.taps) {
        ASSERT_NE(station(identity), nullptr) << identity;
        tap(station(identity));
    }
    if (m.thrown >= 0) {
        ASSERT_NE(station(m.thrown), nullptr) << m.thrown;
        layer->dustbinAction(station(m.thrown), -1, -1);
    }
    runFor(m.after);
    EXPECT_TRUE(m.holds(layer, *this));
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenMotions, testing::ValuesIn(kMotions));

}  // namespace
