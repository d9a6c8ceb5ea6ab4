// The dhuleti kitchen's own rules on the fake clock: the samosa fryer and
// the chole pan filling their boxes, the one samosa plate and what goes on
// it, the thandai bowl and the malpua pan filling their rows, the first
// kitchen and the lesson. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "screen_check/screen_check.h"
#include "support/screen_usable.h"
#include "trucks/framework/inner_slots.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t19_dhuleti/t19_dhuleti.h"
#include "trucks/t19_dhuleti/t19_item_ids.h"
#include "trucks/t19_dhuleti/t19_kitchen_parts.h"
#include "trucks/t19_dhuleti/t19_station_ids.h"

namespace {

using namespace t19station;

class DhuletiKitchenTest : public trucktest::KitchenTest {
protected:
    // Every level reached, the lesson seen; a test of the first kitchen boots
    // its own instead.
    void bootAll() { bootTruck(19, 30, {501}); }

    // Level 30 tier 2, everything owned at level 1, 3 s in.
    QorT19_Dhuleti* build(int level = 30, int tier = 2) {
        return kitchen = KitchenTest::build<QorT19_Dhuleti>(getLevelNumPref(19) + level, tier, 3);
    }
    // Fries (level 1: 6 s) into the samosa box, and cooks chole (6 s) into its box.
    void fryAndCook() {
        tap(station(kSamosaFryer));
        tap(station(kCholeMaker));
        runFor(6.2f);
    }
    int full(MSSprite* (QorT19_Dhuleti::*place)(int) const) const {
        int n = 0;
        for (int j = 0; j < 3; ++j) n += (kitchen->*place)(j)->getIsItemReady();
        return n;
    }

    QorT19_Dhuleti* kitchen = nullptr;
};

// A storage's pieces lie by their corner at its origin: pictures of the
// storage's size, each piece drawn where it lies.
TEST_F(DhuletiKitchenTest, AStoragesPiecesCoverItFromItsCorner) {
    bootAll();
    build();
    const struct {
        int storage;
        const char* stem;
        int last;
    } storages[] = {{kKachoriRaw, "QorT19_KachoriRaw", 6},
                    {kTomatoSauce, "QorT19_TomatoSauce", 5},
                    {kOnionPlate, "QorT19_OnionPlate", 4},
                    {kGreenChutney, "QorT19_GreenChutney", 6},
                    {kChilly, "QorT19_Chilly", 3}};
    std::vector<CoverCase> cases;
    for (const auto& s : storages)
        for (int k = 2; k <= s.last; ++k) cases.push_back({s.storage, numbered(s.stem, k)});
    expectPicturesCoverTheirStations(cases);
}

// The plate is built empty: not ready and holding nothing, so neither a tap
// nor the level bot can take it for a dish.
TEST_F(DhuletiKitchenTest, TheSamosaPlateIsReadyOnlyOnceItHoldsADish) {
    bootAll();
    build();
    MSSprite* plate = station(kSamosaPlate);
    EXPECT_FALSE(plate->getIsItemReady());
    EXPECT_EQ(plate->getReceipe(), -1);
    const int served = kitchen->getTopPanel()->getTotalDishServed();
    tap(plate);
    doubleTap(plate);  // nothing on it: nothing to throw
    runFor(0.5f);
    EXPECT_EQ(kitchen->getTopPanel()->getTotalDishServed(), served);
    EXPECT_EQ(plate->getActionStep(), 0);
    EXPECT_TRUE(plate->isVisible());

    fryAndCook();
    tap(station(kSamosaPlace1));
    EXPECT_TRUE(plate->getIsItemReady());
    EXPECT_EQ(plate->getReceipe(), 501);
}

// The samosa fryer stands in front of the samosa box's lower edge: the
// box's name is written where no opaque part of the fryer covers it.
TEST_F(DhuletiKitchenTest, TheSamosaBoxsNameReadsOverTheFryerInFrontOfIt) {
    bootAll();
    build();
    fryAndCook();
    MSSprite* box = kitchen->getSamosaBox();
    const screen_check::PictureTable& pictures = test_support::assetPictures();
    const screen_check::PictureInfo* info = pictures.find(box->getDisplayFrameName());
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->shows, "Samosa Box");
    const engine::Rect name = screen_check::pictureToWorld(box, *info, info->caption);
    std::vector<engine::Node*> fryer{station(kSamosaFryer)};
    ASSERT_GT(fryer[0]->getLocalZOrder(), box->getLocalZOrder());
    while (!fryer.empty()) {
        engine::Node* n = fryer.back();
        fryer.pop_back();
        if (!n->isVisible()) continue;
        for (engine::Node* c : n->getChildren()) fryer.push_back(c);
        const screen_check::PictureInfo* part = pictures.find(n->getDisplayFrameName());
        if (!part) continue;
        for (const engine::Rect& r : part->opaque)
            EXPECT_FALSE(screen_check::pictureToWorld(n, *part, r).intersectsRect(name))
                << n->getDisplayFrameName() << " covers the box's name";
    }
}

