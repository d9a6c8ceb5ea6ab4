/*
 * Checks the popups around settings, language, level quit, rating, exit and welcome, mostly by
 * tapping their buttons and reading globals, stored keys and the scene afterwards. Popups ignore
 * taps during their entry in several of these tests, so a test settles first, or taps early on
 * purpose to see the tap refused. The globals that the popups read as they open, such as the
 * running truck and level, have to be set before the popup is created. Two further groups open
 * popups by their ids from the hub bar and follow a download through the settings popup.
 */
#include "popups/small_popups.h"

#include <functional>
#include <utility>

#include "bridge/bridge_globals.h"
#include "bridge/world_packs.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/hub_keys.h"
#include "core/level_numbers.h"
#include "core/multi_language.h"
#include "core/popup_frame.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "core/ui_keys.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node_query.h"
#include "hub/main_screen.h"
#include "level/level_rules.h"
#include "level/results/pause_screen.h"
#include "level/results/quit_popup.h"
#include "popups/daily_challange.h"
#include "popups/happiness_goal.h"
#include "popups/language_selection.h"
#include "popups/mystery_box.h"
#include "popups/rate_us.h"
#include "popups/setting.h"
#include "popups_fixture.h"
#include "worldmap/world_map.h"

namespace popupstest {
namespace {

class SmallPopupsTest : public PopupsTest {
protected:
    // Reads the settings store itself, so a switch that changed only the global volume would be
    // noticed.
    float storedVolume(const char* key) const {
        return engine::SettingsStore::getInstance()->getFloatForKey(key);
    }
    bool onWorldMap() const {
        // Looks at the scene's direct children, where the world map stands when it is the current
        // screen.
        for (engine::Node* child : scene()->getChildren())
            if (dynamic_cast<WorldMap*>(child)) return true;
        return false;
    }
};

// --- Sound switches -------------------------------------------------------------

TEST_F(SmallPopupsTest, TheSettingsSwitchesStoreTheChoiceAndDriveTheSoundService) {
    // Music has to be running first, since the switch is judged by the volume of the sound in
    // MusicId.
    playMusic("stage_selectionmusic.mp3", true);
    ASSERT_NE(MusicId, 0);
    Setting* popup = open<Setting>();
    settle();
    ASSERT_TRUE(tap(popup->getMusicSwitch()));
    EXPECT_EQ(storedVolume(keys::kSettingMusic), 0.0f);
    EXPECT_EQ(music, 0.0f);
    // The choice is kept as 0, while the sound service gets kSilentVolume for the running music.
    EXPECT_FLOAT_EQ(sound().effectVolume(MusicId), kSilentVolume);
    runFor(0.4f);
    tap(popup->getMusicSwitch());
    EXPECT_EQ(storedVolume(keys::kSettingMusic), 1.0f);
    EXPECT_FLOAT_EQ(sound().effectVolume(MusicId), 1.0f);
    runFor(0.4f);

    sound().clearRequests();
    ASSERT_TRUE(tap(popup->getSoundSwitch()));
    EXPECT_EQ(storedVolume(keys::kSettingEffects), 0.0f);
    // Started while the switch is off, so this checks that new sounds are silenced as well as
    // those already playing.
    const int id = playSound("common tap.mp3", false);
    EXPECT_FLOAT_EQ(sound().effectVolume(id), kSilentVolume);
    runFor(0.4f);
    // Emptied just before the tap, so an earlier tap sound cannot satisfy the search below.
    sound().clearRequests();
    tap(popup->getSoundSwitch());
    EXPECT_EQ(storedVolume(keys::kSettingEffects), 1.0f);
    bool tapSound = false;
    for (const std::string& r : sound().requests())
        tapSound = tapSound || r.find("playEffect ui tap.mp3") != std::string::npos;
    EXPECT_TRUE(tapSound) << "the tap sounds once the sound is back on";
}

// Compares the same two stored keys as the settings popup's test, which is what makes them the
// same switches.
TEST_F(SmallPopupsTest, ThePauseScreensSwitchesAreTheSameSwitches) {
    auto* pause = PauseScreen::create();
    add(pause);
    settle(1.0f);
    ASSERT_TRUE(tap(pause->getMusicSwitch()));
    EXPECT_EQ(storedVolume(keys::kSettingMusic), 0.0f);
    EXPECT_FLOAT_EQ(getMusicVolume(), kSilentVolume);
    ASSERT_TRUE(tap(pause->getSoundSwitch()));
    EXPECT_EQ(storedVolume(keys::kSettingEffects), 0.0f);
    EXPECT_FLOAT_EQ(getEffectVolume(), kSilentVolume);
}

// --- Settings: tabs and sign-in ----------------------------------------------------

TEST_F(SmallPopupsTest, APendingSignInTimesOutAndCloseAlwaysWorks) {
    Setting* popup = open<Setting>();
    settle();
    // Raised by hand with no request behind it, so no answer will come and the timeout alone can
    // clear it.
    IsSignInRunning = true;
    tap(popup->getTab(Setting::kSocialTab));
    EXPECT_EQ(popup->getCurrentTab(), Setting::kSettingsTab) << "taps wait for the sign-in";
    // Half a second beyond the limit, so the frame that notices the timeout has surely run.
    runFor(Setting::kSignInTimeoutSeconds + 0.5f);
    EXPECT_FALSE(IsSignInRunning);
    EXPECT_TRUE(engine::logContains("no sign-in answer"));
    tap(popup->getTab(Setting::kSocialTab));
    EXPECT_EQ(popup->getCurrentTab(), Setting::kSocialTab);
    runFor(0.3f);

    // Pending once more, because Close must get through while the tabs are still blocked.
    IsSignInRunning = true;
    ASSERT_TRUE(tap(popup->getCloseButton()));
    runFor(1.5f);
    EXPECT_EQ(find("class=Setting"), nullptr);
}

TEST_F(SmallPopupsTest, TheSupportTabOpensTheRatingAndSupportPopupsAboveItself) {
    Setting* popup = open<Setting>();
    settle();
    tap(popup->getTab(Setting::kSupportTab));
    runFor(0.3f);
    ASSERT_TRUE(tap(popup->getSupportButton(0)));
    runFor(0.3f);
    EXPECT_NE(popup->getChildByTag(Setting::kRateTag), nullptr);
    // Taken away so that the next button is tapped with nothing lying above the support tab.
    popup->removeChildByTag(Setting::kRateTag);
    runFor(0.3f);
    ASSERT_TRUE(tap(popup->getSupportButton(2)));
    runFor(0.5f);
    // The path asks for the support screen inside the settings popup, not merely somewhere in the
    // scene.
    EXPECT_NE(find("class=Setting/class=SupportScreen"), nullptr);
}

// --- Language --------------------------------------------------------------------

TEST_F(SmallPopupsTest, OkStoresTheLanguageAndTheTitleSpeaksIt) {
    // The texts have to be loaded for the last check, which looks up a translated word.
    ASSERT_TRUE(loadMultiLanguage());
    LanguageSelection* chooser = open<LanguageSelection>();
    settle();
    EXPECT_EQ(chooser->getSelectedLanguage(), 0);
    // Choosing a tile marks it and no more. OK is what stores it, as the Close test below shows
    // from the other side.
    chooser->selectTile(1);
    ASSERT_TRUE(tap(chooser->getOkButton()));
    runFor(0.8f);
    EXPECT_EQ(LanguageID, 1);
    EXPECT_EQ(store::getInt(keys::kLanguageID), 1);
    EXPECT_NE(find("class=MainScreen"), nullptr);
    EXPECT_EQ(MultiLanguage("Yes"), "Oui");
}

TEST_F(SmallPopupsTest, CloseKeepsTheLanguage) {
    LanguageSelection* chooser = open<LanguageSelection>();
    settle();
    // A tile other than the current one is chosen, so a language kept by mistake would show as 3
    // instead of 0.
    chooser->selectTile(3);
    tap(chooser->getCloseButton());
    runFor(1.5f);
    EXPECT_EQ(LanguageID, 0);
    EXPECT_EQ(store::getInt(keys::kLanguageID), 0);
}

// --- Level quit ------------------------------------------------------------------

TEST_F(SmallPopupsTest, QuitWithAnUnknownWorldFallsBackToWorldOne) {
    // Number 42 belongs to no world. Quitting must still leave the level and write the number to
    // the log.
    RunningWorld = 42;
    INCHearts(kMaxHearts, true);
    QuitPopup* quit = open<QuitPopup>();
    settle(1.0f);
    ASSERT_TRUE(tap(quit->getOkButton()));
    tap(quit->getOkButton());
    // Checked straight after the two taps with no frame run between, so the heart is taken in the
    // tap itself, and once.
    EXPECT_EQ(getHearts(), kMaxHearts - 1);
    // The wait is built from the popup's own times, so it follows them if they are changed.
    runFor(QuitPopup::kOkDelay + QuitPopup::kOverlaySeconds + 0.2f);
    EXPECT_TRUE(onWorldMap());
    EXPECT_TRUE(engine::logContains("world 42 is not a world"));
}

TEST_F(SmallPopupsTest, QuitNamesTheLevelByItsNumberInItsTruck) {
    // The conversion below needs these counts: truck 1 has 10 levels, so level 2 of truck 2 is
    // global level 12.
    storeStandardLevelCounts();  // 10, 20, then 30 or 40 levels a truck
    struct Case {
        int truck, level, tier;
        bool extraShift;
        const char* title;
    };
    const Case cases[] = {
        {1, 7, 3, false, "LEVEL 7-3"},     // the first truck's numbers are the global ones
        {2, 2, 2, false, "LEVEL 2-2"},     // global 12
        {26, 30, 1, false, "LEVEL 30-1"},  // global 810
        {35, 28, 2, true, "LEVEL 28"},     // an extra shift names the level alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        RunningTruck = c.truck;
        WhichLevel = globalLevelOf(c.truck, c.level);
        WhichSubLevel = c.tier;
        IsExtraShiftEnable = c.extraShift;
        QuitPopup* quit = open<QuitPopup>();
        // Lowered at once so that the flag does not reach the next case. The title was written
        // while the popup opened and keeps its text.
        IsExtraShiftEnable = false;
        EXPECT_EQ(quit->getTitle()->getString(), c.title);
    }
}

// The question stands over the warning, their boxes meeting, their letters
// apart; with no warning to give it comes down to 320.
TEST_F(SmallPopupsTest, QuitAsksAboveTheWarning) {
    QuitPopup* quit = open<QuitPopup>();
    EXPECT_EQ(quit->getQuestion()->getString(), "Really Want to quit!");
    EXPECT_EQ(quit->getQuestion()->getPosition(), engine::Vec2(568, 340));
    EXPECT_EQ(quit->getWarning()->getPosition(), engine::Vec2(568, 310));
    // Starts the challenge hearts' time, after which quitting costs nothing, so a newly opened
    // popup has no warning to give.
    SaveTimeCommon(kSlotChallengeHearts);
    EXPECT_EQ(open<QuitPopup>()->getQuestion()->getPosition(), engine::Vec2(568, 320));
}

TEST_F(SmallPopupsTest, QuitShowsTheLevelAndKeepsHeartsWhileTheyAreUnlimited) {
    WhichLevel = 12;
    WhichSubLevel = 2;
    SaveTimeCommon(kSlotChallengeHearts);
    INCHearts(3, true);
    const int hearts = getHearts();
    QuitPopup* quit = open<QuitPopup>();
    EXPECT_EQ(quit->getTitle()->getString(), "LEVEL 12-2");
    EXPECT_FALSE(quit->getWarning()->isVisible());
    settle(1.0f);
    // Calls the handler directly, so the heart rule is tested apart from the button.
    quit->OkBTNAction();
    EXPECT_EQ(getHearts(), hearts);
    EXPECT_FALSE(quit->getBrokenHeart()->isVisible());
    IsExtraShiftEnable = true;
    QuitPopup* extra = open<QuitPopup>();
    IsExtraShiftEnable = false;
    EXPECT_EQ(extra->getTitle()->getString(), "LEVEL 12");
}

// --- Rating, exit, welcome, level-key notice --------------------------------------

// Buttons whose words are given without an edge write them unedged.
TEST_F(SmallPopupsTest, ButtonsGivenWithoutAnEdgeWriteTheirWordsUnedged) {
    // Fills the three wellness slots, so the popup's first row has a task whose Ready button can
    // be read.
    for (int slot = 0; slot < 3; ++slot) store::setInt(keys::wellnessSlot(slot), slot);
    RateUS* rate = open<RateUS>();
    LanguageSelection* chooser = open<LanguageSelection>();
    QuitPopup* quit = open<QuitPopup>();
    HappinessGoal* wellness = open<HappinessGoal>();
    settle();
    const std::pair<const char*, engine::Node*> buttons[] = {
        {"Complain", rate->getComplainButton()},
        {"5 Star", rate->getStarButton()},
        {"OK", chooser->getOkButton()},
        {"OK", quit->getOkButton()},
        {"Ready", wellness->getReadyButton(0)}};
    for (const auto& [word, button] : buttons) {
        engine::Label* caption = buttonCaption(button);
        ASSERT_NE(caption, nullptr) << word;
        EXPECT_EQ(caption->getString(), word);
        EXPECT_EQ(caption->getOutlineWidth(), 0) << word;
    }
}

TEST_F(SmallPopupsTest, TheRatingBoxTogglesTheAutomaticPrompt) {
    // The stored true must not show in the tick. The first tap then ticks the box and stores true,
    // and the second unticks it and stores false, which proves that the box writes its state.
    store::setBool(keys::kDontAskAgainRateus, true);
    RateUS* rate = open<RateUS>();
    EXPECT_FALSE(rate->getTick()->isVisible()) << "it opens unticked";
    settle();
    tap(rate->getCheckStrip());
    EXPECT_TRUE(store::getBool(keys::kDontAskAgainRateus));
    tap(rate->getCheckStrip());
    EXPECT_FALSE(store::getBool(keys::kDontAskAgainRateus));
    tap(rate->getComplainButton());
    EXPECT_FALSE(store::getBool(keys::kValidForAutoShare)) << "no 5 Star before";
}

// The chef stands on the inner panel's lower edge, by its foot, above the
// Complain button rather than behind it.
TEST_F(SmallPopupsTest, TheRatingChefStandsAboveTheComplainButton) {
    RateUS* rate = open<RateUS>();
    settle();
    engine::Node* chef = find("class=RateUS/frame=Main Character.skel");
    ASSERT_NE(chef, nullptr);
    // World boxes make the three comparable, as the chef and the button have different parents.
    const engine::Rect figure = engine::worldBoundingBox(chef);
    const engine::Rect button = engine::worldBoundingBox(rate->getComplainButton());
    const engine::Rect panel = engine::worldBoundingBox(chef->getParent());
    // The panel is the chef's own parent, and the foot is expected 2 units below its lower edge.
    EXPECT_NEAR(figure.getMinY(), panel.getMinY() - 2, 0.5f) << "its foot at the panel's edge";
    EXPECT_GE(figure.getMinY(), button.getMaxY()) << "clear above the button";
}

TEST_F(SmallPopupsTest, TheTitlesButtonsOpenSettingsSupportAndTheExitConfirmation) {
    MainScreen* title = MainScreen::create();
    add(title);
    runFor(2.5f);
    ASSERT_TRUE(tap(title->getSettingButton()));
    runFor(0.6f);
    EXPECT_NE(dynamic_cast<Setting*>(title->getChildByTag(popupTag(PopupId::Settings))), nullptr);
    // Removed by hand so that the Support button underneath can be tapped.
    title->removeChildByTag(popupTag(PopupId::Settings));
    ASSERT_TRUE(tap(title->getSupportButton()));
    runFor(0.4f);
    EXPECT_NE(find("class=MainScreen/class=SupportScreen"), nullptr);
    // Pressed while the support screen is still up, and the exit confirmation has to appear on the
    // title even so.
    pressBack();
    auto* exitGame = dynamic_cast<ExitGame*>(title->getChildByTag(kTitleExitGameTag));
    ASSERT_NE(exitGame, nullptr);
    ASSERT_TRUE(tap(exitGame->getNoButton()));
    runFor(1.0f);
    EXPECT_EQ(title->getChildByTag(kTitleExitGameTag), nullptr);
}

TEST_F(SmallPopupsTest, JoinOpensTheChatGroupAndYesEndsTheGame) {
    SupportScreen* support = open<SupportScreen>();
    tap(support->getJoinButton());
    runFor(0.3f);
    EXPECT_NE(find("class=SupportScreen"), nullptr) << "taps wait for the entry";
    settle(0.5f);
    ASSERT_TRUE(tap(support->getJoinButton()));
    runFor(0.3f);
    EXPECT_EQ(find("class=SupportScreen"), nullptr);
    // One request in all: the tap made during the entry must not have sent one of its own.
    EXPECT_EQ(host->count("openURL"), 1);

    ExitGame* exitGame = open<ExitGame>();
    ASSERT_TRUE(tap(exitGame->getYesButton()));
    // Yes takes effect after a short wait. A No tapped in that time must neither close the popup
    // nor stop the ending.
    tap(exitGame->getNoButton());
    runFor(0.3f);
    EXPECT_TRUE(director()->isEnding());
    EXPECT_NE(find("class=ExitGame"), nullptr) << "No came during Yes's wait";
}

// A title's place in its popup's content layer (the plate's parent) and its box.
TEST_F(SmallPopupsTest, TheSupportAndExitTitlesKeepTheirPlacesAndBoxes) {
    struct Case {
        // Each case carries its own opening step, because the popup's type has to be known at
        // compile time and cannot be a table value.
        std::function<void()> open;
        const char* title;
        engine::Vec2 at;
        engine::Size box;
    };
    const Case cases[] = {
        {[this] { open<SupportScreen>(); }, "Support", {575, 500}, {252, 55}},
        {[this] { open<ExitGame>(); }, "EXIT GAME", {568, 505}, {223, 47}},
    };
    for (const Case& c : cases) {
        c.open();
        settle();
        auto* label = dynamic_cast<engine::Label*>(find(std::string("text=") + c.title));
        ASSERT_NE(label, nullptr) << c.title;
        engine::Node* plate = label->getParent();
        // The label's position counts from its plate. Passing it through world space into the
        // plate's parent gives the place in the content layer, whatever the plate's own anchor and
        // scale.
        const engine::Vec2 at = plate->getParent()->convertToNodeSpace(
            plate->convertToWorldSpace(label->getPosition()));
        EXPECT_NEAR(at.x, c.at.x, 0.01f) << c.title;
        EXPECT_NEAR(at.y, c.at.y, 0.01f) << c.title;
        EXPECT_EQ(label->getDimensions(), c.box) << c.title;
    }
}

TEST_F(SmallPopupsTest, WelcomeOkClosesWithoutGrantingMore) {
    QorWelComeReward* welcome = open<QorWelComeReward>();
    tap(welcome->getOkButton());
    runFor(0.2f);
    EXPECT_NE(find("class=QorWelComeReward"), nullptr) << "taps wait for the entry";
    settle(0.5f);
    // Counted after the popup has opened, so anything granted up to then is left out and just the
    // effect of OK is measured.
    const int hearts = getHearts();
    ASSERT_TRUE(tap(welcome->getOkButton()));
    runFor(1.5f);
    EXPECT_EQ(find("class=QorWelComeReward"), nullptr);
    EXPECT_EQ(getHearts(), hearts);
}

TEST_F(SmallPopupsTest, TheLevelKeyNoticeShrinksALongMessage) {
    FindJob* notice = open<FindJob>();
    // Four hundred letters without a space cannot be broken between words, the hardest text to fit
    // into the box.
    notice->SetTextName(std::string(400, 'x'));
    EXPECT_EQ(notice->getMessage()->getDimensions().width, 376);
    settle(0.5f);
    ASSERT_TRUE(tap(notice->getGoButton()));
    runFor(0.7f);
    // Opened without a level select behind it, so Go has nowhere to lead and writes that to the
    // log.
    EXPECT_TRUE(engine::logContains("not over a level select"));
    EXPECT_NE(find("class=FindJob"), nullptr) << "the notice never removes itself";
}

}  // namespace
}  // namespace popupstest

