// The falafel kitchen's own rules on the fake clock: toppings that need only
// the base, the roll maker that fills every free roll plate, glasses that
// refill themselves and its locked rows. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/clipping_node.h"
#include "engine/node_query.h"
#include "engine/particle_system.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t09_falafel/t9_falafel.h"
#include "trucks/t09_falafel/t9_item_ids.h"
#include "trucks/t09_falafel/t9_kitchen_parts.h"
#include "trucks/t09_falafel/t9_station_ids.h"

namespace {

using namespace t9parts;

class FalafelKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(9, 30, {504, 508});
    }
    // 3 s in: the unlock highlights are over.
    T9_Falafel* build(int level = 259, int tier = 1) {
        return kitchen = KitchenTest::build<T9_Falafel>(level, tier, 3);
    }

    T9_Falafel* kitchen = nullptr;
};

// The cauldron's brew lies by its corner at (59, 114) on the cauldron, its
// other front parts by theirs at its origin, and each potion glass's clip
// stands at (37, 59), its box inside the glass.
TEST_F(FalafelKitchenTest, TheCauldronsPartsAndThePotionClipsStandAtTheirPoints) {
    build();
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        MSSprite* glass = station(t9station::kDrinkGlass1 + j);
        ASSERT_NE(glass, nullptr);
        engine::ClippingNode* clip = nullptr;
        for (engine::Node* child : glass->getChildren())
            if (auto* c = dynamic_cast<engine::ClippingNode*>(child)) clip = c;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getPosition(), engine::Vec2(37, 59));
        const engine::Size inside = clip->getStencil()->getContentSize();
        const engine::Rect body(engine::Vec2(), glass->getContentSize());
        EXPECT_TRUE(
            body.containsPoint(clip->getPosition() + engine::Vec2(inside.width, inside.height) / 2))
            << "the potion rises inside the glass";
        if (j > 0) continue;
        engine::Node* cauldron = glass->getParent();
        engine::Node* brew = nullptr;
        for (engine::Node* child : cauldron->getChildren())
            if (child->getDisplayFrameName().rfind("T9FF_DrinkFrame", 0) == 0) brew = child;
        ASSERT_NE(brew, nullptr);
        EXPECT_EQ(trucktest::cornerIn(brew), engine::Vec2(59, 114));
        // Its other front parts are pictures of the whole cauldron at its corner.
        for (const char* part : {"T9FF_DMBase2.png", "T9FF_DMBase4.png", "T9FF_DMBase5.png"}) {
            engine::Node* front = trucktest::childShowing(cauldron, part);
            ASSERT_NE(front, nullptr) << part;
            EXPECT_EQ(trucktest::cornerIn(front), engine::Vec2()) << part;
            EXPECT_EQ(front->getContentSize(), cauldron->getContentSize()) << part;
        }
    }
}

// Each candle's flame is a picture of its candle's size laid at its corner,
// so the flame drawn at its top stands on the candle.
TEST_F(FalafelKitchenTest, EachCandlesFlameCoversItsCandle) {
    build();
    int flames = 0;
    std::vector<engine::Node*> todo{layer};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        const std::string name = n->getDisplayFrameName();
        if (name != "T9_LCandle1.png" && name != "T9_RCandle1.png") continue;
        ++flames;
        EXPECT_EQ(trucktest::cornerIn(n), engine::Vec2()) << name;
        EXPECT_EQ(n->getContentSize(), n->getParent()->getContentSize()) << name;
    }
    EXPECT_EQ(flames, 4);
}

// Cheese goes on toast without red sauce; that plate holds no dish until the
// sauce follows.
TEST_F(FalafelKitchenTest, CheeseBeforeSauceMakesNoDishUntilTheSauceFollows) {
    build();
    tap(station(t9station::kBreadStorage));
    runFor(7.1f);
    tap(station(t9station::kToaster1));
    runFor(0.5f);
    MSSprite* plate = station(t9station::kBreadPlate1);
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(t9station::kCheeseStorage));  // cheese
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), -1);
    EXPECT_FALSE(plate->getIsItemReady());
    tap(station(t9station::kCheeseStorage));  // one portion only: nothing changes
    EXPECT_EQ(plate->getActionStep(), 2);
    tap(station(t9station::kRedSauceStorage));  // red sauce
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 503);
    EXPECT_TRUE(plate->getIsItemReady());
}

