// The kitchens' motions, a row each: the station the player taps (or the
// throw the kitchen makes), how long after it to look, and what must be
// running or shown then on which node. Each row builds its truck's kitchen
// on the fake clock as that truck's own kitchen test does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/level_numbers.h"
#include "engine/clipping_node.h"
#include "engine/particle_system.h"
#include "engine/sound.h"
#include "game/trucks/kitchen_fixture.h"
#include "startup/default_configuration.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"
#include "trucks/t09_falafel/t9_station_ids.h"
#include "trucks/t11_tartshop/t11_station_ids.h"
#include "trucks/t13_meatroll/t13_station_ids.h"
#include "trucks/t15_sausage/t15_station_ids.h"
#include "trucks/t16_spiral/t16_station_ids.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t19_dhuleti/t19_station_ids.h"
#include "trucks/t20_creamroll/t20_station_ids.h"
#include "trucks/t21_halffry/t21_station_ids.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"
#include "trucks/t23_biryani/t23_station_ids.h"
#include "trucks/t24_chickenkebab/t24_station_ids.h"
#include "trucks/t25_kabab/t25_station_ids.h"
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"
#include "trucks/t27_breakfastmeat/t27_station_ids.h"
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t29_cheeseburger/t29_station_ids.h"
#include "trucks/t33_lamb/t33_station_ids.h"
#include "trucks/t34_burger/t34_station_ids.h"
#include "trucks/t35_nachos/t35_station_ids.h"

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

// A row names the fields it sets; the others keep the values below.
struct Motion {
    const char* what;
    int truck;
    int reach = 30;            // the truck's levels reached
    std::vector<int> seen{};   // lessons already seen
    int level = 30, tier = 1;  // the level played (of the truck) and its tier
    // What starts it: a tap on each station identity in turn (empty: none).
    std::vector<int> taps{};
    // Or the station whose dish the kitchen throws into the dustbin (-1: none).
    int thrown = -1;
    float after = 0;  // seconds from the start to the look
    std::function<bool(TruckLayer*, trucktest::KitchenTest&)> holds;
    float settle = 3;  // seconds the kitchen runs before the taps
};

std::ostream& operator<<(std::ostream& os, const Motion& m) {
    return os << "truck " << m.truck << ": " << m.what;
}

class KitchenMotions : public trucktest::KitchenTest, public testing::WithParamInterface<Motion> {
public:
    MSSprite* at(int identity) const { return station(identity); }
    void wait(float seconds) { runFor(seconds); }
    void frame() { step(1); }
    void tapOn(int identity) { tap(station(identity)); }
    engine::RecordingSoundBackend& sounds() { return sound(); }
};

KitchenMotions& motions(trucktest::KitchenTest& t) { return static_cast<KitchenMotions&>(t); }

// The first shown child of the node with that tag, or null.
Node* shownTagged(Node* parent, int tag) {
    for (Node* child : parent->getChildren())
        if (child->getTag() == tag && child->isVisible()) return child;
    return nullptr;
}

bool between(float v, float low, float high) { return v > low && v < high; }

// The slot's particle system of that tag stands in a clipping node, running
// or stopped as asked.
bool inClip(Node* slot, int tag, bool running) {
    engine::ParticleSystem* p = particlesTagged(slot, tag);
    return p && dynamic_cast<engine::ClippingNode*>(p->getParent()) && p->isActive() == running;
}

// The picture of the slot's child of that name.
Node* named(Node* parent, const char* name) { return parent->getChildByName(name); }

// No piece of the storage moves, but those of the names given.
bool piecesStill(Node* storage, std::vector<std::string> moving = {}) {
    for (Node* piece : storage->getChildren())
        if (piece->getNumberOfRunningActions() > 0 &&
            std::find(moving.begin(), moving.end(), piece->getName()) == moving.end())
            return false;
    return true;
}

using Holds = std::function<bool(TruckLayer*, trucktest::KitchenTest&)>;

// Frying bubbles burst on the pan.
Holds fryBubbles(int pan) {
    return [=](TruckLayer*, trucktest::KitchenTest& t) {
        return childrenPictured(motions(t).at(pan), "CmnFryBubble") > 0;
    };
}

// The slot's running particles of the first tag and its stopped ones of the
// second each stand in a clipping node: they show only inside its oil.
Holds inOil(int slot, int running, int stopped) {
    return [=](TruckLayer*, trucktest::KitchenTest& t) {
        return inClip(motions(t).at(slot), running, true) &&
               inClip(motions(t).at(slot), stopped, false);
    };
}

// The slot the storage fed is cooking; the storage, 0.1 s after the tap,
// squashed deeper than the usual tap squash (to 0.85 wide): the family's own
// squash to 0.8 wide and 1.2 high; its first piece of the name hops, and
// only pieces of the moving names move.
Holds squashedAndHopping(int slot, int storage, const char* hops, std::vector<std::string> moving) {
    return [=](TruckLayer*, trucktest::KitchenTest& t) {
        Node* s = motions(t).at(storage);
        Node* first = s->getChildByName(hops);
        return motions(t).at(slot)->getIsBusy() && between(s->getScaleX(), 0.78f, 0.83f) &&
               between(s->getScaleY(), 1.17f, 1.22f) && first &&
               first->getNumberOfRunningActions() > 0 && piecesStill(s, moving);
    };
}

// Three quarters into the burn time the burnt look shows half faded in over
// the cooked one, which either stays whole under it (`cookedWhole`) or has
// faded half out.
bool burningLooks(Node* slot, bool cookedWhole) {
    Node* cooked = shownTagged(slot, slot::kCooked);
    Node* burnt = shownTagged(slot, slot::kBurnt);
    if (!cooked || !burnt || !between(burnt->getOpacity(), 90, 170)) return false;
    return cookedWhole ? cooked->getOpacity() == 255 : between(cooked->getOpacity(), 90, 170);
}
Holds burning(int slot, bool cookedWhole) {
    return [=](TruckLayer*, trucktest::KitchenTest& t) {
        return burningLooks(motions(t).at(slot), cookedWhole);
    };
}

// The dustbin's closed lid hidden and its open lid shown (or the reverse).
bool lidOpen(TruckLayer* k, bool open) {
    Node* area = k->getPlayArea();
    MSSprite* closed = pictureOn(area, "T1DNDustbin2.png");
    MSSprite* opened = pictureOn(area, "T1DNDustbin3.png");
    return closed && opened && closed->isVisible() == !open && opened->isVisible() == open;
}