// A tap on a box where no place holds anything sounds and squashes the box
// and takes nothing: neither box gives the plate a samosa or chole.
TEST_F(DhuletiKitchenTest, ATapOnAnEmptyBoxSquashesTheBoxOnly) {
    bootAll();
    build();
    for (MSSprite* box : {kitchen->getSamosaBox(), kitchen->getCholeBox()}) {
        runFor(0.5f);
        tapAt(box->getParent()->convertToWorldSpace(box->getPosition()));
        runFor(0.05f);
        EXPECT_LT(box->getScaleX(), 0.99f);
        runFor(0.5f);
        EXPECT_FLOAT_EQ(box->getScaleX(), 1.0f);
    }
    EXPECT_EQ(station(kSamosaPlate)->getActionStep(), 0);
}

TEST_F(DhuletiKitchenTest, AFryingFillsTheOpenEmptyPlacesOfTheBoxOnly) {
    bootAll();
    setItemLevel(19, t19item::kFryer, 2);  // two fryer slots, two places, 4 s
    build();
    MSSprite* fryer = station(kSamosaFryer);
    EXPECT_EQ(openInnerSlots(fryer, slot::kRaw).size(), 2u);
    EXPECT_EQ(station(kSamosaPlace3)->getOpacity(), 254);
    tap(fryer);
    EXPECT_TRUE(fryer->getIsBusy());
    runFor(4.2f);
    EXPECT_FALSE(fryer->getIsBusy());
    EXPECT_EQ(full(&QorT19_Dhuleti::getSamosaStorage), 2);
    EXPECT_FLOAT_EQ(station(kSamosaPlace2)->getScale(), 1);

    tap(station(kSamosaPlace2));  // onto the plate: the box's first filled place empties
    EXPECT_EQ(full(&QorT19_Dhuleti::getSamosaStorage), 1);
    EXPECT_FLOAT_EQ(station(kSamosaPlace1)->getScale(), 0);
    tap(station(kSamosaPlace2));  // the plate holds a samosa already
    EXPECT_TRUE(station(kSamosaPlace2)->getIsItemReady());

    tap(fryer);  // with one place full, a frying fills the other
    runFor(4.2f);
    EXPECT_EQ(full(&QorT19_Dhuleti::getSamosaStorage), 2);
    tap(fryer);  // with both full it fries for nothing
    runFor(4.2f);
    EXPECT_EQ(full(&QorT19_Dhuleti::getSamosaStorage), 2);
}

// Every place stands at its box's centre with the whole box as its tap
// area: a tap anywhere on the box takes its first filled place.
TEST_F(DhuletiKitchenTest, ATapAnywhereOnABoxTakesItsFirstFilledPlace) {
    bootAll();
    setItemLevel(19, t19item::kFryer, 3);      // three samosa places
    setItemLevel(19, t19item::kChholePan, 3);  // three chole places
    build();
    fryAndCook();
    MSSprite* plate = station(kSamosaPlate);
    const auto onBox = [](MSSprite* box, float across) {
        const engine::Size s = box->getContentSize();
        return box->convertToWorldSpace(engine::Vec2(s.width * across, s.height / 2));
    };
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(kitchen->getSamosaStorage(j)->getPosition(), centreOf(kitchen->getSamosaBox()));
        EXPECT_EQ(kitchen->getCholeStorage(j)->getPosition(), centreOf(kitchen->getCholeBox()));
    }
    ASSERT_EQ(full(&QorT19_Dhuleti::getSamosaStorage), 3);
    tapAt(onBox(kitchen->getSamosaBox(), 0.5f));
    EXPECT_EQ(plate->getReceipe(), 501);
    EXPECT_FALSE(station(kSamosaPlace1)->getIsItemReady()) << "the first place served";
    EXPECT_TRUE(station(kSamosaPlace2)->getIsItemReady());
    tapAt(onBox(kitchen->getCholeBox(), 0.95f));  // at its right end
    EXPECT_EQ(plate->getReceipe(), 506);
    EXPECT_FALSE(station(kCholePlace1)->getIsItemReady());
    EXPECT_TRUE(station(kCholePlace3)->getIsItemReady());

    kitchen->resetItem(plate);
    runFor(0.5f);
    tapAt(onBox(kitchen->getSamosaBox(), 0.05f));  // at its left end
    EXPECT_EQ(plate->getReceipe(), 501);
    EXPECT_FALSE(station(kSamosaPlace2)->getIsItemReady()) << "now the first filled place";
    EXPECT_TRUE(station(kSamosaPlace3)->getIsItemReady());
}