TEST_F(FalafelKitchenTest, OneRollMakerRunFillsEveryFreeRollPlate) {
    setItemLevel(9, t9item::kRollMaker, 2);  // two roll plates; the third is locked
    build();
    EXPECT_EQ(station(t9station::kRollPlate3)->getOpacity(), 254);
    EXPECT_TRUE(station(t9station::kRollMaker)->isVisible());
    tap(station(t9station::kRollMaker));
    EXPECT_TRUE(station(t9station::kRollMaker)->getIsBusy());
    runFor(5.1f);
    EXPECT_FALSE(station(t9station::kRollMaker)->getIsBusy());
    for (int j : {0, 1}) EXPECT_EQ(station(t9station::kRollPlate1 + j)->getReceipe(), 508) << j;
    EXPECT_EQ(station(t9station::kRollPlate3)->getActionStep(), 0);
    tap(station(t9station::kRollMaker));  // every plate full: the run makes nothing
    runFor(5.1f);
    for (int j : {0, 1}) EXPECT_EQ(station(t9station::kRollPlate1 + j)->getActionStep(), 1) << j;
}

TEST_F(FalafelKitchenTest, AServedGlassRefillsItself) {
    setItemLevel(9, t9item::kWitchPotionMaker, 1);  // one machine: 7 s a glass
    build();
    runFor(7);
    MSSprite* glass = station(t9station::kDrinkGlass1);
    ASSERT_EQ(glass->getReceipe(), 507);
    EXPECT_FALSE(station(t9station::kDrinkGlass2)->isVisible());
    kitchen->resetItem(glass);
    EXPECT_TRUE(glass->getIsBusy()) << "the machine pours again at once";
    EXPECT_EQ(glass->getReceipe(), -1);
    runFor(7.1f);
    EXPECT_EQ(glass->getReceipe(), 507);
    EXPECT_FALSE(glass->getIsBusy());
}

// The left candles drift about their own places, the nearer one by at most 5
// points, the other by at most 7: they never wander off.
TEST_F(FalafelKitchenTest, LeftCandlesDriftWithinTheirOwnReach) {
    build();
    std::vector<engine::Node*> candles;
    for (engine::Node* c : kitchen->getPlayArea()->getChildren())
        if (c->getDisplayFrameName() == "T9_LCandle0.png") candles.push_back(c);
    ASSERT_EQ(candles.size(), 2u);
    const struct {
        engine::Vec2 base;
        float reach;
    } expected[2] = {{{-27, 191}, 7}, {{-126, 205}, 5}};
    float widest[2] = {0, 0};
    for (int step = 0; step < 80; ++step) {
        runFor(0.5f);
        for (int k = 0; k < 2; ++k) {
            const engine::Vec2 d = candles[k]->getPosition() - expected[k].base;
            widest[k] = std::max({widest[k], std::abs(d.x), std::abs(d.y)});
        }
    }
    for (int k = 0; k < 2; ++k) EXPECT_LE(widest[k], expected[k].reach + 0.01f) << k;
    EXPECT_GT(widest[0], 5) << "the outer candle uses its wider reach";
}

// The petals and candles start a fresh 1 s drift each second, and frying
// falafel a fresh 0.7 s jiggle every 0.7 s: each new move starts as the last
// ends, so none of them rests between moves.
TEST_F(FalafelKitchenTest, DriftsAndJigglesMoveOnWithoutARest) {
    build();
    std::vector<engine::Node*> drifting;
    for (engine::Node* c : kitchen->getPlayArea()->getChildren()) {
        const std::string name = c->getDisplayFrameName();
        if (name.find("Patels") != std::string::npos || name.find("Candle0") != std::string::npos)
            drifting.push_back(c);
    }
    ASSERT_EQ(drifting.size(), 17u);  // 12 petals, 4 candles and the lone right petal
    const int frames = 600;
    const std::vector<int> moved = framesMoving(drifting, frames);
    for (std::size_t k = 0; k < drifting.size(); ++k)
        EXPECT_GT(moved[k], frames * 8 / 10) << drifting[k]->getDisplayFrameName() << " " << k;

    tap(station(t9station::kFalafelStorage));  // the falafel storage starts fryer 26
    runFor(0.1f);
    std::vector<engine::Node*> frying;
    for (engine::Node* c : station(t9station::kFryer1)->getChildren())
        if (c->getTag() == slot::kCooked) frying.push_back(c);
    ASSERT_FALSE(frying.empty());
    const int fryFrames = 300;  // within the 7 s fry
    const std::vector<int> jiggled = framesMoving(frying, fryFrames);
    for (std::size_t k = 0; k < frying.size(); ++k) EXPECT_GT(jiggled[k], fryFrames * 8 / 10) << k;
}

