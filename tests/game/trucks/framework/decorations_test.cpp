// A kitchen's scenery from rows: each row lands on its parent with its
// position, z, anchor, flip, scale and turn, a skeleton row is a skeleton,
// the idle look runs once on its own node, and a row naming no earlier row
// is left out without taking the others with it.
#include "trucks/framework/decorations.h"

#include <gtest/gtest.h>

#include "core/ms_sprite.h"
#include "core/truck_resources.h"
#include "engine/node.h"
#include "engine/skeleton.h"
#include "game/core/core_vis_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

// Nodes that got an idle, in call order. It sits outside the fixture because the constexpr table
// names a plain function, which cannot reach a test's members; SetUp empties it so that one test's
// idles do not count in the next.
std::vector<Node*> idled;
void remember(Node* n) { idled.push_back(n); }

// clang-format off
constexpr DecorRow kRows[] = {
    {"T9_Boat.png", kOnScene, {100, 200}, 3},
    {"T9_LCandle0.png", kOnPlayArea, {10, 20}, 1, anchor(0.5f, 1), Flip::Picture, remember, 0.5f, 30},
    {"T9_LCandle1.png", onRow(1), {0, 0}, 2, corner(0.4f, 0.6f), Flip::Scale, remember},
    {"T9_LDecorUP.png", centredOn(1), {5, -5}, 1},
    {"Spider.skel", kOnPlayArea, {300, 40}, 1, kCentred, Flip::Scale},
    {"T9_LDecorWeb.png", kOnPlayArea, {0, 0}, 1},
};
// clang-format on

class DecorationsTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        loadTruckResource(9);  // the falafel sheet's frames
        idled.clear();
        scene = addLayer();
        playArea = Node::create();
        scene->addChild(playArea, 10);
    }
    Node* scene = nullptr;
    Node* playArea = nullptr;
};

TEST_F(DecorationsTest, RowsLandOnTheirParentsAsWritten) {
    const std::vector<Node*> n = placeDecorations(scene, playArea, kRows);
    // The result runs parallel to the table, so n[i] below is the node of kRows[i].
    ASSERT_EQ(n.size(), std::size(kRows));
    for (Node* node : n) ASSERT_NE(node, nullptr);

    EXPECT_EQ(n[0]->getParent(), scene);
    EXPECT_EQ(n[0]->getPosition(), Vec2(100, 200));
    EXPECT_EQ(n[0]->getLocalZOrder(), 3);
    EXPECT_EQ(n[0]->getAnchorPoint(), Vec2(0.5f, 0.5f));

    auto* candle = dynamic_cast<MSSprite*>(n[1]);
    ASSERT_NE(candle, nullptr);
    EXPECT_EQ(candle->getParent(), playArea);
    EXPECT_EQ(candle->getAnchorPoint(), Vec2(0.5f, 1));
    EXPECT_FALSE(candle->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(candle->isFlippedX()) << "the picture flips";
    EXPECT_FLOAT_EQ(candle->getScaleX(), 0.5f) << "a flipped picture keeps its scale";
    EXPECT_FLOAT_EQ(candle->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(candle->getRotation(), 30);

    auto* flame = dynamic_cast<MSSprite*>(n[2]);
    EXPECT_EQ(flame->getParent(), candle);
    EXPECT_TRUE(flame->isIgnoreAnchorPointForPosition()) << "placed by its corner";
    EXPECT_EQ(flame->getAnchorPoint(), Vec2(0.4f, 0.6f)) << "the anchor still pivots";
    EXPECT_FALSE(flame->isFlippedX());
    // Flip::Scale negates the x scale and leaves the picture's own flip flag off, the reverse of
    // Flip::Picture on the candle above.
    EXPECT_FLOAT_EQ(flame->getScaleX(), -1) << "mirrored by its scale";

    const engine::Size size = candle->getContentSize();
    EXPECT_EQ(n[3]->getParent(), candle);
    // centredOn measures from the middle of the parent's picture: under a candle of 40 by 60, the
    // offset (5, -5) would land at (25, 25).
    EXPECT_EQ(n[3]->getPosition(), Vec2(size.width / 2 + 5, size.height / 2 - 5));

    auto* spider = dynamic_cast<engine::SkeletonAnimation*>(n[4]);
    ASSERT_NE(spider, nullptr) << "a .skel row is a skeleton";
    EXPECT_EQ(spider->getSkeletonFile(), "Spider.skel");
    EXPECT_EQ(spider->getAtlasFile(), "Spider.atlas");
    EXPECT_FLOAT_EQ(spider->getScaleX(), -1);
    EXPECT_TRUE(spider->isTrackEmpty(0)) << "only an idle starts an animation";

    // Rows of one z draw in the order of the table.
    EXPECT_LT(n[4]->getOrderOfArrival(), n[5]->getOrderOfArrival());
}

TEST_F(DecorationsTest, EachIdleRunsOnceOnItsOwnRowAfterItIsPlaced) {
    const std::vector<Node*> n = placeDecorations(scene, playArea, kRows);
    // Two of the six rows carry remember, rows 1 and 2, and they run in table order.
    ASSERT_EQ(idled.size(), 2u);
    EXPECT_EQ(idled[0], n[1]);
    EXPECT_EQ(idled[1], n[2]);
}

// onRow counts from 0 within the table being placed. Row 0 names row 1, which does not exist yet,
// and row 7 lies past the four rows, so both are dropped; row 3 also names row 1, but by then it
// is placed.
TEST_F(DecorationsTest, ARowWithoutAnEarlierParentIsLeftOutAlone) {
    // clang-format off
    constexpr DecorRow rows[] = {
        {"T9_Boat.png", onRow(1), {0, 0}, 1, kCentred, Flip::None, remember},
        {"T9_LDecorUP.png", kOnPlayArea, {1, 2}, 1},
        {"T9_LDecorWeb.png", onRow(7), {0, 0}, 1},
        {"T9_LCandle0.png", onRow(1), {3, 4}, 1},
    };
    // clang-format on
    const std::vector<Node*> n = placeDecorations(scene, playArea, rows);
    // Dropped rows keep their place as null, so later indices do not shift.
    ASSERT_EQ(n.size(), 4u);
    EXPECT_EQ(n[0], nullptr) << "a parent later in the table";
    EXPECT_EQ(n[2], nullptr) << "a parent past the table";
    EXPECT_TRUE(idled.empty()) << "no idle runs on a row left out";
    ASSERT_NE(n[3], nullptr);
    EXPECT_EQ(n[3]->getParent(), n[1]);
    // The count is 1 because the last row hangs on the T9_LDecorUP node and not on the play area
    // itself.
    EXPECT_EQ(playArea->getChildrenCount(), 1u);
}

}  // namespace
