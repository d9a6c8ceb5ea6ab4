// The spiral kitchen's own rules on the fake clock: the rice cooker's
// portions kept as a count (a cooking fills it to the cooker's count), the
// confit that is a dish only once its rice is on, and the soup pot whose
// cooking fills every free soup plate. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/boosters.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/ui_keys.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "game/trucks/kitchen_fixture.h"
#include "screen_check/screen_check.h"
#include "support/screen_usable.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t16_spiral/t16_item_ids.h"
#include "trucks/t16_spiral/t16_kitchen_parts.h"
#include "trucks/t16_spiral/t16_spiral.h"
#include "trucks/t16_spiral/t16_station_ids.h"

namespace {

class SpiralKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(16, 40, {506, 510});
    }

    // Level 40 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT16_Spiral* build() {
        return kitchen = KitchenTest::build<QorT16_Spiral>(getLevelNumPref(16) + 40, 2, 3);
    }
    // Fries a confit (level 1: 7 s) and moves it to the first free plate.
    void fryOntoPlate() {
        tap(station(t16station::kConfitRawStorage));
        runFor(7.1f);
        tap(station(t16station::kConfitPan1));
        runFor(0.5f);
    }

    // Whether an effect of this name is playing (started, not stopped).
    bool playing(const std::string& name) {
        for (int id = 1; id < 20000; ++id)
            if (sound().isEffectPlaying(id) && sound().effectName(id) == name) return true;
        return false;
    }
    int played(const std::string& name) {
        int n = 0;
        for (const std::string& r : sound().requests())
            n += r.rfind("playEffect " + name + " ", 0) == 0;
        return n;
    }

    QorT16_Spiral* kitchen = nullptr;
};

// The raw confit carries its fried and burnt looks and the oil that rises
// over them, at its middle, so they sway with it; plated, the pan shows none
// of them; burnt, the burnt look alone flies to the dustbin.
TEST_F(SpiralKitchenTest, TheConfitCarriesItsLooksAndTheOilOverThem) {
    build();
    MSSprite* pan = station(t16station::kConfitPan1);
    tap(station(t16station::kConfitRawStorage));
    runFor(3);
    auto* raw = dynamic_cast<MSSprite*>(pan->getChildByTag(slot::kRaw));
    ASSERT_NE(raw, nullptr);
    engine::Node* fried = raw->getChildByTag(slot::kCooked);
    engine::Node* burnt = raw->getChildByTag(slot::kBurnt);
    engine::Node* oil = raw->getChildByTag(t16parts::kOilUp);
    ASSERT_NE(fried, nullptr) << "the fried look lies on the raw confit";
    ASSERT_NE(burnt, nullptr);
    ASSERT_NE(oil, nullptr);
    for (engine::Node* look : {fried, burnt, oil})
        EXPECT_EQ(look->getPosition(), centreOf(raw)) << look->getDisplayFrameName();
    EXPECT_TRUE(oil->isVisible());
    EXPECT_EQ(oil->getOpacity(), 255);
    EXPECT_GT(oil->getLocalZOrder(), fried->getLocalZOrder()) << "the oil over the fried look";
    runFor(4.1f);
    tap(pan);
    runFor(0.5f);
    EXPECT_FALSE(raw->isVisible()) << "an emptied pan shows no confit and no oil";

    tap(station(t16station::kConfitRawStorage));
    runFor(7.1f + 20.5f);  // fried, then burnt over the burn time
    expectBurntLookThrownAlone(pan, raw, static_cast<MSSprite*>(burnt));
}

