// The shrimp kitchen's own rules on the fake clock: the mix plates' lines
// into their holding storages and onto the one mix plate, the juice glasses'
// toppings, the meat grill and plates, and the first kitchen. What every
// kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t31_shrimp/t31_item_ids.h"
#include "trucks/t31_shrimp/t31_kitchen_parts.h"
#include "trucks/t31_shrimp/t31_shrimp.h"
#include "trucks/t31_shrimp/t31_station_ids.h"

namespace {

using namespace t31parts;

constexpr int kAvocadoLine = 0, kFishLine = 1, kCornLine = 2, kShrimpLine = 3;

class ShrimpKitchenTest : public trucktest::KitchenTest {
protected:
    // Every level reached, both lessons seen.
    void bootAll() { bootTruck(31, 30, {502, 520}); }
    // Level 30 tier 2, everything owned at level 1 (7 s cooking), 3 s in.
    QorT31_Shrimp* build(int level = 30, int tier = 2) {
        return kitchen = KitchenTest::build<QorT31_Shrimp>(getLevelNumPref(31) + level, tier, 3);
    }
    // One cooking of the line, moved into its holding storage.
    void cookInto(int line) {
        tap(station(t31station::kRawAvocado + line));
        runFor(7.2f);
        tap(station(t31station::kAvocadoPan + line));
    }

    int soundsOf(const std::string& name) {
        return int(std::count_if(
            sound().requests().begin(), sound().requests().end(),
            [&name](const std::string& r) { return r.find(name) != std::string::npos; }));
    }

