// The burger truck's own facts, beyond the shared verifier, its records'
// rows (truck_records_test.cpp) and the kitchen contract: fixed global unlock
// levels, the recipe rules of its plates, its soup pot, the tacos storage on
// the bottom edge, the dustbin's throw sound and its burger tutorial's juice
// step with an upgraded juicer.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "game/trucks/running_truck.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t07_burger/t7_burger.h"
#include "trucks/t07_burger/t7_station_ids.h"

namespace {

class BurgerTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(7);
    }

    // The kitchen of a level as the level select starts it (reach: that level).
    T7_Burger* build(int local, int tier) {
        setReachLevel(7, std::max(local, getReachLevel(7) - 160));
        CMNCfgOnLevelScreen(7, true);
        for (const auto& [item, level] : upgrades) setItemLevel(7, item, level);
        CMNCfgOnLevelScreen(7, false);
        return kitchen = KitchenTest::build<T7_Burger>(160 + local, tier);
    }

    // Waits for the tutorial to hint at the identity, then taps that sprite.
    bool tapWhenHinted(int identity) {
        for (int i = 0; i < 60 * 30 && HintIdentity != identity; ++i) step();
        if (HintIdentity != identity) return false;
        runFor(0.5f);
        return tap(station(identity));
    }

    T7_Burger* kitchen = nullptr;
    std::vector<std::pair<int, int>> upgrades;
};

// Unlock levels are fixed global numbers: a different level base (fewer
// levels before the truck) moves nothing.
TEST_F(BurgerTest, UnlockLevelsAreFixedGlobalNumbers) {
    setTruckLevels(6, 30);
    ASSERT_EQ(getLevelNumPref(7), 150);
    trucktest::runTruck(7);
    setReachLevel(7, 11);  // global 161
    CMNCfgOnLevelScreen(7, false);
    EXPECT_EQ(getItemUnlockLevel(7, 5, 1), 161);
    EXPECT_EQ(getItemUnlockLevel(7, 501, 1), 180);
    for (int id : {0, 2, 3, 5, 13, 502, 510}) EXPECT_EQ(getItemLevel(7, id), 1) << id;
    for (int id : {1, 4, 6, 7, 8, 9, 10, 11, 12, 501, 503, 504, 505, 506, 507, 508, 509})
        EXPECT_EQ(getItemLevel(7, id), -1) << id;
    EXPECT_EQ(getActivityCoin(502), 6);
    EXPECT_EQ(getActivityCoin(510), 7);
}

TEST_F(BurgerTest, PlatesNameTheirDishByTheLayersOnThem) {
    build(40, 3);
    expectRecipes({
        {t7station::kJuiceGlass1, {1016}, 510},
        {t7station::kSoupBowl1, {1017}, 501},
        {t7station::kTacosPlate1, {1012}, -1},
        {t7station::kTacosPlate1, {1010, 1012}, 508},
        {t7station::kTacosPlate1, {1010}, 506},
        {t7station::kTacosPlate1, {1010, 1011}, 507},
        {t7station::kTacosPlate1, {1010, 1011, 1012}, 509},
        {t7station::kBurgerPlate1, {1014}, -1},
        {t7station::kBurgerPlate1, {1013}, 502},
        {t7station::kBurgerPlate1, {1013, 1014}, 504},
        {t7station::kBurgerPlate1, {1013, 1015}, 503},
        {t7station::kBurgerPlate1, {1013, 1014, 1015}, 505},
    });
}

TEST_F(BurgerTest, SoupPotFillsEveryFreeBowlAtOnce) {
    upgrades = {{9, 3}};
    build(40, 3);
    ASSERT_TRUE(tap(station(t7station::kSoupPot)));
    EXPECT_TRUE(station(t7station::kSoupPot)->getIsBusy());
    runFor(3.2f);  // the pot's time at upgrade level 3
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(station(t7station::kSoupBowl1 + j)->getReceipe(), 501) << j;
    tap(station(t7station::kSoupPot));  // nothing is free
    EXPECT_FALSE(station(t7station::kSoupPot)->getIsBusy());
}

