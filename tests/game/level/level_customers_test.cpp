/*
 * Tests the customer layer without a level controller: where the seats are, which character the
 * search offers next, and how one customer walks in and out. Each test gets a fresh layer from the
 * fixture, then marks characters busy or lets frames pass before it reads the state back.
 */
#include <gtest/gtest.h>

#include "core/globals.h"
#include "level/customer_layer.h"
#include "support/harness.h"

namespace {

class CustomerLayerTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        layer = CustomerLayer::create();
        add(layer);
    }
    // Takes a position in the calling order, not a character index; getCharacterOrder maps one to
    // the other.
    void setBusy(int orderPos, bool busy) {
        layer->getCharacter(layer->getCharacterOrder()[orderPos])->isActive = busy;
    }
    CustomerLayer* layer = nullptr;
};

TEST_F(CustomerLayerTest, FillsTheFourSeats) {
    ASSERT_EQ(CustomerPOS.size(), 4u);
    EXPECT_EQ(CustomerPOS[0], engine::Vec2(208, 520));
    EXPECT_EQ(CustomerPOS[3], engine::Vec2(839, 520));
}

// The search starts at the stored position and never wraps round.
TEST_F(CustomerLayerTest, NextCharacterSearch) {
    struct Case {
        int start;
        std::vector<int> busy;  // order positions
        int expectPos;          // -1 none
        int expectNext;
    };
    // A hit stores its own position, so start 1 with 1 and 2 busy gives 3 for both results. From
    // start 5 a hit and a miss both store 0, while a miss from start 3 leaves 3.
    const Case cases[] = {
        {0, {}, 0, 0},         {2, {}, 2, 2},   {5, {}, 5, 0},
        {3, {3, 4, 5}, -1, 3}, {5, {5}, -1, 0}, {0, {0, 1, 2, 3, 4, 5}, -1, 0},
        {1, {1, 2}, 3, 3},
    };
    for (const Case& c : cases) {
        for (int p = 0; p < 6; ++p) setBusy(p, false);
        for (int p : c.busy) setBusy(p, true);
        layer->setNextOrderPos(c.start);
        const int got = layer->getNextCharacter();
        const int want = c.expectPos < 0 ? -1 : layer->getCharacterOrder()[c.expectPos];
        EXPECT_EQ(got, want) << "start " << c.start;
        EXPECT_EQ(layer->getNextOrderPos(), c.expectNext) << "start " << c.start;
    }
}

TEST_F(CustomerLayerTest, WalksInSeatsAndIsFreeAfterWalkingOut) {
    Character* ch = layer->getCharacter(2);
    layer->createCustomer(2, 0, 0);
    runFor(0.2f);
    EXPECT_EQ(ch->getPosition(), CustomerPOS[0]);
    EXPECT_FALSE(ch->isWalking);
    EXPECT_EQ(ch->getLocalZOrder(), 5);

    layer->changeCustMood(0, 3);
    EXPECT_EQ(ch->getMood(), 3);
    layer->CustomerOut(0);
    layer->changeCustMood(0, 2);  // nobody seated there any more
    EXPECT_EQ(ch->getMood(), 3);
    // Seat 0 walks out for 0.3 s + 3.24 s.
    runFor(3.4f);
    // 3.4 s falls short of the 3.54 s walk and 3.7 s is past it, so the two checks bracket its
    // end.
    EXPECT_TRUE(ch->isWalking);
    runFor(0.3f);
    EXPECT_FALSE(ch->isWalking);
    EXPECT_FALSE(ch->isActive);
}

}  // namespace
