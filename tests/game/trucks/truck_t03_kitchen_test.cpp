// The sushi kitchen's own rules on the fake clock: a hotdog's bun and pesto
// in either order, the crab's lettuce after its pesto topping, and the soup
// and sushi lines that fill their plates by themselves, hidden ones too.
// What every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/glv.h"
#include "core/item.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/progress_timer.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t03_sushi/t3_item_ids.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"
#include "trucks/t03_sushi/t3_station_ids.h"
#include "trucks/t03_sushi/t3_sushi.h"

namespace {

// The sushi kitchen of its last level, tier 3 (everything owned, no lesson).
class SushiKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(3, 30, {501});
    }
    T3_Sushi* build() { return kitchen = KitchenTest::build<T3_Sushi>(60, 3); }

    T3_Sushi* kitchen = nullptr;
};

// A grill's burn smoke stands over its steam (z 3 over 2); a crab pan's
// smoke stands beside its steam, at z 2 with it.
TEST_F(SushiKitchenTest, TheGrillsSmokeRisesOverItsSteamThePansBesideIt) {
    ASSERT_NE(build(), nullptr);
    struct Case {
        int identity;
        int smokeZ;
    };
    for (const Case& c : {Case{t3station::kGrill1, 3}, Case{t3station::kCrabPan1, 2}}) {
        MSSprite* slot = station(c.identity);
        ASSERT_NE(slot, nullptr) << c.identity;
        engine::Node* steam = slot->getChildByTag(slot::kSteam);
        engine::Node* smoke = slot->getChildByTag(slot::kSmoke);
        ASSERT_NE(steam, nullptr) << c.identity;
        ASSERT_NE(smoke, nullptr) << c.identity;
        EXPECT_EQ(steam->getLocalZOrder(), 2) << c.identity;
        EXPECT_EQ(smoke->getLocalZOrder(), c.smokeZ) << c.identity;
    }
}

TEST_F(SushiKitchenTest, AHotdogTakesBunAndPestoInEitherOrder) {
    setItemLevel(3, t3item::kSausageGrill, 3);       // three grills
    setItemLevel(3, t3item::kTangySausagePlate, 3);  // three plates
    build();
    tap(kitchen->getSausageStorage());
    tap(kitchen->getSausageStorage());
    runFor(4);
    tap(kitchen->getGrill(1));
    tap(kitchen->getGrill(2));
    MSSprite* first = kitchen->getSausagePlate(1);
    MSSprite* second = kitchen->getSausagePlate(2);
    EXPECT_EQ(first->getReceipe(), 501);
    EXPECT_EQ(second->getReceipe(), 501);

    tap(kitchen->getBunStorage());  // the first plate with a sausage and no bun
    EXPECT_EQ(first->getReceipe(), 502);
    runFor(0.5f);
    tap(kitchen->getPestoStorage());
    EXPECT_EQ(first->getReceipe(), 504);
    runFor(0.5f);
    tap(kitchen->getPestoStorage());  // the first plate is done: the second
    EXPECT_EQ(second->getReceipe(), 503);
    runFor(0.5f);
    tap(kitchen->getBunStorage());
    EXPECT_EQ(second->getReceipe(), 504);
    runFor(0.5f);
    tap(kitchen->getBunStorage());  // no plate wants one: nothing changes
    EXPECT_EQ(kitchen->getSausagePlate(3)->getActionStep(), 0);
}