// The pot's bubbling surface lies by its corner at (34, 82), along the pot's
// top and inside it, and bubbles all the time.
TEST_F(BurgerTest, TheSoupSurfaceLiesAlongThePotsTop) {
    build(40, 3);
    MSSprite* pot = station(t7station::kSoupPot);
    ASSERT_NE(pot, nullptr);
    engine::Node* surface = nullptr;
    for (engine::Node* child : pot->getChildren())
        if (child->getNumberOfRunningActions() > 0 && child->isIgnoreAnchorPointForPosition())
            surface = child;
    ASSERT_NE(surface, nullptr) << "a surface placed by its corner, bubbling";
    EXPECT_EQ(surface->getPosition(), engine::Vec2(34, 82));
    const engine::Rect box = surface->getBoundingBox();
    EXPECT_LE(box.getMaxY(), pot->getContentSize().height) << "inside the pot";
    EXPECT_LE(box.getMaxX(), pot->getContentSize().width);
}

// A juice glass's pictures lie by their corner at its origin, the juice a
// picture of the glass's own size, shown while its empty glass stands at
// scale 0.
TEST_F(BurgerTest, TheJuiceGlassesPicturesCoverItFromItsCorner) {
    build(40, 3);
    for (int k = 0; k < 3; ++k) {
        MSSprite* glass = station(t7station::kJuiceGlass1 + k);
        ASSERT_NE(glass, nullptr) << k;
        ASSERT_EQ(glass->getChildrenCount(), 6u) << k;
        for (engine::Node* child : glass->getChildren())
            EXPECT_EQ(trucktest::cornerIn(child), engine::Vec2()) << child->getDisplayFrameName();
        engine::Node* juice = trucktest::childShowing(glass, "T7MB_JuiceGlass2.png");
        ASSERT_NE(juice, nullptr) << k;
        EXPECT_EQ(juice->getContentSize(), glass->getContentSize()) << k;
        if (glass->getOpacity() == 255 && glass->getScale() == 0) {
            EXPECT_TRUE(juice->isVisible()) << k << ": shown, out of sight at the glass's scale 0";
        }
    }
}

// Every pan's, grill's, plate's and bowl's food layer, and the grill's glow,
// lies by its corner at the station's origin: a picture of the station's
// size, each piece drawn where it lies.
TEST_F(BurgerTest, FoodLayersCoverTheirStationFromItsCorner) {
    build(40, 3);
    using namespace t7station;
    std::vector<CoverCase> cases;
    for (int a = 2; a <= 32; ++a) cases.push_back({kTacosPan1, numbered("T7MB_TacosPan", a)});
    for (int a : {2, 3, 4, 5, 6, 7, 8, 9, 11})
        cases.push_back({kTacosPlate1, numbered("T7MB_TacosPlate", a)});
    for (int a = 2; a <= 4; ++a) cases.push_back({kGrill1, numbered("T7MB_BurgerGrill", a)});
    cases.push_back({kGrill1, "T7MB_BurgerGrillEffect.png"});
    for (int a = 2; a <= 7; ++a) cases.push_back({kBurgerPlate1, numbered("T7MB_BurgerPlate", a)});
    cases.push_back({kSoupBowl1, "T7MB_SoupBowl3.png"});
    expectPicturesCoverTheirStations(cases);
}

// A tap on any filled bowl answers with the first filled one; a raw storage
// starts a grill without moving itself.
TEST_F(BurgerTest, FilledBowlsAnswerInRowOrderAndRawStoragesStayStill) {
    upgrades = {{9, 3}};
    build(40, 3);
    ASSERT_TRUE(tap(station(t7station::kSoupPot)));
    runFor(3.7f);
    MSSprite* first = station(t7station::kSoupBowl1);
    MSSprite* last = station(t7station::kSoupBowl3);
    ASSERT_TRUE(last->getIsItemReady());
    const float rest = first->getScaleY();
    tap(last);
    runFor(0.05f);
    EXPECT_NE(first->getScaleY(), rest) << "the first filled bowl answers";
    EXPECT_FLOAT_EQ(last->getScaleY(), 0.9f);

    MSSprite* raw = kitchen->getBurger().storage;
    tap(raw);
    EXPECT_TRUE(kitchen->getBurger().cookers[0]->getIsBusy());
    for (engine::Node* piece : raw->getChildren()) EXPECT_EQ(piece->getNumberOfRunningActions(), 0);
}