const Motion kMotions[] = {
    // Frying bubbles burst on the pan while the food fries.
    {.what = "the meat pan's frying bubbles",
     .truck = 27,
     .seen = {501, 506, 510},
     .taps = {t27station::kRawMeatStorage},
     .after = 1.2f,
     .holds = fryBubbles(t27station::kMeatPan1)},
    {.what = "the patty pan's frying bubbles",
     .truck = 29,
     .seen = {501, 508, 511},
     .taps = {t29station::kRawPatty},
     .after = 1.2f,
     .holds = fryBubbles(t29station::kPan1)},
    // A baked waffle and a baked cupcake stay whole while they darken; fried
    // meat and a patty fade out into their burnt looks (7 s frying or baking,
    // 6 s for the cupcake, 20 s burning).
    {.what = "the baked waffle stays whole as it burns",
     .truck = 27,
     .seen = {501, 506, 510},
     .taps = {t27station::kWaffleRawStorage},
     .after = 7 + 15,
     .holds =
         [](TruckLayer* k, trucktest::KitchenTest&) {
             auto* kitchen = dynamic_cast<QorT27_BreakfastMeat*>(k);
             return kitchen && burningLooks(kitchen->getWaffleMachine(0), true);
         }},
    {.what = "the baked cupcake stays whole as it burns",
     .truck = 29,
     .seen = {501, 508, 511},
     .taps = {t29station::kBatter},
     .after = 6 + 15,
     .holds = burning(t29station::kOven1, true)},
    // The batter's spoon stirs to 10 degrees and starts the next stir from
    // there.
    {.what = "the batter spoon keeps the angle its stir ended on",
     .truck = 27,
     .seen = {501, 506, 510},
     .taps = {t27station::kWaffleRawStorage},
     .after = 1.4f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* spoon = named(motions(t).at(t27station::kWaffleRawStorage), "Spoon");
             if (!spoon || spoon->getRotation() != 10) return false;
             motions(t).tapOn(t27station::kWaffleRawStorage);
             motions(t).wait(0.2f);
             return spoon->getRotation() == 10;
         }},
    {.what = "the fried meat fades out as it burns",
     .truck = 27,
     .seen = {501, 506, 510},
     .taps = {t27station::kRawMeatStorage},
     .after = 7 + 15,
     .holds = burning(t27station::kMeatPan1, false)},
    {.what = "the fried patty fades out as it burns",
     .truck = 29,
     .seen = {501, 508, 511},
     .taps = {t29station::kRawPatty},
     .after = 7 + 15,
     .holds = burning(t29station::kPan1, false)},
    {.what = "the tikki pan's three bubbles",
     .truck = 34,
     .seen = {505, 501, 509},
     .tier = 2,
     .taps = {t34station::kRawTikki},
     .after = 0.5f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             return runningChildren(static_cast<KitchenMotions&>(t).at(t34station::kPan1), 1230) ==
                    3;
         }},
    // The three spirals shake in the fryer's oil while they fry.
    {.what = "the spirals' jiggle",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kFriesRawStorage},
     .after = 0.5f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             return runningChildren(named(motions(t).at(t16station::kStove1), "ItemBack"), 1202) ==
                    3;
         }},
    // The dustbin's lids swap from 0.1 s to 0.2 s after a throw starts.
    {.what = "the dustbin's lid stands open",
     .truck = 21,
     .seen = {506},
     .tier = 2,
     .thrown = t21station::kSausagePlate1,
     .after = 0.15f,
     .holds = [](TruckLayer* k, trucktest::KitchenTest&) { return lidOpen(k, true); }},
    {.what = "the dustbin's lid shuts again",
     .truck = 21,
     .seen = {506},
     .tier = 2,
     .thrown = t21station::kSausagePlate1,
     .after = 0.25f,
     .holds = [](TruckLayer* k, trucktest::KitchenTest&) { return lidOpen(k, false); }},
    {.what = "the dustbin's pictures swap",
     .truck = 25,
     .seen = {501, 507, 508, 510},
     .tier = 2,
     .thrown = t25station::kKababPlate1,
     .after = 0.15f,
     .holds =
         [](TruckLayer* k, trucktest::KitchenTest&) {
             return lidOpen(k, true) && pictureOn(k->getPlayArea(), "T1DNDustbin1.png");
         }},
    {.what = "the dustbin stands by the counter",
     .truck = 31,
     .seen = {502, 520},
     .tier = 2,
     .holds =
         [](TruckLayer* k, trucktest::KitchenTest&) {
             MSSprite* bin = pictureOn(k->getPlayArea(), "T1DNDustbin1111.png");
             return bin && bin->isVisible() && bin->getPosition() == engine::Vec2(1083, 243) &&
                    bin->getLocalZOrder() == 5;
         }},
    // The batter bowl pours three drops in 2.1 s over a pan that cooks
    // longer than 1.8 s; each drop swells one pour of raw batter.
    {.what = "the batter bowl's second drop",
     .truck = 18,
     .taps = {t18station::kBatterStorage},
     .after = 1.0f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t18station::kPan1);
             Node* bowl = named(pan, "PourBowl");
             return bowl && bowl->isVisible() && named(pan, "Raw1")->getScale() > 0.99f &&
                    between(named(pan, "Raw2")->getScale(), 0.1f, 0.9f) &&
                    named(pan, "Raw3")->getScale() == 0;
         }},
    {.what = "the raw batter fades from 1.8 s",
     .truck = 18,
     .taps = {t18station::kBatterStorage},
     .after = 2.5f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* raw = named(motions(t).at(t18station::kPan1), "Raw1");
             return !named(motions(t).at(t18station::kPan1), "PourBowl")->isVisible() &&
                    between(raw->getOpacity(), 190, 250);
         }},
    // The toaster squashes as the bread goes in (the hum waits 0.3 s).
    {.what = "the toaster squashes as it starts",
     .truck = 9,
     .taps = {t9station::kBreadStorage},
     .after = 0.05f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* toaster = motions(t).at(t9station::kToaster1);
             return toaster->getScaleY() / toaster->getScaleX() > 1.15f;
         }},
    // The milkshake's stream stands at (65, 112) in its machine while it
    // pours, and stays there once the machine is at rest again.
    {.what = "the milkshake stream keeps its place",
     .truck = 18,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* pour = named(motions(t).at(t18station::kMilkShakeMachine), "Pour");
             if (!pour) return false;
             int f = 0;
             for (; f < 15 * 60 && !pour->isVisible(); ++f) motions(t).frame();
             const bool pours = pour->isVisible() && pour->getPosition() == engine::Vec2(65, 112);
             for (; f < 30 * 60 && pour->isVisible(); ++f) motions(t).frame();
             return pours && !pour->isVisible() && pour->getPosition() == engine::Vec2(65, 112);
         },
     .settle = 0},
    // The batter's stirring part goes out on a curve, further than the
    // straight line to its turning point.
    {.what = "the batter stirs on curves",
     .truck = 18,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* stir = motions(t).at(t18station::kBatterStorage)->getChildren().back();
             for (int f = 0; f < 12 * 60; ++f, motions(t).frame())
                 if (stir->getPositionX() < 3 - 11) return true;
             return false;
         }},
    // The raw meat waits 0.7 of the 7 s frying, then fades over the rest.
    {.what = "the raw meat fades late",
     .truck = 20,
     .taps = {t20station::kMeatStorage},
     .after = 5.6f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* raw = shownTagged(motions(t).at(t20station::kMeatPan1), 1202);
             return raw && between(raw->getOpacity(), 140, 210);
         }},
    // A filled glass's top waits at 20 above until the juice is in, then
    // drops onto it.
    {.what = "the smoothie's top drops after the juice",
     .truck = 20,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* glass = motions(t).at(t20station::kGlass1);
             Node* top = nullptr;
             for (int f = 0; f < 15 * 60 && !top; ++f, motions(t).frame())
                 top = shownTagged(glass, 1011);
             if (!top || top->getPosition() != engine::Vec2(0, 20)) return false;
             motions(t).wait(0.03f);
             const bool waits = top->getPosition() == engine::Vec2(0, 20);
             motions(t).wait(0.4f);
             return waits && top->getPosition() == engine::Vec2(0, 0) && top->getScale() == 1;
         },
     .settle = 0.5f},
    // The egg pan's steam fades over half the 6 s frying.
    {.what = "the egg pan's steam fades out",
     .truck = 22,
     .taps = {t22station::kEggPan},
     .after = 1.5f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* steam = motions(t).at(t22station::kEggPan)->getChildByTag(1205);
             return steam && between(steam->getOpacity(), 90, 170);
         }},
    // The spirals' basket grows in and fades in over half the 7 s frying.
    {.what = "the spirals' basket grows in",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kFriesRawStorage},
     .after = 1.75f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* back = named(motions(t).at(t16station::kStove1), "ItemBack");
             return back->isVisible() && between(back->getScale(), 0.8f, 0.9f) &&
                    between(back->getOpacity(), 185, 220);
         }},
    // The raw spirals stand on their basket, so they grow with it; each
    // fades in from opacity 150 on its own over the same 3.5 s.
    {.what = "the raw spirals grow with their basket",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kFriesRawStorage},
     .after = 1.75f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* back = named(motions(t).at(t16station::kStove1), "ItemBack");
             int growing = 0;
             for (Node* raw : back->getChildren())
                 growing += raw->getTag() == slot::kRaw && raw->isVisible() &&
                            between(raw->getOpacity(), 185, 220);
             return growing == 3 && between(back->getScale(), 0.8f, 0.9f) &&
                    motions(t).at(t16station::kStove1)->getChildByTag(slot::kRaw) == nullptr;
         }},
    // The ladle sways at rest and stirs out on its curve once the pot starts.
    {.what = "the ladle sways at rest",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             return pictureOn(motions(t).at(t16station::kSoupPot), "QorT16_SoupPot2.png")
                        ->getNumberOfRunningActions() == 2;
         }},
    {.what = "the ladle stirs",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kSoupPot},
     .after = 0.5f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             return pictureOn(motions(t).at(t16station::kSoupPot), "QorT16_SoupPot2.png")
                        ->getPositionX() > 10;
         }},
    // The confit drops into its pan and sways there, 3 to the side.
    {.what = "the confit sways in its pan",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kConfitRawStorage},
     .after = 0.3f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t16station::kConfitPan1);
             Node* confit = shownTagged(pan, slot::kRaw);
             if (!confit) return false;
             const engine::Vec2 off = confit->getPosition() - centreOf(pan);
             return confit->getNumberOfRunningActions() > 0 && between(off.x, 0, 3.01f) &&
                    between(off.y, -1.01f, 0.01f);
         }},
    // Fried spirals drop onto the plate one after another; its bottom
    // layer shows under them later.
    {.what = "the spirals drop onto the plate",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kFriesRawStorage},
     .after = 7.2f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             motions(t).tapOn(t16station::kStove1);
             motions(t).wait(0.05f);
             MSSprite* plate = motions(t).at(t16station::kFriesPlate1);
             const std::vector<MSSprite*> spirals = childrenTagged(plate, 1011);
             return spirals.size() == 7 && !spirals[0]->isVisible() && spirals[1]->isVisible() &&
                    spirals[1]->getPositionY() > centreOf(plate).y && !spirals[6]->isVisible();
         }},
    // The soup and the fried confit grow onto their plates over 0.2 s.
    {.what = "the soup grows onto its plates",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kSoupPot},
     .after = 7.1f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* soup = shownTagged(motions(t).at(t16station::kSoupPlate1), 1014);
             const bool grows = soup && between(soup->getScale(), 0.05f, 0.95f);
             motions(t).wait(0.2f);
             return grows && soup->getScale() == 1;
         }},
    {.what = "the confit grows onto its plate",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kConfitRawStorage},
     .after = 7.1f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             motions(t).tapOn(t16station::kConfitPan1);
             motions(t).wait(0.1f);
             const std::vector<MSSprite*> confit =
                 childrenTagged(motions(t).at(t16station::kConfitPlate1), 1017);
             if (confit.size() != 2) return false;
             const bool grows = confit[0]->isVisible() &&
                                between(confit[0]->getScale(), 0.2f, 0.8f) &&
                                confit[1]->getScale() == confit[0]->getScale();
             motions(t).wait(0.15f);
             return grows && confit[0]->getScale() == 1 && confit[1]->getScale() == 1;
         }},
    // The pouring sound is played anew every 2.56 s while the juicer pours.
    {.what = "the juicer's pouring sound is renewed",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             auto& sound = motions(t).sounds();
             sound.clearRequests();
             std::vector<int> plays;
             for (int f = 0, seen = 0; f < 6 * 60; ++f, motions(t).frame()) {
                 int n = 0;
                 for (const std::string& r : sound.requests())
                     n += r.rfind("playEffect drink pour_truck 2.mp3", 0) == 0;
                 for (; seen < n; ++seen) plays.push_back(f);
             }
             for (std::size_t k = 1; k < plays.size(); ++k)
                 if (std::abs(plays[k] - plays[k - 1] - 154) <= 2) return true;  // 2.56 s
             return false;
         },
     .settle = 0.5f},
    // The drink machine's mixture and the ovens' tart pictures stand at
    // their offsets, placed by their corners.
    {.what = "the tart shop's pieces at their offsets",
     .truck = 11,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* mixture = motions(t).at(t11station::kDrinkMachine)->getChildByTag(slot::kRaw);
             Node* tart = motions(t).at(t11station::kOven1)->getChildByTag(slot::kRaw);
             return mixture && tart && mixture->isIgnoreAnchorPointForPosition() &&
                    mixture->getPosition() == engine::Vec2(39, 67) &&
                    tart->getPosition() == engine::Vec2(40, 0);
         }},
    // The confit pan stands centred on the screen's edge; its oil and its
    // confit stand by their corners at their offsets, and the confit shakes
    // within a unit of its place while it cooks.
    {.what = "the confit pan's oil and confit at their offsets",
     .truck = 11,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t11station::kConfitPan);
             Node* oil = pan->getChildByTag(slot::kKeepShown);
             Node* raw = pan->getChildByTag(slot::kRaw);
             Node* cooked = pan->getChildByTag(slot::kCooked);
             return pan->getAnchorPoint() == engine::Vec2(0.5f, 0.5f) &&
                    pan->getPosition() == engine::Vec2(435, 2) && oil && raw && cooked &&
                    oil->isIgnoreAnchorPointForPosition() &&
                    raw->isIgnoreAnchorPointForPosition() &&
                    oil->getPosition() == engine::Vec2(30, 135) &&
                    raw->getPosition() == engine::Vec2(0, 140) &&
                    cooked->getPosition() == engine::Vec2(0, 140);
         }},
    {.what = "the confit shakes in its pan",
     .truck = 11,
     .taps = {t11station::kConfitPan},
     .after = 0.9f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t11station::kConfitPan);
             Node* raw = pan->getChildByTag(slot::kRaw);
             Node* oil = pan->getChildByTag(slot::kKeepShown);
             const engine::Vec2 off = raw->getPosition() - engine::Vec2(0, 140);
             return raw->isVisible() && raw->getNumberOfRunningActions() > 0 &&
                    std::abs(off.x) <= 1 && std::abs(off.y) <= 1 && oil->isVisible() &&
                    oil->getNumberOfRunningActions() >= 1;
         }},
    // The rice falls into the cooker a tenth of the 6 s in, from 20 up and
    // 20 aside, over 0.3 s; then the cooker wobbles.
    {.what = "the rice falls into its cooker",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kRicePan},
     .after = 0.5f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t16station::kRicePan);
             Node* drop = named(pan, "RiceDrop");
             const engine::Vec2 centre = centreOf(pan);
             const bool waits = !drop->isVisible() &&
                                drop->getPosition() == centre + engine::Vec2(20, 20) &&
                                pan->getScaleY() == 1;
             motions(t).wait(0.25f);
             const bool falls = drop->isVisible() &&
                                between(drop->getPositionX(), centre.x, centre.x + 20) &&
                                pan->getScaleY() == 1;
             motions(t).wait(0.3f);
             return waits && falls && drop->getPosition() == centre && pan->getScaleY() > 1.001f;
         }},
    // Done, the rice leaves the cooker still and the storage squashes as it
    // takes its portion.
    {.what = "the rice storage squashes as the rice comes in",
     .truck = 16,
     .reach = 40,
     .seen = {506, 510},
     .level = 40,
     .tier = 2,
     .taps = {t16station::kRicePan},
     .after = 6.05f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t16station::kRicePan);
             MSSprite* storage = motions(t).at(t16station::kRiceStorage);
             return !named(pan, "RiceDrop")->isVisible() && pan->getScale() == 1 &&
                    between(storage->getScaleY(), 1.0f, 1.15f) && storage->getScaleX() == 1;
         }},
    {.what = "the biryani pan's steam under its smoke",
     .truck = 23,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t23station::kBiryaniPan1);
             return pan->getChildByTag(slot::kSteam)->getLocalZOrder() == 1 &&
                    pan->getChildByTag(slot::kSmoke)->getLocalZOrder() == 2;
         }},
    {.what = "the kiwi glasses' pour particles run from the start",
     .truck = 24,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             auto* pour = dynamic_cast<engine::ParticleSystem*>(
                 motions(t).at(t24station::kKiwiGlass1)->getChildByTag(1212));
             return pour && pour->isActive();
         }},
    // The bread going in splashes; the oil and the egg tremble in the pan.
    {.what = "the bread pan's splashes and trembling",
     .truck = 28,
     .taps = {t28station::kBreadPan},
     .after = 0.1f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t28station::kBreadPan);
             const std::vector<MSSprite*> splashes = childrenTagged(pan, 1024);
             Node* oil = named(pan, "Oil");
             Node* egg = named(pan, "RawEgg");
             return splashes.size() == 3 && splashes[0]->isVisible() &&
                    splashes[0]->getPosition() != engine::Vec2(9, 91) && splashes[2]->isVisible() &&
                    !egg->isVisible() && egg->getScale() == 0 &&
                    oil->getNumberOfRunningActions() >= 3 && egg->getNumberOfRunningActions() >= 2;
         }},
    {.what = "the bread pan's oil shrinks and its raw egg fades",
     .truck = 28,
     .taps = {t28station::kBreadPan},
     .after = 5.0f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* pan = motions(t).at(t28station::kBreadPan);
             Node* egg = named(pan, "RawEgg");
             return between(named(pan, "Oil")->getScale(), 0.65f, 0.95f) && egg->isVisible() &&
                    egg->getScale() == 1 && between(egg->getOpacity(), 40, 150);
         }},
    {.what = "the bread pan's splashes wait at their places",
     .truck = 28,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             const std::vector<MSSprite*> splashes =
                 childrenTagged(motions(t).at(t28station::kBreadPan), 1024);
             return splashes.size() == 3 && splashes[0]->getPosition() == engine::Vec2(-1, 59) &&
                    splashes[1]->getScale() == 0 && !splashes[0]->isVisible();
         }},
    // The chocolate splashes again every half second while it melts.
    {.what = "the chocolate's splash restarts",
     .truck = 28,
     .taps = {t28station::kChocolatePan},
     .after = 0.3f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             auto* splash = dynamic_cast<engine::ParticleSystem*>(
                 named(motions(t).at(t28station::kChocolatePan), "Pan")
                     ->getChildByTag(slot::kSteam));
             return splash && splash->isActive() && splash->getNumberOfRunningActions() == 1;
         }},
    {.what = "the raw rolls settle from their base",
     .truck = 28,
     .taps = {t28station::kRollOven},
     .after = 0.05f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* rolls = motions(t).at(t28station::kRollOven)->getChildByTag(slot::kRaw);
             return rolls && rolls->getAnchorPoint() == engine::Vec2(0.5f, 0.25f) &&
                    between(rolls->getScale(), 1, 1.3f);
         }},
    // Half way through the frying the cooked side comes over turned and
    // mirrored, and lands low in the pan.
    {.what = "the cooked patty waits turned above the pan",
     .truck = 29,
     .taps = {t29station::kRawPatty},
     .after = 0.1f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             auto* cooked = static_cast<MSSprite*>(
                 motions(t).at(t29station::kPan1)->getChildByTag(slot::kCooked));
             return cooked->getPosition() == engine::Vec2(51, 88) && cooked->getRotation() == 80 &&
                    cooked->isFlippedX() && cooked->isFlippedY() && cooked->getOpacity() == 0;
         }},
    {.what = "the cooked patty lands flipped",
     .truck = 29,
     .taps = {t29station::kRawPatty},
     .after = 3.95f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             Node* cooked = motions(t).at(t29station::kPan1)->getChildByTag(slot::kCooked);
             const engine::Vec2 off = cooked->getPosition() - engine::Vec2(-15, -43);
             return std::abs(off.x) <= 0.5f && std::abs(off.y) <= 0.5f &&
                    cooked->getRotation() == 180 && cooked->getOpacity() == 255;
         }},
    {.what = "the griller's raw slices grow about their points",
     .truck = 29,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             const std::vector<MSSprite*> slices =
                 childrenTagged(motions(t).at(t29station::kGriller), slot::kRaw);
             return slices.size() == 3 &&
                    slices[0]->getAnchorPoint() == engine::Vec2(0.5f, 0.45f) &&
                    slices[1]->getAnchorPoint() == engine::Vec2(0.2f, 0.4f) &&
                    slices[2]->getAnchorPoint() == engine::Vec2(0.75f, 0.7f);
         }},
    // Bubbles show only inside the oil: their particles sit in clips.
    {.what = "the kachori pan's bubbles in its oil",
     .truck = 19,
     .holds = inOil(t19station::kKachoriPan1, 1213, 1212)},
    {.what = "the samosa fryer's bubbles in its oil",
     .truck = 19,
     .holds = inOil(t19station::kSamosaFryer, 1213, 1211)},
    {.what = "the malpua pan's bubbles in its oil",
     .truck = 19,
     .holds = inOil(t19station::kMalpuaPan, 1213, 1212)},
    {.what = "the churros fryer's bubbles in its oil",
     .truck = 22,
     .holds = inOil(t22station::kChurrosFryer, 1212, 1211)},
    // The eggplant runs two motions at once: a quick growth and hop (0.1 s)
    // beside the toppings' own (0.2 s).
    {.what = "the eggplant's two motions",
     .truck = 13,
     .reach = 40,
     .seen = {501, 505},
     .level = 40,
     .tier = 2,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             MSSprite* plate = motions(t).at(t13station::kFishPlate1);
             addPart(plate, 1012);  // the fish and the cabbage
             addPart(plate, 1013);
             plate->setActionStep(2);
             motions(t).tapOn(t13station::kEggplantStorage);
             MSSprite* egg = childrenTagged(plate, 1014).front();
             const bool both = egg->isVisible() && egg->getNumberOfRunningActions() == 2;
             motions(t).wait(0.15f);
             const bool one = egg->getNumberOfRunningActions() == 1;
             motions(t).wait(0.1f);
             return both && one && egg->getNumberOfRunningActions() == 0 && egg->getScale() == 1 &&
                    egg->getActionStep() == 1;
         }},
    // The maamoul storage kneads its dough as it feeds a pan; none of its
    // other pieces moves.
    {.what = "the maamoul storage only kneads its dough",
     .truck = 23,
     .taps = {t23station::kMaamoulStorage},
     .after = 0.05f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             return motions(t).at(t23station::kMaamoulPan1)->getIsBusy() &&
                    named(motions(t).at(t23station::kMaamoulStorage), "Dough")
                            ->getNumberOfRunningActions() > 0 &&
                    piecesStill(motions(t).at(t23station::kMaamoulStorage), {"Dough", "NotJump"});
         }},
    // The waffle batter squashes deep on every tap; its eggs hop and its
    // spoon waits to stir, nothing else of it moves.
    {.what = "the waffle batter squashes and its eggs hop",
     .truck = 27,
     .seen = {501, 506, 510},
     .taps = {t27station::kWaffleRawStorage},
     .after = 0.1f,
     .holds = squashedAndHopping(t27station::kWaffleMachine1, t27station::kWaffleRawStorage, "Egg",
                                 {"Egg", "Spoon"})},
    // The patty and batter storages squash deep and hop their "Jump" pieces
    // in place of the usual tap squash.
    {.what = "the patty storage squashes and hops its pieces",
     .truck = 29,
     .seen = {501, 508, 511},
     .taps = {t29station::kRawPatty},
     .after = 0.1f,
     .holds = squashedAndHopping(t29station::kPan1, t29station::kRawPatty, "Jump", {"Jump"})},
    {.what = "the cupcake batter squashes and hops its pieces",
     .truck = 29,
     .seen = {501, 508, 511},
     .taps = {t29station::kBatter},
     .after = 0.1f,
     .holds = squashedAndHopping(t29station::kOven1, t29station::kBatter, "Jump", {"Jump"})},
    // Fried kofta lands: pieces 2 to 5 hop down from 50 above, 0.05 s apart,
    // as they grow; pieces 1 and 6 stand on their place and take full size at
    // 0.2 s.
    {.what = "the kofta lands on its plate",
     .truck = 15,
     .taps = {t15station::kKoftaRawStorage},
     .after = 7.1f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             motions(t).tapOn(t15station::kKoftaPan1);
             motions(t).wait(0.1f);
             MSSprite* plate = motions(t).at(t15station::kKoftaPlate1);
             const engine::Vec2 home(0, 0);  // the pieces cover the plate from its corner
             const std::vector<MSSprite*> pieces = childrenTagged(plate, 1014);
             if (pieces.size() != 6) return false;
             const bool early = pieces[0]->getScale() == 0 && pieces[0]->getPosition() == home &&
                                between(pieces[1]->getScale(), 0.1f, 1) &&
                                pieces[1]->getPositionY() > home.y && pieces[4]->getScale() == 0 &&
                                pieces[4]->getPosition() == home + engine::Vec2(0, 50);
             motions(t).wait(0.15f);
             const bool edges = pieces[0]->getScale() == 1 && pieces[5]->getScale() == 1;
             motions(t).wait(0.35f);
             for (MSSprite* piece : pieces)
                 if (piece->getPosition() != home || piece->getScale() != 1) return false;
             return early && edges;
         }},
    {.what = "the sausage drops onto its plate",
     .truck = 15,
     .taps = {t15station::kSausageRawStorage},
     .after = 7.1f,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             motions(t).tapOn(t15station::kGrill1);
             motions(t).wait(0.05f);
             MSSprite* plate = motions(t).at(t15station::kSausagePlate1);
             const engine::Vec2 home = centreOf(plate);
             MSSprite* sausage = childrenTagged(plate, 1017).front();
             const bool falls = sausage->isVisible() && sausage->getPositionX() == home.x &&
                                between(sausage->getPositionY(), home.y + 1, home.y + 49);
             motions(t).wait(0.1f);
             return falls && sausage->getPosition() == home;
         }},
    // The sausage pan's steam spreads 15 and 10 less than the shared steam.
    {.what = "the sausage pan's steam spreads less",
     .truck = 21,
     .holds =
         [](TruckLayer*, trucktest::KitchenTest& t) {
             auto* steam = dynamic_cast<engine::ParticleSystem*>(
                 motions(t).at(t21station::kSausagePan1)->getChildByTag(slot::kSteam));
             engine::ParticleSystem* shared = engine::ParticleSystem::create(SteamPlistData);
             if (!steam || !shared) return false;
             const engine::Vec2 less = shared->getPosVar() - steam->getPosVar();
             return less == engine::Vec2(std::min(15.0f, shared->getPosVar().x),
                                         std::min(10.0f, shared->getPosVar().y));
         }},
};

