// The biryani kitchen's own rules on the fake clock: cakes told apart by
// their layer count, the cream batch that serves three cakes whatever their
// layers, the biryani toppings that need beans and shut each other out, and
// the faluda jug that fills every empty glass by itself. What every kitchen
// keeps is in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/truck_dispatch.h"
#include "engine/node_query.h"
#include "game/trucks/kitchen_fixture.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t23_biryani/t23_biryani.h"
#include "trucks/t23_biryani/t23_item_ids.h"
#include "trucks/t23_biryani/t23_station_ids.h"

namespace {

using namespace t23station;

class BiryaniKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(23, 40, {501, 506, 510});
    }
    // Level 40 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT23_Biryani* build() {
        return kitchen = KitchenTest::build<QorT23_Biryani>(getLevelNumPref(23) + 40, 2, 3);
    }
    // Serves the cake away without a customer: the plate is empty again.
    void clearCake() { kitchen->resetItem(station(kCakePlate)); }
    // A biryani (level 1: 7 s) onto the first free plate.
    void cookBiryani() {
        tap(station(kRiceStorage));
        runFor(7.1f);
        tap(station(kBiryaniPan1));
        runFor(0.5f);
    }
    QorT23_Biryani* kitchen = nullptr;
};

TEST_F(BiryaniKitchenTest, TheLayerCountPicksTheCakeAndCreamOrBerriesCloseIt) {
    build();
    MSSprite* plate = station(kCakePlate);
    tap(station(kStrawberryStorage));
    EXPECT_EQ(plate->getActionStep(), 0) << "no berries without a layer";
    const int plain[] = {510, 514, 518};
    for (int layers = 1; layers <= 3; ++layers) {
        tap(station(kCakeStorage));
        runFor(0.5f);
        EXPECT_EQ(plate->getReceipe(), plain[layers - 1]) << layers;
    }
    tap(station(kCakeStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 518) << "three layers at most";
    EXPECT_EQ(plate->getActionStep(), 3);
    tap(station(kStrawberryStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 520);
    clearCake();

    tap(station(kCakeStorage));
    runFor(0.5f);
    tap(station(kStrawberryStorage));
    runFor(0.5f);
    tap(station(kCakeStorage));
    runFor(0.5f);
    EXPECT_EQ(plate->getReceipe(), 512) << "no layer goes on over the berries";
}

// The cake's pictures lie over the whole plate, each drawing its part at its
// own height; the berries, drawn on the third layer, drop onto the top of a
// lower cake.
TEST_F(BiryaniKitchenTest, CakePartsCoverThePlateAndTheBerriesDropOntoTheTopLayer) {
    build();
    MSSprite* plate = station(kCakePlate);
    const float drops[] = {-50, -25, 0};
    for (int layers = 1; layers <= 3; ++layers) {
        SCOPED_TRACE(layers);
        clearCake();
        for (int k = 0; k < layers; ++k) {
            tap(station(kCakeStorage));
            runFor(0.5f);
        }
        tap(station(kStrawberryStorage));
        runFor(0.8f);
        for (int tag : {1018, 1020})
            for (MSSprite* part : childrenTagged(plate, tag)) {
                if (part->getActionStep() == 0) continue;
                const engine::Rect box = part->getBoundingBox();
                EXPECT_FLOAT_EQ(box.size.width, plate->getContentSize().width);
                EXPECT_FLOAT_EQ(box.getMinX(), 0);
                EXPECT_FLOAT_EQ(box.getMinY(), tag == 1020 ? drops[layers - 1] : 0);
            }
        EXPECT_EQ(piecesPlaced(plate, 1020), 9) << "all nine berries";
    }
}

// Frame by frame from the tap that starts it, the whipping mixer throbs to
// 1.03 and back, 0.1 s each, for ever.
TEST_F(BiryaniKitchenTest, TheWhippingMixerThrobs) {
    build();
    MSSprite* mixer = station(kCakeMixer);
    tap(mixer);  // the throb's first frame
    ASSERT_TRUE(mixer->getIsBusy());
    expectScalesAt(mixer, {{3, 1.015f}, {9, 1.015f}, {14, 1.01f}});
}

TEST_F(BiryaniKitchenTest, OneCreamTapCreamsEveryLayerAndABatchServesThreeCakes) {
    build();
    MSSprite* plate = station(kCakePlate);
    MSSprite* mixer = station(kCakeMixer);
    EXPECT_TRUE(kitchen->getCream().isEmpty()) << "the level starts with no cream";
    tap(mixer);
    EXPECT_TRUE(mixer->getIsBusy()) << "with no cream a tap starts the mixer";
    runFor(2.5f);
    tap(station(kCakeStorage));
    runFor(0.3f);
    tap(mixer);
    EXPECT_EQ(plate->getReceipe(), 510) << "no cream while it is whipped";
    runFor(2.8f);
    EXPECT_FALSE(mixer->getIsBusy());
    EXPECT_EQ(kitchen->getCream().left(), 3);
    EXPECT_EQ(mixer->getNumberOfRunningActions(), 0u) << "the mixer rests once its cream is made";
    EXPECT_EQ(kitchen->getMixerBlades()->getNumberOfRunningActions(), 0u)
        << "and its blades stand still";

    const int creamed[] = {511, 515, 519};
    for (int layers = 1; layers <= 3; ++layers) {
        clearCake();
        for (int k = 0; k < layers; ++k) {
            tap(station(kCakeStorage));
            runFor(0.5f);
        }
        tap(mixer);
        runFor(0.5f);
        EXPECT_EQ(plate->getReceipe(), creamed[layers - 1]);
        EXPECT_EQ(piecesPlaced(plate, 1019), layers) << "every layer is creamed";
        EXPECT_EQ(kitchen->getCream().left(), 3 - layers);
    }
    clearCake();
    tap(station(kCakeStorage));
    runFor(0.5f);
    tap(mixer);
    EXPECT_EQ(plate->getReceipe(), 510) << "the batch is used up";
    EXPECT_TRUE(mixer->getIsBusy()) << "so the tap mixes a new one";
}

TEST_F(BiryaniKitchenTest, ChickenOrEggGoOnlyOnABiryaniWithBeansAndNotTogether) {
    setItemLevel(23, t23item::kBiryaniPlate, 2);  // two plates
    build();
    MSSprite* plate = station(kBiryaniPlate1);
    cookBiryani();
    EXPECT_EQ(plate->getReceipe(), 501);
    tap(station(kEggStorage));      // egg
    tap(station(kChickenStorage));  // chicken
    EXPECT_EQ(plate->getReceipe(), 501) << "beans come first";
    tap(station(kBeansStorage));
    EXPECT_EQ(plate->getReceipe(), 502);
    tap(station(kEggStorage));
    EXPECT_EQ(plate->getReceipe(), 504);
    tap(station(kChickenStorage));
    EXPECT_EQ(plate->getReceipe(), 504) << "no chicken on an egg biryani";
    EXPECT_EQ(plate->getActionStep(), 3);

    MSSprite* second = station(kBiryaniPlate2);
    cookBiryani();
    tap(station(kBeansStorage));
    tap(station(kChickenStorage));
    EXPECT_EQ(second->getReceipe(), 503);
}

// The egg biryani's plate holds biryani, beans and egg, and the dish pays
// what its design list gives: the biryani and the egg.
TEST_F(BiryaniKitchenTest, TheEggBiryaniPaysItsBiryaniAndEgg) {
    build();
    EXPECT_EQ(cfg->getIngredients(504, false), (std::vector<int>{5, 14}));
    const int egg =
        listAt(cfg->getItemDetails(t23item::kEggs).price, getItemLevel(23, t23item::kEggs), 0);
    EXPECT_GT(egg, 0);
    EXPECT_EQ(getActivityCoin(504), getActivityCoin(501) + egg);
}

// The pan's look of that tag, wherever it stands in the pan (a child of the
// pan or of its raw food); null when none.
engine::Node* panLook(engine::Node* pan, int tag) {
    for (engine::Node* c : pan->getChildren()) {
        if (c->getTag() == tag) return c;
        for (engine::Node* g : c->getChildren())
            if (g->getTag() == tag) return g;
    }
    return nullptr;
}

// The cooked and burnt looks ride on the raw food: the cooked rice drops in
// with the raw rice from 20 above, the cooked maamoul grows from half size
// with the raw dough; a burnt biryani flies to the dustbin as the burnt look
// its rice carries, and the emptied pan shows none.
TEST_F(BiryaniKitchenTest, TheCookedAndBurntLooksRideOnTheRawFood) {
    build();
    const struct {
        const char* what;
        int storage, pan;
        bool drops;  // else it grows
    } cases[] = {{"biryani", kRiceStorage, kBiryaniPan1, true},
                 {"maamoul", kMaamoulStorage, kMaamoulPan1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MSSprite* pan = station(c.pan);
        engine::Node* cooked = panLook(pan, slot::kCooked);
        ASSERT_NE(cooked, nullptr);
        tap(station(c.storage));
        step(2);
        const engine::Rect early = engine::worldBoundingBox(cooked);
        runFor(4.0f);
        const engine::Rect late = engine::worldBoundingBox(cooked);
        if (c.drops)
            EXPECT_GT(early.getMidY(), late.getMidY() + 10) << "it drops in with the raw rice";
        else
            EXPECT_LT(early.size.width, 0.7f * late.size.width) << "it grows with the raw dough";
    }

    MSSprite* pan = station(kBiryaniPan1);
    runFor(3.1f + 20.2f);  // fried at 7 s, burnt 20 s later
    ASSERT_TRUE(pan->getIsBurned());
    engine::Node* burnt = panLook(pan, slot::kBurnt);
    ASSERT_NE(burnt, nullptr);
    ASSERT_NE(burnt->getParent(), pan) << "the rice carries its burnt look";
    doubleTap(pan);
    step(3);
    EXPECT_TRUE(burnt->isVisible());
    EXPECT_EQ(burnt->getLocalZOrder(), 100) << "the burnt look is what flies";
    runFor(0.5f);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_EQ(burnt->getOpacity(), 0) << "an emptied pan shows no burnt rice";
    EXPECT_EQ(burnt->getNumberOfRunningActions(), 0);
}

TEST_F(BiryaniKitchenTest, TheJugFillsEveryEmptyGlassAndAnEmptiedGlassStartsIt) {
    setItemLevel(23, t23item::kFaludaJug, 2);  // two glasses, 5 s a pour
    build();
    runFor(2.5f);  // the pour that started with the level is over
    MSSprite* g0 = station(kGlass1);
    MSSprite* g1 = station(kGlass2);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_EQ(g1->getReceipe(), 505);
    EXPECT_EQ(station(kGlass3)->getOpacity(), 254);
    EXPECT_FALSE(station(kFaludaJug)->getIsBusy()) << "it rests while every glass is full";
    tap(station(kFaludaJug));
    EXPECT_FALSE(station(kFaludaJug)->getIsBusy()) << "a tap on the jug does nothing";

    kitchen->resetItem(g0);
    EXPECT_TRUE(station(kFaludaJug)->getIsBusy());
    runFor(5.1f);
    EXPECT_EQ(g0->getReceipe(), 505);
    EXPECT_FALSE(station(kFaludaJug)->getIsBusy());
}

// A glass's faluda lies by its corner at the glass's origin, a picture of
// the glass's size, filled or emptied.
TEST_F(BiryaniKitchenTest, TheFaludaCoversItsGlassFromItsCorner) {
    setItemLevel(23, 2, 2);  // 5 s a pour
    build();
    runFor(2.5f);  // the pour that started with the level is over
    ASSERT_EQ(station(kGlass1)->getReceipe(), 505);
    expectPicturesCoverTheirStations({{kGlass1, "QorT23_JuiceGlass1.png"}});
    kitchen->resetItem(station(kGlass1));
    expectPicturesCoverTheirStations({{kGlass1, "QorT23_JuiceGlass1.png"}});
}

// The biryani and maamoul plates' food lies by its corner at the plate's
// origin: pictures of the plate's size, each piece drawn where it lies.
TEST_F(BiryaniKitchenTest, APlatesFoodCoversItFromItsCorner) {
    build();
    std::vector<CoverCase> cases;
    for (int k = 1; k <= 4; ++k)
        cases.push_back({kBiryaniPlate1, numbered("QorT23_BiryaniPlate", k)});
    for (int k = 2; k <= 4; ++k)
        cases.push_back({kMaamoulPlate1, numbered("QorT23_MaamoulPlate", k)});
    expectPicturesCoverTheirStations(cases);
}

// The empty glasses send the jug round as the kitchen is built: it pours
// while the level's goals show, before the level starts.
TEST_F(BiryaniKitchenTest, TheJugPoursAsTheKitchenIsBuilt) {
    enterLevel(getLevelNumPref(23) + 40, 2);
    runScene(createTruckScene(23));
    auto* built = dynamic_cast<QorT23_Biryani*>(scene()->getChildren().at(0));
    ASSERT_NE(built, nullptr);
    runFor(0.3f);  // its parts are built, a frame each
    ASSERT_FALSE(built->isLevelStarted());
    ASSERT_NE(built->getStations().sprite(kFaludaJug), nullptr);
    EXPECT_TRUE(built->getStations().sprite(kFaludaJug)->getIsBusy());
}

TEST_F(BiryaniKitchenTest, OnlyTheLowerPartOfABiryaniPlateTakesATap) {
    build();
    cookBiryani();
    MSSprite* plate = station(kBiryaniPlate1);
    ASSERT_EQ(plate->getReceipe(), 501);
    const engine::Size size = plate->getContentSize();
    auto doubleTapAt = [this, plate, size](float heightShare) {
        const engine::Vec2 at =
            plate->convertToWorldSpace(engine::Vec2(size.width / 2, size.height * heightShare));
        runFor(1);
        tapAt(at);
        tapAt(at);
        runFor(0.5f);
    };
    doubleTapAt(0.95f);
    EXPECT_EQ(plate->getActionStep(), 1) << "the upper fifth is not the plate";
    doubleTapAt(0.3f);
    EXPECT_EQ(plate->getActionStep(), 0) << "a double tap on its lower part throws it away";
}

// The tap area is measured on the plate's unscaled picture from its place: a
// far plate, drawn at 0.9, answers a little beyond its drawing's foot.
TEST_F(BiryaniKitchenTest, AFarBiryaniPlateAnswersOnItsUnscaledPicture) {
    setItemLevel(23, t23item::kBiryaniPlate, 3);  // three plates
    build();
    cookBiryani();
    cookBiryani();
    MSSprite* plate = station(kBiryaniPlate2);
    ASSERT_FLOAT_EQ(plate->getScaleX(), 0.9f);
    ASSERT_EQ(plate->getReceipe(), 501);
    const engine::Size size = plate->getContentSize();
    // 0.47 of the picture below its place: outside the drawing at 0.9 (0.45),
    // inside the unscaled picture (0.5).
    const engine::Vec2 below = plate->getPosition() - engine::Vec2(0, 0.47f * size.height);
    const engine::Vec2 at = plate->getParent()->convertToWorldSpace(below);
    runFor(1);
    tapAt(at);
    tapAt(at);
    runFor(0.5f);
    EXPECT_EQ(plate->getActionStep(), 0) << "the double tap threw its biryani away";
}

// The layers a plate's food, a glass's faluda and a storage's dough are
// drawn with grow and turn from their own pivots (the biryani from the
// plate's floor, the chocolate from its top, the faluda from the glass's
// foot), and stand centred on what holds them.
TEST_F(BiryaniKitchenTest, LayersGrowFromTheirOwnPivots) {
    build();
    runFor(0.5f);  // the dough has ended its first kneading
    struct Case {
        MSSprite* holder;
        const char* picture;
        engine::Vec2 pivot;
    };
    const Case cases[] = {
        {station(kBiryaniPlate1), "QorT23_BiryaniPlate1.png", {0.5f, 0}},
        {station(kBiryaniPlate2), "QorT23_BiryaniPlate2.png", {0.5f, 0}},
        {station(kBiryaniPlate3), "QorT23_BiryaniPlate3.png", {0.5f, 0}},
        {station(kBiryaniPlate1), "QorT23_BiryaniPlate4.png", {0.5f, 0}},
        {station(kMaamoulPlate1), "QorT23_MaamoulPlate2.png", {0.5f, 0}},
        {station(kMaamoulPlate2), "QorT23_MaamoulPlate3.png", {0.5f, 1.0f}},
        {station(kMaamoulPlate3), "QorT23_MaamoulPlate4.png", {0.5f, 0.8f}},
        {station(kMaamoulStorage), "QorT23_MaamoulStorage3.png", {0.59f, 0.62f}},
        {station(kGlass1), "QorT23_JuiceGlass1.png", {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::Node* layer = engine::findNode(c.holder, std::string("frame=") + c.picture, false);
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(layer->getAnchorPoint().x, c.pivot.x);
        EXPECT_FLOAT_EQ(layer->getAnchorPoint().y, c.pivot.y);
        const engine::Rect box = layer->getBoundingBox();
        EXPECT_NEAR(box.getMidX(), c.holder->getContentSize().width / 2, 0.01f);
        EXPECT_NEAR(box.getMidY(), c.holder->getContentSize().height / 2, 0.01f);
    }
}

}  // namespace
