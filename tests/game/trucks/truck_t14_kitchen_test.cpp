// The salmon kitchen's own rules on the fake clock: the fries boxes the
// fryer fills by its level, the shake mixer's rising fill bar, the cendol
// bowls that stay unseen until a run fills them, and the plate orders. What
// every kitchen keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "engine/director.h"
#include "engine/screen_check.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

namespace {

// Station identities; a row's slots follow its first one.
namespace id {
constexpr int kPan = 7;
constexpr int kNKPlate = 10;
constexpr int kFryer = 16;
constexpr int kGriller = 17;
constexpr int kSFPlate = 20;
constexpr int kCendolMaker = 26;
constexpr int kCendolBowl = 27;
constexpr int kJuiceMixer = 30;
constexpr int kJuiceGlass = 31;
}  // namespace id

class SalmonFishKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(14, 30, {501, 502, 509});
    }

    // Level 30 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT14_SalmonFish* build() {
        return kitchen = KitchenTest::build<QorT14_SalmonFish>(getLevelNumPref(14) + 30, 2, 3);
    }
    // Grills a salmon (level 1: 7 s) and moves it to the first free plate.
    void grillOntoPlate() {
        tap(station(13));
        runFor(7.1f);
        tap(station(id::kGriller));
        runFor(0.5f);
    }
    int boxesShown() {
        int n = 0;
        for (int k = 0; k < 3; ++k) n += kitchen->getFriesBox(k)->isVisible();
        return n;
    }

    QorT14_SalmonFish* kitchen = nullptr;
};

TEST_F(SalmonFishKitchenTest, AFryingFillsOnlyTheEmptyBoxesOfItsLevel) {
    setItemLevel(14, 3, 2);  // 4 s a frying, two boxes; the third never fills
    setItemLevel(14, 4, 2);
    build();
    EXPECT_EQ(kitchen->getFriesBox(2)->getOpacity(), 254);
    tap(station(16));
    EXPECT_TRUE(station(id::kFryer)->getIsBusy());
    tap(station(16));  // one frying at a time
    runFor(4.1f);
    EXPECT_FALSE(station(id::kFryer)->getIsBusy());
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 2);
    EXPECT_EQ(boxesShown(), 2);

    MSSprite* plate = station(id::kSFPlate);
    tap(station(15));  // fries need a salmon first
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 2);
    tap(station(14));  // beans need salmon and fries
    EXPECT_EQ(plate->getActionStep(), 0);
    grillOntoPlate();
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(14));
    EXPECT_EQ(plate->getReceipe(), 501) << "no beans before the fries";
    tap(station(15));
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 1);
    EXPECT_FALSE(kitchen->getFriesBox(0)->isVisible()) << "the first full box is taken";
    tap(station(14));
    EXPECT_EQ(plate->getReceipe(), 503);
    EXPECT_EQ(plate->getActionStep(), 3);

    // A frying while box 2 is still full fills box 1 only.
    tap(station(16));
    runFor(4.1f);
    EXPECT_EQ(kitchen->getFriesStock().stocked(), 2);
    EXPECT_TRUE(kitchen->getFriesBox(0)->isVisible());
    EXPECT_FALSE(kitchen->getFriesBox(2)->isVisible());
}

TEST_F(SalmonFishKitchenTest, TheShakeRisesInTheMixerWhileItRunsAndFillsEveryFreeGlass) {
    setItemLevel(14, 2, 2);  // two glasses, 5 s a run
    build();
    engine::ProgressTimer* bar = kitchen->getJuiceProgress();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0.7f, 0));
    EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(0, 1));
    runFor(2.5f);  // the run that started with the level is over
    MSSprite* g0 = station(id::kJuiceGlass);
    MSSprite* g1 = station(id::kJuiceGlass + 1);
    EXPECT_EQ(g0->getReceipe(), 504);
    EXPECT_EQ(g1->getReceipe(), 504);
    EXPECT_EQ(station(id::kJuiceGlass + 2)->getOpacity(), 254);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);

    kitchen->resetItem(g1);
    EXPECT_TRUE(station(id::kJuiceMixer)->getIsBusy()) << "an emptied glass starts a run";
    runFor(2.5f);
    EXPECT_GT(bar->getPercentage(), 30);
    EXPECT_LT(bar->getPercentage(), 70);
    kitchen->resetItem(g0);  // joins the running batch
    runFor(2.6f);
    EXPECT_EQ(g0->getReceipe(), 504);
    EXPECT_EQ(g1->getReceipe(), 504);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 0);
    EXPECT_FALSE(station(id::kJuiceMixer)->getIsBusy());
}