namespace popupstest {
namespace {

// Takes a popup id as its parameter, so each id in the list below is reported as a test of its
// own.
class HubOpensTest : public PopupsTest, public ::testing::WithParamInterface<PopupId> {};

// Every hub id of these popups opens its popup on the hub bar, which then
// plays its entry and stays up.
TEST_P(HubOpensTest, TheHubBarOpensThePopupOfTheId) {
    UI_TopPanel* bar = addHubBar();
    runFor(1.0f);
    // Clears whatever the bar has opened during its first second, so the popup found later is the
    // one asked for here.
    bar->removeOpenPopups();
    bar->OpenPopup(GetParam(), 0, "", false);
    runFor(2.0f);
    engine::Node* popup = bar->getChildByTag(popupTag(GetParam()));
    ASSERT_NE(popup, nullptr);
    // The expected class comes from the popup table's row for this id, so the table and the popup
    // actually built are checked against each other.
    EXPECT_EQ(popup->getGameClassName(), findPopupRow(GetParam())->className);
}
INSTANTIATE_TEST_SUITE_P(Ids, HubOpensTest,
                         ::testing::Values(PopupId::HappinessGoal, PopupId::DailyChallenge,
                                           PopupId::SpinWheel, PopupId::LanguageSelection,
                                           PopupId::Settings, PopupId::DiamondReward,
                                           PopupId::RateUs, PopupId::WelcomeReward,
                                           PopupId::MysteryBox));

}  // namespace
}  // namespace popupstest

