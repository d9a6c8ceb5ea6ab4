// The noodles kitchen's own rules on the fake clock: its locked oven doors,
// the stove that fills every free pan, where its toppings go, its recipes, its
// glasses' smoothie and the double-tap window. What every kitchen keeps is in
// truck_kitchen_contract_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/item.h"
#include "core/tap_test.h"
#include "game/trucks/kitchen_fixture.h"
#include "screen_check/screen_check.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"
#include "trucks/t02_noodles/t2_station_ids.h"

namespace {

// The noodles kitchen of the last level (everything owned, tutorials already
// seen).
class NoodlesKitchenTest : public trucktest::KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(2, 20, {504, 502});
    }
    // Upgrade levels to set before the kitchen is built.
    void setLevel(int item, int level) { setItemLevel(2, item, level); }
    T2_Noodles* build(int level = 30, int tier = 3) {
        return kitchen = KitchenTest::build<T2_Noodles>(level, tier);
    }

    T2_Noodles* kitchen = nullptr;
};

// Locked pans and plates are hidden; a locked oven door stays shown with its
// lock (the shared rules of locked slots are in the kitchen contract test).
TEST_F(NoodlesKitchenTest, LockedOvenDoorsStayShownWithTheirLock) {
    setLevel(1, 1);  // one pan
    setLevel(0, 1);  // one oven slot
    setLevel(4, 2);  // two noodle plates
    build();
    EXPECT_EQ(kitchen->getPan(2)->getOpacity(), 254);
    EXPECT_FALSE(kitchen->getPan(2)->isVisible());
    EXPECT_EQ(kitchen->getOvenDoor(2)->getOpacity(), 254);
    EXPECT_TRUE(kitchen->getOvenDoor(2)->isVisible());
    EXPECT_FALSE(kitchen->getNoodlePlate(3)->isVisible());
}

TEST_F(NoodlesKitchenTest, UpgradedStoveFillsEveryFreePanAtOnce) {
    setLevel(1, 2);
    build();
    tap(kitchen->getNoodleStorage());
    EXPECT_TRUE(kitchen->getPan(1)->getIsBusy());
    EXPECT_TRUE(kitchen->getPan(2)->getIsBusy());
    EXPECT_FALSE(kitchen->getPan(3)->getIsBusy());
}

TEST_F(NoodlesKitchenTest, ToppingGoesToTheFirstPlateThatQualifies) {
    setLevel(1, 3);
    setLevel(4, 3);
    build();
    runFor(3);  // the unlock highlights are over
    tap(kitchen->getNoodleStorage());
    runFor(3.1f);
    tap(kitchen->getPan(1));
    tap(kitchen->getPan(2));
    runFor(0.5f);
    MSSprite* p1 = kitchen->getNoodlePlate(1);
    MSSprite* p2 = kitchen->getNoodlePlate(2);
    tap(kitchen->getEggStorage());  // no sauce yet: nowhere to go
    EXPECT_EQ(p1->getActionStep(), 1);
    tap(kitchen->getSauceStorage());
    runFor(0.5f);
    EXPECT_EQ(p1->getReceipe(), 502);
    EXPECT_EQ(p2->getActionStep(), 1);
    tap(kitchen->getSauceStorage());  // plate 1 has sauce: plate 2 takes it
    runFor(0.5f);
    EXPECT_EQ(p2->getReceipe(), 502);
    tap(kitchen->getEggStorage());
    EXPECT_EQ(p1->getReceipe(), 503);
    EXPECT_EQ(p2->getReceipe(), 502);
}

