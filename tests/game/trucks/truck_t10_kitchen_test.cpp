// The chicken kitchen's own rules on the fake clock: the mojito maker that
// pours into every empty glass at once, toppings in either order, the
// sausage oven that fills every free plate, the grill bars' depth and the
// two first-level lessons. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/node_query.h"
#include "engine/particle_system.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/cust_popup.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t10_chicken/t10_chicken.h"
#include "trucks/t10_chicken/t10_item_ids.h"
#include "trucks/t10_chicken/t10_kitchen_parts.h"
#include "trucks/t10_chicken/t10_station_ids.h"

namespace {

class ChickenKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(10, 30);
    }

    // The kitchen of a level as the level select starts it; `lessonsSeen`
    // marks both lessons as already shown.
    T10_Chicken* build(int level = 290, int tier = 3, bool seen = true) {
        if (seen) lessonsSeen({502, 506});
        return kitchen = KitchenTest::build<T10_Chicken>(level, tier, 0);
    }

    // The kitchen with a toast grilled (5 s) and plated on the first toast
    // plate, which it returns.
    MSSprite* toastPlated() {
        setItemLevel(10, t10item::kGrill, 2);  // 5 s on the grill
        build();
        tap(station(t10station::kBreadStorage));
        runFor(5.1f);
        tap(station(t10station::kGrill1));
        runFor(0.3f);
        return station(t10station::kToastPlate1);
    }

    T10_Chicken* kitchen = nullptr;
};

TEST_F(ChickenKitchenTest, TheMojitoMakerPoursIntoEveryEmptyOpenGlassAtOnce) {
    setItemLevel(10, t10item::kMojitoMaker, 2);  // two glasses, 5 s a fill
    build();
    runFor(6);
    for (int i : {0, 1}) {
        EXPECT_EQ(station(t10station::kGlass1 + i)->getReceipe(), 501) << i;
        EXPECT_FLOAT_EQ(station(t10station::kGlass1 + i)->getScaleX(), 1.0f) << i;
    }
    MSSprite* locked = station(t10station::kGlass3);
    EXPECT_EQ(locked->getOpacity(), 254);
    EXPECT_FALSE(locked->isVisible());
    EXPECT_FALSE(locked->getIsBusy());

    // Both glasses empty: the next poll starts both, and they pop in together.
    for (int i : {0, 1}) kitchen->resetItem(station(t10station::kGlass1 + i));
    EXPECT_FLOAT_EQ(station(t10station::kGlass1)->getScaleX(), 0.0f)
        << "an empty glass is not seen";
    runFor(1.05f);
    for (int i : {0, 1}) EXPECT_TRUE(station(t10station::kGlass1 + i)->getIsBusy()) << i;
    runFor(5.1f);
    for (int i : {0, 1}) EXPECT_EQ(station(t10station::kGlass1 + i)->getReceipe(), 501) << i;
    EXPECT_FALSE(locked->getIsBusy());
}

// Pumpkin sauce and tomato make the same dish in either order; a topping
// skips a plate that has it already.
TEST_F(ChickenKitchenTest, ToastToppingsInEitherOrder) {
    setItemLevel(10, t10item::kGrill, 2);         // two grill slots, 5 s
    setItemLevel(10, t10item::kPumpkinToast, 2);  // two toast plates
    build();
    tap(station(t10station::kBreadStorage));
    tap(station(t10station::kBreadStorage));
    runFor(5.1f);
    tap(station(t10station::kGrill1));
    tap(station(t10station::kGrill2));
    MSSprite* first = station(t10station::kToastPlate1);
    MSSprite* second = station(t10station::kToastPlate2);
    ASSERT_EQ(first->getReceipe(), 502);
    ASSERT_EQ(second->getReceipe(), 502);
    struct Step {
        int storage;
        int firstWants, secondWants;
    };
    using namespace t10station;
    for (const Step& s : {Step{kTomatoStorage, 504, 502}, Step{kPumpkinSauceStorage, 505, 502},
                          Step{kPumpkinSauceStorage, 505, 503}, Step{kTomatoStorage, 505, 505}}) {
        tap(station(s.storage));
        runFor(0.3f);
        EXPECT_EQ(first->getReceipe(), s.firstWants) << s.storage;
        EXPECT_EQ(second->getReceipe(), s.secondWants) << s.storage;
    }
    EXPECT_EQ(first->getActionStep(), 3);
}