// Fried spirals drop onto the plate from 40 above, 0.05 s apart, and the
// heap under them shows 0.25 s in; the spirals count, the heap only shows.
TEST_F(SpiralKitchenTest, SpiralsDropOntoThePlateOneAfterAnotherOverTheirHeap) {
    build();
    tap(station(t16station::kFriesRawStorage));
    runFor(7.1f);
    tap(station(t16station::kStove1));
    MSSprite* plate = station(t16station::kFriesPlate1);
    std::vector<MSSprite*> fries;
    for (engine::Node* c : plate->getChildren())
        if (c->getTag() == t16parts::kFries) fries.push_back(static_cast<MSSprite*>(c));
    ASSERT_EQ(fries.size(), 7u);
    runFor(0.12f);
    EXPECT_FALSE(fries[0]->isVisible()) << "the heap waits";
    EXPECT_TRUE(fries[1]->isVisible());
    EXPECT_TRUE(fries[2]->isVisible());
    EXPECT_FALSE(fries[6]->isVisible()) << "the last spiral starts 0.25 s in";
    runFor(0.3f);
    for (std::size_t k = 0; k < fries.size(); ++k) {
        EXPECT_TRUE(fries[k]->isVisible()) << k;
        EXPECT_EQ(fries[k]->getPosition(), centreOf(plate)) << k;
        EXPECT_EQ(fries[k]->getActionStep(), k == 0 ? 0 : 1) << k;
    }
    EXPECT_EQ(plate->getReceipe(), 506);
}

// Frame by frame from the stove's tap: spiral n (from 0) waits hidden
// 0.05 n s, then drops from 40 above the plate's centre onto it over 0.1 s at
// full size; the heap stands hidden at the centre until 0.25 s in.
TEST_F(SpiralKitchenTest, EachSpiralDropsFortyOntoThePlatesCentreInATenthOfASecond) {
    build();
    tap(station(t16station::kFriesRawStorage));
    runFor(7.1f);
    MSSprite* plate = station(t16station::kFriesPlate1);
    const std::vector<MSSprite*> fries = childrenTagged(plate, t16parts::kFries);
    ASSERT_EQ(fries.size(), 7u);
    tap(station(t16station::kStove1));  // the drop's first frame
    constexpr float kHidden = -1;
    struct Frame {
        int frame;  // frames after the drop's first
        bool heapShown;
        float above[6];  // each spiral's height over the centre (kHidden: not shown yet)
    };
    const Frame frames[] = {
        {2, false, {26.667f, kHidden, kHidden, kHidden, kHidden, kHidden}},
        {5, false, {6.667f, 26.667f, kHidden, kHidden, kHidden, kHidden}},
        {8, false, {0, 6.667f, 26.667f, kHidden, kHidden, kHidden}},
        {14, false, {0, 0, 0, 6.667f, 26.667f, kHidden}},
        {17, true, {0, 0, 0, 0, 6.667f, 26.667f}},
        {22, true, {0, 0, 0, 0, 0, 0}},
    };
    const engine::Vec2 centre = centreOf(plate);
    int at = 0;
    for (const Frame& f : frames) {
        step(f.frame - at);
        at = f.frame;
        EXPECT_EQ(fries[0]->isVisible(), f.heapShown) << "frame " << f.frame;
        EXPECT_EQ(fries[0]->getPosition(), centre) << "frame " << f.frame;
        for (std::size_t n = 0; n < 6; ++n) {
            MSSprite* spiral = fries[n + 1];
            EXPECT_EQ(spiral->isVisible(), f.above[n] != kHidden)
                << "frame " << f.frame << " " << n;
            if (f.above[n] == kHidden) continue;
            EXPECT_FLOAT_EQ(spiral->getPositionX(), centre.x) << "frame " << f.frame << " " << n;
            EXPECT_NEAR(spiral->getPositionY(), centre.y + f.above[n], 1e-3f)
                << "frame " << f.frame << " " << n;
            EXPECT_FLOAT_EQ(spiral->getScaleX(), 1) << "frame " << f.frame << " " << n;
            EXPECT_FLOAT_EQ(spiral->getScaleY(), 1) << "frame " << f.frame << " " << n;
            EXPECT_EQ(spiral->getOpacity(), 255) << "frame " << f.frame << " " << n;
        }
    }
}

