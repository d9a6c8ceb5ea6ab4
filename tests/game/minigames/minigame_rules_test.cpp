// The event games' rules: the food carnival's level table, shuffle clock and
// serving order, pick the plate's deal and continue price, roll the dice's
// walk and key squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/store.h"
#include "game/core/core_fixture.h"
#include "minigames/minigame_board.h"
#include "minigames/minigame_keys.h"
#include "minigames/minigame_progress.h"
#include "minigames/pick_plate_state.h"
#include "minigames/roll_dice_state.h"

namespace {

using coretest::CoreTest;

// Each row follows three sums. Customers are 25 plus one and a half per level after the first,
// rounded up: level 4 gives 25 + 4.5, so 30. Seconds are three per customer, 90 here, and the
// price is 30 plus 5 per level, 50 here.
TEST_F(CoreTest, MiniGameLevelTable) {
    // level, customers, seconds, price
    const int table[15][4] = {{1, 25, 75, 35},   {2, 27, 81, 40},    {3, 28, 84, 45},
                              {4, 30, 90, 50},   {5, 31, 93, 55},    {6, 33, 99, 60},
                              {7, 34, 102, 65},  {8, 36, 108, 70},   {9, 37, 111, 75},
                              {10, 39, 117, 80}, {11, 40, 120, 85},  {12, 42, 126, 90},
                              {13, 43, 129, 95}, {14, 45, 135, 100}, {15, 46, 138, 105}};
    fillMiniGameLevels();
    for (const auto& row : table) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(miniGameLevelCustomers(row[0]), row[1]);
        // The array is read at the level itself, not at level minus one, and must agree with the
        // function above.
        EXPECT_EQ(MiniGameLevelCharacters[row[0]], row[1]);
        EXPECT_EQ(miniGameLevelSeconds(row[0]), row[2]);
        EXPECT_EQ(miniGamePlayPrice(row[0]), row[3]);
    }
    EXPECT_EQ(MiniGameWinRatio, (std::vector<int>{1, 3, 6, 10, 15}));
}

TEST_F(CoreTest, MiniGameProgressAndMilestonesStayInTheTable) {
    ResetMiniGame();
    fillMiniGameLevels();
    EXPECT_EQ(getMiniGameRunningLevel(), 1);
    EXPECT_EQ(nextMiniGameMilestone(), 1);
    for (int i = 0; i < 20; ++i) INCMiniGameLevel();
    EXPECT_EQ(getMiniGameRunningLevel(), 15) << "the last level stays";
    for (int i = 0; i < 5; ++i) INCCompleteRewardLevel();
    EXPECT_EQ(nextMiniGameMilestone(), 0) << "all five taken: no sixth is read";
    // A negative stored count must not become an index before the start of the milestone list. It
    // answers 0, the same as when all five are taken.
    store::setInt(keys::kMiniGameCompleteRewardLevels, -3);
    EXPECT_EQ(nextMiniGameMilestone(), 0);
}

// The cool-down counts from a moment, so a video at 23:00 still waits its two
// hours after midnight.
TEST_F(CoreTest, MiniGameVideoCooldownHoldsAcrossMidnight) {
    // The fixture's clock starts at noon, so eleven hours bring it to 23:00. After 90 of the 120
    // minutes, 30 are left although the date has changed.
    clock().setNow(coretest::kStartTime + 11 * 3600);  // 23:00
    startMiniGameVideoCooldown();
    clock().advance(90 * 60);  // 00:30
    EXPECT_EQ(miniGameVideoSecondsLeft(), 30 * 60);
    clock().advance(30 * 60);
    EXPECT_EQ(miniGameVideoSecondsLeft(), 0);
    EXPECT_EQ(store::getInt(keys::kMiniGameVideoTotal), 0);
    startMiniGameVideoCooldown();
    // One hour before the stored moment, plain subtraction would give three hours left. The answer
    // is held at the full cool-down, so a clock moved back can't show a longer wait than that.
    clock().advance(-3600);
    EXPECT_EQ(miniGameVideoSecondsLeft(), kMiniGameVideoCooldown) << "clock set back";
}

