// The sausage kitchen's own rules on the fake clock: juice glasses that fill
// one by one on their own timers, red sauce taken from the portions the pot
// cooked into the bowl, the sausage's sauces and cabbage, and the starter
// plate that takes its three parts in any order. What every kitchen keeps is
// in truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "game/trucks/kitchen_fixture.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/t15_sausage/t15_item_ids.h"
#include "trucks/t15_sausage/t15_sausage.h"
#include "trucks/t15_sausage/t15_station_ids.h"

namespace {

// The child of `parent` (or of one of its children) drawn from `picture`.
engine::Node* pictureIn(engine::Node* parent, const std::string& picture) {
    for (engine::Node* c : parent->getChildren()) {
        if (c->getDisplayFrameName() == picture) return c;
        if (engine::Node* deeper = pictureIn(c, picture)) return deeper;
    }
    return nullptr;
}

class SausageKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(15, 40, {501, 507, 508});
    }

    // Level 40 tier 2, everything owned, 3 s in: the unlock highlights are over.
    QorT15_Sausage* build() {
        return kitchen = KitchenTest::build<QorT15_Sausage>(getLevelNumPref(15) + 40, 2, 3);
    }
    // Grills a sausage (level 1: 7 s) and moves it to the first free plate.
    void grillOntoPlate() {
        tap(station(t15station::kSausageRawStorage));
        runFor(7.1f);
        tap(station(t15station::kGrill1));
        runFor(0.5f);
    }
    void fryOntoPlate() {
        tap(station(t15station::kKoftaRawStorage));
        runFor(7.1f);
        tap(station(t15station::kKoftaPan1));
        runFor(0.5f);
    }

    QorT15_Sausage* kitchen = nullptr;
};

TEST_F(SausageKitchenTest, GlassesFillOneByOneAndTheMachinePoursUntilTheLastIsFull) {
    setItemLevel(15, t15item::kJuiceMachine, 2);  // two glasses, 5 s a fill; the third is locked
    build();
    MSSprite* g0 = station(t15station::kGlass1);
    MSSprite* g1 = station(t15station::kGlass2);
    EXPECT_EQ(station(t15station::kGlass3)->getOpacity(), 254);
    runFor(2.5f);  // the fills that started with the level are over
    EXPECT_EQ(g0->getReceipe(), 506);
    EXPECT_EQ(g1->getReceipe(), 506);
    EXPECT_FALSE(station(t15station::kJuiceMachine)->getIsBusy());
    EXPECT_EQ(station(t15station::kGlass3)->getActionStep(), 0) << "a locked glass never fills";

    kitchen->resetItem(g1);
    EXPECT_TRUE(g1->getIsBusy()) << "an emptied glass fills again at once";
    EXPECT_TRUE(station(t15station::kJuiceMachine)->getIsBusy());
    runFor(2.5f);
    kitchen->resetItem(g0);  // fills on its own timer, 2.5 s behind
    runFor(2.6f);
    EXPECT_EQ(g1->getReceipe(), 506);
    EXPECT_EQ(g0->getReceipe(), -1);
    EXPECT_TRUE(station(t15station::kJuiceMachine)->getIsBusy())
        << "still pouring into the first glass";
    runFor(2.5f);
    EXPECT_EQ(g0->getReceipe(), 506);
    EXPECT_FALSE(station(t15station::kJuiceMachine)->getIsBusy());
}