// The pesto pours into its picture laid by its corner at the plate's
// origin; on a plate without a bun it lies 20 lower, and a bun brings it
// back to the origin.
TEST_F(SushiKitchenTest, ThePestoLiesByItsCornerAtThePlatesOrigin) {
    setItemLevel(3, t3item::kSausageGrill, 3);
    setItemLevel(3, t3item::kTangySausagePlate, 3);
    build();
    auto pestoOf = [](MSSprite* plate) -> engine::Node* {
        for (engine::Node* child : plate->getChildren())
            if (dynamic_cast<engine::ProgressTimer*>(child)) return child;
        return nullptr;
    };
    tap(kitchen->getSausageStorage());
    runFor(4);
    tap(kitchen->getGrill(1));
    MSSprite* plate = kitchen->getSausagePlate(1);
    engine::Node* pesto = pestoOf(plate);
    ASSERT_NE(pesto, nullptr);
    EXPECT_EQ(pesto->getContentSize(), plate->getContentSize()) << "a picture of the plate's size";
    tap(kitchen->getPestoStorage());
    runFor(0.6f);
    ASSERT_EQ(plate->getReceipe(), 503);
    EXPECT_TRUE(pesto->isVisible());
    EXPECT_EQ(trucktest::cornerIn(pesto), engine::Vec2(0, -20)) << "no bun: 20 lower";
    tap(kitchen->getBunStorage());
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 504);
    EXPECT_EQ(trucktest::cornerIn(pesto), engine::Vec2(0, 0));
}

// The crab plate's pesto topping is a picture of the plate's size laid at
// its corner.
TEST_F(SushiKitchenTest, TheCrabsPestoCoversItsPlateFromItsCorner) {
    build();
    MSSprite* plate = kitchen->getCrabPlate(1);
    engine::Node* pesto = trucktest::childShowing(plate, "T3_CrabPlate3.png");
    ASSERT_NE(pesto, nullptr);
    EXPECT_EQ(trucktest::cornerIn(pesto), engine::Vec2());
    EXPECT_EQ(pesto->getContentSize(), plate->getContentSize());
}

TEST_F(SushiKitchenTest, LettuceWaitsForTheCrabsPestoTopping) {
    build();
    tap(kitchen->getCrabStorage());
    runFor(6);
    tap(kitchen->getPan(1));
    MSSprite* plate = kitchen->getCrabPlate(1);
    ASSERT_EQ(plate->getReceipe(), 507);
    tap(kitchen->getLettuceStorage());
    EXPECT_EQ(plate->getReceipe(), 507);  // no lettuce before the topping
    runFor(0.5f);
    tap(kitchen->getCrabPestoStorage());
    EXPECT_EQ(plate->getReceipe(), 508);
    runFor(0.5f);
    tap(kitchen->getLettuceStorage());
    EXPECT_EQ(plate->getReceipe(), 509);
}

TEST_F(SushiKitchenTest, SoupAndSushiFillEveryPlateHiddenOnesToo) {
    setItemLevel(3, t3item::kSoupPot, 1);  // one soup plate shows
    build();
    runFor(7);  // the first batches, started with the level
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(kitchen->getSoupPlate(k)->getReceipe(), 505) << k;
        EXPECT_EQ(kitchen->getSushiPlate(k)->getReceipe(), 506) << k;
    }
    EXPECT_FALSE(kitchen->getSoupPlate(2)->isVisible());
    EXPECT_FALSE(kitchen->getSoupPot()->getIsBusy());  // every plate full: the pot rests

    // Emptying a plate asks for the next batch, which refills that plate.
    kitchen->resetItem(kitchen->getSoupPlate(1));
    EXPECT_TRUE(kitchen->getSoupPot()->getIsBusy());
    runFor(7);
    EXPECT_EQ(kitchen->getSoupPlate(1)->getReceipe(), 505);
}

}  // namespace

// A crab rides the spoon from its storage to the pan: the pan shows it once
// the spoon is there, and the spoon goes back home unseen; the lettuce spoon
// tips its leaves over the plate and is gone too.
TEST_F(SushiKitchenTest, TheSpoonsCarryTheCrabAndTheLettuceAndGoAway) {
    build();
    const char* crabSpoon = "frame=T3_CrabRawStorageSpoon1.png";
    const std::size_t atRest = findAll(crabSpoon).size();  // the storage's own spoon
    tap(kitchen->getCrabStorage());
    EXPECT_EQ(findAll(crabSpoon).size(), atRest + 1);
    EXPECT_TRUE(findAll("frame=T3_CrabInPanRaw2.png").empty());
    runFor(6);
    EXPECT_EQ(findAll(crabSpoon).size(), atRest);
    EXPECT_EQ(findAll("frame=T3_CrabInPanRaw2.png").size(), 1u);
    tap(kitchen->getPan(1));
    tap(kitchen->getCrabPestoStorage());
    runFor(0.5f);
    MSSprite* plate = kitchen->getCrabPlate(1);
    tap(kitchen->getLettuceStorage());
    EXPECT_EQ(plate->getReceipe(), 509);
    // The storage's own spoon and leaves, and those of the spoon over the plate.
    const char* leafSpoon = "frame=T3_CrabVegStorageSpoon1.png";
    EXPECT_EQ(findAll(leafSpoon).size(), 2u);
    EXPECT_EQ(findAll("frame=T3_CrabVegStorageLeaf15.png").size(), 2u);
    runFor(2);
    EXPECT_EQ(findAll(leafSpoon).size(), 1u);
}