// The tomato's two pieces each drop from 20 above onto the toast as they
// grow in, the second 0.02 s after the first and hidden until then.
TEST_F(ChickenKitchenTest, TheTomatoDropsOntoTheToastAsItGrows) {
    MSSprite* plate = toastPlated();
    ASSERT_EQ(plate->getReceipe(), 502);
    const std::vector<MSSprite*> pieces = childrenTagged(plate, t10parts::kTomato);
    ASSERT_EQ(pieces.size(), 2u);
    const engine::Vec2 home = pieces[0]->getPosition();
    tap(station(t10station::kTomatoStorage));
    EXPECT_FALSE(pieces[1]->isVisible()) << "the second waits unseen";
    runFor(0.05f);
    const float drop = pieces[0]->getPositionY() - home.y;
    EXPECT_GT(drop, 4) << "halfway down";
    EXPECT_LT(drop, 16);
    EXPECT_GT(pieces[0]->getScale(), 0.3f) << "growing";
    EXPECT_LT(pieces[0]->getScale(), 1.2f);
    EXPECT_TRUE(pieces[1]->isVisible());
    EXPECT_GT(pieces[1]->getPositionY() - home.y, drop) << "the second a step behind";
    runFor(0.2f);
    for (MSSprite* piece : pieces) {
        EXPECT_EQ(piece->getPosition(), home);
        EXPECT_FLOAT_EQ(piece->getScale(), 1);
    }
    EXPECT_EQ(plate->getReceipe(), 504);
}

// The pumpkin sauce and tomato storages stand past the screen's bottom edge,
// their pieces laid by their corners on the upper part that shows; a tap
// there puts the topping on the toast, and the pieces hop back to where they
// were laid.
TEST_F(ChickenKitchenTest, TheSauceStoragesOnTheBottomEdgeTakeTapsOnWhatShows) {
    MSSprite* plate = toastPlated();
    ASSERT_EQ(plate->getReceipe(), 502);
    struct Case {
        int storage;
        engine::Vec2 at, piecesAt;
        int recipe;  // the toast's, once the topping is on
    };
    for (const Case& c : {Case{t10station::kPumpkinSauceStorage, {274, 8}, {-12, 87}, 503},
                          Case{t10station::kTomatoStorage, {130, 7}, {3, 87}, 505}}) {
        SCOPED_TRACE(c.storage);
        MSSprite* storage = station(c.storage);
        EXPECT_EQ(storage->getPosition(), c.at);
        const engine::Rect box = engine::worldBoundingBox(storage);
        ASSERT_LT(box.getMinY(), 0) << "past the edge";
        ASSERT_GE(box.getMaxY(), 44) << "enough of it shows to press";
        tap(storage);
        runFor(0.5f);
        EXPECT_EQ(plate->getReceipe(), c.recipe);
        for (engine::Node* piece : storage->getChildren()) {
            EXPECT_EQ(piece->getPosition(), c.piecesAt);
            const engine::Rect drawn = engine::worldBoundingBox(piece);
            EXPECT_GT(drawn.getMidY(), 0) << "on the screen";
            EXPECT_LE(drawn.getMaxY(), box.getMaxY()) << "on the storage";
        }
    }
}

TEST_F(ChickenKitchenTest, OneBakeFillsEveryFreeOpenSausagePlate) {
    setItemLevel(10, t10item::kSausageMaker, 2);  // two plates, 5 s a bake
    build();
    MSSprite* oven = station(t10station::kSausageOven);
    EXPECT_EQ(station(t10station::kSausagePlate3)->getOpacity(), 254);
    tap(oven);
    EXPECT_TRUE(oven->getIsBusy());
    runFor(5.1f);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_EQ(oven->getPosition(), engine::Vec2(567, 84));
    for (int i : {0, 1}) EXPECT_EQ(station(t10station::kSausagePlate1 + i)->getReceipe(), 510) << i;
    EXPECT_EQ(station(t10station::kSausagePlate3)->getActionStep(), 0);
    tap(station(t10station::kSauceStorage));  // sauce
    runFor(0.3f);
    EXPECT_EQ(station(t10station::kSausagePlate1)->getReceipe(), 511);
    // Every plate full: the oven still bakes, and changes nothing.
    tap(oven);
    EXPECT_TRUE(oven->getIsBusy());
    runFor(5.1f);
    EXPECT_FALSE(oven->getIsBusy());
    EXPECT_EQ(station(t10station::kSausagePlate1)->getReceipe(), 511);
    EXPECT_EQ(station(t10station::kSausagePlate2)->getActionStep(), 1);
}