// The raw kofta's piece 1 and the lemon's piece 2 lie over the others; the
// storages' hops still take their pieces by number once the raised one
// draws last: the kofta's 3 to 8, the lemon's 4 to 10.
TEST_F(SausageKitchenTest, RaisedStoragePiecesDrawOverTheOthersAndHopByNumber) {
    setItemLevel(15, t15item::kRedSauceBowl, 1);  // one sauce portion a cooking
    build();
    struct Case {
        int storage;
        const char* stem;
        int raised, firstHop, pieces;
    };
    for (const Case& c : {Case{t15station::kKoftaRawStorage, "QorT15_KoftaRaw", 1, 3, 8},
                          Case{t15station::kLemonStorage, "QorT15_KoftaLemon", 2, 4, 10}}) {
        SCOPED_TRACE(c.stem);
        MSSprite* storage = station(c.storage);
        storage->sortAllChildren();        // as a frame's drawing does
        std::vector<engine::Node*> drawn;  // the pieces in drawing order
        for (engine::Node* child : storage->getChildren())
            if (child->getDisplayFrameName().rfind(c.stem, 0) == 0) drawn.push_back(child);
        ASSERT_EQ(drawn.size(), std::size_t(c.pieces));
        for (int n = 1; n <= c.pieces; ++n) {
            auto* piece = pictureIn(storage, c.stem + std::to_string(n) + ".png");
            ASSERT_NE(piece, nullptr) << n;
            EXPECT_EQ(piece->getLocalZOrder(), n == c.raised ? 1 : 0) << n;
        }
        EXPECT_EQ(drawn.back(), pictureIn(storage, c.stem + std::to_string(c.raised) + ".png"))
            << "drawn over the others";
    }
    fryOntoPlate();
    tap(station(t15station::kSaucePot));
    runFor(7.1f);
    tap(station(t15station::kSauceBowl));  // the red sauce on: the plate takes lemon
    ASSERT_EQ(station(t15station::kKoftaPlate1)->getReceipe(), 508);
    tap(station(t15station::kKoftaRawStorage));
    tap(station(t15station::kLemonStorage));
    runFor(0.02f);
    for (const Case& c : {Case{t15station::kKoftaRawStorage, "QorT15_KoftaRaw", 1, 3, 8},
                          Case{t15station::kLemonStorage, "QorT15_KoftaLemon", 2, 4, 10}}) {
        SCOPED_TRACE(c.stem);
        for (int n = 1; n <= c.pieces; ++n) {
            engine::Node* piece =
                pictureIn(station(c.storage), c.stem + std::to_string(n) + ".png");
            EXPECT_EQ(piece->getNumberOfRunningActions() > 0, n >= c.firstHop) << n;
        }
    }
}

TEST_F(SausageKitchenTest, RedSauceComesFromTheBowlTheLemonOnlyAfterIt) {
    setItemLevel(15, t15item::kRedSauceBowl, 1);  // one portion a cooking
    setItemLevel(15, t15item::kKoftaPlate, 2);
    build();
    fryOntoPlate();
    fryOntoPlate();
    MSSprite* first = station(t15station::kKoftaPlate1);
    MSSprite* second = station(t15station::kKoftaPlate2);
    ASSERT_EQ(first->getReceipe(), 507);
    ASSERT_EQ(second->getReceipe(), 507);
    tap(station(t15station::kLemonStorage));
    EXPECT_EQ(first->getReceipe(), 507) << "no lemon before the sauce";
    tap(station(t15station::kSauceBowl));
    EXPECT_EQ(first->getReceipe(), 507) << "an empty bowl gives nothing";

    tap(station(t15station::kSaucePot));
    runFor(7.1f);
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 1);
    tap(station(t15station::kSaucePot));
    runFor(7.1f);
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 1) << "level 1 fills its one portion only";
    tap(station(t15station::kSauceBowl));
    EXPECT_EQ(first->getReceipe(), 508);
    EXPECT_TRUE(kitchen->getSauceStock().isEmpty());
    tap(station(t15station::kSauceBowl));
    EXPECT_EQ(second->getReceipe(), 507);
    tap(station(t15station::kLemonStorage));
    EXPECT_EQ(first->getReceipe(), 509);
    EXPECT_EQ(first->getActionStep(), 3);
}