// How the sushi maker fills a plate, frame by frame from the fill: the sushi
// drops from 40 above the plate's middle onto it over 0.15 s (9 frames), its
// meat onto 10 above the middle; the underlay shows as they land, and the
// plate's base hops 30 over the next 0.1 s (6 frames).
TEST_F(SushiKitchenTest, TheSushiDropsOntoItsPlateAndTheBaseHops) {
    build();
    MSSprite* plate = kitchen->getSushiPlate(1);
    for (int guard = 0; plate->getActionStep() == 0 && guard < 60 * 20; ++guard) step();
    ASSERT_EQ(plate->getActionStep(), 1) << "the first batch filled the plate";
    engine::Node* base = plate->getChildByName("Base");
    ASSERT_NE(base, nullptr);
    const std::vector<MSSprite*> sushi = childrenTagged(plate, t3parts::kSushi);
    ASSERT_EQ(sushi.size(), 2u);
    MSSprite* underlay = nullptr;
    for (engine::Node* c : plate->getChildren())
        if (c != base && c->getTag() != t3parts::kSushi) underlay = dynamic_cast<MSSprite*>(c);
    ASSERT_NE(underlay, nullptr);
    const engine::Vec2 c = centreOf(plate);
    for (int f = 0; f < 25; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const float landed = std::min(float(f) / 9, 1.0f);
        EXPECT_TRUE(sushi[0]->isVisible());
        EXPECT_NEAR(sushi[0]->getPositionY(), c.y + 40 * (1 - landed), 1e-3f);
        EXPECT_NEAR(sushi[1]->getPositionY(), c.y + 10 + 30 * (1 - landed), 1e-3f);
        for (const MSSprite* p : {sushi[0], sushi[1], underlay}) {
            EXPECT_FLOAT_EQ(p->getScaleX(), 1);
            EXPECT_FLOAT_EQ(p->getPositionX(), c.x);
        }
        EXPECT_EQ(underlay->isVisible(), f >= 9);
        EXPECT_EQ(underlay->getActionStep(), 0) << "the underlay counts no part";
        EXPECT_FLOAT_EQ(underlay->getPositionY(), c.y);
        const float hop = std::clamp(float(f - 9) / 6, 0.0f, 1.0f);
        EXPECT_NEAR(base->getPositionY(), c.y + 4 * 30 * hop * (1 - hop), 1e-3f);
        step();
    }
}

// A grill's food throbs while it cooks, to (1.05, 1.03) and back, 0.15 s
// (9 frames) each way, as it drops the last 30 onto its place.
TEST_F(SushiKitchenTest, TheGrillsFoodThrobsWhileItCooks) {
    build();
    tap(kitchen->getSausageStorage());
    MSSprite* food = pieceOf(kitchen->getGrill(1), t3parts::kGrillFood);
    ASSERT_NE(food, nullptr);
    for (int f = 0; f < 40; ++f) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        const int phase = f % 18;
        const float out = float(phase <= 9 ? phase : 18 - phase) / 9;
        EXPECT_NEAR(food->getScaleX(), 1 + 0.05f * out, 1e-4f);
        EXPECT_NEAR(food->getScaleY(), 1 + 0.03f * out, 1e-4f);
        step();
    }
}
