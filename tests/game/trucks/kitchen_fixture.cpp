/*
 * Boots one truck's kitchen on the test clock, drives it with taps and frame steps, and checks
 * what its nodes then show. bootTruck fills `truck` and `cfg`, enterLevel sets the global level
 * state, and startKitchen then builds the scene and stores its layer. That layer is what station
 * and the helpers built on it reach through, so they work only after startKitchen. The checking
 * helpers advance the clock themselves, so a test's time moves on with each such call.
 */
#include "game/trucks/kitchen_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "core/truck_resources.h"
#include "game/trucks/config_fixture.h"
#include "level/level_hints.h"
#include "levelselect/truck_scene_registry.h"
#include "support/screen_usable.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/topping_rules.h"

namespace trucktest {

namespace {

// How far a storage's piece stands above its home: a corner layer's is the
// storage's origin, another's its centre.
float riseAboveHome(engine::Node* storage, engine::Node* piece) {
    // A centred piece at y 70 in a storage 100 high has risen 20; a corner-laid piece at y 20 has
    // risen the same.
    return piece->getPositionY() -
           (piece->isIgnoreAnchorPointForPosition() ? 0 : storage->getContentSize().height / 2);
}

// The height of a hop `height` high over `time`, `t` after its start.
float hopAt(float t, float time, float height) {
    // The clamp gives 0 before the hop starts, when `t` is negative, and again once it has landed.
    const float f = std::clamp(t / time, 0.0f, 1.0f);
    // A parabola that peaks at half time: with t 0.05, time 0.11 and height 25, f is about 0.45
    // and the result about 24.8.
    return 4 * height * f * (1 - f);
}

}  // namespace

engine::Node* childShowing(const engine::Node* parent, const std::string& picture) {
    for (engine::Node* child : parent->getChildren())
        if (child->getDisplayFrameName() == picture) return child;
    return nullptr;
}

std::vector<engine::Node*> inDrawingOrder(const engine::Node* parent) {
    // A copy is sorted, so the parent's own child list keeps its order.
    std::vector<engine::Node*> drawn(parent->getChildren().begin(), parent->getChildren().end());
    std::stable_sort(drawn.begin(), drawn.end(), [](engine::Node* a, engine::Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder())
            return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return drawn;
}

engine::Vec2 cornerIn(const engine::Node* n) {
    if (n->isIgnoreAnchorPointForPosition()) return n->getPosition();
    const engine::Size size = n->getContentSize();
    const engine::Vec2 anchor = n->getAnchorPoint();
    // A node 40 by 20 at (100, 50) with its anchor in the middle has its corner at (80, 40). Scale
    // is left out of the sum.
    return n->getPosition() - engine::Vec2(anchor.x * size.width, anchor.y * size.height);
}

std::vector<int> KitchenTest::framesMoving(const std::vector<engine::Node*>& nodes, int frames) {
    std::vector<int> moved(nodes.size(), 0);
    for (int f = 0; f < frames; ++f) {
        // Positions are taken afresh before each step, so a node that goes out and comes back
        // counts both frames, where comparing only start and end would show no move.
        std::vector<engine::Vec2> before;
        for (engine::Node* n : nodes) before.push_back(n->getPosition());
        step(1);
        for (std::size_t k = 0; k < nodes.size(); ++k)
            moved[k] += nodes[k]->getPosition() != before[k];
    }
    return moved;
}

std::string KitchenTest::posesOver(const std::vector<engine::Node*>& nodes, int frames, int every) {
    std::string out;
    char pose[96];
    // The first line is written after the first stride, so the starting pose is not in it. Only
    // whole strides are stepped: 10 frames taken 4 at a time give lines at 4 and 8. `every` must
    // be above 0, or the loop would not end.
    for (int f = every; f <= frames; f += every) {
        step(every);
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            const engine::Node* n = nodes[k];
            if (k > 0) out += " | ";
            // A hidden node still takes its column, so the columns keep matching `nodes` from line
            // to line.
            if (!n->isVisible()) {
                out += "-";
                continue;
            }
            std::snprintf(pose, sizeof pose, "%.2f,%.2f %.3f,%.3f", n->getPosition().x,
                          n->getPosition().y, n->getScaleX(), n->getScaleY());
            out += pose;
        }
        out += "\n";
    }
    return out;
}

std::vector<engine::Node*> KitchenTest::refilledHolder(MSSprite* holder, int recipe) {
    layer->resetItem(holder);
    // Gives up after 600 steps without a failure of its own, and returns the nodes whatever recipe
    // the holder then names.
    for (int k = 0; k < 600 && holder->getReceipe() != recipe; ++k) step();
    std::vector<engine::Node*> nodes{holder};
    // The children are gathered after the wait, so pieces added by the refill are among them.
    for (engine::Node* c : holder->getChildren()) nodes.push_back(c);
    return nodes;
}

void KitchenTest::expectScalesAt(engine::Node* node, std::initializer_list<ScaleAt> frames) {
    int at = 0;
    for (const ScaleAt& f : frames) {
        // Frames are counted from the call, so only the difference is stepped: frames 3 and 7 step
        // 3, then 4.
        step(f.frame - at);
        at = f.frame;
        EXPECT_NEAR(node->getScaleX(), f.scale, 1e-4f) << "frame " << f.frame;
        EXPECT_NEAR(node->getScaleY(), f.scale, 1e-4f) << "frame " << f.frame;
    }
}

void KitchenTest::expectBubblesEndWithTheCook(int storage, int pan, float seconds) {
    MSSprite* p = station(pan);
    GLV::getInstance()->enableBooster(kBoosterNoBurning);
    tap(station(storage));
    // The two looks straddle the end of the cook: for 5 seconds they fall at 4.9 and 5.1.
    runFor(seconds - 0.1f);
    EXPECT_TRUE(p->getActionByTag(kFryingBubbles)) << "it bubbles while it fries";
    runFor(0.2f);
    EXPECT_TRUE(p->getIsItemReady());
    EXPECT_FALSE(p->getActionByTag(kFryingBubbles)) << "cooked, it cannot burn: no more bubbles";
    // The checks above do not stop the function when they fail, so the shared state is reset in
    // either case.
    GLV::getInstance()->resetAll();
}

void KitchenTest::expectBurntLookThrownAlone(MSSprite* slot, MSSprite* raw, MSSprite* burnt) {
    ASSERT_TRUE(slot->getIsBurned());
    // Kept before the throw, to compare with where the look ends up.
    const engine::Vec2 place = burnt->getPosition();
    EXPECT_EQ(raw->getOpacity(), 0) << "only the burnt look is left to see";
    EXPECT_EQ(burnt->getOpacity(), 255);
    doubleTap(slot);
    // Caught in mid-flight, while the look is still shrunk; the longer run below lets the throw
    // end.
    runFor(0.1f);
    EXPECT_LT(burnt->getScale(), 1.0f) << "the burnt look flies";
    // A node's scale is its own and does not include its parent's, so this tells whether the raw
    // picture itself was thrown.
    EXPECT_EQ(raw->getScale(), 1.0f) << "the raw picture stays";
    runFor(0.5f);
    EXPECT_FALSE(slot->getIsBurned());
    EXPECT_EQ(burnt->getOpacity(), 0) << "it comes back unseen";
    EXPECT_EQ(burnt->getPosition(), place);
}

void KitchenTest::expectRestartHop(MSSprite* storage, float stagger) {
    SCOPED_TRACE(testing::Message() << "a hop " << stagger << " s apart");
    tap(storage);
    step(3);  // 0.05 s: the tap's second frame starts its motions
    std::vector<engine::Node*> hopping;
    for (engine::Node* piece : storage->getChildren()) {
        if (piece->getName() != "NotJump") {
            hopping.push_back(piece);
            continue;
        }
        EXPECT_EQ(piece->getNumberOfRunningActions(), 0u) << "a still piece stays";
    }
    // The first two hopping pieces are read by index below, so fewer must end the check here.
    ASSERT_GE(hopping.size(), 2u);
    EXPECT_NEAR(riseAboveHome(storage, hopping[0]), hopAt(0.05f, 0.11f, 25), 1.0f);
    // With a stagger of 0.03 the second piece is 0.02 s into its hop, about 14.9 high. A stagger
    // of 0.05 or more expects it still at home.
    EXPECT_NEAR(riseAboveHome(storage, hopping[1]), hopAt(0.05f - stagger, 0.11f, 25), 1.0f);
}

void KitchenTest::expectPicturesCoverTheirStations(const std::vector<CoverCase>& cases) {
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture << " on station " << c.station);
        MSSprite* s = station(c.station);
        // A missing station or picture ends the whole list, so the cases after it go unchecked.
        ASSERT_NE(s, nullptr);
        engine::Node* picture = childShowing(s, c.picture);
        ASSERT_NE(picture, nullptr);
        // A pivot moved by pivotAt leaves the corner within rounding of it.
        EXPECT_NEAR(cornerIn(picture).x, 0, 0.01f);
        EXPECT_NEAR(cornerIn(picture).y, 0, 0.01f);
        EXPECT_EQ(picture->getContentSize(), s->getContentSize());
    }
}