// A fryer's oil lies by its corner at (2, 42) and its two bubble clips stand
// at (58, 83), each clipped to the oil's picture centred there, over the
// oil's top: the oil lies inside the fryer of every row, the clips' middle
// too (the bubbles rise above the rim).
TEST_F(FalafelKitchenTest, AFryersOilAndBubblesStandAtTheirPoints) {
    build();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        MSSprite* fryer = station(t9station::kFryer1 + row);
        const engine::Rect box = engine::worldBoundingBox(fryer);
        const float k = fryer->getScale();
        engine::Node* oil = fryer->getChildByTag(slot::kKeepShown);
        ASSERT_NE(oil, nullptr);
        EXPECT_TRUE(oil->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(oil->getPosition(), engine::Vec2(2, 42));
        // Its corner is its unscaled picture's: it shrinks about its centre.
        const engine::Rect drawn = engine::worldBoundingBox(oil);
        const engine::Size size = oil->getContentSize();
        EXPECT_NEAR(drawn.getMidX(), box.getMinX() + (2 + size.width / 2) * k, 0.05f);
        EXPECT_NEAR(drawn.getMidY(), box.getMinY() + (42 + size.height / 2) * k, 0.05f);
        EXPECT_TRUE(box.containsPoint({drawn.getMaxX(), drawn.getMaxY()})) << "inside the fryer";
        for (int tag : {kSmallBubbles, kBigBubbles}) {
            auto* clip = dynamic_cast<engine::ClippingNode*>(fryer->getChildByTag(tag));
            ASSERT_NE(clip, nullptr) << tag;
            EXPECT_EQ(clip->getPosition(), engine::Vec2(58, 83)) << tag;
            const engine::Vec2 centre = fryer->convertToWorldSpace(clip->getPosition());
            EXPECT_NEAR(centre.x, box.getMinX() + 58 * k, 0.05f) << tag;
            EXPECT_NEAR(centre.y, box.getMinY() + 83 * k, 0.05f) << tag;
            const engine::Size half = clip->getStencil()->getContentSize() * (0.5f * 0.95f * k);
            EXPECT_TRUE(box.containsPoint(centre + engine::Vec2(half.width, 0))) << tag;
        }
    }
}

// A fryer steams while it fries and smokes once its falafel burns; a toaster
// whose toast cannot burn stops pulsing at its own scale.
TEST_F(FalafelKitchenTest, FryersSteamThenSmokeAndToastersRestAtTheirScale) {
    setItemLevel(9, t9item::kToaster, 2);  // two toasters
    build();
    MSSprite* fryer = station(t9station::kFryer1);
    auto running = [fryer](int tag) {
        engine::ParticleSystem* p = particlesTagged(fryer, tag);
        return p && p->isActive();
    };
    ASSERT_FALSE(running(slot::kSteam));
    tap(station(t9station::kFalafelStorage));  // the falafel storage
    runFor(0.5f);
    EXPECT_TRUE(running(slot::kSteam));
    EXPECT_FALSE(running(slot::kSmoke));
    runFor(7.0f + 20.5f);  // fried at upgrade level 1, then burnt
    ASSERT_TRUE(fryer->getIsBurned());
    EXPECT_FALSE(running(slot::kSteam));
    EXPECT_TRUE(running(slot::kSmoke));

    GLV::getInstance()->enableBooster(5004);  // no burning from now on
    MSSprite* toaster = station(t9station::kToaster2);
    station(t9station::kToaster1)->setIsBusy(true);  // the storage starts toaster 1
    tap(station(t9station::kBreadStorage));
    ASSERT_TRUE(toaster->getIsBusy());
    runFor(5.2f);  // toasted at upgrade level 2
    ASSERT_TRUE(toaster->getIsItemReady());
    runFor(0.3f);
    EXPECT_FLOAT_EQ(toaster->getScaleX(), 0.93f);
    EXPECT_FLOAT_EQ(toaster->getScaleY(), 0.93f);
}

}  // namespace