TEST_F(SpiralKitchenTest, ConfitIsADishOnceItsRiceFromTheCookersCountIsOn) {
    setItemLevel(16, t16item::kRiceCooker, 2);  // 4 s a cooking, two portions
    setItemLevel(16, t16item::kConfitPlate, 2);
    build();
    fryOntoPlate();
    fryOntoPlate();
    MSSprite* first = station(t16station::kConfitPlate1);
    MSSprite* second = station(t16station::kConfitPlate2);
    EXPECT_EQ(first->getReceipe(), -1) << "confit without rice is no dish";
    tap(station(t16station::kBeetStorage));
    EXPECT_EQ(first->getReceipe(), -1) << "beet alone does not make it one";
    tap(station(t16station::kRiceStorage));
    EXPECT_EQ(first->getReceipe(), -1) << "no rice cooked yet";

    tap(station(t16station::kRicePan));
    runFor(4.1f);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 2);
    EXPECT_EQ(station(t16station::kRiceStorage)->getActionStep(), 2)
        << "the count is the storage's";
    tap(station(t16station::kRiceStorage));
    EXPECT_EQ(first->getReceipe(), 511);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 1);
    tap(station(t16station::kRicePan));
    runFor(4.1f);
    EXPECT_EQ(kitchen->getRiceStock().stocked(), 2) << "a cooking fills up to the count, no more";
    tap(station(t16station::kRiceStorage));
    EXPECT_EQ(second->getReceipe(), 510);
    tap(station(t16station::kChipsStorage));
    EXPECT_EQ(first->getReceipe(), 513);
}

// A fries plate's two sauces are pictures of the plate's size laid at its
// corner, so each pops about its own point on the plate.
TEST_F(SpiralKitchenTest, TheFriesSaucesCoverTheirPlateFromItsCorner) {
    build();
    for (int k = 0; k < 3; ++k) {
        MSSprite* plate = station(t16station::kFriesPlate1 + k);
        ASSERT_NE(plate, nullptr) << k;
        for (const char* sauce :
             {"QorT16_SpiralFriesPlate9.png", "QorT16_SpiralFriesPlate10.png"}) {
            engine::Node* s = trucktest::childShowing(plate, sauce);
            ASSERT_NE(s, nullptr) << sauce;
            EXPECT_EQ(trucktest::cornerIn(s), engine::Vec2()) << sauce;
            EXPECT_EQ(s->getContentSize(), plate->getContentSize()) << sauce;
        }
    }
}