TEST_P(KitchenMotions, RunsOnItsNodeInTime) {
    const Motion& m = GetParam();
    loadCommonSheets();  // as the start-up does before any level
    bootTruck(m.truck, m.reach, {});
    for (int lesson : m.seen) lessonsSeen({lesson});
    build<TruckLayer>(getLevelNumPref(m.truck) + m.level, m.tier, m.settle);
    ASSERT_NE(layer, nullptr);
    for (int identity : m.taps) {
        ASSERT_NE(station(identity), nullptr) << identity;
        tap(station(identity));
    }
    if (m.thrown >= 0) {
        ASSERT_NE(station(m.thrown), nullptr) << m.thrown;
        layer->dustbinAction(station(m.thrown));
    }
    runFor(m.after);
    EXPECT_TRUE(m.holds(layer, *this));
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenMotions, testing::ValuesIn(kMotions));

// A topping tap's motions, a row per truck: the storage's pieces that are
// up in their hop and those still at home some time after the tap (which
// pins each one's start by the kitchen's own stagger), and the part still
// coming onto the dish then. The first dish the topping goes on is given
// the parts its rule needs first.
struct ToppingHop {
    const char* what;
    int truck;
    int storage;                // the topping storage's identity
    float after;                // seconds from the tap to the look
    std::vector<int> up, home;  // pieces of the storage, by number from 1
    // A storage whose portions a machine makes: that machine's identity,
    // tapped first, and the seconds it takes to fill the storage (-1: none).
    int fills = -1;
    float cook = 0;
    std::vector<int> turned{};  // pieces swung off upright then
};

