/*
 * Drives the booster bar of a truck level through its entry animation, button taps, a return from
 * the background and the result screens laid over it. Tests on a level call buildBar first; those
 * that need play to be running then call startLevel, which steps frames until the goal popup has
 * closed and the controller has made its hint check. The pause screen and the booster purchase
 * popup share the tag kTagPauseScreen, so the tests tell them apart by dynamic_cast or by child
 * type. Several results are read from global flags, which the fixture resets before each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "engine/node_query.h"
#include "game/level/levelb_fixture.h"
#include "level/booster_purchase_single.h"
#include "level/pa_top_panel.h"
#include "level/results/complete_screen.h"
#include "level/results/pause_screen.h"
#include "level/results/second_chance.h"

namespace levelbtest {
namespace {

using engine::Node;

// Expected layout for one list of enabled boosters. iconX follows the order of the enabled list,
// while popupDelay is in seconds, counted from the moment the entry animation is seen to begin and
// not from the building of the bar.
struct EntryCase {
    const char* name;
    std::vector<int> enabled;
    std::vector<float> iconX;
    std::map<int, float> markY;  // mark index (kBoosterInstantCooking, kBoosterNoBurning,
                                 // kBoosterDoubleCoins) -> y; others stay hidden
    float popupDelay;
};

class BarEntryTest : public BarTest, public ::testing::WithParamInterface<EntryCase> {};

// The entry animation runs while the level (and the bar) is paused: it relies
// on actions started on nodes that had none when the pause came.
TEST_P(BarEntryTest, IconsMarksAndGoalPopupTiming) {
    const EntryCase& c = GetParam();
    buildBar(plainLevel(), c.enabled);

    // Finds the zero point for the delay measured below. With boosters enabled, the popup
    // background picture appears in the tree, possibly still hidden; with none there is no such
    // picture, so a running action on the bar itself is the sign.
    auto entryBegan = [this, &c] {
        if (c.enabled.empty()) return bar->getNumberOfRunningActions() > 0;
        return findAllIncludingHidden("frame=Complete_PopupBg.png").size() > 0;
    };
    // framesUntil gives -1 when the condition never held, so every use of it needs this check
    // before the number means anything.
    ASSERT_GE(framesUntil(entryBegan, 60), 0);

    // The icons carry no tag or name to search by here; local z-order 10 is what sets them apart
    // from the panel layer's other children. Another child at that order would break the count
    // check below.
    std::vector<Node*> icons;
    for (Node* child : bar->getPanelLayer()->getChildren())
        if (child->getLocalZOrder() == 10) icons.push_back(child);
    ASSERT_EQ(icons.size(), c.iconX.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FLOAT_EQ(icons[i]->getPositionX(), c.iconX[i]) << "icon " << i;
        EXPECT_FLOAT_EQ(icons[i]->getPositionY(), 220);
    }
    // The pause is checked at this point only when there are icons to animate; with an empty list
    // the first pause check comes with the goal popup.
    if (!c.enabled.empty()) {
        EXPECT_TRUE(barPaused());
    }

    // The count starts where entryBegan first held, at 60 frames a second with one and a half
    // frames of slack. A delay of 4.66 s is 279.6 frames, so 279, 280 and 281 pass.
    const int frames = framesUntil([this] { return goalPopup() != nullptr; });
    ASSERT_GE(frames, 0);
    EXPECT_NEAR(frames / 60.0f, c.popupDelay, 1.5f / 60);
    EXPECT_TRUE(barPaused()) << "the goal popup shows over a paused level";

    // A mark missing from markY must be hidden, so a mark shown for a booster that was not enabled
    // fails as well.
    for (int m = 0; m < 3; ++m) {
        auto it = c.markY.find(m);
        EXPECT_EQ(bar->getMark(m)->isVisible(), it != c.markY.end()) << "mark " << m;
        if (it != c.markY.end()) {
            EXPECT_FLOAT_EQ(bar->getMark(m)->getPositionY(), it->second);
        }
    }

    // The popup closes by itself and starts the level.
    startLevel();
    EXPECT_FALSE(barPaused());
    EXPECT_EQ(goalPopup(), nullptr);
    EXPECT_TRUE(engine::logContains("HintCheck CheckForBoostHint"));
}

// Marks take their heights in the order of the list, not by index: in "two", double coins comes
// first and gets 540, instant cooking gets 486. Icons stand 150 apart, one or two of them centred
// on 568, while four start at 418. Each further icon delays the popup by 0.08 s: 4.58 for one,
// 4.66 for two, 4.82 for four.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarEntryTest,
    ::testing::Values(EntryCase{"two",
                                {kBoosterDoubleCoins, kBoosterInstantCooking},
                                {493, 643},
                                {{2, 540}, {0, 486}},
                                4.66f},
                      EntryCase{"none", {}, {}, {}, 0.2f},
                      EntryCase{"one", {kBoosterNoBurning}, {568}, {{1, 540}}, 4.58f},
                      // A repeated mark keeps its place; nothing asks for a fourth.
                      EntryCase{"repeat and fourth",
                                {kBoosterInstantCooking, kBoosterNoBurning, kBoosterInstantCooking,
                                 kBoosterDoubleCoins},
                                {418, 568, 718, 868},
                                {{0, 540}, {1, 486}, {2, 427}},
                                4.82f}),
    [](const auto& info) {
        // googletest accepts no spaces in the name of a parameterized test, so "repeat and fourth"
        // becomes "repeat_and_fourth".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// What is on screen when the app comes back, and whether the pause screen may open on top of it.
struct ReturnCase {
    const char* name;
    bool hintShowing;
    bool purchaseOpen;
    bool pauseScreenOpens;
};

class BackgroundReturnTest : public BarTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(BackgroundReturnTest, PauseScreenOnlyWhenNothingElseShows) {
    const ReturnCase& c = GetParam();
    buildBar(plainLevel());
    startLevel();
    // Added under the tag the pause screen would use, so that the slot is already taken when the
    // return is handled.
    if (c.purchaseOpen) bar->addChild(BoosterPurchaseSingle::create(), 1000, kTagPauseScreen);
    isHintAvailable = c.hintShowing;

    isAppComeFromBackground = true;
    step();
    EXPECT_FALSE(isAppComeFromBackground) << "the return is handled or forgotten at once";
    // Whatever holds the shared tag is fetched once and then cast, which shows both that a pause
    // screen opened and that an open purchase popup was not replaced.
    Node* top = bar->getChildByTag(kTagPauseScreen);
    EXPECT_EQ(dynamic_cast<PauseScreen*>(top) != nullptr, c.pauseScreenOpens);
    if (c.purchaseOpen) {
        EXPECT_NE(dynamic_cast<BoosterPurchaseSingle*>(top), nullptr);
    }
    // False is expected even with the purchase popup open: the test added that popup by hand, and
    // only the tap on a booster button pauses the bar along with it.
    EXPECT_EQ(barPaused(), c.pauseScreenOpens);

    // Nothing is left over for later.
    isHintAvailable = false;
    // With the hint gone, nothing would block a pause screen any more, so three further frames
    // show that the return was dropped and not merely put off.
    step(3);
    EXPECT_EQ(childOf<PauseScreen>(bar) != nullptr, c.pauseScreenOpens);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundReturnTest,
                         ::testing::Values(ReturnCase{"plain", false, false, true},
                                           ReturnCase{"hint", true, false, false},
                                           ReturnCase{"purchase", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class TapResult { Nothing, Used, Purchase };

// One button's state and its expected look. reach is a global level number that setReach spreads
// over the trucks: 13 fills the 10 levels of truck 1 and reaches level 3 of truck 2.
struct ButtonCase {
    const char* name;
    int slot;
    int count;
    int reach;
    std::string text;
    float labelScale;
    int opacity;
    bool locked;
    TapResult tap;
};

class BoosterButtonTest : public BarTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BoosterButtonTest, ShowsCountAndActsOnTap) {
    const ButtonCase& c = GetParam();
    const int id = BoostTopPanel::kButtonBoosters[c.slot];
    // Reach and count are stored before the bar is built, because the checks below read the
    // buttons without asking for a refresh.
    setReach(c.reach);
    setCount(id, c.count);
    buildBar(plainLevel());
    startLevel();
    seatNow(0);
    panel->DecCustPogressBy(0, -10);  // below the lollipop's 97 %

    MSSprite* button = bar->getBoosterButton(c.slot);
    engine::Label* label = bar->getCountLabel(c.slot);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_FLOAT_EQ(label->getScale(), c.labelScale);
    EXPECT_EQ(button->getOpacity(), c.opacity);
    // A locked button hides its label, yet the text and scale checked above are still set on it,
    // so locked cases also list a "+" or a number.
    EXPECT_EQ(label->isVisible(), !c.locked);
    EXPECT_EQ(button->getName() == "Lock", c.locked);
    EXPECT_EQ(button->getDisplayFrameName(),
              c.locked ? "Boost_PALock.png" : getBoosterImage(id, false));

    tap(button);
    runFor(0.5f);
    auto* popup = bar->getChildByTag<BoosterPurchaseSingle*>(kTagPauseScreen);
    EXPECT_EQ(popup != nullptr, c.tap == TapResult::Purchase);
    if (popup) {
        EXPECT_EQ(popup->getBooster(), id);
        EXPECT_TRUE(barPaused());
    }
    // The fixture cleared this flag, so true can only come from this level. A use takes exactly
    // one booster, for example 3 to 2, while opening the purchase popup takes none.
    EXPECT_EQ(IsBoosterUsedInPlayarea, c.tap == TapResult::Used);
    if (c.tap == TapResult::Used) {
        EXPECT_EQ(getBoosterCount(id), c.count - 1);
    }
    if (c.tap != TapResult::Used) {
        EXPECT_EQ(getBoosterCount(id), c.count);
    }
}

// An empty lollipop button differs from the other two: it shows "0" at opacity 150 and ignores the
// tap, where they show an enlarged "+" at 220. That "+" leads to the purchase popup only when the
// button is unlocked. Owning the booster outweighs the lock.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoosterButtonTest,
    ::testing::Values(
        ButtonCase{"empty_lollipop", 0, 0, 13, "0", 1, 150, false, TapResult::Nothing},
        ButtonCase{"lollipop", 0, 2, 13, "2", 1, 255, false, TapResult::Used},
        ButtonCase{"empty_serve_all", 1, 0, 20, "+", 1.5f, 220, false, TapResult::Purchase},
        ButtonCase{"serve_all", 1, 3, 20, "3", 1, 255, false, TapResult::Used},
        ButtonCase{"empty_locked_serve_one", 2, 0, 12, "+", 1.5f, 220, true, TapResult::Nothing},
        // Locked but owned: drawn locked at full opacity, and used.
        ButtonCase{"owned_locked_serve_one", 2, 2, 12, "2", 1, 255, true, TapResult::Used}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarTest, PauseButtonOpensPauseScreenAfterItsTapEffect) {
    buildBar(plainLevel());
    startLevel();
    tap(bar->getPauseButton());
    EXPECT_EQ(bar->getChildByTag(kTagPauseScreen), nullptr);
    runFor(0.4f);
    ASSERT_NE(bar->getChildByTag<PauseScreen*>(kTagPauseScreen), nullptr);
    EXPECT_TRUE(barPaused());

    // Continue is called directly, without a tap on the screen's own button; one frame later the
    // bar must be running again.
    bar->getChildByTag<PauseScreen*>(kTagPauseScreen)->Continue();
    step();
    EXPECT_FALSE(barPaused());
}

TEST_F(BarTest, FirstLevelOfTheGameHasNoPauseButton) {
    leveltest::LevelSetup s = plainLevel();
    s.truck = 1;
    s.level = 1;
    // The fixture marks the welcome as seen for truck 5 only, so truck 1 needs its own mark to
    // keep the welcome out of this test.
    store::setInt(level_hints::introHintKey(1), 1);
    buildBar(s);
    EXPECT_FALSE(bar->getPauseButton()->isVisible());
    // Besides being hidden, the button is moved far off the screen, out of reach of a tap.
    EXPECT_GT(bar->getPauseButton()->getPositionX(), 10000);
}

TEST_F(BarTest, WithoutControllerScoresAndClosedBoardStillWork) {
    // A bar on a layer without a level controller: nothing pauses, nothing breaks.
    engine::Node* host = add(engine::Layer::create());
    bar = BoostTopPanel::create();
    host->addChild(bar, 100, kTagBoosterBar);
    runFor(5);
    EXPECT_EQ(bar->getLevelController(), nullptr);
    // These counters are globals that the fixture does not reset; without the zeroing, the exact
    // values below would depend on earlier tests.
    BPE_UserScoreCounter = 0;
    MEvent_UserScoreCounter = 0;
    MEvent_UserItemCounter[3] = 0;

    // The flower counts even while its event does not run.
    EXPECT_FALSE(bar->getFlowerIcon()->isVisible());
    bar->setBPETargetScore();
    EXPECT_EQ(BPE_UserScoreCounter, 1);
    EXPECT_EQ(bar->getFlowerLabel()->getString(), "1");

    bar->setMEventItemScore(3);
    bar->setMEventItemScore(42);  // not a candy kind: counted nowhere
    // Two calls were made but only kind 3 counted, so both its own counter and the total stand at
    // 1.
    EXPECT_EQ(MEvent_UserItemCounter[3], 1);
    EXPECT_EQ(MEvent_UserScoreCounter, 1);
    EXPECT_EQ(bar->getCandyLabel()->getString(), "1");

    MSSprite* board = bar->getClosedBoard();
    // The board drops 400 units, from 977 to 577, within 1.1 s. The reset hides it and puts it
    // back at once, with no frame in between.
    bar->RestaurantCloseEffect();
    runFor(1.1f);
    EXPECT_TRUE(board->isVisible());
    EXPECT_FLOAT_EQ(board->getPositionY(), 577);
    bar->RestaurantCloseEffectReset();
    EXPECT_FALSE(board->isVisible());
    EXPECT_FLOAT_EQ(board->getPositionY(), 977);
}

// The results' coin and diamond counters share the top left corner with the
// level's booster buttons and its CLOSED board: each reads, none covers
// another, on the complete screen and on the continue offer alike.
TEST_F(BarTest, TheResultCountersStandClearOfTheBoosterBar) {
    // Factories rather than finished nodes, so that each screen is created in its own pass, after
    // the bar is in place.
    const std::vector<std::pair<const char*, std::function<Node*()>>> screens = {
        {"complete screen", [] { return CompleteScreen::create(); }},
        {"continue offer", [] { return SecondChance::create(); }},
    };
    buildBar(plainLevel());
    // The board must hang in its lowered place when the boxes are compared, so the drop starts
    // first; the 1.5 s run below is longer than the drop needs.
    bar->RestaurantCloseEffect();
    for (const auto& [what, create] : screens) {
        SCOPED_TRACE(what);
        Node* screen = create();
        ASSERT_NE(screen, nullptr);
        truck->addChild(screen, 10000, kTagResultPopup);
        runFor(1.5f);
        auto* counters = childOf<CommonCDPanel>(screen);
        ASSERT_NE(counters, nullptr);
        // Two counters are compared with four bar parts, the board and three buttons, which makes
        // eight pairs per screen. World boxes are used because counters and bar parts sit under
        // different parents and their local positions cannot be compared.
        std::vector<const Node*> barParts{bar->getClosedBoard()};
        for (int slot = 0; slot < 3; ++slot) barParts.push_back(bar->getBoosterButton(slot));
        for (const Node* counter : {static_cast<const Node*>(counters->coinBar),
                                    static_cast<const Node*>(counters->diamondBar)})
            for (const Node* part : barParts)
                EXPECT_FALSE(engine::worldBoundingBox(counter).intersectsRect(
                    engine::worldBoundingBox(part)))
                    << counter->getName() << " over " << part->getName();
        // Takes the screen away before the next pass, so the counters found there belong to the
        // new screen alone.
        truck->removeChildByTag(kTagResultPopup);
    }
}

}  // namespace
}  // namespace levelbtest