TEST_F(DhuletiKitchenTest, ToppingsGoOnTheSamosaInAnyOrderOnceEach) {
    bootAll();
    struct Case {
        std::vector<int> taps;  // storage identities, after the samosa
        int recipe;
    };
    const Case cases[] = {
        {{kChilly, kCholePlace1}, 508},
        {{kGreenChutney, kCholePlace1}, 505},
        {{kCholePlace1, kChilly, kGreenChutney}, 504},
        {{kGreenChutney, kChilly, kCholePlace1}, 504},
        {{}, 501},
        {{kGreenChutney, kGreenChutney}, 502},
        {{kChilly}, 507},
        {{kCholePlace1}, 506},
        {{kChilly, kGreenChutney}, 503},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "recipe " << c.recipe);
        build();
        MSSprite* plate = station(kSamosaPlate);
        tap(station(kGreenChutney));  // nothing goes on an empty plate
        EXPECT_EQ(plate->getActionStep(), 0);
        fryAndCook();
        tap(station(kCholePlace1));
        EXPECT_EQ(plate->getActionStep(), 0) << "no chole before the samosa";
        EXPECT_TRUE(station(kCholePlace1)->getIsItemReady());
        tap(station(kSamosaPlace1));
        for (int id : c.taps) tap(station(id));
        runFor(0.5f);
        EXPECT_EQ(plate->getReceipe(), c.recipe);
        EXPECT_TRUE(plate->getIsItemReady());
    }
}

// How far the storage's first piece that may hop stands above its home
// (the storage's centre).
float firstPieceRise(MSSprite* storage) {
    for (engine::Node* piece : storage->getChildren())
        if (piece->getName() != "NotJump")
            return piece->getPositionY() - storage->getContentSize().height / 2;
    return 0;
}

// The chilly grows onto the samosa 0.1 s after the tap, its two pieces 0.02 s
// apart, while the plate squashes (to 0.8 wide, deeper than the tap effect)
// and the storage's pieces hop 25 high, the first at once.
TEST_F(DhuletiKitchenTest, TheChillyGrowsInLateWhileThePlateSquashes) {
    bootAll();
    build();
    fryAndCook();
    tap(station(kSamosaPlace1));
    runFor(0.5f);
    MSSprite* plate = station(kSamosaPlate);
    const std::vector<MSSprite*> chilly = childrenTagged(plate, t19parts::kChilly);
    ASSERT_EQ(chilly.size(), 2u);
    tap(station(kChilly));
    step(3);  // 0.05 s (a tap's second frame starts its motions)
    EXPECT_GT(firstPieceRise(station(kChilly)), 20) << "a hop 25 high";
    step(3);  // 0.1 s
    EXPECT_NEAR(plate->getScaleX(), 0.8f, 0.02f);
    EXPECT_NEAR(plate->getScaleY(), 1.2f, 0.02f);
    for (MSSprite* piece : chilly) EXPECT_LT(piece->getScaleX(), 0.25f) << "it waits 0.1 s";
    step(3);  // 0.15 s
    EXPECT_GT(chilly[0]->getScaleX(), chilly[1]->getScaleX());
    EXPECT_GT(chilly[1]->getScaleX(), 0);
    runFor(0.5f);
    for (MSSprite* piece : chilly) EXPECT_FLOAT_EQ(piece->getScaleX(), 1);
    EXPECT_EQ(plate->getReceipe(), 507);
}