// The tacos raw storage and its stand stand past the screen's bottom edge,
// anchored by their foot; a tap on the part that shows starts a pan.
TEST_F(BurgerTest, TheTacosStorageOnTheBottomEdgeTakesATapOnWhatShows) {
    build(40, 3);
    MSSprite* raw = station(t7station::kTacosStorage);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->getPosition(), engine::Vec2(184, -92));
    EXPECT_EQ(raw->getAnchorPoint(), engine::Vec2(0.5f, 0));
    const engine::Rect box = engine::worldBoundingBox(raw);
    ASSERT_LT(box.center().y, 0) << "its centre below the screen";
    ASSERT_GE(box.getMaxY(), 44) << "enough of it shows to press";
    ASSERT_TRUE(tap(raw));
    EXPECT_TRUE(station(t7station::kTacosPan1)->getIsBusy()) << "the first pan cooks";
}

// The dustbin plays its throw sound, not the one the kitchen preloads
// besides (the sound layer loads it on its first play).
TEST_F(BurgerTest, TheDustbinPlaysItsThrowSound) {
    build(40, 1);  // a level that allows the dustbin
    MSSprite* plate = kitchen->getBurger().plates[0];
    tap(kitchen->getBurger().storage);
    runFor(7.2f);  // the grill's time at upgrade level 1
    tap(kitchen->getBurger().cookers[0]);
    ASSERT_EQ(plate->getActionStep(), 1);
    plate->setReceipe(-1);  // nobody can be served it
    plate->setIsItemReady(false);
    sound().clearRequests();
    runFor(0.5f);
    tap(plate);
    tap(plate);
    runFor(0.5f);
    EXPECT_EQ(plate->getActionStep(), 0);
    auto played = [this](const std::string& name) {
        const std::string request = "playEffect " + name + " ";
        for (const std::string& r : sound().requests())
            if (r.rfind(request, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(played("dustbin throw.mp3"));
    EXPECT_FALSE(played("DUSTBIN THROW_COMMON.mp3"));
}

// With the juicer upgraded before level 1 every glass fills; the tutorial's
// last step hints at glass 0, and a tap there serves that glass (not the
// first ready one of the row), which ends the tutorial.
TEST_F(BurgerTest, TheBurgerTutorialServesTheHintedGlass) {
    setReachLevel(7, 1);
    upgrades = {{2, 3}};
    build(1, 1);
    ASSERT_TRUE(isHintAvailable);
    ASSERT_EQ(SelectedHintActivity, 502);
    ASSERT_TRUE(tapWhenHinted(t7station::kBurgerStorage));
    ASSERT_TRUE(tapWhenHinted(t7station::kGrill1));
    ASSERT_TRUE(tapWhenHinted(t7station::kBurgerPlate1));
    for (int i = 0; i < 60 * 30 && HintIdentity != t7station::kJuiceGlass1; ++i) step();
    ASSERT_EQ(HintIdentity, t7station::kJuiceGlass1);
    runFor(2);
    for (int g = 0; g < 3; ++g)
        ASSERT_TRUE(station(t7station::kJuiceGlass1 + g)->getIsItemReady()) << g;
    runFor(0.5f);
    ASSERT_TRUE(tap(station(t7station::kJuiceGlass1)));
    for (int i = 0; i < 60 * 5 && isHintAvailable; ++i) step();
    EXPECT_FALSE(isHintAvailable) << "the tutorial closes";
    EXPECT_TRUE(station(t7station::kJuiceGlass3)->getIsItemReady()) << "glass 2 was not served";
}

}  // namespace

// A patty breathes on its grill from the storage's tap: its raw and its
// (still hidden) cooked pictures scale to 0.99 and back, 0.2 s (12 frames)
// each way.
TEST_F(BurgerTest, APattyBreathesOnItsGrill) {
    build(40, 3);
    tap(kitchen->getBurger().storage);
    MSSprite* grill = kitchen->getBurger().cookers[0];
    std::vector<MSSprite*> patty = childrenTagged(grill, slot::kRaw);
    for (MSSprite* p : childrenTagged(grill, slot::kCooked)) patty.push_back(p);
    ASSERT_FALSE(patty.empty());
    for (int f = 0; f < 30; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const int phase = f % 24;
        const float in = float(phase <= 12 ? phase : 24 - phase) / 12;
        for (const MSSprite* p : patty) {
            EXPECT_NEAR(p->getScaleX(), 1 - 0.01f * in, 1e-5f);
            EXPECT_NEAR(p->getScaleY(), 1 - 0.01f * in, 1e-5f);
        }
        step();
    }
}
