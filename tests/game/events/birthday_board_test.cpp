#include "events/birthday_board.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "core/globals.h"
#include "core/multi_language.h"
#include "core/timer_slots.h"
#include "events/birthday_event.h"
#include "events/event_keys.h"
#include "game/events/events_fixture.h"

namespace {

using engine::Vec2;
using eventstest::EventsTest;

TEST_F(EventsTest, BirthdayBoardShowsTheStoredCakeAndBar) {
    store::setInt(keys::kBirthdayFlowerScore, 49);
    auto* board = BPE_PAPopup::create();
    add(board);
    runFor(1.0f);
    EXPECT_FLOAT_EQ(board->progressBar()->getPercentage(), 29.5f);
    EXPECT_TRUE(board->boxReady(0));
    EXPECT_FALSE(board->boxReady(1));
    EXPECT_EQ(board->cakePiece(1)->getScale(), 0);
    board->removeFromParent();

    store::setInt(keys::kBirthdayBoxesTaken, 4);
    store::setInt(keys::kBirthdayFlowerScore, 500);
    auto* again = BPE_PAPopup::create();
    add(again);
    runFor(1.0f);
    for (int piece : {0, 1, 2, 3, 4, 9, 10, 11, 12})
        EXPECT_EQ(again->cakePiece(piece)->getScale(), 1);
    EXPECT_EQ(again->cakePiece(5)->getScale(), 0);
    EXPECT_FALSE(again->boxReady(4)) << "800 not reached";
}

// A box is counted and its rewards credited in the tap; a board torn down
// before its gift box shows (the game killed) loses neither.
TEST_F(EventsTest, BirthdayBoxIsTakenAndCreditedInTheTap) {
    store::setInt(keys::kBirthdayFlowerScore, 60);
    auto* board = BPE_PAPopup::create();
    add(board);
    runFor(1.0f);
    const int diamonds = getDiamond();
    ASSERT_TRUE(tap(board->giftBox(0)));
    EXPECT_EQ(BPEventIsGiftCollected(), 1);
    EXPECT_EQ(getDiamond(), diamonds + 5);
    EXPECT_FALSE(tap(board->giftBox(0)) && BPEventIsGiftCollected() == 2);
    runFor(3.0f);
    EXPECT_NE(find("class=SignatureDish_GiftPopup"), nullptr);
    EXPECT_TRUE(board->boxReady(1)) << "the next box is due at once";
    board->removeFromParent();
    runFor(1.0f);
    EXPECT_EQ(BPEventIsGiftCollected(), 1);
    EXPECT_EQ(getDiamond(), diamonds + 5);
}

// Each box adds its own pieces its own way: the first three a tier that
// bounces in, the fourth the top tier fading in with two flowers sliding in
// from the sides, the fifth the cream dropping from above.
TEST_F(EventsTest, BirthdayCakeGrowsEachBoxsPiecesTheirWay) {
    struct Case {
        int taken;
        int piece;     // a piece the box adds
        float at;      // seconds after the tap
        Vec2 off;      // how far from its place it is then (rounded to 10)
        bool growing;  // not yet at scale 1
    };
    const std::vector<Case> cases = {
        {0, 1, 0.1f, {0, 10}, true},     // the first tier rises as it grows
        {3, 4, 0.05f, {0, 0}, true},     // the top tier fades in
        {3, 10, 0.3f, {133, 0}, false},  // a flower slides in from the right
        {3, 11, 0.4f, {-133, 0}, false},
        {4, 6, 0.15f, {0, 70}, false},  // the cream drops from above
    };
    for (const Case& c : cases) {
        store::setInt(keys::kBirthdayBoxesTaken, c.taken);
        store::setInt(keys::kBirthdayFlowerScore, 900);
        auto* board = BPE_PAPopup::create();
        add(board);
        runFor(1.0f);
        engine::Node* piece = board->cakePiece(c.piece);
        const Vec2 place = piece->getPosition();
        ASSERT_TRUE(tap(board->giftBox(c.taken))) << c.piece;
        runFor(c.at);
        const Vec2 off = piece->getPosition() - place;
        EXPECT_NEAR(off.x, c.off.x, 10.0f) << "piece " << c.piece;
        EXPECT_NEAR(off.y, c.off.y, 10.0f) << "piece " << c.piece;
        EXPECT_EQ(piece->getScaleX() != 1.0f, c.growing) << "piece " << c.piece;
        runFor(2.0f);
        EXPECT_EQ(piece->getPosition(), place) << "piece " << c.piece << " ends in its place";
        EXPECT_FLOAT_EQ(piece->getScaleX(), 1.0f);
        EXPECT_EQ(piece->getDisplayedOpacity(), 255);
        board->removeFromParent();
        runFor(0.1f);
    }
}

// The title pictures are written in English: in another language they hide
// and the title shows as text on the panel, readable on it.
TEST_F(EventsTest, BirthdayTitlesAreTextOutsideEnglish) {
    for (int language : {0, 2}) {
        LanguageID = language;
        auto* start = BPE_StartPopup::create();
        add(start);
        auto* board = BPE_PAPopup::create();
        add(board);
        runFor(1.0f);
        EXPECT_EQ(find("frame=BPE_StartPopupTitle.png") != nullptr, language == 0);
        EXPECT_EQ(find("frame=BPE_PAPopup_title.png") != nullptr, language == 0);
        EXPECT_EQ(findAll("text=" + MultiLanguage("Birthday Event")).size(),
                  language == 0 ? 0u : 2u);
        start->removeFromParent();
        board->removeFromParent();
        runFor(0.1f);
    }
    LanguageID = 0;
}

}  // namespace