// The onion's pieces take their full size 0.03 s apart while its storage
// swells and its pieces hop in turn, the first one step (0.04 s) after the tap.
TEST_F(DhuletiKitchenTest, TheOnionComesOnPieceByPiece) {
    bootAll();
    build();
    tap(station(kKachoriRaw));
    runFor(7.3f);  // a kachori fries 7 s at level 1
    tap(station(kKachoriPan1));
    runFor(0.5f);
    MSSprite* plate = station(kKachoriPlate1);
    ASSERT_EQ(plate->getActionStep(), 1);
    const std::vector<MSSprite*> onion = childrenTagged(plate, t19parts::kOnion);
    ASSERT_EQ(onion.size(), 4u);
    MSSprite* storage = station(kOnionPlate);
    tap(storage);
    const auto seen = [](MSSprite* piece) { return piece->isVisible() && piece->getScaleX() == 1; };
    EXPECT_TRUE(seen(onion[0]));
    EXPECT_FALSE(seen(onion[1]));
    EXPECT_NEAR(firstPieceRise(storage), 0, 0.01f) << "the first piece waits a step";
    step(3);  // 0.05 s (a tap's second frame starts its motions)
    EXPECT_TRUE(seen(onion[1]));
    EXPECT_FALSE(seen(onion[2]));
    EXPECT_GT(firstPieceRise(storage), 0);
    step(3);  // 0.1 s
    EXPECT_NEAR(storage->getScaleX(), 1.05f, 0.01f);
    runFor(0.5f);
    for (MSSprite* piece : onion) EXPECT_TRUE(seen(piece));
    EXPECT_EQ(plate->getReceipe(), 511);
}

// A fried kachori left in its pan trembles on while it turns burnt, the
// burnt look trembling with it.
TEST_F(DhuletiKitchenTest, AKachoriTremblesOnWhileItBurns) {
    bootAll();
    build();
    tap(station(kKachoriRaw));
    runFor(7.3f);  // fried (7 s at level 1); 20 s to burn
    MSSprite* pan = station(kKachoriPan1);
    ASSERT_TRUE(pan->getIsItemReady());
    ASSERT_FALSE(pan->getIsBurned());
    for (int tag : {slot::kCooked, slot::kBurnt}) {
        SCOPED_TRACE(tag);
        MSSprite* look = childrenTagged(pan, tag).at(0);
        float furthest = 0;
        for (int k = 0; k < 30; ++k) {
            step(1);
            furthest = std::max(furthest, look->getPosition().length());
        }
        EXPECT_GT(furthest, 0.0f) << "it trembles";
        EXPECT_LE(furthest, 0.75f) << "within half a unit of its place";
    }
}

TEST_F(DhuletiKitchenTest, TheThandaiBowlFillsEveryFreeGlassAndRunsAgainWhenOneIsServed) {
    bootAll();
    setItemLevel(19, t19item::kThandaiBowl, 3);  // three glasses, 3 s a run
    build(30, 2);
    MSSprite* bowl = kitchen->getThandaiBowl();
    runFor(3.2f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(station(kThandaiGlass1 + i)->getReceipe(), 513) << i;
        EXPECT_TRUE(station(kThandaiGlass1 + i)->getIsItemReady()) << i;
    }
    EXPECT_FALSE(bowl->getIsBusy());
    kitchen->resetItem(station(kThandaiGlass2));  // served
    EXPECT_TRUE(bowl->getIsBusy());
    runFor(3.2f);
    EXPECT_TRUE(station(kThandaiGlass2)->getIsItemReady());
}

TEST_F(DhuletiKitchenTest, AMalpuaRunFillsEveryFreeOpenPlate) {
    bootAll();
    setItemLevel(19, t19item::kMalpuaPan, 2);  // two plates, 5 s
    build();
    MSSprite* pan = kitchen->getMalpuaPan();
    EXPECT_EQ(station(kMalpuaPlate3)->getOpacity(), 254);
    tap(pan);
    EXPECT_TRUE(pan->getIsBusy());
    runFor(5.2f);
    EXPECT_FALSE(pan->getIsBusy());
    EXPECT_EQ(station(kMalpuaPlate1)->getReceipe(), 514);
    EXPECT_EQ(station(kMalpuaPlate2)->getReceipe(), 514);
    EXPECT_FALSE(station(kMalpuaPlate3)->getIsItemReady());
}

