// The tart kitchen's own rules on the fake clock: toppings of one family on
// a tart, a tart plate that goes into the first free oven and is served from
// there, a double tap that throws a base away even when its first tap put it
// into the oven, a burnt oven that is never served, the confit batch that is
// lost when no plate is free, the drink machine's glasses and the music. What
// every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/sound.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t11_tartshop/t11_item_ids.h"
#include "trucks/t11_tartshop/t11_kitchen_parts.h"
#include "trucks/t11_tartshop/t11_station_ids.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

namespace {

using namespace t11parts;

class TartShopKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(11, 30, {501});
    }

    // Level 1 tier 2: its first customer wants a plain tart, and waits.
    QorT11_TartShop* buildFirstLevel() {
        enterLevel(getLevelNumPref(11) + 1, 2);
        CustWaitTime = 1000;
        return kitchen = dynamic_cast<QorT11_TartShop*>(startKitchen(0.5f));
    }
    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT11_TartShop* buildLastLevel() {
        return kitchen = KitchenTest::build<QorT11_TartShop>(getLevelNumPref(11) + 30, 2, 3);
    }
    int dustbinSounds() {
        int n = 0;
        for (const std::string& r : sound().requests())
            n += r.find("DUSTBIN THROW_COMMON") != std::string::npos;
        return n;
    }

    QorT11_TartShop* kitchen = nullptr;
};

// The fifth left decoration's jiggling piece lies by its corner at the
// decoration's origin, a picture of the decoration's size.
TEST_F(TartShopKitchenTest, TheDecorationsPieceCoversItFromItsCorner) {
    buildLastLevel();
    engine::Node* piece = nullptr;
    std::vector<engine::Node*> todo{layer};
    while (!todo.empty() && !piece) {
        engine::Node* n = todo.back();
        todo.pop_back();
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        if (n->getDisplayFrameName() == "QorT11_LDeco6.png") piece = n;
    }
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getParent()->getDisplayFrameName(), "QorT11_LDeco5.png");
    EXPECT_EQ(trucktest::cornerIn(piece), engine::Vec2());
    EXPECT_EQ(piece->getContentSize(), piece->getParent()->getContentSize());
}

TEST_F(TartShopKitchenTest, ATartTakesToppingsOfOneFamilyOnly) {
    buildLastLevel();
    MSSprite* plate = station(t11station::kTartPlate1);
    tap(station(t11station::kSweetSyrupStorage));  // no syrup before the base
    EXPECT_EQ(plate->getActionStep(), 0);
    tap(station(t11station::kRawDoughStorage));
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(t11station::kSweetSyrupStorage));
    EXPECT_EQ(plate->getReceipe(), 502);
    tap(station(t11station::kMintSyrupStorage));  // mint syrup is of the other family
    tap(station(t11station::kMarshmallowStorage));
    EXPECT_EQ(plate->getReceipe(), 502);
    tap(station(t11station::kPaneerStorage));
    EXPECT_EQ(plate->getReceipe(), 504);
    EXPECT_EQ(plate->getActionStep(), 3);
    tap(station(t11station::kRawDoughStorage));  // the only open plate is taken
    EXPECT_EQ(plate->getReceipe(), 504);
}

TEST_F(TartShopKitchenTest, ATartIsBakedInTheFirstFreeOvenAndServedFromIt) {
    buildFirstLevel();
    ASSERT_NE(kitchen, nullptr);
    MSSprite* plate = station(t11station::kTartPlate1);
    MSSprite* oven = station(t11station::kOven1);
    for (int j : {1, 2}) {
        EXPECT_EQ(station(t11station::kOven1 + j)->getOpacity(), 254);
        EXPECT_TRUE(station(t11station::kOven1 + j)->isVisible()) << "a locked oven stays in sight";
    }
    tap(station(t11station::kRawDoughStorage));
    tap(plate);
    EXPECT_EQ(plate->getActionStep(), 0) << "the tart went into the oven";
    EXPECT_TRUE(oven->getIsBusy());
    EXPECT_EQ(oven->getReceipe(), 501);
    runFor(5.6f);
    EXPECT_FALSE(oven->getIsItemReady());
    tap(oven);  // a baking oven ignores taps
    EXPECT_EQ(kitchen->getTopPanel()->getTotalDishServed(), 0);
    runFor(0.5f);  // past the double-tap window: the next tap is a tap of its own
    ASSERT_TRUE(oven->getIsItemReady());
    tap(oven);
    EXPECT_EQ(kitchen->getTopPanel()->getTotalDishServed(), 1);
    EXPECT_EQ(oven->getReceipe(), -1);
    EXPECT_FALSE(oven->getIsItemReady());
    runFor(25);
    EXPECT_FALSE(oven->getIsBurned()) << "the served oven's bar was stopped";
}

