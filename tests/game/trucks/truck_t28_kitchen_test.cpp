// The waffle kitchen's own rules on the fake clock: a waffle takes its
// toppings in any order, strawberry alone making no dish; chocolate comes
// from the bowls the pan melts into, none melted, none given; the bread pan
// and the roll oven fill every empty plate, a bread taking one topping only;
// and the mojito machine fills every glass by itself. What every kitchen
// keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "screen_check/screen_check.h"
#include "support/screen_usable.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t28_waffle/t28_kitchen_parts.h"
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t28_waffle/t28_waffle.h"

namespace {

using namespace t28parts;
using engine::Vec2;

class WaffleKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(28, 30, {501});
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT28_Waffle* build() {
        return kitchen = KitchenTest::build<QorT28_Waffle>(getLevelNumPref(28) + 30, 2, 3);
    }
    void topUp(std::initializer_list<int> items) {
        for (int item : items) setItemLevel(28, item, 3);
    }
    // A waffle baked (3 s at the top level) and moved onto the first free plate.
    void waffleOntoPlate() {
        tap(station(t28station::kBatter));
        runFor(3.1f);
        for (int i = 0; i < 3; ++i)
            if (station(t28station::kWaffleMachine1 + i)->getIsItemReady()) {
                tap(station(t28station::kWaffleMachine1 + i));
                break;
            }
        runFor(0.5f);
    }

    int soundsOf(const std::string& name) {
        return int(std::count_if(
            sound().requests().begin(), sound().requests().end(),
            [&name](const std::string& r) { return r.find(name) != std::string::npos; }));
    }

    QorT28_Waffle* kitchen = nullptr;
};

// A waffle plate sounds its pick-up as it is emptied: once when the lesson's
// customer is served, and with the dustbin's throw when it is thrown away.
TEST_F(WaffleKitchenTest, APlateSoundsItsPickUpOnceWhenServedOrThrownAway) {
    const std::string pickUp = "pick 1_common.mp3";
    store::setInt("Level28Hint501", 0);  // the first lesson still to come
    kitchen = KitchenTest::build<QorT28_Waffle>(getLevelNumPref(28) + 1, 1, 0.5f);
    ASSERT_TRUE(isHintAvailable);
    tap(station(t28station::kBatter));
    runFor(1.2f);  // a second while the lesson shows
    tap(station(t28station::kWaffleMachine1));
    runFor(0.5f);
    const int beforeServe = soundsOf(pickUp);
    tap(station(t28station::kWafflePlate1));
    EXPECT_EQ(station(t28station::kWafflePlate1)->getActionStep(), 0) << "served";
    runFor(0.5f);
    EXPECT_EQ(soundsOf(pickUp) - beforeServe, 1);

    topUp({0, 1});
    build();
    waffleOntoPlate();
    MSSprite* plate = station(t28station::kWafflePlate1);
    ASSERT_EQ(plate->getReceipe(), 501);
    const int beforeThrow = soundsOf(pickUp);
    const int throwsBefore = soundsOf("dustbin throw.mp3");
    doubleTap(plate);
    runFor(0.5f);
    EXPECT_EQ(plate->getActionStep(), 0) << "thrown away";
    EXPECT_EQ(soundsOf(pickUp) - beforeThrow, 1);
    EXPECT_EQ(soundsOf("dustbin throw.mp3") - throwsBefore, 1);
}