TEST_F(NoodlesKitchenTest, EveryDishFollowsItsRecipeRule) {
    build();
    struct Case {
        int dish;  // the identity of the dish's station
        std::vector<int> parts;
        int recipe;
    };
    const Case cases[] = {
        {t2station::kGlass1, {1010}, 501},
        {t2station::kGlass1, {}, -1},
        {t2station::kApplePlate1, {1011}, 507},
        {t2station::kNoodlePlate1, {1012}, -1},
        {t2station::kNoodlePlate1, {1012, 1013}, 502},
        {t2station::kNoodlePlate1, {1012, 1013, 1014}, 503},
        {t2station::kNoodlePlate1, {1012, 1014}, -1},
        {t2station::kBreadPlate1, {1015}, -1},
        {t2station::kBreadPlate1, {1015, 1016}, 504},
        {t2station::kBreadPlate1, {1015, 1016, 1018}, 505},
        {t2station::kBreadPlate1, {1015, 1016, 1018, 1017}, 506},
        {t2station::kBreadPlate1, {1015, 1016, 1017}, -1},  // chatani without jam
        {t2station::kBreadPlate1, {1012, 1013}, -1},        // noodle parts on a bread plate
        {t2station::kBreadPlate3 + 1, {1015, 1016}, -1},    // no such station
    };
    for (const Case& c : cases) {
        MSSprite* dish = MSSprite::create();
        dish->setAll(1, c.dish, false, false, false, 0, -1);
        for (int tag : {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018}) {
            MSSprite* part = MSSprite::create();
            part->setTag(tag);
            part->setActionStep(std::count(c.parts.begin(), c.parts.end(), tag) ? 1 : 0);
            dish->addChild(part);
        }
        kitchen->updateRecipe(dish);
        EXPECT_EQ(dish->getReceipe(), c.recipe) << c.dish << " with " << c.parts.size() << " parts";
        EXPECT_EQ(dish->getIsItemReady(), c.recipe != -1);
    }
}