// The soup pot's ladle is a picture of the pot's size laid at its corner,
// so it turns about its own point in the pot.
TEST_F(SpiralKitchenTest, TheLadleCoversItsPotFromItsCorner) {
    build();
    MSSprite* pot = station(t16station::kSoupPot);
    ASSERT_NE(pot, nullptr);
    engine::Node* ladle = trucktest::childShowing(pot, "QorT16_SoupPot2.png");
    ASSERT_NE(ladle, nullptr);
    EXPECT_TRUE(ladle->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(ladle->getContentSize(), pot->getContentSize());
    EXPECT_EQ(ladle->getAnchorPoint(), engine::Vec2(0.37f, 0.7f));
}

TEST_F(SpiralKitchenTest, OnePotOfSoupFillsEveryFreePlate) {
    setItemLevel(16, t16item::kSoupPot, 3);  // 3 s a pot, three plates
    build();
    MSSprite* p0 = station(t16station::kSoupPlate1);
    tap(station(t16station::kSausageStorage));
    EXPECT_EQ(p0->getActionStep(), 0) << "no sausage before the soup";
    tap(station(t16station::kSoupPot));
    runFor(3.1f);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(station(t16station::kSoupPlate1 + k)->getReceipe(), 502) << k;
    tap(station(t16station::kSpiderStorage));
    EXPECT_EQ(p0->getReceipe(), 504);
    tap(station(t16station::kSausageStorage));
    EXPECT_EQ(p0->getReceipe(), 505);
    tap(station(t16station::kSoupPot));
    runFor(3.1f);
    EXPECT_EQ(p0->getReceipe(), 505) << "a plate with soup is not filled again";
}

// A glass's back stands behind it, 20 right of its middle; the potion lies
// on its corner and grows from its foot, narrow at first, when it is full,
// with the glass's tap effect and the add sound.
TEST_F(SpiralKitchenTest, AFullGlassGrowsItsPotionFromItsFoot) {
    build();
    MSSprite* glass = station(t16station::kGlass1);
    MSSprite* back = nullptr;
    MSSprite* potion = nullptr;
    for (engine::Node* c : glass->getChildren()) {
        if (c->getDisplayFrameName() == "QorT16_JuiceGlass2.png") back = static_cast<MSSprite*>(c);
        if (c->getDisplayFrameName() == "QorT16_JuiceGlass3.png")
            potion = static_cast<MSSprite*>(c);
    }
    ASSERT_NE(back, nullptr);
    ASSERT_NE(potion, nullptr);
    EXPECT_EQ(back->getLocalZOrder(), -1);
    EXPECT_EQ(back->getPosition(), engine::Vec2(glass->getContentSize().width / 2 + 20, 20));
    EXPECT_TRUE(potion->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(potion->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(potion->getAnchorPoint().x, 0.66f);
    EXPECT_FLOAT_EQ(potion->getAnchorPoint().y, 0.15f);

    sound().clearRequests();
    for (int step = 0; step < 400 && !glass->getIsItemReady(); ++step) runFor(0.02f);
    ASSERT_TRUE(glass->getIsItemReady());
    EXPECT_TRUE(potion->isVisible());
    EXPECT_LT(potion->getScaleX(), 0.5f) << "it starts narrow";
    EXPECT_LT(potion->getScaleY(), 0.3f) << "and flat";
    EXPECT_GE(played("extra item add.mp3"), 1);
    runFor(0.25f);
    EXPECT_FLOAT_EQ(potion->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(potion->getScaleY(), 1.0f);
}

// Each cooker's own sound stops when its food is done: the fries' and the
// confit's frying (the confit's oil stops bubbling and, where it may burn,
// its raw look goes), and the soup's boiling, after which the filled plates
// say so once.
TEST_F(SpiralKitchenTest, ACookersSoundStopsWhenItsFoodIsDone) {
    setItemLevel(16, t16item::kSoupPot, 3);  // 3 s a pot, three plates
    for (const char* s :
         {"deep fry_truck 1.mp3", "crab fry_truck 3.mp3", "drink boil_truck 11.mp3"})
        sound().setDuration(s, 100);
    build();
    struct Case {
        int storage;
        const char* sound;
        float cook;
    };
    for (const Case& c : {Case{t16station::kFriesRawStorage, "deep fry_truck 1.mp3", 7},
                          Case{t16station::kConfitRawStorage, "crab fry_truck 3.mp3", 7}}) {
        SCOPED_TRACE(c.sound);
        tap(station(c.storage));
        runFor(0.1f);
        EXPECT_TRUE(playing(c.sound));
        runFor(c.cook);
        EXPECT_FALSE(playing(c.sound));
    }
    MSSprite* pan = station(t16station::kConfitPan1);
    ASSERT_TRUE(pan->getIsItemReady());
    auto* bubbles =
        dynamic_cast<engine::ParticleSystem*>(pan->getChildByTag(t16parts::kOilBubbles));
    ASSERT_NE(bubbles, nullptr);
    EXPECT_FALSE(bubbles->isActive());
    EXPECT_EQ(pan->getChildByTag(slot::kRaw)->getOpacity(), 0) << "the raw confit goes as it turns";

    auto* steam = dynamic_cast<engine::ParticleSystem*>(pan->getChildByTag(slot::kSteam));
    ASSERT_NE(steam, nullptr);
    EXPECT_TRUE(steam->isActive()) << "food that may burn steams on";

    tap(station(t16station::kSoupPot));
    runFor(0.1f);
    EXPECT_TRUE(playing("drink boil_truck 11.mp3"));
    sound().clearRequests();
    runFor(3.1f);
    EXPECT_FALSE(playing("drink boil_truck 11.mp3"));
    EXPECT_EQ(station(t16station::kSoupPlate1)->getReceipe(), 502);
    EXPECT_EQ(played("extra item add.mp3"), 1) << "once for the three plates";
}

// The sausage's unlock highlight plays on its own mark off the screen, so
// its storage is never highlighted; the others play on their storages.
TEST_F(SpiralKitchenTest, TheSausageHighlightPlaysOffTheScreen) {
    build();
    EXPECT_FALSE(store::getBool(keys::hintForItems(16, t16station::kSausageStorage)))
        << "the sausage storage";
    for (int identity : {t16station::kGreenSauceStorage, t16station::kTamarindSauceStorage,
                         t16station::kBeetStorage, t16station::kRiceStorage})
        EXPECT_TRUE(store::getBool(keys::hintForItems(16, identity))) << identity;
}

// Fried food that cannot burn (the no-burning booster) stops steaming once
// it is done.
TEST_F(SpiralKitchenTest, FoodThatCannotBurnStopsSteamingWhenDone) {
    GLV::getInstance()->enableBooster(kBoosterNoBurning);
    build();
    for (auto [storage, slotId] :
         {std::pair{t16station::kFriesRawStorage, t16station::kStove1},
          std::pair{t16station::kConfitRawStorage, t16station::kConfitPan1}}) {
        SCOPED_TRACE(storage);
        MSSprite* slot = station(slotId);
        tap(station(storage));
        runFor(0.1f);
        auto* steam = dynamic_cast<engine::ParticleSystem*>(slot->getChildByTag(slot::kSteam));
        ASSERT_NE(steam, nullptr);
        EXPECT_TRUE(steam->isActive());
        runFor(7.1f);
        ASSERT_TRUE(slot->getIsItemReady());
        EXPECT_FALSE(steam->isActive());
    }
}

// The fryers' steam and smoke rise a little below the slot's middle (the
// confit's also to its right); the storages stand over the stations behind.
TEST_F(SpiralKitchenTest, SteamRisesWhereTheFoodFriesAndStoragesStandInFront) {
    build();
    struct Case {
        MSSprite* slot;
        engine::Vec2 offset;
    };
    for (const Case& c : {Case{station(t16station::kStove1), {0, -10}},
                          Case{station(t16station::kConfitPan2), {10, -10}}}) {
        const engine::Size size = c.slot->getContentSize();
        const engine::Vec2 at = engine::Vec2(size.width / 2, size.height / 2) + c.offset;
        for (int tag : {slot::kSteam, slot::kSmoke})
            EXPECT_EQ(c.slot->getChildByTag(tag)->getPosition(), at) << tag;
    }
    struct Storage {
        int identity, z;
    };
    for (Storage s :
         {Storage{t16station::kFriesRawStorage, 6}, Storage{t16station::kGreenSauceStorage, 5},
          Storage{t16station::kTamarindSauceStorage, 5}, Storage{t16station::kConfitRawStorage, 6},
          Storage{t16station::kBeetStorage, 6}, Storage{t16station::kChipsStorage, 6},
          Storage{t16station::kRicePan, 10}})
        EXPECT_EQ(station(s.identity)->getLocalZOrder(), s.z) << s.identity;
}

// The soup pot and the rice cooker stand on the screen's bottom edge, their
// lower parts below it; what shows of each is pressed and named there, and
// the soup's surface boils on the pot's own picture.
TEST_F(SpiralKitchenTest, ThePotAndTheRiceCookerOnTheBottomEdgePassTheScreenCheck) {
    build();
    struct Case {
        int identity;
        engine::Vec2 at;
        const char* picture;
    };
    for (const Case& c : {Case{t16station::kSoupPot, {690, 20}, "QorT16_SoupPot0"},
                          Case{t16station::kRicePan, {859, 9}, "QorT16_ConfitRicePan0"}}) {
        SCOPED_TRACE(c.picture);
        MSSprite* s = station(c.identity);
        EXPECT_EQ(s->getPosition(), c.at);
        EXPECT_LT(s->getBoundingBox().getMinY(), 0) << "partly below the screen";
    }
    engine::Node* surface = nullptr;
    for (engine::Node* c : station(t16station::kSoupPot)->getChildren())
        if (c->getDisplayFrameName().rfind("QorT16_SoupLiquidAnim", 0) == 0) surface = c;
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->getPosition(), engine::Vec2(93, 175));

    screen_check::ScreenCheckOptions options;
    options.uncoveredIn = {"name=kitchen"};
    options.stationContents = true;
    options.stationParts = {"tag=" + std::to_string(slot::kKeep)};
    test_support::expectScreenUsable(
        options, {"QorT16_SoupPot", "QorT16_ConfitRicePan", "QorT16_SoupLiquid"});
}

}  // namespace

// Every plate and glass sounds its pick-up as it is emptied: once with the
// dustbin's throw when a soup or a confit is thrown away, and once when the
// lesson's customer takes the spirals.
TEST_F(SpiralKitchenTest, APlateSoundsItsPickUpOnceWhenServedOrThrownAway) {
    setItemLevel(16, t16item::kSoupPot, 3);  // 3 s a pot
    const struct {
        int plate;
        const char* pickUp;
    } thrown[] = {{t16station::kSoupPlate1, "pick 3_common.mp3"},
                  {t16station::kConfitPlate1, "pick 2_common.mp3"}};
    for (const auto& c : thrown) {
        build();
        fryOntoPlate();
        tap(station(t16station::kSoupPot));
        runFor(3.1f);
        MSSprite* plate = station(c.plate);
        ASSERT_GE(plate->getActionStep(), 1) << c.pickUp;
        const int before = played(c.pickUp);
        const int throwsBefore = played("dustbin throw.mp3");
        doubleTap(plate);
        runFor(0.5f);
        EXPECT_EQ(plate->getActionStep(), 0) << c.pickUp << " thrown away";
        EXPECT_EQ(played(c.pickUp) - before, 1) << c.pickUp;
        EXPECT_EQ(played("dustbin throw.mp3") - throwsBefore, 1) << c.pickUp;
    }

    store::setInt("Level16Hint506", 0);  // the spirals' lesson still to come
    kitchen = KitchenTest::build<QorT16_Spiral>(getLevelNumPref(16) + 1, 1, 0.5f);
    ASSERT_TRUE(isHintAvailable);
    tap(station(t16station::kFriesRawStorage));
    runFor(10);
    tap(station(t16station::kStove1));
    runFor(0.5f);
    ASSERT_TRUE(station(t16station::kFriesPlate1)->getIsItemReady());
    const int beforeServe = played("pick 1_common.mp3");
    tap(station(t16station::kFriesPlate1));
    runFor(0.5f);
    EXPECT_EQ(station(t16station::kFriesPlate1)->getActionStep(), 0) << "served";
    EXPECT_EQ(played("pick 1_common.mp3") - beforeServe, 1);
}

// A thrown plate flies drawn above the kitchen with what lies on it: its
// pictures are lifted with it and set back once it lands.
TEST_F(SpiralKitchenTest, AThrownPlateFliesAboveTheKitchenWithItsFood) {
    build();
    fryOntoPlate();
    MSSprite* plate = station(t16station::kConfitPlate1);
    ASSERT_GE(plate->getActionStep(), 1);
    ASSERT_FALSE(plate->getChildren().empty());
    doubleTap(plate);
    step(2);
    EXPECT_EQ(plate->getGlobalZOrder(), 1.0f);
    for (engine::Node* c : plate->getChildren())
        EXPECT_EQ(c->getGlobalZOrder(), 1.0f) << c->getTag();
    runFor(0.5f);
    EXPECT_EQ(plate->getActionStep(), 0) << "thrown away";
    EXPECT_EQ(plate->getGlobalZOrder(), 0.0f);
    for (engine::Node* c : plate->getChildren())
        EXPECT_EQ(c->getGlobalZOrder(), 0.0f) << c->getTag();
}

// The juice machine reset while it pours stands empty and still: its
// glass's juice back to empty, the pour stopped.
TEST_F(SpiralKitchenTest, TheJuiceMachineResetWhilePouringStandsEmpty) {
    kitchen = KitchenTest::build<QorT16_Spiral>(getLevelNumPref(16) + 40, 2, 0.5f);
    MSSprite* machine = station(t16station::kJuiceMachine);
    engine::Node* juice = nullptr;
    engine::ParticleSystem* pour = nullptr;
    for (engine::Node* glass : machine->getChildren())
        for (engine::Node* c : glass->getChildren()) {
            if (c->getDisplayFrameName() == "QorT16_JuiceMachineGlass2.png") juice = c;
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(c)) pour = p;
        }
    ASSERT_NE(juice, nullptr);
    ASSERT_NE(pour, nullptr);
    ASSERT_GT(juice->getNumberOfRunningActions(), 0u) << "the machine pours at the start";
    ASSERT_TRUE(pour->isActive());
    kitchen->resetItem(machine);
    EXPECT_EQ(juice->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(juice->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(juice->getScaleY(), 0);
    EXPECT_FALSE(pour->isActive());
}