// A cooking fills as many portions as the pot's level; the bowl's sound
// says a portion went in, so a cooking into a full bowl is silent.
TEST_F(SausageKitchenTest, ThePotFillsAsManyPortionsAsItsLevel) {
    setItemLevel(15, t15item::kRedSauceBowl, 3);  // 3 s a cooking, three portions
    build();
    auto addSounds = [this] {
        int n = 0;
        for (const std::string& r : sound().requests())
            n += r.find("playEffect extra item add.mp3") != std::string::npos;
        return n;
    };
    sound().clearRequests();
    tap(station(t15station::kSaucePot));
    runFor(2.9f);
    while (kitchen->getSauceStock().stocked() < 3) step(1);
    // The portions grow in 0.05 s apart.
    runFor(0.05f);
    const std::vector<MSSprite*>& portions = kitchen->getSauceStock().getPlaces();
    ASSERT_EQ(portions.size(), 3u);
    EXPECT_GT(portions[0]->getScale(), 0.1f);
    EXPECT_FLOAT_EQ(portions[2]->getScale(), 0.0f);
    runFor(0.4f);
    for (MSSprite* portion : portions) EXPECT_FLOAT_EQ(portion->getScale(), 1.0f);
    EXPECT_EQ(addSounds(), 1);
    tap(station(t15station::kSaucePot));
    runFor(3.1f);
    EXPECT_EQ(kitchen->getSauceStock().stocked(), 3);
    EXPECT_EQ(addSounds(), 1) << "nothing went into the full bowl";
}

TEST_F(SausageKitchenTest, TheSaucesExcludeEachOtherAndCabbageNeedsOne) {
    setItemLevel(15, t15item::kSausagePlate, 3);
    build();
    grillOntoPlate();
    grillOntoPlate();
    grillOntoPlate();
    MSSprite* p[3] = {station(t15station::kSausagePlate1), station(t15station::kSausagePlate2),
                      station(t15station::kSausagePlate3)};
    for (MSSprite* plate : p) ASSERT_EQ(plate->getReceipe(), 501);
    tap(station(t15station::kCabbageStorage));
    for (MSSprite* plate : p) EXPECT_EQ(plate->getReceipe(), 501) << "no cabbage on a bare sausage";
    tap(station(t15station::kMayonnaiseStorage));
    EXPECT_EQ(p[0]->getReceipe(), 502);
    tap(station(t15station::kChutneyStorage));  // the first plate has mayonnaise: the chutney goes
                                                // on the second
    EXPECT_EQ(p[0]->getReceipe(), 502);
    EXPECT_EQ(p[1]->getReceipe(), 503);
    tap(station(t15station::kCabbageStorage));
    EXPECT_EQ(p[0]->getReceipe(), 504);
    tap(station(t15station::kCabbageStorage));
    EXPECT_EQ(p[1]->getReceipe(), 505);
    tap(station(t15station::kCabbageStorage));
    EXPECT_EQ(p[2]->getReceipe(), 501) << "the third still has no sauce";
}

TEST_F(SausageKitchenTest, TheStarterPlateTakesItsPartsInAnyOrder) {
    build();
    MSSprite* plate = station(t15station::kStarterPlate);
    struct Step {
        int storage, recipe;
    };
    for (const Step& s :
         {Step{t15station::kStrawberryStorage, 510}, Step{t15station::kWaffleStorage, 513},
          Step{t15station::kStrawberryStorage, 513}, Step{t15station::kIceCreamStorage, 516}}) {
        tap(station(s.storage));
        EXPECT_EQ(plate->getReceipe(), s.recipe) << s.storage;
    }
    kitchen->resetItem(plate);
    tap(station(t15station::kIceCreamStorage));
    EXPECT_EQ(plate->getReceipe(), 512);
    tap(station(t15station::kWaffleStorage));
    EXPECT_EQ(plate->getReceipe(), 515);
}

