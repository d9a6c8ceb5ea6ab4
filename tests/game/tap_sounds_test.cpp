// Every button of every popup and screen answers a tap with one tap sound:
// each screen is opened fresh for each of its buttons (the tap targets the
// screen check reads), the button is tapped through the touch path and the
// tap sounds of the next second are counted.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/popup_dispatcher.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "game/teams/teams_fixture.h"
#include "hub/ui_top_panel.h"
#include "screen_check/scene_reading.h"
#include "screen_check/screen_check.h"
#include "shop/shop_screen.h"
#include "startup/default_configuration.h"

namespace {

using engine::Node;

const char* const kTapSounds[] = {"playEffect ui tap.mp3 ", "playEffect common tap.mp3 "};

// The buttons whose tap answers with another number of tap sounds than one.
struct OtherCount {
    const char* selector;
    int sounds;
    // Only while the screen dims it (its opacity below 255: a button off).
    bool dimmed = false;
};
// clang-format off
const OtherCount kOtherCounts[] = {
    {"class=FB_TeamPopup/frame=FB_T_LeftThumbEnable.png", 0},   // the tab shown takes no tap
    {"class=FB_Avtar/class=Button", 0},                          // an avatar or frame pick only squashes
    {"class=ShopScreen/name=ON", 0},                             // the tab shown takes no tap
    {"class=LollipopPopup/name=ON", 0},
    {"class=ShopScreen/frame=Shop_Free_video_Button.png", 0},    // the free page's buttons only squash
    {"class=ShopScreen/frame=Shop_Free_Task_Claim.png", 0},
    {"class=DownloadAsk/frame=Sc9Pop_BlueBTN.png", 0},           // the world buttons squash late, silent
    {"class=DownloadAsk/frame=Sc9Pop_GreenBTN.png", 0},
    {"class=ShopScreen/frame=ShopScreenPurchaseDisableBTN.png", 0},  // a locked buy button
    {"class=HeartShop/frame=Sc9Pop_BlueBTN.png", 0, true},       // video and refill, off at full hearts
    {"class=HeartShop/frame=Sc9Pop_GreenBTN.png", 0, true},
    {"class=SignatureDish_Popup/frame=Sc9Pop_GrayBTN.png", 0},   // Cook, inactive until the plate is full
    {"class=Setting/name=SoundSwitch", 0},                       // the tap switches the sound off
    {"class=Setting/frame=STP_SyncIcon.png", 0},                 // no sync in the first 3 s
    {"class=TRM_Leaderboard/frame=TRMLeagueList_Icon0.png", 0},  // the league ladder only shows
    {"class=TRM_Leaderboard/frame=TRMLeagueList_Icon1.png", 0},
    {"class=TRM_Leaderboard/frame=TRMLeagueList_Icon2.png", 0},
    {"class=TRM_Leaderboard/frame=TRMLeagueList_Icon3.png", 0},
    {"class=TRM_Leaderboard/frame=TRMLeagueList_Icon4.png", 0},
};
// Pictures that are buttons elsewhere and only show here: the counters of a
// popup's currency panel, the profile's divider.
const std::vector<std::string> kShownOnly = {"name=CommonCDPanel/frame=UITopPanelBG.png",
                                             "class=FB_Avtar/frame=FB_AV_WhiteLine.png"};
// clang-format on

// Pictures a screen taps that the picture table cannot know (pictures other
// screens only show): the team hub's header badge and its benefits mark.
const std::vector<std::string> kAlsoTaps = {"class=FB_TeamPopup/frame=FB_T_BenefitExlamation.png",
                                            "class=FB_TeamPopup/frame=FB_TeamBadge500.png",
                                            "class=FB_TeamPopup/frame=FB_TeamBadge3.png"};

// A way into a screen: its name, what opens it and, for a part of a
// screen, the selector of that part (empty: the whole screen).
struct Screen {
    std::string name;
    std::function<void(class TapSounds&)> open;
    std::string part{};
};
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class TapSounds : public teamstest::TeamsTest {
public:
    void SetUp() override {
        TeamsTest::SetUp();
        loadCommonSheets();
        user("p.one", 12);
        user("lead.1", 40, "lead.1");
        user("mate.2", 30, "lead.1");
        team("lead.1", {"lead.1", "mate.2"});
        command("chat lead.1 mate.2 Hello cooks");
        offerShown = SubscriptionSubPopOpen;
    }
    void TearDown() override {
        SubscriptionSubPopOpen = offerShown;
        TeamsTest::TearDown();
    }
    bool offerShown = false;
    void joinCooks() {
        command("record user p.one TeamID=lead.1");
        command("record team lead.1 p.one=Np.one Member=3");
        frames(2);
    }
    // A popup of the hub's table, opened by the hub bar.
    void openPopup(PopupId id, int arg = 2) {
        auto* bar = UI_TopPanel::create();
        add(bar);
        frames(2);
        bar->OpenPopup(id, arg, "Hello", false);
        settle();
    }
    // Past the entries and the 2 s a list waits for its records.
    void settle() { frames(150); }
    // The lowest caption of that text (the chat bar's Chat, below the tab).
    void tapText(const std::string& text) {
        Node* lowest = nullptr;
        for (Node* n : findAll("text=" + text))
            if (!lowest ||
                engine::worldBoundingBox(n).origin.y < engine::worldBoundingBox(lowest).origin.y)
                lowest = n;
        ASSERT_TRUE(tap(lowest)) << "no " << text;
        frames(60);
    }

    // The screen opened anew on an empty scene.
    void fresh(const Screen& screen) {
        runScene(engine::Scene::create());
        frames(2);
        screen.open(*this);
    }
    // What tells a button from the others of its screen: what it shows
    // and where; opened anew, the screen shows it again so.
    static std::string signature(const Node* n) {
        const engine::Rect box = engine::worldBoundingBox(n);
        char at[96];
        std::snprintf(at, sizeof at, " at (%.0f,%.0f %.0fx%.0f)", box.origin.x, box.origin.y,
                      box.size.width, box.size.height);
        return engine::nodeLabel(n) + at;
    }
    static Node* findSigned(Node* under, const std::string& wanted) {
        if (engine::isNodeVisible(under) && signature(under) == wanted) return under;
        for (Node* child : under->getChildren())
            if (Node* n = findSigned(child, wanted)) return n;
        return nullptr;
    }
    // The buttons the screen shows above its shade (of `part` only, when
    // given) that a finger reaches (a parked page's do not).
    std::vector<std::string> buttons(const std::string& part) {
        Node* under = part.empty() ? nullptr : find(part);
        screen_check::ScreenCheckOptions options;
        options.tapTargets = kAlsoTaps;
        options.shownOnly.insert(options.shownOnly.end(), kShownOnly.begin(), kShownOnly.end());
        const screen_check::ScreenView view(scene(), pictures(), options);
        // From the topmost shade on the screen up (a parked popup's shade
        // covers nothing).
        std::size_t first = 0;
        for (std::size_t i = 0; i < view.drawn.size(); ++i)
            if (screen_check::isModal(view.drawn[i], pictures()) && shows(view.drawn[i])) first = i;
        std::vector<std::string> found;
        for (std::size_t i = first; i < view.drawn.size(); ++i) {
            Node* n = view.drawn[i];
            if (under && n != under && !screen_check::isAncestor(under, n)) continue;
            if (isButton(view, n) && !view.shownOnly(n) && shows(n)) found.push_back(signature(n));
        }
        return found;
    }
    // A tap target of the screen check, or a nine-slice button (its table
    // reads a nine-slice picture only for its looks).
    static bool isButton(const screen_check::ScreenView& view, const Node* n) {
        if (view.tapTarget(n)) return true;
        const screen_check::PictureInfo* info = screen_check::lookOf(n, view.pictures);
        return info && info->tapTarget;
    }
    // The part of a node a finger reaches: on the screen, inside the views
    // that clip it.
    engine::Rect reachable(const Node* n) const {
        return screen_check::cutTo(screen_check::clipToViews(n, engine::worldBoundingBox(n)),
                                   screen());
    }
    bool shows(const Node* n) const {
        const engine::Rect r = reachable(n);
        return r.size.width > 0 && r.size.height > 0;
    }
    int tapSounds() {
        int n = 0;
        for (const std::string& line : sound().requests())
            for (const char* tapSound : kTapSounds)
                if (line.rfind(tapSound, 0) == 0) ++n;
        return n;
    }
    static const screen_check::PictureTable& pictures() {
        static screen_check::PictureTable table = [] {
            screen_check::PictureTable t;
            t.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv");
            return t;
        }();
        return table;
    }
};

std::vector<Screen> screens() {
    std::vector<Screen> all;
    for (const PopupRow& row : popupRows())
        all.push_back({row.className, [&row](TapSounds& t) {
                           t.openPopup(row.id, row.extra == PopupExtra::ShopTab ? 0 : 2);
                       }});
    const PopupRow& hub = *findPopupRow(PopupId::Team);
    const PopupRow& profile = *findPopupRow(PopupId::Avatar);
    const PopupRow& shop = *findPopupRow(PopupId::Shop);
    const auto hubOn = [&hub](bool member, std::vector<std::string> taps) {
        return [&hub, member, taps](TapSounds& t) {
            if (member) t.joinCooks();
            t.openPopup(hub.id);
            for (const std::string& text : taps) t.tapText(text);
        };
    };
    all.push_back({"FB_TeamPopup Teams", hubOn(false, {"Teams"})});
    all.push_back({"FB_TeamPopup Top Team", hubOn(false, {"Top Team"})});
    all.push_back({"FB_TeamPopup Top Player", hubOn(false, {"Top Player"})});
    all.push_back({"FB_TeamPopup member Chat", hubOn(true, {})});
    all.push_back({"FB_TeamPopup member chat entry", hubOn(true, {"Chat"})});
    all.push_back({"FB_TeamPopup member My Team", hubOn(true, {"My Team"})});
    all.push_back({"FB_Avtar Frame", [&profile](TapSounds& t) {
                       t.openPopup(profile.id);
                       t.tapText("Frame");
                   }});
    for (int tab = 1; tab <= 3; ++tab)
        all.push_back({"ShopScreen tab " + std::to_string(tab), [&shop, tab](TapSounds& t) {
                           // The membership offer the first visit of the tab in a run shows.
                           SubscriptionSubPopOpen = false;
                           t.openPopup(shop.id, tab);
                       }});
    // The hub bar's column of events, every event on.
    all.push_back({"AllEventListPopup",
                   [](TapSounds& t) {
                       for (int truck : TruckSequence) {
                           setTruckStatus(truck, 1);
                           if (truck == 9) break;
                       }
                       t.add(UI_TopPanel::create());
                       t.settle();
                   },
                   std::string("name=") + kEventListName});
    all.push_back({"ShopScreen tab 3 after its offer", [&shop](TapSounds& t) {
                       SubscriptionSubPopOpen = true;
                       t.openPopup(shop.id, 3);
                   }});
    return all;
}

class TapSoundsOf : public TapSounds, public ::testing::WithParamInterface<Screen> {};

TEST_P(TapSoundsOf, EachButtonSoundsOnce) {
    const Screen& screen = GetParam();
    // What shows only the first time in a run (the hub bar's loading
    // overlay) is gone from the second opening on.
    fresh(screen);
    fresh(screen);
    const std::vector<std::string> found = buttons(screen.part);
    EXPECT_FALSE(found.empty()) << screen.name << " shows no button\n" << dumpTree();
    int tapped = 0;
    for (const std::string& label : found) {
        fresh(screen);
        Node* button = findSigned(scene(), label);
        // A button an earlier tap used up (today's reward claimed) is gone.
        if (!button) continue;
        ++tapped;
        int expected = 1;
        for (const OtherCount& other : kOtherCounts)
            for (Node* n : findAll(other.selector))
                if (n == button && (!other.dimmed || n->getOpacity() < 255))
                    expected = other.sounds;
        const engine::Rect r = reachable(button);
        sound().clearRequests();
        tapAt({r.getMidX(), r.getMidY()});
        frames(60);
        EXPECT_EQ(tapSounds(), expected) << screen.name << ": " << label;
    }
    EXPECT_GT(tapped, 0) << screen.name << " showed its buttons only once";
}

INSTANTIATE_TEST_SUITE_P(Screens, TapSoundsOf, ::testing::ValuesIn(screens()),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