// A locked oven's lock lies by its corner at the oven's origin, a picture of
// the oven's size over all of it.
TEST_F(TartShopKitchenTest, ALockedOvensLockCoversItFromItsCorner) {
    buildFirstLevel();
    ASSERT_NE(kitchen, nullptr);
    expectPicturesCoverTheirStations(
        {{t11station::kOven2, "QorT11_OvenLock.png"}, {t11station::kOven3, "QorT11_OvenLock.png"}});
    engine::Node* lock =
        trucktest::childShowing(station(t11station::kOven2), "QorT11_OvenLock.png");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getLocalZOrder(), 11);
    EXPECT_TRUE(lock->isVisible());
}

// A double tap on a plate with only its base throws the base away, though the
// pair's first tap has already put it into the free oven.
TEST_F(TartShopKitchenTest, ADoubleTapThrowsABaseEvenWithAnOvenFree) {
    buildFirstLevel();
    MSSprite* plate = station(t11station::kTartPlate1);
    MSSprite* oven = station(t11station::kOven1);
    tap(station(t11station::kRawDoughStorage));
    ASSERT_EQ(plate->getReceipe(), 501);
    const int before = dustbinSounds();
    doubleTap(plate);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds() - before, 1);
    EXPECT_EQ(plate->getActionStep(), 0);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_EQ(oven->getReceipe(), -1);
    runFor(7);
    EXPECT_FALSE(oven->getIsItemReady()) << "nothing was left baking";

    doubleTap(plate);  // an empty plate: nothing to throw
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds() - before, 1);
}

// A burnt tart is never served, even to a customer who waits for that tart:
// a single tap keeps it, a double tap empties the oven.
TEST_F(TartShopKitchenTest, ABurntOvenIsEmptiedOnlyByADoubleTap) {
    buildFirstLevel();
    MSSprite* oven = station(t11station::kOven1);
    tap(station(t11station::kRawDoughStorage));
    tap(station(t11station::kTartPlate1));
    runFor(6.1f + 20.3f);
    ASSERT_TRUE(oven->getIsBurned());
    EXPECT_EQ(oven->getReceipe(), 501);
    tap(oven);
    EXPECT_TRUE(oven->getIsBurned());
    EXPECT_EQ(kitchen->getTopPanel()->getTotalDishServed(), 0);
    doubleTap(oven);
    runFor(0.5f);
    EXPECT_FALSE(oven->getIsBurned());
    EXPECT_EQ(oven->getActionStep(), 0);
    EXPECT_EQ(kitchen->getTopPanel()->getTotalDishServed(), 0);
}

TEST_F(TartShopKitchenTest, AConfitBatchWithNoFreePlateIsLost) {
    buildFirstLevel();
    MSSprite* pan = station(t11station::kConfitPan);
    MSSprite* plate = station(t11station::kConfitPlate1);
    EXPECT_EQ(station(t11station::kConfitPlate2)->getOpacity(), 254);
    tap(pan);
    EXPECT_TRUE(pan->getIsBusy());
    tap(pan);  // cooking: one batch at a time
    runFor(6.1f);
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_EQ(plate->getReceipe(), -1) << "confit alone is no dish";
    tap(station(t11station::kSpinachStorage));
    EXPECT_EQ(plate->getReceipe(), 508);
    tap(station(t11station::kMustardSauceStorage));  // the plate has its topping
    EXPECT_EQ(plate->getReceipe(), 508);
    tap(pan);
    runFor(6.1f);
    EXPECT_FALSE(pan->getIsBusy()) << "the pan is reset, its batch lost";
    EXPECT_EQ(plate->getActionStep(), 2);
    EXPECT_EQ(plate->getReceipe(), 508);
}

// The confit shakes on the grill without a pause: every 0.2 s a new 0.2 s
// move starts, so half a second and 0.9 s in one is under way.
TEST_F(TartShopKitchenTest, TheConfitShakesWithoutAPause) {
    buildLastLevel();
    MSSprite* pan = station(t11station::kConfitPan);
    tap(pan);
    ASSERT_TRUE(pan->getIsBusy());
    engine::Node* confit = pan->getChildByTag(slot::kRaw);
    ASSERT_NE(confit, nullptr);
    for (float at : {0.5f, 0.4f}) {
        runFor(at);
        EXPECT_EQ(confit->getNumberOfRunningActions(), 2) << "the shake and a move";
    }
}