namespace popupstest {
namespace {

TEST_F(PopupsTest, DownloadAllCreepsToTwentyFollowsTheHostAndGoesGrayWhenDone) {
    // Opened before any truck is marked for download, to see the button's look when nothing is
    // missing.
    Setting* nothingMissing = open<Setting>();
    EXPECT_EQ(nothingMissing->getDownloadButton()->getOpacity(), Setting::kNothingLeft);
    nothingMissing->removeFromParent();

    // Marks one truck as downloadable, which gives the button something to fetch. It has to be set
    // before the popup opens.
    TruckNumberDownloadable[2] = 1;
    Setting* popup = open<Setting>();
    settle();
    EXPECT_EQ(popup->getDownloadButton()->getOpacity(), Setting::kReady);
    ASSERT_TRUE(tap(popup->getDownloadButton()));
    EXPECT_TRUE(isDownloadStart);
    EXPECT_EQ(popup->getDownloadButton()->getOpacity(), Setting::kDownloading);
    EXPECT_EQ(popup->getProgressBar()->getPercentage(), 5);
    runFor(20.0f);
    // The bar starts at 5 and climbs on its own to 20. Twenty seconds is ample for that, so a bar
    // without a limit would be past it.
    EXPECT_EQ(popup->getProgressBar()->getPercentage(), 20) << "waits there for the host";
    // The host's own figure takes over from here, and the bar shows the 35 as it is.
    DW_Percentage = 35;
    runFor(1.0f);
    EXPECT_EQ(popup->getProgressBar()->getPercentage(), 35);
    // The host reports the pack stored and the download over.
    store::setBool(bridge::packFileName(WorldSequence[2]), true);
    // Cleared after the pack is marked as stored, so the popup sees the end of the download with
    // its result already in place.
    isDownloadStart = false;
    runFor(1.0f);
    EXPECT_EQ(popup->getDownloadButton()->getOpacity(), Setting::kReady);
    runFor(3.0f);
    // The button passes through its ready look first and turns to the finished one some seconds
    // later, so both moments are checked.
    EXPECT_EQ(popup->getDownloadButton()->getOpacity(), Setting::kNothingLeft);
}

}  // namespace
}  // namespace popupstest