// The board isn't told the second: it counts the calls of shuffleTick(). The loop's label starts
// at 60, so the first shuffle falls on the seventh call, labelled 66, and the others follow eight
// calls apart, up to 98.
TEST_F(CoreTest, MiniGameShuffleComesAtSixtySixSecondsThenEveryEight) {
    MiniGameBoard board(25);
    for (int i = 0; i < 4; ++i) board.revealPlates();
    std::vector<int> shuffles;
    for (int second = 60; second < 100; ++second) {
        // A shuffle fills this with four places: A from, B from, A to, B to. The kinds are copied
        // before the tick, as there is nothing to compare with once the plates have moved.
        std::array<int, 4> moved{};
        const std::vector<int> before = board.visibleKinds();
        if (board.shuffleTick(&moved)) {
            shuffles.push_back(second);
            const std::vector<int> after = board.visibleKinds();
            EXPECT_EQ(after[moved[2]], before[moved[0]]) << "A goes to C's place";
            EXPECT_EQ(after[moved[3]], before[moved[1]]) << "B goes to D's place";
            EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
        }
    }
    EXPECT_EQ(shuffles, (std::vector<int>{66, 74, 82, 90, 98}));
}

TEST_F(CoreTest, MiniGameFoodGoesToTheFirstReadyCharacterThatWantsIt) {
    MiniGameBoard board(25);
    board.revealPlates();
    EXPECT_EQ(board.visiblePlates(), 4);
    std::vector<int> came;
    for (int tick = 0; tick < 6; ++tick)
        if (int k = board.arrivalTick()) came.push_back(k);
    EXPECT_EQ(came, (std::vector<int>{1, 2, 3, 4})) << "one a second while a seat is free";
    std::set<int> seats;
    for (int k : came) {
        const auto t = board.thoughts(k);
        EXPECT_NE(t[0], t[1]) << "two different foods";
        const std::vector<int> shown = board.visibleKinds();
        EXPECT_TRUE(t[0] == shown[0] || t[0] == shown[1]) << "the first from the earlier half";
        EXPECT_TRUE(t[1] == shown[2] || t[1] == shown[3]) << "the second from the later half";
        seats.insert(board.seatOf(k));
    }
    EXPECT_EQ(seats.size(), 4u);
    const int food = board.thoughts(4)[0];
    // A wrong tap takes two seconds: 25 customers give 75, and 73 are left.
    EXPECT_EQ(board.serve(food).character, 0) << "nobody is ready yet: a wrong tap";
    EXPECT_EQ(board.secondsLeft(), 73);
    for (int k : came) board.setReady(k);
    // The lowest character that wants the food gets it.
    int wanting = 0;
    // Only the first wish is compared, since that is where the food was taken from. Character 4
    // matches itself, so the search can't end with 0.
    for (int k = 1; k <= 4 && !wanting; ++k)
        if (board.thoughts(k)[0] == food) wanting = k;
    const auto s = board.serve(food);
    EXPECT_EQ(s.character, wanting);
    EXPECT_FALSE(s.done);
    const auto second = board.serve(board.thoughts(wanting)[1]);
    EXPECT_EQ(second.character, wanting);
    EXPECT_TRUE(second.done);
    EXPECT_EQ(board.served(), 1);
    board.leave(wanting);
    EXPECT_EQ(board.arrivalTick(), 5) << "the next in turn takes the free seat";
}

TEST_F(CoreTest, MiniGameClockRunsOutWonOnlyWithEveryCustomer) {
    MiniGameBoard board(1);
    // One customer gives three seconds. The tick takes one, the wrong tap the other two, and the
    // next tick reports the end.
    EXPECT_EQ(board.secondsLeft(), 3);
    EXPECT_FALSE(board.clockTick());
    board.serve(99);
    EXPECT_EQ(board.secondsLeft(), 0) << "a wrong tap with 2 s left ends the clock";
    EXPECT_TRUE(board.clockTick());
    EXPECT_FALSE(board.won());
}

TEST_F(CoreTest, PickPlateEmptyPlateRuleAndContinuePrice) {
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(pickPlateHasEmptyPlate(level, false), level >= 2 && level % 5 != 0);
        EXPECT_FALSE(pickPlateHasEmptyPlate(level, true)) << "never after a continue";
    }
    const int prices[][2] = {{2, 20},  {4, 20},  {3, 20},   {6, 35},  {9, 35},
                             {11, 50}, {24, 80}, {36, 125}, {39, 125}};
    for (const auto& p : prices) EXPECT_EQ(pickPlateContinuePrice(p[0]), p[1]) << p[0];
}