// The reset of the first glass as the kitchen is built starts the mixer's
// first run: its shake rises and it sounds while the goal popup still shows.
TEST_F(SalmonFishKitchenTest, TheMixersFirstRunStartsWhileTheKitchenIsBuilt) {
    setItemLevel(14, 2, 2);  // 5 s a run
    enterLevel(getLevelNumPref(14) + 30, 2);
    sound().clearRequests();
    runScene(createTruckScene(truck));
    layer = dynamic_cast<TruckLayer*>(scene()->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 600 && !station(id::kJuiceMixer); ++i) step();  // built in parts
    ASSERT_NE(station(id::kJuiceMixer), nullptr);
    EXPECT_TRUE(station(id::kJuiceMixer)->getIsBusy());
    runFor(0.5f);
    ASSERT_FALSE(layer->isLevelStarted());
    EXPECT_GT(static_cast<QorT14_SalmonFish*>(layer)->getJuiceProgress()->getPercentage(), 5);
    bool sounding = false;
    for (const std::string& r : sound().requests())
        sounding = sounding || r.find("mixer run_truck 1.mp3") != std::string::npos;
    EXPECT_TRUE(sounding);
}

// The fryer stands on the screen's bottom edge, its lower part below it:
// what shows of it is large enough to press and carries its name, so the
// screen check takes it as a tap target.
TEST_F(SalmonFishKitchenTest, TheFryerOnTheBottomEdgePassesTheScreenCheck) {
    setItemLevel(14, 3, 1);
    build();
    MSSprite* fryer = station(id::kFryer);
    EXPECT_EQ(fryer->getPosition(), engine::Vec2(461, 14));
    EXPECT_LT(fryer->getBoundingBox().getMinY(), 0) << "partly below the screen";
    engine::PictureTable pictures;
    ASSERT_TRUE(pictures.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv"));
    engine::ScreenCheckOptions options;
    options.uncoveredIn = {"name=kitchen"};
    for (const std::string& fault :
         engine::checkScreen(engine::Director::getInstance()->getRunningScene(), pictures, options))
        EXPECT_EQ(fault.find("QorT14_SFFryer"), std::string::npos) << fault;
}

TEST_F(SalmonFishKitchenTest, AnEmptyBowlIsUnseenUntilARunFillsIt) {
    setItemLevel(14, 9, 2);  // two bowls, 5 s a run; the third is locked
    build();
    MSSprite* locked = station(id::kCendolBowl + 2);
    EXPECT_EQ(locked->getOpacity(), 254);
    for (int k : {0, 1}) {
        MSSprite* bowl = station(id::kCendolBowl + k);
        EXPECT_FALSE(bowl->isVisible()) << k;
        EXPECT_EQ(bowl->getOpacity(), 255) << k;
        EXPECT_EQ(bowl->getScaleX(), 1) << "hidden at its own scale " << k;
    }
    tap(station(id::kCendolMaker));
    runFor(5.2f);
    for (int k : {0, 1}) {
        MSSprite* bowl = station(id::kCendolBowl + k);
        EXPECT_EQ(bowl->getReceipe(), 509) << k;
        EXPECT_TRUE(bowl->isVisible()) << k;
    }
    runFor(0.5f);  // the filled bowls' tap effect is over
    for (int k : {0, 1}) EXPECT_FLOAT_EQ(station(id::kCendolBowl + k)->getScaleX(), 1) << k;
    EXPECT_EQ(locked->getActionStep(), 0);
    EXPECT_FALSE(locked->isVisible());
    kitchen->resetItem(station(id::kCendolBowl));
    EXPECT_FALSE(station(id::kCendolBowl)->isVisible()) << "a served bowl is hidden again";
    EXPECT_EQ(station(id::kCendolBowl)->getScaleX(), 1);
}

TEST_F(SalmonFishKitchenTest, RiceAndDipGoOnTheChickenInEitherOrder) {
    setItemLevel(14, 5, 2);
    build();
    tap(station(5));  // rice needs the chicken first
    EXPECT_EQ(station(id::kNKPlate)->getActionStep(), 0);
    for (int chicken = 0; chicken < 2; ++chicken) {
        tap(station(4));
        runFor(7.1f);
        tap(station(id::kPan));
        runFor(0.5f);
    }
    MSSprite* first = station(id::kNKPlate);
    MSSprite* second = station(id::kNKPlate + 1);
    ASSERT_EQ(first->getReceipe(), 505);
    ASSERT_EQ(second->getReceipe(), 505);
    tap(station(5));
    EXPECT_EQ(first->getReceipe(), 508);
    tap(station(6));
    EXPECT_EQ(first->getReceipe(), 507);
    tap(station(6));  // the first plate has its dip: the second gets it
    EXPECT_EQ(second->getReceipe(), 506);
    tap(station(5));
    EXPECT_EQ(second->getReceipe(), 507);
}

// The storages restart their pieces' hops, 25 high over 0.11 s, each at its
// own step, when a tap takes from them; the sides come after the chicken.
TEST_F(SalmonFishKitchenTest, StoragesHopAtTheirOwnSteps) {
    build();
    const struct {
        int storage;
        float stagger;
    } direct[] = {{4, 0.1f}, {13, 0.02f}};
    for (const auto& c : direct) expectRestartHop(station(c.storage), c.stagger);
    runFor(7.1f);     // the chicken and the salmon cook
    tap(station(7));  // the first pan
    runFor(0.5f);
    expectRestartHop(station(5), 0.1f);  // rice
    runFor(0.5f);
    expectRestartHop(station(6), 0.1f);  // dip
}

// The fries lesson's circle on the fries storage stands (40, 40) from it in
// the storage's own parent, so a squeezed kitchen squeezes the offset too.
TEST_F(SalmonFishKitchenTest, TheFriesLessonRingsTheStorageByAnOffsetInItsParent) {
    store::setInt("Level14Hint502", 0);
    kitchen = KitchenTest::build<QorT14_SalmonFish>(getLevelNumPref(14) + 3, 1);
    auto* overlay = dynamic_cast<Walkthrough*>(kitchen->getChildByTag(kTagWalkthrough));
    ASSERT_NE(overlay, nullptr);
    ASSERT_EQ(SelectedHintActivity, 502);
    MSSprite* fries = station(15);
    fries->getParent()->setScaleY(0.75f);  // a tablet's kitchen height
    // Plays the lesson's taps until it asks for the fries storage.
    const int taps[] = {13, id::kGriller, id::kFryer};
    for (int identity : taps) {
        for (int k = 0; k < 60 && HintIdentity != identity; ++k) runFor(0.1f);
        ASSERT_EQ(HintIdentity, identity);
        tap(station(identity));
    }
    for (int k = 0; k < 60 && HintIdentity != 15; ++k) runFor(0.1f);
    ASSERT_EQ(HintIdentity, 15);
    const engine::Vec2 want =
        fries->getParent()->convertToWorldSpace(fries->getPosition() + engine::Vec2(40, 40));
    const engine::Vec2 at = overlay->convertToWorldSpace(overlay->getStencil(0)->getPosition());
    EXPECT_NEAR(at.x, want.x, 0.01f);
    EXPECT_NEAR(at.y, want.y, 0.01f);
}

}  // namespace
