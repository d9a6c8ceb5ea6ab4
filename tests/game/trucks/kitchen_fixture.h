#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/core_vis_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/truck_layer.h"

namespace trucktest {

// The first child of `parent` showing `picture` (its frame or file name);
// null when none does.
engine::Node* childShowing(const engine::Node* parent, const std::string& picture);
// The children of `parent` in the order they are drawn: by depth, then as
// they were added.
std::vector<engine::Node*> inDrawingOrder(const engine::Node* parent);
// Where a node's lower-left corner stands in its parent at scale 1: its
// place, less its anchor's share of its size unless the anchor only pivots it.
engine::Vec2 cornerIn(const engine::Node* n);

// A booted engine with one built truck's kitchen started as the level select
// starts it, on the fake clock. Every kitchen test derives from it: the
// truck's own fixture names its kitchen class, its level and what it has
// already seen.
class KitchenTest : public coretest::CoreVisTest {
protected:
    // The truck registered, its pictures loaded, running, on a phone's
    // screen, its intro and the goal hints seen, its configuration seeded
    // afresh; `reach` (its own level, 0: leave it) reached, with the level
    // screen's set-up run, and the lessons in `seen` already shown.
    void bootTruck(int truckNumber, int reach = 0, std::initializer_list<int> seen = {});
    // Marks these lessons (hint activities) of the truck as shown.
    void lessonsSeen(std::initializer_list<int> activities);

    // The kitchen of global `level` and `tier`, started, once its goal popup
    // has gone and taps work, `settle` seconds later.
    template <class K>
    K* build(int level, int tier, float settle = 0.5f) {
        enterLevel(level, tier);
        K* k = dynamic_cast<K*>(startKitchen(settle));
        EXPECT_NE(k, nullptr) << "truck " << truck << " runs another kitchen";
        return k;
    }
    // The two halves of `build`, for a test that changes the level's values
    // in between: the level and its goals, then the kitchen's scene.
    void enterLevel(int level, int tier);
    // The truck's last level entered with every level reached and every
    // item at its top upgrade level, so the kitchen builds all its stations.
    void enterLastLevelOwningEverything(int tier);
    TruckLayer* startKitchen(float settle = 0.5f);

    // A registered station's sprite by identity.
    MSSprite* station(int identity) const;
    // Two taps on the node; the wait first keeps an earlier tap out of the pair.
    void doubleTap(engine::Node* n);
    // A tap on the storage whose pieces but the "NotJump" ones restart a hop
    // 25 high over 0.11 s, the first at once and each next `stagger` later:
    // 0.05 s on, the first stands near its top and the second where its
    // start puts it, the still ones unmoved.
    void expectRestartHop(MSSprite* storage, float stagger);

    // Steps `frames` frames: in how many of them each node moved (its
    // position changed), in the order given.
    std::vector<int> framesMoving(const std::vector<engine::Node*>& nodes, int frames);
    // Steps `frames` frames, `every` at a time: after each stride one line of
    // the nodes' place and scale, "x,y sx,sy" each ("-" while hidden), apart
    // by " | ". A motion read this way is pinned frame by frame.
    std::string posesOver(const std::vector<engine::Node*>& nodes, int frames, int every = 1);
    // The holder emptied, then stepped frame by frame until its machine has
    // filled it again (it names `recipe`; 10 s at most): the holder and its
    // children, for posesOver.
    std::vector<engine::Node*> refilledHolder(MSSprite* holder, int recipe);
    // Steps on from a motion's first frame: at each listed frame after it (in
    // rising order) the node stands at that scale, the same both ways.
    struct ScaleAt {
        int frame;
        float scale;
    };
    void expectScalesAt(engine::Node* node, std::initializer_list<ScaleAt> frames);
    // With the no-burn booster on, a tap on the storage starts `pan`, which
    // fries for `seconds`: its frying bubbles run until the food is cooked
    // and stop then, as the food cannot burn. The boosters are reset after.
    void expectBubblesEndWithTheCook(int storage, int pan, float seconds);
    // Burnt food whose burnt look is a child of its raw picture: only the
    // look shows; a double tap on `slot` throws the look alone, and it comes
    // back unseen to its place on the raw picture with the emptied slot.
    void expectBurntLookThrownAlone(MSSprite* slot, MSSprite* raw, MSSprite* burnt);

    // A dish station emptied, these parts laid on it and its recipe asked:
    // the recipe it names (-1: none); it is ready just when it names one.
    struct DishCase {
        int dish;  // the dish station's identity
        std::vector<int> parts;
        int recipe;
    };
    void expectRecipes(const std::vector<DishCase>& cases);
    // Each picture is a child of its station laid by its corner at the
    // station's origin, a picture of the station's own size: it covers the
    // station exactly, its piece drawn where the piece lies.
    struct CoverCase {
        int station;  // the station's identity
        std::string picture;
    };
    void expectPicturesCoverTheirStations(const std::vector<CoverCase>& cases);
    // Every picture the holder (a plate, a glass, a bowl) shows now is seen:
    // the asset set draws it, not clear, and each unlike the others, so each
    // layer a full dish shows is a piece of its own a person sees, none the
    // same as one it lies over. How many pictures it shows.
    int expectShownLayersSeenApart(const engine::Node* holder);

    int truck = 0;
    TableTruckConfig* cfg = nullptr;
    TruckLayer* layer = nullptr;  // the running kitchen
};

}  // namespace trucktest