int KitchenTest::expectShownLayersSeenApart(const engine::Node* holder) {
    const screen_check::PictureTable& pictures = test_support::assetPictures();
    std::vector<std::pair<std::string, const screen_check::PictureInfo*>> drawnBefore;
    int shown = 0;
    for (engine::Node* child : holder->getChildren()) {
        const std::string frame = child->getDisplayFrameName();
        // Children with no frame, hidden or fully transparent are neither judged nor counted.
        if (frame.empty() || !child->isVisible() || child->getOpacity() == 0) continue;
        const screen_check::PictureInfo* info = pictures.find(frame);
        if (!info) {
            ADD_FAILURE() << frame << " is no picture of the asset set";
            continue;
        }
        const bool drawn = !screen_check::drawnClear(*info);
        // Counted before the clear check, so a picture drawn clear still adds to the result, while
        // one unknown to the table does not.
        ++shown;
        EXPECT_TRUE(drawn) << frame << " shows on " << holder->getDisplayFrameName()
                           << " but is drawn clear";
        if (!drawn) continue;
        // Each picture is compared with all the drawn ones before it, so four pictures make six
        // comparisons. The same frame shown twice fails too, as its colours equal themselves.
        for (const auto& [other, seen] : drawnBefore)
            EXPECT_FALSE(info->colours == seen->colours)
                << frame << " is drawn just as " << other << ", which it lies over";
        drawnBefore.emplace_back(frame, info);
    }
    return shown;
}