// The layered parts of the jug, the glasses, the sauce bowl and the kofta
// plates cover their dish from its corner, each growing and turning about
// a point of its own; their pictures are the dish's size, so the motion shows.
TEST_F(SausageKitchenTest, LayeredPartsGrowAboutTheirOwnPoints) {
    build();
    MSSprite* glass = station(t15station::kGlass1);
    MSSprite* bowl = station(t15station::kSauceBowl);
    MSSprite* plate = station(t15station::kKoftaPlate1);
    struct Case {
        engine::Node* dish;
        const char* picture;
        engine::Vec2 pivot;
    };
    const engine::Vec2 centre(0.5f, 0.5f);
    const Case cases[] = {
        {station(t15station::kJuiceMachine), "QorT15_JCMachineGlass2.png", {0.54f, 0.22f}},
        {glass, "QorT15_JuiceGlass3.png", {0.59f, 0.4f}},
        {glass, "QorT15_JuiceGlass4.png", centre},
        {glass, "QorT15_JuiceGlass5.png", {0.46f, 0.72f}},
        {bowl, "QorT15_KoftaSauceBowl1.png", {0.52f, 0.78f}},
        {bowl, "QorT15_KoftaSauceBowl2.png", {0.73f, 0.48f}},
        {bowl, "QorT15_KoftaSauceBowl3.png", {0.3f, 0.43f}},
        {plate, "QorT15_KoftaPlate1.png", centre},
        {plate, "QorT15_KoftaPlate2.png", {0.76f, 0.33f}},
        {plate, "QorT15_KoftaPlate3.png", {0.55f, 0.21f}},
        {plate, "QorT15_KoftaPlate4.png", {0.17f, 0.43f}},
        {plate, "QorT15_KoftaPlate5.png", {0.29f, 0.37f}},
        {plate, "QorT15_KoftaPlate6.png", centre},
        {plate, "QorT15_KoftaPlate7.png", {0.23f, 0.67f}},
        {plate, "QorT15_KoftaPlate8.png", {0.43f, 0.79f}},
        {plate, "QorT15_KoftaPlate9.png", {0.65f, 0.78f}},
        {plate, "QorT15_KoftaPlate10.png", {0.78f, 0.6f}},
        {plate, "QorT15_KoftaPlate11.png", centre},
        {plate, "QorT15_KoftaPlate12.png", {0.5f, 0.47f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::Node* part = pictureIn(c.dish, c.picture);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->isIgnoreAnchorPointForPosition()) << "placed by its corner";
        EXPECT_EQ(part->getPosition(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(part->getAnchorPoint().x, c.pivot.x);
        EXPECT_FLOAT_EQ(part->getAnchorPoint().y, c.pivot.y);
        EXPECT_EQ(part->getContentSize(), part->getParent()->getContentSize());
    }
    // The pan's oil, and its bubbles over it, lie where the design puts them.
    MSSprite* pan = station(t15station::kKoftaPan1);
    engine::Node* oil = pan->getChildByTag(slot::kKeepShown);
    ASSERT_NE(oil, nullptr);
    EXPECT_EQ(oil->getPosition(), engine::Vec2(64, 86));
    EXPECT_EQ(pan->getChildByTag(slot::kSteam)->getPosition(), engine::Vec2(64, 76));
}

// Fried kofta lands on the plate: each piece ends on its corner place at
// full size.
TEST_F(SausageKitchenTest, KoftaLandsOnItsPlaceAndItsPiecesEndThere) {
    build();
    fryOntoPlate();
    MSSprite* plate = station(t15station::kKoftaPlate1);
    ASSERT_EQ(plate->getReceipe(), 507);
    for (int n = 6; n <= 11; ++n) {
        engine::Node* piece = pictureIn(plate, "QorT15_KoftaPlate" + std::to_string(n) + ".png");
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->isVisible()) << n;
        EXPECT_EQ(piece->getPosition(), engine::Vec2(0, 0)) << n;
        EXPECT_FLOAT_EQ(piece->getScale(), 1.0f) << n;
    }
}

// Frying kofta shakes about the middle of its tray, one unit up and right at
// most, however often the pan has fried: a shake cut off half-way when the
// kofta was plated does not move the next one.
TEST_F(SausageKitchenTest, FryingKoftaShakesAboutTheTrayMiddleEveryTime) {
    build();
    MSSprite* pan = station(t15station::kKoftaPan1);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        tap(station(t15station::kKoftaRawStorage));
        for (int sample = 0; sample < 6; ++sample) {
            runFor(1.03f);
            for (int m = 0; m < 6; ++m) {
                engine::Node* piece =
                    pictureIn(pan, "QorT15_KoftaInPan_Raw" + std::to_string(m) + ".png");
                ASSERT_NE(piece, nullptr);
                const engine::Size tray = piece->getParent()->getContentSize();
                const engine::Vec2 off =
                    piece->getPosition() - engine::Vec2(tray.width / 2, tray.height / 2);
                EXPECT_GE(off.x, -0.01f) << m;
                EXPECT_LE(off.x, 1.01f) << m;
                EXPECT_GE(off.y, -0.01f) << m;
                EXPECT_LE(off.y, 1.01f) << m;
            }
        }
        runFor(1.0f);
        tap(pan);  // plated mid-shake
        runFor(0.5f);
        kitchen->resetItem(station(t15station::kKoftaPlate1));
    }
}

TEST_F(SausageKitchenTest, BurntKoftaFliesOnItsTrayAndThePanEmpties) {
    build();
    tap(station(t15station::kKoftaRawStorage));
    runFor(7.1f + 20.5f);
    MSSprite* pan = station(t15station::kKoftaPan1);
    ASSERT_TRUE(pan->getIsBurned());
    // Burnt, each piece shows its burnt look alone.
    for (int m = 0; m < 6; ++m) {
        engine::Node* raw = pictureIn(pan, "QorT15_KoftaInPan_Raw" + std::to_string(m) + ".png");
        engine::Node* burnt = pictureIn(pan, "QorT15_KoftaInPan_Burn" + std::to_string(m) + ".png");
        ASSERT_NE(raw, nullptr);
        ASSERT_NE(burnt, nullptr);
        EXPECT_EQ(raw->getOpacity(), 0) << m;
        EXPECT_TRUE(burnt->isVisible()) << m;
        EXPECT_EQ(burnt->getOpacity(), 255) << m;
    }
    tap(pan);
    EXPECT_TRUE(pan->getIsBurned()) << "a single tap keeps burnt kofta";
    doubleTap(pan);
    runFor(0.5f);
    EXPECT_FALSE(pan->getIsBurned());
    EXPECT_FALSE(pan->getIsItemReady());
    EXPECT_TRUE(pan->isVisible());
}

// A grill's sausage, its place and scale read frame by frame: it comes down
// 30 onto the grill's centre (turning upright from 40 degrees) over a
// twentieth of the cook while it throbs to (1.05, 1.03) and back, 0.15 s
// each, for as long as it cooks.
TEST_F(SausageKitchenTest, AGrillingSausageThrobsAsItComesDown) {
    build();
    MSSprite* grill = station(t15station::kGrill1);
    tap(station(t15station::kSausageRawStorage));
    ASSERT_TRUE(grill->getIsBusy());
    engine::Node* sausage = grill->getChildByTag(slot::kRaw);
    ASSERT_NE(sausage, nullptr);
    EXPECT_EQ(posesOver({sausage}, 36, 3),
              "55.00,60.71 1.017,1.010\n"
              "55.00,56.43 1.033,1.020\n"
              "55.00,52.14 1.050,1.030\n"
              "55.00,47.86 1.033,1.020\n"
              "55.00,43.57 1.017,1.010\n"
              "55.00,39.29 1.000,1.000\n"
              "55.00,35.00 1.017,1.010\n"
              "55.00,35.00 1.033,1.020\n"
              "55.00,35.00 1.050,1.030\n"
              "55.00,35.00 1.033,1.020\n"
              "55.00,35.00 1.017,1.010\n"
              "55.00,35.00 1.000,1.000\n");
}

}  // namespace

// A kofta plate emptied while its sauce and lemon still hop puts every part
// back on its corner, so the next kofta's toppings land in place.
TEST_F(SausageKitchenTest, AKoftaPlateEmptiedMidHopPutsItsPartsBack) {
    setItemLevel(15, t15item::kRedSauceBowl, 1);  // one portion a cooking
    build();
    fryOntoPlate();
    tap(station(t15station::kSaucePot));
    runFor(7.1f);
    MSSprite* plate = station(t15station::kKoftaPlate1);
    tap(station(t15station::kSauceBowl));
    runFor(0.05f);
    tap(station(t15station::kLemonStorage));
    runFor(0.15f);  // the sauce and the slices in the air
    ASSERT_EQ(plate->getReceipe(), 509);
    kitchen->resetItem(plate);
    for (engine::Node* part : plate->getChildren())
        EXPECT_EQ(part->getPosition(), engine::Vec2(0, 0)) << part->getDisplayFrameName();
}