std::ostream& operator<<(std::ostream& os, const ToppingHop& h) {
    return os << "truck " << h.truck << ": " << h.what;
}

class ToppingMotions : public trucktest::KitchenTest,
                       public testing::WithParamInterface<ToppingHop> {};

// The storage's piece `n` (from 1), as a hop counts them; where no piece
// bears the number (holders numbered as slots from 0), the n-th child.
Node* pieceNumbered(MSSprite* storage, int n) {
    Node* piece = storagePiece(storage, n);
    return piece ? piece : storage->getChildren().at(n - 1);
}

// Where each piece of the storage stands, by number.
std::vector<engine::Vec2> piecePlaces(MSSprite* storage) {
    std::vector<engine::Vec2> places;
    for (int n = 1; n <= int(storage->getChildren().size()); ++n)
        places.push_back(pieceNumbered(storage, n)->getPosition());
    return places;
}

// The pieces `up` (by number) are above their places, those at `home`
// still on them.
void expectPieces(MSSprite* storage, const std::vector<engine::Vec2>& homes,
                  const std::vector<int>& up, const std::vector<int>& home) {
    for (int n : up) {
        ASSERT_LE(n, int(homes.size()));
        EXPECT_GT(pieceNumbered(storage, n)->getPositionY(), homes[n - 1].y + 1)
            << "piece " << n << " is up";
    }
    for (int n : home) {
        ASSERT_LE(n, int(homes.size()));
        EXPECT_EQ(pieceNumbered(storage, n)->getPosition(), homes[n - 1])
            << "piece " << n << " is home";
    }
}