void KitchenTest::expectRecipes(const std::vector<DishCase>& cases) {
    for (const DishCase& c : cases) {
        testing::Message parts;
        for (int tag : c.parts) parts << " " << tag;
        SCOPED_TRACE(testing::Message() << "dish " << c.dish << " with" << parts);
        MSSprite* dish = station(c.dish);
        ASSERT_NE(dish, nullptr);
        // Emptied for each case, so parts from the case before cannot count towards this recipe.
        layer->resetItem(dish);
        for (int tag : c.parts) addPart(dish, tag);
        layer->updateRecipe(dish);
        EXPECT_EQ(dish->getReceipe(), c.recipe);
        // Recipe 0 is a real recipe and expects a ready dish; only a negative one expects it not
        // ready.
        EXPECT_EQ(dish->getIsItemReady(), c.recipe >= 0);
    }
}

void KitchenTest::bootTruck(int truckNumber, int reach, std::initializer_list<int> seen) {
    // Set first, because lessonsSeen builds its keys from this field.
    truck = truckNumber;
    storeStandardLevelCounts();
    cfg = registerBuiltTruck(truck);
    // A failure here leaves only bootTruck; the calling test runs on unless it checks for it.
    ASSERT_NE(cfg, nullptr) << "truck " << truck << " is not built";
    loadTruckResource(truck);
    runTruck(truck);
    GLV::getInstance()->resetAll();
    GLV::getInstance()->setFailReason(-1);
    isIphone5 = true;
    if (reach > 0) setReachLevel(truck, reach);
    lessonsSeen(seen);
    store::setInt(level_hints::introHintKey(truck), 1);
    for (int kind = 0; kind <= 7; ++kind) store::setInt(level_hints::goalHintKey(kind), 1);
    if (reach > 0) CMNCfgOnLevelScreen(truck, true);
}

void KitchenTest::lessonsSeen(std::initializer_list<int> activities) {
    // For truck 3 and activity 12 the key is "Level3Hint12".
    for (int activity : activities)
        store::setInt("Level" + std::to_string(truck) + "Hint" + std::to_string(activity), 1);
}

void KitchenTest::enterLevel(int level, int tier) {
    GLV::getInstance()->setFailReason(-1);
    WhichLevel = level;
    WhichSubLevel = tier;
    CMNSetLevelTarget(level, tier);
}

void KitchenTest::enterLastLevelOwningEverything(int tier) {
    const int levels = getTruckLevels(truck);
    setReachLevel(truck, levels);
    CMNCfgOnLevelScreen(truck, true);
    // The top level is the number of upgrade costs in the row: three costs give level 3, none
    // gives 0.
    for (const ItemRow& row : cfg->getTables().items)
        setItemLevel(truck, row.id, int(row.upgradeCost.size()));
    CMNCfgOnLevelScreen(truck, false);
    // The reach above is the truck's own level number, but enterLevel takes the global one: with
    // 40 levels before it and 20 of its own, that is 60.
    enterLevel(getLevelNumPref(truck) + levels, tier);
}

TruckLayer* KitchenTest::startKitchen(float settle) {
    runScene(createTruckScene(truck));
    layer = dynamic_cast<TruckLayer*>(scene()->getChildren().at(0));
    EXPECT_NE(layer, nullptr);
    if (!layer) return nullptr;
    // Waits for both the started level and working touches, at most 1800 steps (30 s), then goes
    // on either way.
    for (int i = 0; i < 30 * 60 && !(layer->isLevelStarted() && layer->isTouchEnabled()); ++i)
        step();
    if (settle > 0) runFor(settle);
    return layer;
}

MSSprite* KitchenTest::station(int identity) const { return layer->getStations().sprite(identity); }

void KitchenTest::doubleTap(engine::Node* n) {
    runFor(0.5f);
    tap(n);
    tap(n);
}

}  // namespace trucktest