TEST_F(WaffleKitchenTest, AWaffleTakesItsToppingsInAnyOrderAndChocolateFromTheBowls) {
    topUp({0, 1, 5});
    build();
    waffleOntoPlate();
    MSSprite* plate = station(t28station::kWafflePlate1);
    ASSERT_EQ(plate->getReceipe(), 501);
    tap(station(t28station::kStrawberry));
    EXPECT_EQ(plate->getReceipe(), -1) << "a waffle with strawberry alone is no dish";
    EXPECT_FALSE(plate->getIsItemReady());
    tap(station(t28station::kWaffleChocolate));
    EXPECT_EQ(partCount(plate, kChocolate), 0) << "no chocolate melted, none given";

    tap(station(t28station::kChocolatePan));
    runFor(3.1f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(kitchen->getChocolateBowl(i)->getIsItemReady()) << i;
    tap(station(t28station::kWaffleChocolate));
    EXPECT_EQ(plate->getReceipe(), 505);
    EXPECT_FALSE(kitchen->getChocolateBowl(0)->getIsItemReady()) << "the first bowl is used";
    tap(station(t28station::kBlueberry));
    EXPECT_EQ(plate->getReceipe(), 507);
}

TEST_F(WaffleKitchenTest, PanAndOvenFillEveryEmptyPlateAndABreadTakesOneTopping) {
    topUp({4, 7});
    build();
    tap(station(t28station::kBreadPan));
    tap(station(t28station::kRollOven));
    EXPECT_TRUE(station(t28station::kBreadPan)->getIsBusy());
    runFor(3.1f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(partCount(station(t28station::kBreadPlate1 + i), kBread), 1) << i;
        EXPECT_EQ(station(t28station::kBreadPlate1 + i)->getReceipe(), -1)
            << "bread alone is no dish";
        EXPECT_EQ(station(t28station::kRollPlate1 + i)->getReceipe(), 512) << i;
    }
    tap(station(t28station::kAvocado));
    tap(station(t28station::kBreadChocolate));
    EXPECT_EQ(station(t28station::kBreadPlate1)->getReceipe(), 510);
    EXPECT_EQ(station(t28station::kBreadPlate1 + 1)->getReceipe(), 511)
        << "the first bread has its topping";
    // A batch with every plate taken is lost, and the pan is free again.
    tap(station(t28station::kRollOven));
    runFor(3.1f);
    EXPECT_FALSE(station(t28station::kRollOven)->getIsBusy());
}

// The oven rests at (567, 92) from its first bake on, a unit below where the
// kitchen first draws it, and a bake leaves it upright at scale 1.
// The melt's rise ends 0.05 s after the melt by stopping the pan's wobble
// and the chocolate's splashes: a melt started again within that time goes
// on still and without splashes, one started later wobbles and splashes.
TEST_F(WaffleKitchenTest, AMeltStartedJustAsTheLastEndsGoesOnStill) {
    topUp({5});
    struct Case {
        int framesAfterDone;  // before the next tap, of 1/60 s
        bool wobbles;
    };
    for (const Case& c : {Case{0, false}, Case{6, true}}) {
        SCOPED_TRACE(c.framesAfterDone);
        build();
        MSSprite* pan = station(t28station::kChocolatePan);
        engine::Node* wobbler = pan->getChildByName("Pan");
        ASSERT_NE(wobbler, nullptr);
        engine::Node* splash = wobbler->getChildByTag(slot::kSteam);
        ASSERT_NE(splash, nullptr);
        tap(pan);
        ASSERT_TRUE(pan->getIsBusy());
        for (int f = 0; f < 400 && pan->getIsBusy(); ++f) step();
        ASSERT_FALSE(pan->getIsBusy());
        step(c.framesAfterDone);
        tap(pan);  // two frames: within 0.05 s of the end when no frame went before
        ASSERT_TRUE(pan->getIsBusy());
        runFor(0.2f);
        EXPECT_EQ(wobbler->getNumberOfRunningActions() > 0, c.wobbles);
        EXPECT_EQ(splash->getNumberOfRunningActions() > 0, c.wobbles);
        runFor(3.1f);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(kitchen->getChocolateBowl(i)->getIsItemReady());
    }
}

TEST_F(WaffleKitchenTest, TheOvenSettlesAUnitLowerWhenABakeStartsAndEnds) {
    topUp({7});
    build();
    MSSprite* oven = station(t28station::kRollOven);
    EXPECT_EQ(oven->getPosition(), Vec2(567, 91));
    tap(oven);
    runFor(0.05f);
    EXPECT_EQ(oven->getPosition(), Vec2(567, 92)) << "placed as the bake starts";
    oven->setPosition(Vec2(500, 50));
    oven->setRotation(15);
    runFor(3.1f);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_EQ(oven->getPosition(), Vec2(567, 92)) << "put back as it ends";
    EXPECT_FLOAT_EQ(oven->getRotation(), 0);
    EXPECT_FLOAT_EQ(oven->getScale(), 1);
}

// The roll oven's steam leaves high above its body, beside the first roll
// plate: its picture is tall enough to hold where the steam starts, while
// what it draws opaque (its body) keeps clear of that plate, whose taps and
// name stay its own.
TEST_F(WaffleKitchenTest, TheRollOvenHoldsItsSteamClearOfTheFirstRollPlate) {
    const screen_check::PictureTable& pictures = test_support::assetPictures();
    ASSERT_FALSE(pictures.empty());
    topUp({7});
    build();
    MSSprite* oven = station(t28station::kRollOven);
    MSSprite* plate = station(t28station::kRollPlate1);
    engine::Node* steam = oven->getChildByTag(slot::kSteam);
    ASSERT_NE(steam, nullptr);
    const engine::Size size = oven->getContentSize();
    EXPECT_TRUE(engine::Rect(0, 0, size.width, size.height).containsPoint(steam->getPosition()))
        << "the steam starts on the oven's picture";
    const screen_check::PictureInfo* look = pictures.find(oven->getDisplayFrameName());
    ASSERT_NE(look, nullptr) << oven->getDisplayFrameName();
    ASSERT_FALSE(look->opaque.empty());
    const engine::Rect plateBox = engine::worldBoundingBox(plate);
    for (const engine::Rect& r : look->opaque)
        EXPECT_FALSE(screen_check::pictureToWorld(oven, *look, r).intersectsRect(plateBox))
            << "the oven's body keeps off the plate";
}

TEST_F(WaffleKitchenTest, TheMojitoMachineFillsEveryGlassAndAStrawMakesTheSecondDrink) {
    topUp({3});
    build();
    runFor(3.5f);  // its first run, started with the level
    for (int i = 0; i < 3; ++i) EXPECT_EQ(station(t28station::kGlass1 + i)->getReceipe(), 508) << i;
    tap(station(t28station::kStraw));
    EXPECT_EQ(station(t28station::kGlass1)->getReceipe(), 509);
    EXPECT_EQ(station(t28station::kGlass1 + 1)->getReceipe(), 508);
}

// A topping tap hops the storage's pieces but the ones drawn to stay: the
// blueberry storage's picture 12, the avocado storage's pictures 2, 3 and 7
// (its pieces are pictures 2, 3, ... in child order).
TEST_F(WaffleKitchenTest, AToppingTapHopsEveryPieceOfItsStorageButTheStillOnes) {
    topUp({0, 1, 4});
    build();
    waffleOntoPlate();
    tap(station(t28station::kBreadPan));
    runFor(3.1f);
    const struct {
        const char* storage;
        MSSprite* sprite;
        std::vector<int> still;
    } cases[] = {{"blueberry", station(t28station::kBlueberry), {12}},
                 {"avocado", station(t28station::kAvocado), {2, 3, 7}}};
    for (const auto& c : cases) {
        tap(c.sprite);
        const auto& pieces = c.sprite->getChildren();
        ASSERT_GT(pieces.size(), 2u) << c.storage;
        for (int k = 0; k < int(pieces.size()); ++k) {
            const int picture = k + 2;
            const bool still = std::find(c.still.begin(), c.still.end(), picture) != c.still.end();
            EXPECT_EQ(pieces.at(k)->getNumberOfRunningActions() == 0, still)
                << c.storage << " picture " << picture;
        }
    }
}

// The full waffle's ingredients are 504's list, the strawberry not among
// them: it pays what the blueberry and chocolate waffle pays, though its
// plate holds the strawberry too.
TEST_F(WaffleKitchenTest, TheFullWafflePaysAsTheBlueberryAndChocolateWaffle) {
    build();
    EXPECT_EQ(cfg->getIngredients(507, false), (std::vector<int>{2, 10, 9}));
    EXPECT_EQ(cfg->getIngredients(507, false), cfg->getIngredients(504, false));
    EXPECT_EQ(getActivityCoin(507), getActivityCoin(504));
}

}  // namespace