// The dish readied for the rule: its needed parts (and the first of those
// it needs one of) on it, its step counting them.
void readyFor(MSSprite* dish, const ToppingRule& rule) {
    std::vector<int> parts = rule.needs;
    if (!rule.needsOneOf.empty()) parts.push_back(rule.needsOneOf.front());
    for (int tag : parts) addPart(dish, tag);
    dish->setActionStep(std::max<int>(1, int(parts.size())));
}

// The look comes `after` seconds after the tap's last frame.
const ToppingHop kToppingHops[] = {
    {"the shrimp's pieces restart 0.06 s apart", 12, 15, 0.12f, {2}, {1}},
    {"the cabbage's pieces hop 0.02 s apart", 13, 13, 0.0333f, {1}, {2}},
    {"of the lemons only 4 to 10 hop, the first at once", 15, 5, 0.05f, {4, 5}, {1, 2, 3, 7}},
    {"the green sauce's first piece waits 0.1 s", 16, 9, 0.1333f, {1}, {2}},
    {"the mint dip's pieces 3 to 5 hop 0.1 s apart", 17, 6, 0.0333f, {3}, {1, 2, 4}},
    {"the kiwis restart 0.019 s apart", 18, 5, 0.0333f, {1, 2}, {3}},
    {"the shell's pieces restart 0.05 s apart", 20, t20station::kShellStorage, 0.0167f, {1}, {2}},
    {"the mint's pieces bounce 0.03 s apart", 21, t21station::kMintStorage, 0.05f, {1, 2}, {3}},
    {"the beans' layers hop 0.1 s apart", 23, t23station::kBeansStorage, 0.0333f, {1}, {2}},
    {"the tomato's pieces bounce 0.03 s apart", 25, t25station::kTomatoStorage, 0.05f, {1, 2}, {3}},
    {"of the cabbage only 3 and 4 hop", 27, t27station::kCabbageStorage, 0.0333f, {2, 3}, {1, 4}},
    {"the strawberries restart 0.01 s apart", 28, 11, 0.05f, {1, 5}, {}},
    {"of the cabbage only the pieces named \"Jump\" hop, 0.05 s apart",
     29,
     15,
     0.0167f,
     {2},
     {1, 3, 4}},
    {"the cake's layers 2 to 4 hop 0.1 s apart",
     23,
     t23station::kCakeStorage,
     0.0333f,
     {2},
     {1, 3}},
    {"the chicken's pieces 2 to 4 hop 0.1 s apart",
     23,
     t23station::kChickenStorage,
     0.0333f,
     {2},
     {1, 3}},
    {"the kiwis 1 to 3 and the bowl's rim 1 to 4 hop 0.03 s apart, each group at once",
     23,
     t23station::kKiwiStorage,
     0.05f,
     {3, 4, 7, 8},
     {1, 2, 5, 6, 9}},
    {"the strawberries 2 to 6 hop 0.03 s apart",
     23,
     t23station::kStrawberryStorage,
     0.05f,
     {2, 3},
     {1, 4}},
    {"the scary paste's piece hops swinging", 29, 25, 0.05f, {1}, {}, -1, 0, {1}},
    {"the straws restart together", 28, 33, 0.05f, {1, 7}, {}},
    {"the avocados restart 0.018 s apart, pictures 2, 3 and 7 still",
     28,
     4,
     0.0333f,
     {3, 4},
     {1, 2, 6}},
    {"the bread chocolate's pieces restart together", 28, 5, 0.05f, {1, 5}, {}},
    {"the blueberries restart 0.01 s apart, picture 12 still", 28, 12, 0.05f, {1, 5}, {7, 11}},
    {"the roll chocolate's pieces restart 0.0075 s apart", 28, 25, 0.0333f, {1, 5}, {6}},
    {"the fries bounce 0.03 s apart, pictures 13 and 14 still", 31, 14, 0.05f, {1, 2}, {3, 12}},
    {"the spinach bounces 0.03 s apart", 31, 15, 0.05f, {1, 2}, {3}},
    {"the lemons bounce 0.03 s apart, picture 7 still", 31, 9, 0.05f, {1, 2}, {3, 6}},
    {"the blueberries bounce 0.03 s apart, picture 2 still", 31, 8, 0.05f, {2, 3}, {1, 4}},
    {"the pie cream's pieces restart 0.02 s apart", 32, 18, 0.05f, {1, 2}, {4}},
    {"the jam's pieces restart 0.014 s apart, the jar still", 32, 19, 0.05f, {4, 5}, {1, 2, 3, 7}},
    {"the pav restarts 0.02 s apart, picture 8 still", 32, 27, 0.05f, {1, 2}, {7}},
    {"the cupcake topping's pieces restart 0.0075 s apart", 32, 13, 0.05f, {1}, {}},
    {"the asparagus jumps 0.05 s apart", 33, 14, 0.0333f, {1}, {2, 3}},
    {"the pakora cabbage jumps 0.05 s apart, picture 1 still", 33, 6, 0.0333f, {2}, {1, 3, 4}},
    {"the lemons restart 0.015 s apart", 34, 8, 0.05f, {1, 2}, {}},
    {"the tomatoes restart 0.015 s apart", 34, 10, 0.05f, {1, 2}, {}},
    {"the cucumbers restart 0.02 s apart", 34, 11, 0.05f, {1, 2}, {}},
    {"the grapes restart 0.01 s apart, picture 8 still", 34, 22, 0.05f, {1, 2}, {8}},
    {"the sandwich cabbage restarts 0.04 s apart, picture 4 still", 34, 23, 0.0333f, {1}, {4}},
    {"the chatni's pieces restart 0.1 s apart", 34, 31, 0.05f, {1}, {2}},
    {"the churros cream's pieces restart 0.15 s apart", 34, 32, 0.05f, {1}, {2}},
    // Toppings taken from what a machine made.
    {"the red sauce bowl's portions hop 0.1 s apart", 15, 6, 0.05f, {1}, {2, 3}, 7, 7.6f},
    {"the rice storage only swells", 16, 20, 0.05f, {}, {1, 2, 3}, 21, 6.6f},
    {"the corndog storage's places hop 0.1 s apart", 17, 16, 0.05f, {1}, {2, 3}, 18, 6.6f},
    {"the melted chocolate's bowls restart 0.01 s apart", 28, 13, 0.05f, {1, 3}, {}, 14, 6.6f},
};

