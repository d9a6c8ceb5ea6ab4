// Dishes told apart by how many pieces of one part they hold (a cake of one,
// two or three layers), a topping counted in pieces, and a supply of uses
// kept in a counter, on a small fixture: one cake plate with three layer
// pieces, a topping that shuts the layers out, and a batch of three uses.
#include <gtest/gtest.h>

#include <vector>

#include "core/ms_sprite.h"
#include "game/core/core_fixture.h"
#include "trucks/framework/counted_supply.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/topping_rules.h"

namespace {

constexpr int kLayer = 1101, kCream = 1102;

const std::vector<RecipeRule> kRules = {
    {601, {kLayer}, {kCream}, {{kLayer, 1}}},   {602, {kLayer}, {kCream}, {{kLayer, 2}}},
    {603, {kLayer}, {kCream}, {{kLayer, 3}}},   {611, {kLayer, kCream}, {}, {{kLayer, 1}}},
    {612, {kLayer, kCream}, {}, {{kLayer, 2}}}, {613, {kLayer, kCream}, {}, {{kLayer, 3}}},
};
const ToppingRule kLayerRule{kLayer, {}, {kCream}, 3, true};
const ToppingRule kCreamRule{kCream, {kLayer}, {}, 1};

class CountedPartsTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        plate = MSSprite::create();
        plate->retain();
        for (int tag : {kLayer, kLayer, kLayer, kCream}) {
            MSSprite* piece = MSSprite::create();
            piece->setTag(tag);
            plate->addChild(piece);
        }
    }
    void TearDown() override {
        plate->release();
        CoreTest::TearDown();
    }
    // Places the next unplaced piece of the tag, as a kitchen's tap does.
    void place(int tag) {
        for (engine::Node* c : plate->getChildren()) {
            auto* piece = dynamic_cast<MSSprite*>(c);
            if (piece->getTag() != tag || piece->getActionStep() > 0) continue;
            piece->setActionStep(1);
            return;
        }
    }
    int recipe() {
        applyRecipeRules(plate, kRules);
        return plate->getReceipe();
    }
    MSSprite* plate = nullptr;
};

TEST_F(CountedPartsTest, ThePiecesPlacedPickTheRecipe) {
    EXPECT_EQ(recipe(), -1) << "no layer, no cake";
    EXPECT_FALSE(plate->getIsItemReady());
    const int plain[] = {601, 602, 603};
    for (int layers = 1; layers <= 3; ++layers) {
        ASSERT_TRUE(kLayerRule.accepts(plate)) << layers;
        place(kLayer);
        EXPECT_EQ(piecesPlaced(plate, kLayer), layers);
        EXPECT_EQ(partCount(plate, kLayer), 1) << "each piece's own step stays 1";
        EXPECT_EQ(recipe(), plain[layers - 1]);
        EXPECT_TRUE(plate->getIsItemReady());
    }
    EXPECT_FALSE(kLayerRule.accepts(plate)) << "three layers at most";
    EXPECT_EQ(kLayerRule.countOn(plate), 3);
    EXPECT_EQ(kCreamRule.countOn(plate), 0);
}

TEST_F(CountedPartsTest, ATopPartShutsTheLayersOutAndKeepsTheirCount) {
    place(kLayer);
    place(kLayer);
    ASSERT_TRUE(kCreamRule.accepts(plate));
    place(kCream);
    EXPECT_EQ(recipe(), 612);
    EXPECT_FALSE(kLayerRule.accepts(plate)) << "no layer goes on over the cream";
    EXPECT_FALSE(kCreamRule.accepts(plate));
}

TEST_F(CountedPartsTest, ASupplyServesItsUsesThenWaitsForTheNextBatch) {
    CountedSupply cream(3);
    EXPECT_TRUE(cream.isEmpty()) << "nothing before the first batch";
    EXPECT_FALSE(cream.use());
    cream.refill();
    EXPECT_EQ(cream.left(), 3);
    for (int left = 2; left >= 0; --left) {
        EXPECT_TRUE(cream.use());
        EXPECT_EQ(cream.left(), left);
    }
    EXPECT_TRUE(cream.isEmpty());
    EXPECT_FALSE(cream.use());
    EXPECT_EQ(cream.left(), 0) << "a use of an empty supply changes nothing";
    cream.refill();
    EXPECT_EQ(cream.left(), cream.usesPerBatch());
    EXPECT_EQ(CountedSupply(-2).usesPerBatch(), 0) << "a batch of no uses is no batch";
}

}  // namespace