TEST_F(TartShopKitchenTest, TheDrinkMachineFillsTheOpenGlassesAndTheLemonTopsThem) {
    setItemLevel(11, t11item::kMixture, 2);  // two glasses, 4 s a run
    buildLastLevel();
    runFor(1.5f);  // the run that started with the level is over
    MSSprite* first = station(t11station::kGlass1);
    EXPECT_EQ(first->getReceipe(), 510);
    EXPECT_EQ(station(t11station::kGlass2)->getReceipe(), 510);
    EXPECT_EQ(station(t11station::kGlass3)->getOpacity(), 254);
    EXPECT_FLOAT_EQ(first->getScaleX(), 1.0f);
    tap(station(t11station::kLemonStorage));
    EXPECT_EQ(first->getReceipe(), 511);
    tap(station(t11station::kLemonStorage));
    EXPECT_EQ(station(t11station::kGlass2)->getReceipe(), 511);
    // The first customer wants a tang with lemon: a double tap serves the
    // glass, it is never thrown.
    const int before = dustbinSounds();
    doubleTap(first);
    runFor(0.5f);
    EXPECT_EQ(dustbinSounds(), before);
    EXPECT_EQ(kitchen->getTopPanel()->getTotalDishServed(), 1);
    EXPECT_EQ(first->getReceipe(), -1);

    EXPECT_EQ(first->getScaleX(), 0) << "an empty glass waits unseen";
    EXPECT_TRUE(station(t11station::kDrinkMachine)->getIsBusy()) << "and asks for the next run";
    runFor(4.5f);
    EXPECT_EQ(first->getReceipe(), 510);
}

// Each oven's steam and burn smoke rise from the tart's place in it, not
// from the oven's middle.
TEST_F(TartShopKitchenTest, AnOvensSteamAndSmokeRiseWhereTheTartBakes) {
    buildLastLevel();
    for (int j = 0; j < 3; ++j)
        for (int tag : {slot::kSteam, slot::kSmoke}) {
            SCOPED_TRACE(testing::Message() << "oven " << j << " tag " << tag);
            engine::Node* puff = station(t11station::kOven1 + j)->getChildByTag(tag);
            ASSERT_NE(puff, nullptr);
            EXPECT_EQ(puff->getPosition(), engine::Vec2(107, 39));
            EXPECT_FLOAT_EQ(puff->getScale(), 0.7f);
        }
}

// The pieces of a tang glass, a confit plate and a tart plate cover their
// dish from its corner, drawn the dish's size; paneer and marshmallow grow
// about points of their own.
TEST_F(TartShopKitchenTest, ADishsPiecesLieOnItsCornerAndPivotAboutTheirPoints) {
    buildLastLevel();
    struct Case {
        MSSprite* dish;
        int first, last;
        std::vector<engine::Vec2> pivots;  // in child order; none: the centre
    };
    const Case cases[] = {
        {station(t11station::kGlass1), 2, 5, {}},
        {station(t11station::kConfitPlate1), 2, 10, {}},
        {station(t11station::kTartPlate1),
         2,
         15,
         {{0.5f, 0.5f},
          {0.5f, 0.5f},
          {0.5f, 0.8f},
          {0.3f, 0.75f},
          {0.7f, 0.6f},
          {0.55f, 0.3f},
          {0.25f, 0.45f},
          {0.5f, 0.5f},
          {0.5f, 0.85f},
          {0.35f, 0.8f},
          {0.3f, 0.7f},
          {0.15f, 0.55f},
          {0.2f, 0.4f},
          {0.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dish->getDisplayFrameName());
        const auto& pieces = c.dish->getChildren();
        ASSERT_GE(static_cast<int>(pieces.size()), c.last - c.first + 1);
        for (int n = c.first; n <= c.last; ++n) {
            engine::Node* piece = pieces.at(n - c.first);
            SCOPED_TRACE(piece->getDisplayFrameName());
            EXPECT_TRUE(piece->isIgnoreAnchorPointForPosition());
            EXPECT_EQ(piece->getPosition(), engine::Vec2(0, 0));
            const engine::Vec2 pivot =
                c.pivots.empty() ? engine::Vec2(0.5f, 0.5f) : c.pivots[n - c.first];
            EXPECT_FLOAT_EQ(piece->getAnchorPoint().x, pivot.x);
            EXPECT_FLOAT_EQ(piece->getAnchorPoint().y, pivot.y);
            if (n != 15) {
                EXPECT_EQ(piece->getContentSize(), c.dish->getContentSize());
            }
        }
    }
}

// The truck plays its music under its own name, which the catalog holds
// beside the name the other kitchens play.
TEST_F(TartShopKitchenTest, TheKitchenPlaysItsOwnMusic) {
    buildFirstLevel();
    const auto& requests = sound().requests();
    EXPECT_NE(std::find_if(requests.begin(), requests.end(),
                           [](const std::string& r) {
                               return r.rfind("playEffect PLAY AREA MUSIC.mp3 loop=1", 0) == 0;
                           }),
              requests.end());
    EXPECT_TRUE(sound().isEffectPlaying(MusicId)) << "the catalog holds the truck's music";
}

}  // namespace