TEST_F(CoreTest, PickPlateRunCollectsAndClimbs) {
    PPEventResetValues();
    EXPECT_EQ(PPEventGetLevel(), 1);
    EXPECT_TRUE(PPEventGetTotalGift().empty());
    PPEventINCGiftCollected(12, 20);
    PPEventINCGiftCollected(3, 1);
    PPEventINCGiftCollected(12, 15);
    EXPECT_EQ(PPEventGetGiftCollected(12), 35);
    // Two views of one collection: this list keeps the order of first collection, while the next
    // one puts 3 before 12. The second lot of 12 adds to its amount, 20 + 15 = 35, without a
    // second entry.
    EXPECT_EQ(PPEventGlobalRewardList, (std::vector<int>{12, 3}));
    EXPECT_EQ(PPEventGetTotalGift(), (std::vector<int>{3, 12}));
    store::setInt(keys::kPPEventLevel, 40);
    PPEventINCLevel();
    EXPECT_EQ(PPEventGetLevel(), 41);
    PPEventINCLevel();
    EXPECT_EQ(PPEventGetLevel(), 41);
    const std::vector<int> pool = pickPlateGiftPool();
    EXPECT_EQ(pool.size(), 11u);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), 10), 0) << "never unlimited hearts";
    for (int i = 0; i < 20; ++i) {
        const int coins = pickPlateAmount(12);
        EXPECT_GE(coins, 10);
        EXPECT_LE(coins, 30);
    }
}

TEST_F(CoreTest, RollDiceWalkWrapsAndKeysOpenTheChest) {
    EXPECT_EQ(RD_GETPlayerPos(), 1) << "a fresh install stands on square 1";
    struct Walk {
        int from, steps, to;
        std::size_t points;
    };
    // Squares run from 1 to 24 and there is no square 0: 20 + 7 = 27 wraps to 3, while 12 + 12
    // stays on 24. The path includes both ends, so it has one point more than the steps.
    const Walk walks[] = {{20, 7, 3, 8}, {20, 8, 4, 9}, {12, 12, 24, 13}, {1, 2, 3, 3}};
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.from);
        store::setInt(keys::kRDPlayerPos, w.from);
        RD_INCPlayerPos(w.steps);
        EXPECT_EQ(RD_GETPlayerPos(), w.to);
        const std::vector<int> path = rollDicePath(w.from, w.to);
        EXPECT_EQ(path.size(), w.points);
        EXPECT_EQ(path.front(), w.from);
        EXPECT_EQ(path.back(), w.to);
    }
    EXPECT_EQ(rollDicePath(20, 3), (std::vector<int>{20, 21, 22, 23, 24, 1, 2, 3}));
    for (int s = 1; s <= 24; ++s) {
        const RollDiceSquare kind = rollDiceSquareKind(s);
        // Keys are on 6, 12, 18 and 24, surprises on 3, 9, 15 and 21. Multiples of six must be
        // left out of the surprises, as they divide by three too.
        EXPECT_EQ(kind == RollDiceSquare::Key, s % 6 == 0) << s;
        EXPECT_EQ(kind == RollDiceSquare::Surprise, s % 3 == 0 && s % 6 != 0) << s;
    }
    RDEventResetValues();
    RD_SETRandomRewards();
    for (int s = 1; s <= 24; ++s) EXPECT_GE(rollDiceRewardIndex(s), 0);
    for (int s : {6, 12, 18}) RD_SetRewardCollected(s);
    EXPECT_EQ(rollDiceKeysCollected(), 3);
    RD_SetRewardCollected(18);
    EXPECT_EQ(rollDiceKeysCollected(), 3) << "a collected key square adds no key";
    RD_SetRewardCollected(24);
    EXPECT_EQ(rollDiceKeysCollected(), 4);
    RD_SETRandomRewards();
    EXPECT_TRUE(RD_GetIsRewardCollected(24)) << "a collected square is not drawn again";
}

TEST_F(CoreTest, RollDiceTokens) {
    RD_SetEarnToken(25);
    // A decrement takes 10. The 7 stored below is less than that, and the balance stops at 0
    // instead of going to -3.
    RD_DECEarnToken();
    EXPECT_EQ(RD_GetEarnToken(), 15);
    store::setInt(keys::kRDTotalTokens, 7);
    RD_DECEarnToken();
    EXPECT_EQ(RD_GetEarnToken(), 0);
    RD_SetEarnToken(20);
    RD_SetEarnToken(-50);
    EXPECT_EQ(RD_GetEarnToken(), 0);
}

}  // namespace