// A bread plate draws its loaf's first picture, the gravy over it and the
// loaf's second picture over the gravy, then the jam and the chutney; the
// gravy stands centred at (90, 106).
TEST_F(NoodlesKitchenTest, TheLoafsSecondPictureLiesOverTheGravy) {
    build();
    for (int slot = 1; slot <= 3; ++slot) {
        std::vector<std::string> drawn;
        for (engine::Node* child : trucktest::inDrawingOrder(kitchen->getBreadPlate(slot)))
            drawn.push_back(child->getDisplayFrameName());
        EXPECT_EQ(drawn, (std::vector<std::string>{
                             "T2_BreadUsePlate1.png", "T2_BreadPlateGravyAnim1.png",
                             "T2_BreadUsePlate2.png", "T2_BreadUsePlateJam1.png",
                             "T2_BreadUsePlateJam2.png", "T2_BreadUsePlateChatani.png"}))
            << "plate " << slot;
        engine::Node* gravy =
            trucktest::childShowing(kitchen->getBreadPlate(slot), "T2_BreadPlateGravyAnim1.png");
        ASSERT_NE(gravy, nullptr);
        EXPECT_EQ(gravy->getPosition(), engine::Vec2(90, 106)) << "centred there";
        EXPECT_EQ(gravy->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        // Jam and chutney: pictures of the plate's size at its corner.
        for (const char* part : {"T2_BreadUsePlateJam1.png", "T2_BreadUsePlateJam2.png",
                                 "T2_BreadUsePlateChatani.png"}) {
            engine::Node* topping = trucktest::childShowing(kitchen->getBreadPlate(slot), part);
            ASSERT_NE(topping, nullptr) << part;
            EXPECT_EQ(trucktest::cornerIn(topping), engine::Vec2()) << part;
            EXPECT_EQ(topping->getContentSize(), kitchen->getBreadPlate(slot)->getContentSize())
                << part;
        }
    }
}

// Each oven door's light lies under the door, at its place, scale and
// depth, laid before it: it glows through the closed door's glass, which
// the door's picture leaves see-through there. It shows only while its slot
// bakes.
TEST_F(NoodlesKitchenTest, ADoorsLightGlowsThroughItWhileItBakes) {
    screen_check::PictureTable pictures;
    ASSERT_TRUE(pictures.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv"));
    build();
    runFor(3);
    for (int slot = 1; slot <= 3; ++slot) {
        MSSprite* door = kitchen->getOvenDoor(slot);
        MSSprite* light = kitchen->getDoorLight(slot);
        ASSERT_NE(light, nullptr) << slot;
        EXPECT_EQ(light->getParent(), door->getParent()) << slot;
        EXPECT_EQ(light->getPosition(), door->getPosition()) << slot;
        EXPECT_FLOAT_EQ(light->getScale(), door->getScale()) << slot;
        EXPECT_EQ(light->getLocalZOrder(), door->getLocalZOrder()) << slot;
        EXPECT_LT(light->getOrderOfArrival(), door->getOrderOfArrival()) << slot << ": under it";
        EXPECT_FALSE(light->isVisible()) << slot;
    }
    tap(kitchen->getBreadStorage());
    runFor(0.5f);
    EXPECT_TRUE(kitchen->getDoorLight(1)->isVisible()) << "baking";
    EXPECT_FALSE(kitchen->getDoorLight(2)->isVisible());
    MSSprite* door = kitchen->getOvenDoor(1);
    EXPECT_EQ(door->getDisplayFrameName(), "T2_BreadOvenDoor_Close.png");
    const screen_check::PictureInfo* closed = pictures.find(door->getDisplayFrameName());
    ASSERT_NE(closed, nullptr) << door->getDisplayFrameName();
    const engine::Size size = closed->size;
    for (const engine::Rect& r : closed->opaque)
        EXPECT_FALSE(r.containsPoint(engine::Vec2(size.width / 2, size.height / 3)))
            << door->getDisplayFrameName() << " hides its light";
    for (int f = 0; f < 60 * 15 && !door->getIsItemReady(); ++f) step();
    ASSERT_TRUE(door->getIsItemReady());
    EXPECT_FALSE(kitchen->getDoorLight(1)->isVisible()) << "baked";
}

// The smoothie is the one part of a glass drawn in its colour, so an empty
// glass reads empty; poured, it lies inside its glass, above the glass's
// name.
TEST_F(NoodlesKitchenTest, AGlassHoldsItsSmoothieInsideIt) {
    screen_check::PictureTable pictures;
    ASSERT_TRUE(pictures.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv"));
    const auto find = [&](const engine::Node* n) {
        const screen_check::PictureInfo* info = pictures.find(n->getDisplayFrameName());
        EXPECT_NE(info, nullptr) << n->getDisplayFrameName();
        return info;
    };
    setLevel(2, 3);  // the juice mixer fills all three glasses
    build();
    for (int id : {t2station::kGlass1, t2station::kGlass2, t2station::kGlass3}) {
        MSSprite* glass = station(id);
        ASSERT_NE(glass, nullptr) << id;
        MSSprite* smoothie = pieceOf(glass, t2parts::kSmoothie);
        ASSERT_NE(smoothie, nullptr) << id;
        const screen_check::PictureInfo* fill = find(smoothie);
        ASSERT_TRUE(fill && !fill->colours.empty()) << id;
        const engine::Color4B juice = *std::max_element(
            fill->colours.begin(), fill->colours.end(),
            [](const engine::Color4B& a, const engine::Color4B& b) { return a.a < b.a; });
        std::vector<const engine::Node*> drawn{glass};
        for (const engine::Node* child : trucktest::inDrawingOrder(glass))
            if (child != smoothie && !child->getDisplayFrameName().empty()) drawn.push_back(child);
        for (const engine::Node* part : drawn) {
            const screen_check::PictureInfo* info = find(part);
            if (!info) continue;
            const auto juiceCells =
                std::count_if(info->colours.begin(), info->colours.end(), [&](const auto& c) {
                    return c.a >= 128 && std::abs(c.r - juice.r) + std::abs(c.g - juice.g) +
                                                 std::abs(c.b - juice.b) <
                                             60;
                });
            EXPECT_EQ(juiceCells, 0) << part->getDisplayFrameName() << " of glass " << id
                                     << " draws the smoothie's colour";
        }

        for (int f = 0; f < 60 * 10 && !glass->getIsItemReady(); ++f) step();
        ASSERT_TRUE(glass->getIsItemReady()) << id;
        const screen_check::PictureInfo* body = find(glass);
        ASSERT_TRUE(body && !fill->opaqueCells.empty()) << id;
        const engine::Size inGlass = glass->getContentSize();
        const float nameTop =
            body->caption.size.height > 0
                ? inGlass.height - body->caption.origin.y * inGlass.height / body->size.height
                : 0;
        const engine::Size own = smoothie->getContentSize();
        int inside = 0, outside = 0;
        for (int row = 0; row < fill->cellRows; ++row) {
            for (int col = 0; col < fill->cellCols; ++col) {
                const float x = (float(col) + 0.5f) / float(fill->cellCols) * fill->size.width;
                const float y = (float(row) + 0.5f) / float(fill->cellRows) * fill->size.height;
                if (!fill->opaqueCellAt(x, y)) continue;
                const engine::Vec2 at = glass->convertToNodeSpace(smoothie->convertToWorldSpace(
                    engine::Vec2(x / fill->size.width * own.width,
                                 own.height - y / fill->size.height * own.height)));
                const bool in =
                    at.x >= 0 && at.x <= inGlass.width && at.y >= nameTop && at.y <= inGlass.height;
                (in ? inside : outside) += 1;
            }
        }
        EXPECT_GT(inside, 0) << "glass " << id << " shows its smoothie";
        EXPECT_EQ(outside, 0) << "glass " << id
                              << ": the smoothie reaches past the glass or over its name";
    }
}

TEST_F(NoodlesKitchenTest, TapsTooFarApartOrTooLateAreNoDoubleTap) {
    build();
    tap(kitchen->getNoodleStorage());
    runFor(5.1f);
    tap(kitchen->getPan(1));
    MSSprite* plate = kitchen->getNoodlePlate(1);
    const engine::Vec2 at = plate->getParent()->convertToWorldSpace(plate->getPosition());
    tapAt(at);
    runFor(0.5f);
    tapAt(at);
    EXPECT_EQ(plate->getActionStep(), 1);
    runFor(0.5f);
    tapAt(at + engine::Vec2(-30, 0));
    tapAt(at + engine::Vec2(30, 0));  // 60 apart
    runFor(0.3f);
    EXPECT_EQ(plate->getActionStep(), 1);
}

TEST(NoodlesListReads, LevelsOutsideATableAreIgnored) {
    const std::vector<int> times = {5, 4, 3};
    struct Case {
        int level, want;
    };
    for (Case c : {Case{1, 5}, Case{3, 3}, Case{0, -7}, Case{-1, -7}, Case{4, -7}})
        EXPECT_EQ(listAt(times, c.level, -7), c.want) << c.level;
    EXPECT_EQ(listAt({}, 1, 9), 9);
}

}  // namespace

// The sauce counts on the plate at the tap; its spoon pours over the plate and
// is put away off the screen once the sauce is on, so no spoon is left lying
// over the stations.
TEST_F(NoodlesKitchenTest, TheSauceSpoonPoursThenIsPutAway) {
    setLevel(1, 3);
    setLevel(4, 3);
    build();
    runFor(3);
    tap(kitchen->getNoodleStorage());
    runFor(3.1f);
    tap(kitchen->getPan(1));
    runFor(0.5f);
    MSSprite* plate = kitchen->getNoodlePlate(1);
    tap(kitchen->getSauceStorage());
    EXPECT_EQ(plate->getReceipe(), 502);
    EXPECT_EQ(findAll("frame=T2_NoodlesSauceStorageSpoonMove.png").size(), 1u);
    runFor(1);
    EXPECT_TRUE(findAll("frame=T2_NoodlesSauceStorageSpoonMove.png").empty());
    for (engine::Node* spoon : findAllIncludingHidden("frame=T2_NoodlesSauceStorageSpoonMove.png"))
        EXPECT_GT(spoon->getPosition().x, 10000);
    for (engine::Node* sauce : plate->getChildren())
        if (sauce->getTag() == t2parts::kSauce) {
            EXPECT_TRUE(sauce->isVisible());
            EXPECT_FLOAT_EQ(sauce->getScaleX(), 1);
        }
}

namespace {

// How the bread plate's toppings come on: the gravy storage bounces its
// pieces after 0.1 s (the first four together, then 0.05 s apart), the jam
// and the chatani hop 60 high onto their place from half size, and a noodle
// plate squashes only as the sauce spreads, 0.375 s after the tap.
TEST_F(NoodlesKitchenTest, BreadAndNoodleToppingsComeOnAsTheyAreDrawn) {
    setLevel(0, 3);
    setLevel(1, 3);
    build();
    runFor(3);
    tap(kitchen->getBreadStorage());
    tap(kitchen->getNoodleStorage());
    runFor(3.1f);
    tap(kitchen->getOvenDoor(1));
    tap(kitchen->getPan(1));
    runFor(0.5f);

    MSSprite* gravy = kitchen->getGravyStorage();
    const auto& pieces = gravy->getChildren();
    ASSERT_GE(pieces.size(), 6u);
    const float y = pieces.at(0)->getPositionY();
    tap(gravy);
    runFor(0.05f);
    EXPECT_FLOAT_EQ(pieces.at(0)->getPositionY(), y) << "the pieces wait 0.1 s";
    runFor(0.08f);
    for (int k : {0, 3}) EXPECT_GT(pieces.at(k)->getPositionY(), y + 10) << k;
    EXPECT_FLOAT_EQ(pieces.at(4)->getPositionY(), y) << "the fifth waits 0.05 s more";
    runFor(0.5f);

    MSSprite* plate = kitchen->getBreadPlate(1);
    engine::Node* jam = nullptr;
    for (engine::Node* c : plate->getChildren())
        if (c->getTag() == t2parts::kJam && !jam) jam = c;
    ASSERT_NE(jam, nullptr);
    EXPECT_EQ(jam->getAnchorPoint(), engine::Vec2(0.15f, 0.45f));
    const engine::Vec2 home = jam->getPosition();
    tap(kitchen->getJamStorage());
    EXPECT_TRUE(jam->isVisible());
    runFor(0.05f);
    EXPECT_LT(jam->getScale(), 1.0f);
    EXPECT_GT(jam->getPositionY(), home.y + 20);
    runFor(0.3f);
    EXPECT_EQ(jam->getPosition(), home);
    EXPECT_FLOAT_EQ(jam->getScale(), 1);
    EXPECT_EQ(plate->getReceipe(), 505);

    MSSprite* noodles = kitchen->getNoodlePlate(1);
    const float rest = noodles->getScaleY();
    tap(kitchen->getSauceStorage());
    runFor(0.3f);
    EXPECT_FLOAT_EQ(noodles->getScaleY(), rest);
    runFor(0.15f);
    EXPECT_NE(noodles->getScaleY(), rest);
}

}  // namespace

// How the noodles come onto their plate, frame by frame from the pan's tap:
// pictures 3 to 8 slide from the plate's top edge onto its middle over 0.1 s
// (6 frames), the first 0.05 s (3 frames) on and each next 0.05 s later,
// hidden until each moves; pictures 1 and 2 appear on them at 0.35 s
// (21 frames). None changes its size.
TEST_F(NoodlesKitchenTest, TheNoodlesSlideDownThenTheirTopAppears) {
    setLevel(1, 3);
    build();
    runFor(3);
    tap(kitchen->getNoodleStorage());
    runFor(3.1f);
    MSSprite* plate = kitchen->getNoodlePlate(1);
    tap(kitchen->getPan(1));
    const std::vector<MSSprite*> noodles = childrenTagged(plate, t2parts::kNoodles);
    ASSERT_EQ(noodles.size(), 8u);
    const engine::Size size = plate->getContentSize();
    const float top = size.height, middle = size.height / 2;
    for (int f = 0; f < 30; ++f) {
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(testing::Message() << "frame " << f << ", picture " << i + 1);
            const MSSprite* n = noodles[std::size_t(i)];
            EXPECT_EQ(n->getActionStep(), 1);
            EXPECT_FLOAT_EQ(n->getScaleX(), 1);
            EXPECT_FLOAT_EQ(n->getScaleY(), 1);
            EXPECT_FLOAT_EQ(n->getPositionX(), size.width / 2);
            if (i < 2) {
                EXPECT_EQ(n->isVisible(), f >= 21);
                EXPECT_FLOAT_EQ(n->getPositionY(), middle);
                continue;
            }
            const int start = 3 * (i - 1);
            const float done = std::clamp(float(f - start) / 6, 0.0f, 1.0f);
            EXPECT_EQ(n->isVisible(), f >= start);
            EXPECT_NEAR(n->getPositionY(), top + (middle - top) * done, 1e-3f);
        }
        step();
    }
}