    QorT31_Shrimp* kitchen = nullptr;
};

TEST_F(ShrimpKitchenTest, TheFirstKitchenOpensOnlyTheShrimpLineOfTheMixPlates) {
    bootTruck(31, 1);
    build(1, 2);
    for (int line : {kAvocadoLine, kFishLine, kCornLine}) {
        SCOPED_TRACE(line);
        for (MSSprite* s :
             {station(t31station::kRawAvocado + line), station(t31station::kAvocadoPan + line),
              station(t31station::kAvocadoStorage + line)}) {
            EXPECT_FALSE(s->isVisible());
            EXPECT_EQ(s->getOpacity(), 254);
        }
    }
    for (MSSprite* s :
         {station(t31station::kRawAvocado + kShrimpLine),
          station(t31station::kAvocadoPan + kShrimpLine),
          station(t31station::kAvocadoStorage + kShrimpLine), station(t31station::kMixPlate)}) {
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(s->getOpacity(), 255);
    }
    // The meat grill stands there with its locks, but nothing of it is tapped.
    EXPECT_EQ(kitchen->getMeatStorage(), nullptr);
    EXPECT_TRUE(kitchen->getGrillSlot(0)->isVisible());
    EXPECT_EQ(kitchen->getStations().find(t31station::kGrill1), nullptr);
    const auto& lists = kitchen->getTapLists();
    EXPECT_EQ(lists.back().size(), 13u);
    EXPECT_EQ(lists.back().front(), station(t31station::kMixPlate));
}

// A frying puts two shrimp portions into the storage; once its six places
// are full a move is refused and the fryer keeps its food.
TEST_F(ShrimpKitchenTest, TheFryerFillsItsStorageTwoPortionsAMove) {
    bootAll();
    build();
    const StockBuffer& stock = kitchen->getCookedStock(kShrimpLine);
    EXPECT_EQ(stock.capacity(), 6);
    for (int move = 1; move <= 3; ++move) {
        cookInto(kShrimpLine);
        EXPECT_EQ(stock.stocked(), 2 * move);
    }
    MSSprite* fryer = station(t31station::kAvocadoPan + kShrimpLine);
    tap(station(t31station::kRawAvocado + kShrimpLine));
    runFor(7.2f);
    tap(fryer);
    EXPECT_TRUE(fryer->getIsItemReady()) << "no room: the shrimp stays in the fryer";
    EXPECT_EQ(stock.stocked(), 6);

    // A tap on the storage puts both shrimp pictures on the plate: dish 502.
    tap(station(t31station::kAvocadoStorage + kShrimpLine));
    MSSprite* plate = station(t31station::kMixPlate);
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_TRUE(plate->getIsItemReady());
    EXPECT_EQ(stock.stocked(), 4);
    // The plate has its shrimp already: the storage keeps its portions.
    tap(station(t31station::kAvocadoStorage + kShrimpLine));
    EXPECT_EQ(stock.stocked(), 4);
    tap(fryer);  // now there is room
    EXPECT_EQ(stock.stocked(), 6);
}

TEST_F(ShrimpKitchenTest, AnySetOfPortionsOnTheMixPlateIsADish) {
    bootAll();
    struct Case {
        std::vector<int> lines;
        int recipe;
    };
    const Case cases[] = {
        {{kCornLine, kFishLine}, 507},
        {{kAvocadoLine, kFishLine, kCornLine, kShrimpLine}, 515},
        {{kShrimpLine, kAvocadoLine}, 505},
        {{kFishLine}, 504},
        {{kCornLine, kAvocadoLine, kShrimpLine}, 513},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        build();
        for (int line : c.lines) tap(station(t31station::kRawAvocado + line));
        runFor(7.2f);
        for (int line : c.lines) tap(station(t31station::kAvocadoPan + line));
        for (int line : c.lines) {
            EXPECT_FALSE(kitchen->getCookedStock(line).isEmpty());
            tap(station(t31station::kAvocadoStorage + line));
            EXPECT_TRUE(kitchen->getCookedStock(line).isEmpty()) << "one portion a tap";
        }
        runFor(0.5f);
        EXPECT_EQ(station(t31station::kMixPlate)->getReceipe(), c.recipe);
        EXPECT_TRUE(station(t31station::kMixPlate)->getIsItemReady());
        EXPECT_EQ(station(t31station::kAvocadoStorage + c.lines[0])->getReceipe(), -1);
    }
}

TEST_F(ShrimpKitchenTest, GlassesTakeTheirToppingsOnlyOverJuice) {
    bootAll();
    setItemLevel(31, t31item::kJuicer, 3);  // three glasses, 3 s a run
    build();
    runFor(3.5f);
    MSSprite* glass = station(t31station::kGlass1);
    EXPECT_EQ(glass->getReceipe(), 516);
    tap(station(t31station::kBlueberry));
    EXPECT_EQ(glass->getReceipe(), 517);
    tap(station(t31station::kLemon));
    EXPECT_EQ(glass->getReceipe(), 519);
    // The next blueberries go on the next glass that has juice.
    tap(station(t31station::kBlueberry));
    EXPECT_EQ(station(t31station::kGlass2)->getReceipe(), 517);
    // An emptied glass is filled by the next run.
    kitchen->resetItem(glass);
    EXPECT_EQ(glass->getReceipe(), -1);
    EXPECT_TRUE(station(t31station::kJuiceMixer)->getIsBusy());
    runFor(3.2f);
    EXPECT_EQ(glass->getReceipe(), 516);
}

TEST_F(ShrimpKitchenTest, TheMeatGrillPlatesBothSteakPicturesAndTakesItsSides) {
    bootAll();
    setItemLevel(31, t31item::kMeatGrill, 2);  // two grill slots, 5 s
    setItemLevel(31, t31item::kMeatPlate, 2);  // two plates
    build();
    EXPECT_EQ(kitchen->getGrillSlot(2)->getOpacity(), 254);
    EXPECT_TRUE(kitchen->getGrillSlot(2)->isVisible()) << "a locked slot shows its lock";
    EXPECT_FALSE(station(t31station::kMeatPlate3)->isVisible());
    tap(kitchen->getMeatStorage());
    EXPECT_TRUE(kitchen->getGrillSlot(0)->getIsBusy());
    EXPECT_FALSE(kitchen->getGrillSlot(1)->getIsBusy());
    tap(kitchen->getMeatStorage());
    EXPECT_TRUE(kitchen->getGrillSlot(1)->getIsBusy());
    tap(kitchen->getMeatStorage());  // slot 2 is locked
    EXPECT_FALSE(kitchen->getGrillSlot(2)->getIsBusy());
    runFor(5.2f);
    tap(kitchen->getGrillSlot(0));
    MSSprite* plate = station(t31station::kMeatPlate1);
    int meat = 0;
    for (engine::Node* c : plate->getChildren())
        if (c->getTag() == kMeat) meat += dynamic_cast<MSSprite*>(c)->getActionStep();
    EXPECT_EQ(meat, 2);
    EXPECT_EQ(plate->getReceipe(), 520);
    tap(station(t31station::kFries));
    tap(station(t31station::kSpinach));
    EXPECT_EQ(plate->getReceipe(), 523);
}

// The portions a move brings pop in one after the other: the fryer's second
// shrimp 0.05 s after the first.
TEST_F(ShrimpKitchenTest, TheFryersTwoShrimpPopInOneAfterTheOther) {
    bootAll();
    build();
    tap(station(t31station::kRawAvocado + kShrimpLine));
    runFor(7.2f);
    tap(station(t31station::kAvocadoPan + kShrimpLine));
    step(2);
    std::vector<float> scales;
    for (engine::Node* c : station(t31station::kAvocadoStorage + kShrimpLine)->getChildren())
        if (c->getTag() == kShrimp && c->isVisible()) scales.push_back(c->getScale());
    ASSERT_EQ(scales.size(), 2u);
    EXPECT_GT(scales[0], 0.0f) << "the first grows at once";
    EXPECT_EQ(scales[1], 0.0f) << "the second waits its turn";
}

// A run's filled glasses pop in 0.1 s apart, counted over the glasses it
// fills: a full glass before them adds no wait.
TEST_F(ShrimpKitchenTest, AMixPopsTheGlassesItFillsOneAfterTheOther) {
    bootAll();
    setItemLevel(31, t31item::kJuicer, 3);  // three glasses, 3 s a run
    build();
    runFor(3.5f);
    kitchen->resetItem(station(t31station::kGlass2));
    kitchen->resetItem(station(t31station::kGlass3));
    for (int frame = 0; frame < 300 && station(t31station::kGlass2)->getReceipe() != 516; ++frame)
        step();
    ASSERT_EQ(station(t31station::kGlass2)->getReceipe(), 516);
    runFor(0.05f);
    auto juiceShows = [](MSSprite* glass) {
        bool shown = false;
        for (engine::Node* c : glass->getChildren())
            if (c->getTag() == kJuice) shown = shown || c->isVisible();
        return shown;
    };
    EXPECT_TRUE(juiceShows(station(t31station::kGlass2))) << "the first glass filled pops at once";
    EXPECT_FALSE(juiceShows(station(t31station::kGlass3))) << "the next one 0.1 s later";
    runFor(0.1f);
    EXPECT_TRUE(juiceShows(station(t31station::kGlass3)));
}

// Every picture of a glass stands on its foot, so the juice's squash as a
// run fills it grows up from the glass's foot: its box keeps its bottom
// where its picture's bottom stands.
TEST_F(ShrimpKitchenTest, TheJuicesSquashGrowsUpFromTheGlasssFoot) {
    bootAll();
    setItemLevel(31, t31item::kJuicer, 3);  // three glasses, 3 s a run
    build();
    for (engine::Node* c : station(t31station::kGlass1)->getChildren())
        EXPECT_EQ(c->getAnchorPoint(), engine::Vec2(0.5f, 0)) << c->getTag();
    kitchen->resetItem(station(t31station::kGlass1));
    MSSprite* juice = nullptr;
    for (int frame = 0; frame < 300 && !juice; ++frame, step())
        for (engine::Node* c : station(t31station::kGlass1)->getChildren())
            if (c->getTag() == kJuice && c->isVisible() && c->getScaleY() < 0.95f)
                juice = static_cast<MSSprite*>(c);
    ASSERT_NE(juice, nullptr) << "no juice squashed into the glass";
    const engine::Rect box = juice->getBoundingBox();
    EXPECT_NEAR(box.getMinY(), juice->getPositionY(), 0.5f) << "scale " << juice->getScaleY();
    EXPECT_NEAR(box.getMidX(), juice->getPositionX() + juice->getContentSize().width / 2, 0.5f);
}

// A steak and a fish are laid turned, round their own pivot, and turn over
// round their centre at half time.
TEST_F(ShrimpKitchenTest, RawSteakAndFishTurnOverRoundTheirCentre) {
    bootAll();
    struct Case {
        const char* name;
        MSSprite* (*storage)(QorT31_Shrimp*);
        MSSprite* (*station)(QorT31_Shrimp*);
        engine::Vec2 pivot;
        float rotation;
    };
    const Case cases[] = {
        {"steak",
         [](QorT31_Shrimp* k) { return k->getMeatStorage(); },
         [](QorT31_Shrimp* k) { return k->getGrillSlot(0); },
         {0.1f, 0.2f},
         -40},
        {"fish",
         [](QorT31_Shrimp* k) {
             return k->getStations().sprite(t31station::kRawAvocado + kFishLine);
         },
         [](QorT31_Shrimp* k) {
             return k->getStations().sprite(t31station::kAvocadoPan + kFishLine);
         },
         {0.8f, 0.5f},
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        tap(c.storage(kitchen));
        MSSprite* raw = nullptr;
        for (engine::Node* n : c.station(kitchen)->getChildren())
            if (n->getTag() == slot::kRaw) raw = dynamic_cast<MSSprite*>(n);
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->getAnchorPoint(), c.pivot);
        EXPECT_FLOAT_EQ(raw->getRotation(), c.rotation);
        runFor(3.6f);  // past half of the 7 s cooking
        EXPECT_EQ(raw->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
}

// An emptied glass or plate sounds its pick-up from its reset, so a throw
// into the dustbin sounds it as a serve does, once.
TEST_F(ShrimpKitchenTest, AnEmptiedDishSoundsItsPickUpOnceFromItsReset) {
    bootAll();
    setItemLevel(31, t31item::kMeatPlate, 1);
    build();
    const struct {
        int identity;
        const char* sound;
    } cases[] = {{t31station::kGlass1, "pick 4_common.mp3"},
                 {t31station::kMeatPlate1, "pick 2_common.mp3"},
                 {t31station::kMixPlate, "pick 1_common.mp3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        const int before = soundsOf(c.sound);
        kitchen->resetItem(station(c.identity));
        EXPECT_EQ(soundsOf(c.sound) - before, 1);
    }
    runFor(7.5f);  // the juice run fills the first glass
    MSSprite* glass = station(t31station::kGlass1);
    ASSERT_EQ(glass->getReceipe(), 516);
    const int before = soundsOf("pick 4_common.mp3");
    doubleTap(glass);
    runFor(0.5f);
    EXPECT_EQ(glass->getReceipe(), -1) << "thrown away";
    EXPECT_EQ(soundsOf("pick 4_common.mp3") - before, 1);
}

// A thrown glass flies drawn above the kitchen with its juice: the glass's
// pictures are lifted with it and set back once it lands.
TEST_F(ShrimpKitchenTest, AThrownGlassFliesAboveTheKitchenWithItsJuice) {
    bootAll();
    build();
    runFor(7.5f);
    MSSprite* glass = station(t31station::kGlass1);
    ASSERT_EQ(glass->getReceipe(), 516);
    doubleTap(glass);
    step(2);
    EXPECT_EQ(glass->getGlobalZOrder(), 1.0f);
    for (engine::Node* c : glass->getChildren())
        EXPECT_EQ(c->getGlobalZOrder(), 1.0f) << c->getTag();
    runFor(0.5f);
    EXPECT_EQ(glass->getGlobalZOrder(), 0.0f);
    for (engine::Node* c : glass->getChildren())
        EXPECT_EQ(c->getGlobalZOrder(), 0.0f) << c->getTag();
}

}  // namespace