// A bake shorter than a tap's squash ends with the oven at its own size,
// however often it is tapped: a squash stopped half-way must not stay, or
// the oven grows over its plates and takes their taps.
TEST_F(ChickenKitchenTest, AnInstantBakeLeavesTheOvenAtItsOwnSize) {
    GLV::getInstance()->enableBooster(kBoosterInstantCooking);
    build();
    MSSprite* oven = station(t10station::kSausageOven);
    for (int round = 0; round < 4; ++round) {
        tap(oven);
        runFor(0.5f);
        EXPECT_FLOAT_EQ(oven->getScaleX(), 1.0f) << round;
        EXPECT_FLOAT_EQ(oven->getScaleY(), 1.0f) << round;
    }
    GLV::getInstance()->resetAll();
}

TEST_F(ChickenKitchenTest, GrillBarsPopToTheDepthOfTheirSlot) {
    setItemLevel(10, t10item::kGrill, 3);
    build();
    for (int i = 0; i < 3; ++i) tap(station(t10station::kBreadStorage));
    runFor(0.4f);
    const float want[3] = {1.0f, 0.9f, 0.8f};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(kitchen->getProgressBar(t10station::kGrill1 + i)->getScale(), want[i], 1e-3)
            << i;
}

// The chicken lesson of the first level, played by taps: raw chicken, the
// oven's second, the plate, then a mojito for a second customer.
TEST_F(ChickenKitchenTest, TheChickenLessonEndsWithAMojito) {
    build(261, 1, false);
    ASSERT_TRUE(isHintAvailable);
    EXPECT_EQ(SelectedHintActivity, 506);
    EXPECT_EQ(store::getInt("Level10Hint506"), 1);
    EXPECT_EQ(HintIdentity, t10station::kRawChickenStorage);
    tap(station(t10station::kGlass1));  // not the hinted station: nothing happens
    tap(station(t10station::kRawChickenStorage));
    EXPECT_TRUE(station(t10station::kOven1)->getIsBusy());
    EXPECT_EQ(HintIdentity, -1) << "the lesson waits for the oven";
    runFor(1.1f);
    EXPECT_EQ(HintIdentity, t10station::kOven1);
    EXPECT_FALSE(station(t10station::kOven1)->getIsBurned());
    tap(station(t10station::kOven1));
    EXPECT_EQ(station(t10station::kChickenPlate1)->getReceipe(), 506);
    EXPECT_EQ(HintIdentity, t10station::kChickenPlate1);
    tap(station(t10station::kChickenPlate1));
    EXPECT_EQ(HintIdentity, t10station::kGlass1);
    CustPopup* second = kitchen->getTopPanel()->getCustPopup(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isOccupied);
    runFor(1.5f);  // the glass fills in a second while the lesson shows
    ASSERT_EQ(station(t10station::kGlass1)->getReceipe(), 501);
    tap(station(t10station::kGlass1));
    runFor(0.5f);
    EXPECT_FALSE(isHintAvailable);
    EXPECT_EQ(kitchen->getChildByTag(kTagWalkthrough), nullptr);
}