// The oil the samosa fryer and the malpua pan show (each its shown layer,
// running its oil's frames) stands inside what draws them: the pan's own
// box, the fryer's front frame (the fryer itself stands on the screen's
// bottom edge, below its oil), not above them.
TEST_F(DhuletiKitchenTest, TheOilStandsInsideTheFryerAndThePan) {
    bootAll();
    build();
    const auto inside = [](const engine::Rect& in, const engine::Rect& out) {
        return in.getMinX() >= out.getMinX() && in.getMaxX() <= out.getMaxX() &&
               in.getMinY() >= out.getMinY() && in.getMaxY() <= out.getMaxY();
    };
    const auto oilOf = [](MSSprite* station) {
        engine::Node* oil = station->getChildByTag(slot::kKeepShown);
        EXPECT_NE(oil, nullptr);
        return oil ? engine::worldBoundingBox(oil) : engine::Rect();
    };
    MSSprite* pan = kitchen->getMalpuaPan();
    EXPECT_TRUE(inside(oilOf(pan), engine::worldBoundingBox(pan)));
    MSSprite* fryer = station(kSamosaFryer);
    engine::Node* front = engine::findNode(fryer, "frame=QorT19_SamosaFryer10.png");
    ASSERT_NE(front, nullptr);
    const engine::Rect frame = engine::worldBoundingBox(front);
    EXPECT_TRUE(inside(oilOf(fryer), frame));
    EXPECT_TRUE(inside(engine::worldBoundingBox(fryer), frame)) << "the frame stands on the fryer";
}

// A player who has reached only the first level: samosa and kachori, one
// slot, place, pan and plate each; the later stations locked or absent.
TEST_F(DhuletiKitchenTest, TheFirstKitchenHasSamosaAndKachoriOnly) {
    bootTruck(19, 1, {501});
    build(1, 1);
    MSSprite* fryer = station(kSamosaFryer);
    EXPECT_EQ(openInnerSlots(fryer, slot::kRaw).size(), 1u);
    EXPECT_EQ(openInnerSlots(fryer, slot::kCooked).size(), 1u);
    EXPECT_EQ(station(kSamosaPlace1)->getOpacity(), 255);
    EXPECT_EQ(station(kSamosaPlace2)->getOpacity(), 254);
    EXPECT_EQ(station(kKachoriPan2)->getOpacity(), 254);
    EXPECT_EQ(station(kKachoriPlate2)->getOpacity(), 254);
    for (MSSprite* locked : {station(kCholeMaker), station(kCholePlace1), station(kGreenChutney),
                             station(kChilly), station(kTomatoSauce), station(kOnionPlate)}) {
        EXPECT_FALSE(locked->isVisible());
        EXPECT_EQ(locked->getOpacity(), 254);
    }
    EXPECT_FALSE(kitchen->getCholeBox()->isVisible());
    EXPECT_EQ(kitchen->getThandaiBowl(), nullptr);
    EXPECT_EQ(kitchen->getMalpuaPan(), nullptr);
    EXPECT_NE(kitchen->getProgressBar(kKachoriPan3), nullptr) << "every bar exists";
}

// The lesson of the first level's first tier: its key is written before the
// first step shows; the fryer, its place and the plate, then the kachori.
TEST_F(DhuletiKitchenTest, TheLessonWalksASamosaThenAKachori) {
    bootTruck(19, 1);
    build(1, 1);
    EXPECT_EQ(store::getInt("Level19Hint501"), 1);
    ASSERT_TRUE(isHintAvailable);
    EXPECT_EQ(HintIdentity, kSamosaFryer);
    tap(station(kKachoriRaw));  // not the hinted station
    EXPECT_FALSE(station(kKachoriPan1)->getIsBusy());
    tap(station(kSamosaFryer));
    EXPECT_EQ(HintIdentity, -1);
    runFor(3.2f);  // half the fryer's time while the lesson shows
    EXPECT_EQ(HintIdentity, kSamosaPlace1);
    tap(station(kSamosaPlace1));
    EXPECT_EQ(HintIdentity, kSamosaPlate);
    runFor(0.5f);
    tap(station(kSamosaPlate));
    runFor(0.5f);
    EXPECT_EQ(HintIdentity, kKachoriRaw);
    tap(station(kKachoriRaw));
    runFor(1.2f);  // a kachori takes one second while the lesson shows
    EXPECT_EQ(HintIdentity, kKachoriPan1);
    tap(station(kKachoriPan1));
    EXPECT_EQ(HintIdentity, kKachoriPlate1);
    runFor(0.5f);
    tap(station(kKachoriPlate1));
    runFor(0.5f);
    EXPECT_FALSE(isHintAvailable);
}

}  // namespace