TEST_P(ToppingMotions, HopsAndEntersAsItsKitchenSays) {
    const ToppingHop& h = GetParam();
    loadCommonSheets();
    bootTruck(h.truck, 30, {});
    build<TruckLayer>(getLevelNumPref(h.truck) + 30, 1, 3);
    ASSERT_NE(layer, nullptr);
    const Station* topping = layer->getStations().find(h.storage);
    ASSERT_TRUE(topping && topping->output.topping && !topping->output.targets.empty())
        << h.storage;
    MSSprite* storage = station(h.storage);
    MSSprite* dish = topping->output.targets.front();
    if (h.fills >= 0) {
        ASSERT_NE(station(h.fills), nullptr) << h.fills;
        tap(station(h.fills));
        runFor(h.cook);
        ASSERT_FALSE(topping->stock.portions->isEmpty()) << "the machine filled the storage";
    }
    readyFor(dish, *topping->output.topping);
    const std::vector<engine::Vec2> homes = piecePlaces(storage);
    tap(storage);
    ASSERT_EQ(topping->output.topping->countOn(dish), 1) << "the part went on the readied dish";
    runFor(h.after);
    expectPieces(storage, homes, h.up, h.home);
    for (int n : h.turned) {
        ASSERT_LE(n, int(homes.size()));
        EXPECT_NE(pieceNumbered(storage, n)->getRotation(), 0) << "piece " << n << " swings";
    }
    // The part is still coming in, by its own motion.
    bool coming = false;
    for (Node* child : dish->getChildren())
        if (child->getTag() == topping->output.part && child->getNumberOfRunningActions() > 0)
            coming = true;
    EXPECT_TRUE(coming) << "the part comes in with its own motion";
}