TEST_F(ChickenKitchenTest, EachLessonOnTheFirstTierOfItsLevel) {
    struct Case {
        int level, tier, lesson;
    };
    for (const Case& c :
         {Case{261, 1, 506}, Case{262, 1, 502}, Case{262, 2, -1}, Case{263, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.tier);
        for (int id : {502, 506}) store::setInt("Level10Hint" + std::to_string(id), 0);
        build(c.level, c.tier, false);
        EXPECT_EQ(SelectedHintActivity, c.lesson);
        if (c.lesson > 0) {
            EXPECT_EQ(HintIdentity,
                      c.lesson == 506 ? t10station::kRawChickenStorage : t10station::kBreadStorage);
        }
    }
}

// The lemon's pieces and the sauce slide down onto their plates from above
// (30 and 20), eased, and end on their places.
TEST_F(ChickenKitchenTest, LemonAndSauceSlideDownOntoTheirPlates) {
    build();
    runFor(2.5f);  // the storages' unlock highlights are over
    struct Case {
        int storage;
        MSSprite* plate;
        int base, part;
        float above;
    };
    const Case cases[] = {
        {t10station::kLemonStorage, station(t10station::kChickenPlate1), t10parts::kChicken,
         t10parts::kLemon, 30},
        {t10station::kSauceStorage, station(t10station::kSausagePlate1), t10parts::kSausage,
         t10parts::kSauce, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storage);
        addPart(c.plate, c.base);
        c.plate->setActionStep(1);
        runFor(0.5f);
        ASSERT_TRUE(tap(station(c.storage)));
        const engine::Vec2 home = centreOf(c.plate);
        MSSprite* piece = childrenTagged(c.plate, c.part).front();
        runFor(0.02f);
        EXPECT_GT(piece->getPosition().y, home.y + 0.5f * c.above) << "it starts above its place";
        runFor(0.4f);
        EXPECT_NEAR(piece->getPosition().y, home.y, 0.01f);
        EXPECT_EQ(piece->getActionStep(), 1);
    }
}

// The bread storage's pieces hop 0.015 s apart and the pumpkin sauce's 0.01 s
// apart, so 0.1 s after the tap the last of them is in the air too.
TEST_F(ChickenKitchenTest, StoragePiecesHopCloseBehindOneAnother) {
    build();
    runFor(2.5f);  // the storages' unlock highlights are over
    MSSprite* plate = station(t10station::kToastPlate1);
    addPart(plate, t10parts::kToast);
    plate->setActionStep(1);
    for (int identity : {t10station::kBreadStorage, t10station::kPumpkinSauceStorage}) {
        SCOPED_TRACE(identity);
        runFor(0.5f);
        MSSprite* storage = station(identity);
        engine::Node* last = storage->getChildren().back();
        const float homeY = last->getPosition().y;
        ASSERT_TRUE(tap(storage));
        runFor(0.1f);
        EXPECT_GT(last->getPosition().y, homeY + 1);
    }
}

// A grill's own fire burns all level long: a toast moved off the grill
// leaves it burning.
TEST_F(ChickenKitchenTest, AGrillsFireBurnsOnOnceItsToastIsPlated) {
    setItemLevel(10, t10item::kGrill, 2);  // 5 s a toast
    build();
    MSSprite* grill = station(t10station::kGrill1);
    auto* fire = dynamic_cast<engine::ParticleSystem*>(grill->getChildByTag(t10parts::kGrillFire));
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(fire->isActive());
    tap(station(t10station::kBreadStorage));
    runFor(5.1f);
    tap(grill);
    ASSERT_EQ(station(t10station::kToastPlate1)->getReceipe(), 502);
    EXPECT_FALSE(grill->getIsItemReady()) << "the grill is empty again";
    EXPECT_TRUE(fire->isActive());
}

// A filled glass pops up from scale 0 (eased back-out over 0.05 s, each
// glass 0.02 s after the one before) with every mojito layer shown, counted
// once and at full size; a glass emptied and filled again lays them alike.
TEST_F(ChickenKitchenTest, AFilledGlassPopsUpWithEveryMojitoLayerShownOnce) {
    setItemLevel(10, t10item::kMojitoMaker, 2);  // two glasses, 5 s a fill
    build();
    MSSprite* g0 = station(t10station::kGlass1);
    MSSprite* g1 = station(t10station::kGlass2);
    for (int round : {1, 2}) {
        SCOPED_TRACE(round);
        for (int k = 0; k < 600 && !g1->getIsItemReady(); ++k) step();
        ASSERT_TRUE(g0->getIsItemReady());
        ASSERT_TRUE(g1->getIsItemReady());
        for (MSSprite* glass : {g0, g1}) {
            int layers = 0;
            for (engine::Node* c : glass->getChildren()) {
                auto* layer = dynamic_cast<MSSprite*>(c);
                if (!layer || layer->getTag() != t10parts::kMojito) continue;
                ++layers;
                EXPECT_TRUE(layer->isVisible());
                EXPECT_EQ(layer->getActionStep(), 1);
                EXPECT_EQ(layer->getOpacity(), 255);
                EXPECT_FLOAT_EQ(layer->getScaleX(), 1);
                EXPECT_FLOAT_EQ(layer->getScaleY(), 1);
            }
            EXPECT_EQ(layers, 5);
        }
        EXPECT_EQ(posesOver({g0, g1}, 6),
                  "193.00,227.00 0.000,0.000 | 138.00,172.00 0.000,0.000\n"
                  "193.00,227.00 0.956,0.956 | 138.00,172.00 0.000,0.000\n"
                  "193.00,227.00 1.089,1.089 | 138.00,172.00 0.850,0.850\n"
                  "193.00,227.00 1.000,1.000 | 138.00,172.00 1.099,1.099\n"
                  "193.00,227.00 1.000,1.000 | 138.00,172.00 1.007,1.007\n"
                  "193.00,227.00 1.000,1.000 | 138.00,172.00 1.000,1.000\n");
        for (MSSprite* glass : {g0, g1}) kitchen->resetItem(glass);
    }
}

// The plates' food, the grill's light and the oven's light lie by their
// corner at their station's origin: pictures of the station's size, each
// piece drawn where it lies.
TEST_F(ChickenKitchenTest, PlateFoodAndLightsCoverTheirStationFromItsCorner) {
    build();
    using namespace t10station;
    std::vector<CoverCase> cases = {{kGrill1, "T10C_GrillLight.png"},
                                    {kOven1, "T10C_ChiOven7.png"},
                                    {kSausagePlate1, "T10C_OctoPlate2.png"},
                                    {kSausagePlate1, "T10C_OctoPlate3.png"}};
    for (int n = 3; n <= 6; ++n) cases.push_back({kToastPlate1, numbered("T10C_BreadPlate", n)});
    for (int n = 2; n <= 9; ++n) cases.push_back({kChickenPlate1, numbered("T10C_CPlate", n)});
    expectPicturesCoverTheirStations(cases);
}

// Food and flames the kitchen lays by their corners stand there: the jug's
// drink along its top, the grill's bread (laid 13 higher as it goes on, at
// once down on its place), toast and burnt toast, the oven's chicken over
// its right part and its flame below it. Each lies inside its station.
TEST_F(ChickenKitchenTest, FoodLaidByItsCornerStandsAtItsPoint) {
    build();
    struct Case {
        int station;
        int tag;  // the part's (the drink: the one laid by its corner)
        engine::Vec2 at;
    };
    constexpr int kOvenFlame = 1018;
    auto partOf = [](engine::Node* s, int tag) -> engine::Node* {
        for (engine::Node* c : s->getChildren())
            if (c->getTag() == tag && (tag != slot::kKeep || c->isIgnoreAnchorPointForPosition()))
                return c;
        return nullptr;
    };
    const Case cases[] = {
        {t10station::kMojitoMaker, slot::kKeep, {2, 82.5f}},
        {t10station::kGrill1, slot::kRaw, {28, 7}},
        {t10station::kGrill1, slot::kCooked, {28, 7}},
        {t10station::kGrill1, slot::kBurnt, {28, 7}},
        {t10station::kOven1, slot::kRaw, {85, 21}},
        {t10station::kOven1, slot::kCooked, {85, 21}},
        {t10station::kOven1, slot::kBurnt, {85, 21}},
        {t10station::kOven1, kOvenFlame, {78, 7}},
    };
    // Cooking, the bread pulses about its centre, up to 1% of its size.
    auto expectAt = [&](const Case& c, float within) {
        SCOPED_TRACE(testing::Message() << c.station << " " << c.tag);
        MSSprite* s = station(c.station);
        engine::Node* part = partOf(s, c.tag);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(part->getPosition(), c.at);
        const engine::Rect box = engine::worldBoundingBox(s);
        const engine::Rect drawn = engine::worldBoundingBox(part);
        const float k = s->getScale();
        EXPECT_NEAR(drawn.getMinX(), box.getMinX() + c.at.x * k, within);
        EXPECT_NEAR(drawn.getMinY(), box.getMinY() + c.at.y * k, within);
        EXPECT_LE(drawn.getMaxX(), box.getMaxX() + within) << "inside its station";
        EXPECT_LE(drawn.getMaxY(), box.getMaxY() + within) << "inside its station";
    };
    for (const Case& c : cases) expectAt(c, 0.05f);

    tap(station(t10station::kBreadStorage));
    EXPECT_EQ(partOf(station(t10station::kGrill1), slot::kRaw)->getPosition(),
              engine::Vec2(28, 20));
    tap(station(t10station::kRawChickenStorage));
    runFor(0.1f);
    for (const Case& c : cases) expectAt(c, 0.5f);
}

}  // namespace