INSTANTIATE_TEST_SUITE_P(Trucks, ToppingMotions, testing::ValuesIn(kToppingHops));

// How a tapped storage's own body moves in the first 0.1 s.
enum class Body {
    Tapped,     // the tap's squash alone: towards (0.85, 1.15)
    Squash,     // the family's deeper squash: towards (0.8, 1.2)
    Swell,      // the swell to 1.05 (the tap's squash hidden under it)
    Still,      // stopped at its size
    Unchecked,  // a swell that waits, mixed into the squash
};

// The storage's scale `t` seconds (at most 0.1) into its body's move.
engine::Vec2 bodyScale(Body body, float t) {
    const float k = t / 0.1f;
    switch (body) {
        case Body::Tapped:
            return {1 - 0.15f * k, 1 + 0.15f * k};
        case Body::Squash:
            return {1 - 0.2f * k, 1 + 0.2f * k};
        case Body::Swell:
            return {1 + 0.05f * k, 1 + 0.05f * k};
        case Body::Still:
        case Body::Unchecked:
            break;
    }
    return {1, 1};
}

// A feeding storage's tap, a row per storage of every truck: the tap starts
// its cooker (a free slot waits), and some time after it the storage's body
// as it moves then, its pieces that are up in their hop and those still at
// home.
struct FeedHop {
    const char* what;
    int truck;
    int storage;  // the feeding storage's identity
    float after;  // seconds from the tap to the look
    std::vector<int> up, home;
    Body body = Body::Tapped;
};

std::ostream& operator<<(std::ostream& os, const FeedHop& h) {
    return os << "truck " << h.truck << ": " << h.what;
}

class FeedingMotions : public trucktest::KitchenTest,
                       public testing::WithParamInterface<FeedHop> {};

const FeedHop kFeedHops[] = {
    {"the dough only swells", 1, 4, 0.05f, {}, {}, Body::Swell},
    {"the noodles hop 0.05 s apart, their second layer still",
     2,
     14,
     0.0833f,
     {1},
     {2, 3},
     Body::Swell},
    {"the bread hops 0.05 s apart, its first layer still",
     2,
     23,
     0.0833f,
     {2},
     {1, 3},
     Body::Swell},
    {"the sausages hop 0.05 s apart from the second piece",
     3,
     4,
     0.0833f,
     {2},
     {1, 3},
     Body::Swell},
    {"one crab hops at once", 3, 21, 0.05f, {2}, {1, 3, 4, 5}},
    {"the shake's pictures 4 to 6 hop 0.05 s apart from 0.05 s", 4, 4, 0.0833f, {5}, {4, 6, 7}},
    {"the ice cream's pieces hop 0.05 s apart as it swells late",
     4,
     17,
     0.0833f,
     {1},
     {2},
     Body::Unchecked},
    {"the raw popcorn's pieces stay", 5, 9, 0.05f, {}, {1, 2, 3, 4, 5, 6}},
    {"the raw cake's pieces stay", 5, 17, 0.05f, {}, {1, 2, 3, 4}},
    {"the fish named \"Jump\" hop 0.02 s apart, the storage stopped",
     6,
     13,
     0.05f,
     {2, 3, 4},
     {1, 5},
     Body::Still},
    {"the bread's pieces stay", 6, 4, 0.05f, {}, {1, 2, 3, 4}},
    {"the tacos' pieces stay", 7, 18, 0.05f, {}, {1, 2, 3}},
    {"the patties' pieces stay", 7, 27, 0.05f, {}, {1, 2, 3}},
    {"the meatballs' pieces stay", 8, 8, 0.05f, {}, {1, 2}},
    {"the pumpkins' pieces stay", 8, 21, 0.05f, {}, {1, 2, 3}},
    {"the falafel hop 0.015 s apart", 9, 14, 0.05f, {1, 2, 3}, {4}, Body::Swell},
    {"the bread hops 0.015 s apart", 9, 23, 0.05f, {1, 2, 3}, {4}, Body::Swell},
    {"the raw chicken hops 0.015 s apart", 10, 8, 0.05f, {1, 2, 3}, {4}, Body::Swell},
    {"the toast's bread hops 0.015 s apart", 10, 17, 0.05f, {1, 2, 3}, {4}, Body::Swell},
    {"the sausages restart together", 12, 13, 0.05f, {1, 2, 3, 4}, {}},
    {"the meat restarts 0.04 s apart", 12, 14, 0.05f, {1, 2}, {3}},
    {"the raw chicken restarts 0.1 s apart, its third part still", 14, 4, 0.05f, {1}, {2, 3}},
    {"the raw salmon's parts 2 to 5 restart 0.02 s apart", 14, 13, 0.05f, {2, 3, 4}, {1, 5, 6, 7}},
    {"the raw fish's two fish hop 0.05 s apart, its last picture stays",
     13,
     12,
     0.1f,
     {1, 2},
     {3},
     Body::Squash},
    {"the raw meat's pieces stay", 13, 22, 0.05f, {}, {1, 2, 3, 4, 5}},
    {"the raw noodles' pieces stay", 13, 23, 0.05f, {}, {1, 2, 3, 4, 5}},
    {"the kofta's pieces 3 to 8 hop 0.03 s apart", 15, 4, 0.05f, {3, 4}, {1, 2, 5}},
    {"the sausages' pieces 3 to 8 hop 0.05 s apart", 15, 21, 0.0333f, {3}, {1, 2, 4}},
    {"the raw spirals stay", 16, 8, 0.05f, {}, {1, 2}},
    {"the raw confit stays", 16, 17, 0.05f, {}, {1, 2, 3, 4}},
    {"the raw ribs' pieces 3 and 4 hop 0.05 s apart", 17, 4, 0.0333f, {3}, {1, 2, 4}},
    {"the batter's pieces stay", 18, t18station::kBatterStorage, 0.05f, {}, {1, 2, 3}},
    {"the raw tarts restart 0.019 s apart",
     18,
     t18station::kRoseAppleStorage,
     0.05f,
     {1, 2, 3},
     {}},
    {"the raw kachori's pieces stay", 19, 19, 0.05f, {}, {1, 2, 3, 4, 5}},
    {"the meat restarts 0.01 s apart", 20, t20station::kMeatStorage, 0.0333f, {1, 2, 3, 4}, {5}},
    {"the paneer restarts 0.02 s apart", 20, t20station::kPaneerStorage, 0.05f, {1, 2, 3}, {4}},
    {"the veggies restart 0.02 s apart", 20, t20station::kVeggieStorage, 0.05f, {1, 2, 3}, {4}},
    {"the sausage tray bounces 0.01 s apart", 21, 8, 0.0333f, {1, 2, 3, 4}, {5}},
    {"the eggs bounce 0.03 s apart, those named \"NoJump\" still", 21, 17, 0.05f, {1, 3}, {2, 4}},
    {"the bread bounces 0.03 s apart", 21, 18, 0.05f, {1, 2}, {3}},
    {"the raw ham squashes, its pieces named \"Jump\" hop 0.02 s apart",
     22,
     11,
     0.05f,
     {1, 3, 4},
     {2},
     Body::Squash},
    {"the rice storage's pieces stay", 23, t23station::kRiceStorage, 0.05f, {}, {1, 2, 3, 4}},
    {"the raw meat restarts 0.02 s apart", 24, 4, 0.05f, {1, 2, 3}, {4}},
    {"the chicken restarts 0.04 s apart", 24, 13, 0.05f, {1, 2}, {3, 4}},
    {"the kabab rice storage's pieces stay", 25, t25station::kRiceStorage, 0.05f, {}, {1, 2}},
    {"the steak restarts 0.02 s apart", 26, 27, 0.05f, {1, 2, 3}, {4}},
    {"the sandwich bread restarts 0.02 s apart", 26, 12, 0.05f, {1, 2, 3}, {4}},
    {"the wontons restart 0.03 s apart, pictures 3 and 8 still", 26, 21, 0.05f, {1, 3}, {2, 4, 7}},
    {"the raw meat storage's pieces stay",
     27,
     t27station::kRawMeatStorage,
     0.05f,
     {},
     {1, 2, 3, 4, 5, 6, 7}},
    {"the waffle batter restarts together", 28, 10, 0.05f, {1, 2, 3}, {}},
    {"the raw patties squash, those named \"Jump\" hop 0.05 s apart",
     29,
     14,
     0.0333f,
     {2},
     {1, 3, 4},
     Body::Squash},
    {"the cupcake batter squashes, those named \"Jump\" hop 0.05 s apart",
     29,
     24,
     0.0333f,
     {2},
     {1, 3, 4},
     Body::Squash},
    {"the raw tiki's pieces 2 to 5 jump 0.03 s apart", 30, 4, 0.05f, {2, 3}, {1, 4, 5}},
    {"the raw meat bounces 0.03 s apart", 31, 10, 0.05f, {1, 2}, {3}},
    {"the raw pies restart 0.0075 s apart, picture 2 still", 32, 17, 0.05f, {2, 3}, {1}},
    {"the raw misal restarts 0.02 s apart", 32, 26, 0.05f, {1, 2}, {5}},
    {"the raw lamb's pieces 3 to 5 jump 0.05 s apart", 33, 13, 0.0333f, {3}, {1, 2, 4}},
    {"the raw pakora's pieces 4 to 8 jump 0.04 s apart", 33, 4, 0.0333f, {4}, {1, 2, 3, 5}},
    {"the waffle batter's pieces 2 to 8 jump 0.02 s apart", 33, 27, 0.0333f, {2}, {1, 5}},
    {"the raw tikki restarts 0.02 s apart, pictures 4 and 6 still", 34, 9, 0.0333f, {1}, {4, 6}},
    {"the raw sandwich restarts 0.04 s apart", 34, 21, 0.0333f, {1}, {3}},
    {"the raw nachos restart 0.01 s apart, picture 10 still", 35, 4, 0.0333f, {1, 2}, {9}},
};

TEST_P(FeedingMotions, HopsAsItsKitchenSays) {
    const FeedHop& h = GetParam();
    loadCommonSheets();
    bootTruck(h.truck, 30, {});
    build<TruckLayer>(getLevelNumPref(h.truck) + 30, 1, 3);
    ASSERT_NE(layer, nullptr);
    const Station* feeding = layer->getStations().find(h.storage);
    ASSERT_TRUE(feeding && feeding->feeds.station >= 0) << h.storage;
    MSSprite* storage = station(h.storage);
    MSSprite* slot = station(feeding->feeds.station);
    ASSERT_NE(slot, nullptr);
    const std::vector<engine::Vec2> homes = piecePlaces(storage);
    tap(storage);
    ASSERT_TRUE(slot->getIsBusy()) << "the tap started the cooker";
    runFor(h.after);
    expectPieces(storage, homes, h.up, h.home);
    if (h.body == Body::Unchecked) return;
    const engine::Vec2 scale = bodyScale(h.body, h.after);
    EXPECT_NEAR(storage->getScaleX(), scale.x, 0.01f) << "the storage's body";
    EXPECT_NEAR(storage->getScaleY(), scale.y, 0.01f) << "the storage's body";
}

INSTANTIATE_TEST_SUITE_P(Trucks, FeedingMotions, testing::ValuesIn(kFeedHops));

// The depth and tag of a kitchen's piece, a row per holder: each numbered
// piece of a storage, or the one node `find` picks on the station.
struct PieceLook {
    int piece, z, tag;
};
struct Marks {
    const char* what;
    int truck;
    int station;
    std::vector<PieceLook> pieces{};
    std::function<Node*(MSSprite* station)> find{};
    int z = 0, tag = 0;  // the found node's
};

std::ostream& operator<<(std::ostream& os, const Marks& m) {
    return os << "truck " << m.truck << ": " << m.what;
}

class KitchenMarks : public trucktest::KitchenTest, public testing::WithParamInterface<Marks> {};

constexpr int kKept = slot::kKeep;  // a storage piece's usual tag

const Marks kMarks[] = {
    {"the raw lamb's pieces 2 and 4 raised",
     33,
     t33station::kRawLamb,
     {{1, 0, kKept}, {2, 2, kKept}, {3, 0, kKept}, {4, 1, kKept}, {5, 0, kKept}}},
    {"the raw pakora's pictures 2 and 3 raised",
     33,
     t33station::kRawPakora,
     {{1, 0, kKept}, {2, 1, kKept}, {3, 1, kKept}, {4, 0, kKept}, {8, 0, kKept}}},
    {"the raw waffle's picture 1 raised",
     33,
     t33station::kRawWaffle,
     {{1, 1, kKept}, {2, 0, kKept}, {8, 0, kKept}}},
    {"the eggs that hop tagged 111",
     33,
     t33station::kRawEgg,
     {{1, 1, 111},
      {2, 1, kKept},
      {3, 1, 111},
      {5, 1, 111},
      {7, 1, 111},
      {9, 1, 111},
      {10, 1, kKept}}},
    {.what = "the pancake's raw look tagged 1209",
     .truck = 35,
     .station = t35station::kPancakePan1,
     .find = [](MSSprite* pan) -> Node* {
         Node* pancake = pan->getChildByTag(slot::kRaw);
         return pancake ? trucktest::childShowing(pancake, "QorT35_PC_Raw1.png") : nullptr;
     },
     .z = 2,
     .tag = 1209},
    {.what = "the cauldron's brew clip kept",
     .truck = 9,
     .station = t9station::kDrinkGlass1,
     .find = [](MSSprite* glass) -> Node* {
         for (Node* child : glass->getParent()->getChildren())
             if (auto* clip = dynamic_cast<engine::ClippingNode*>(child);
                 clip && clip->getStencil()->getDisplayFrameName() == "T9FF_DrinkFrame0.png")
                 return clip;
         return nullptr;
     },
     .z = 10,
     .tag = kKept},
};

TEST_P(KitchenMarks, StandAtTheirDepthsWithTheirTags) {
    const Marks& m = GetParam();
    loadCommonSheets();
    bootTruck(m.truck, 30, {});
    build<TruckLayer>(getLevelNumPref(m.truck) + 30, 1, 3);
    ASSERT_NE(layer, nullptr);
    MSSprite* holder = station(m.station);
    ASSERT_NE(holder, nullptr) << m.station;
    if (m.find) {
        Node* node = m.find(holder);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), m.z);
        EXPECT_EQ(node->getTag(), m.tag);
    }
    for (const PieceLook& look : m.pieces) {
        Node* piece = storagePiece(holder, look.piece);
        ASSERT_NE(piece, nullptr) << "piece " << look.piece;
        EXPECT_EQ(piece->getLocalZOrder(), look.z) << "piece " << look.piece;
        EXPECT_EQ(piece->getTag(), look.tag) << "piece " << look.piece;
    }
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenMarks, testing::ValuesIn(kMarks));

}  // namespace
