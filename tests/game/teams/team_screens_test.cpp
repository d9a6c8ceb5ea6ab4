// The team screens on the sandbox's records service: the hub's chat and
// heart requests, joining from another team's panel, leaving, join requests
// and the mailbox, with failing and silent writes.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/popup_effects.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/node_query.h"
#include "engine/progress_timer.h"
#include "engine/scroll_view.h"
#include "game/teams/teams_fixture.h"
#include "teams/fb_avtar.h"
#include "teams/fb_change_team.h"
#include "teams/fb_find_team.h"
#include "teams/fb_loading.h"
#include "teams/fb_lt_cnfrm.h"
#include "teams/fb_mail_box.h"
#include "teams/fb_mt_info.h"
#include "teams/fb_ot_info.h"
#include "teams/fb_team_popup.h"
#include "teams/team_rules.h"

namespace {

class TeamScreens : public teamstest::TeamsTest {
protected:
    void SetUp() override {
        TeamsTest::SetUp();
        user("lead.1", 40, "lead.1");
        user("mate.2", 30, "lead.1");
        team("lead.1", {"lead.1", "mate.2"});
        runScene(engine::Scene::create());
    }
    // The player as a member of lead.1.
    void joinCooks() {
        command("record user p.one TeamID=lead.1");
        command("record team lead.1 p.one=One Member=3");
        frames(2);
    }
    FB_TeamPopup* openHub() {
        FB_TeamPopup* hub = FB_TeamPopup::create();
        add(hub, 999);
        frames(40);
        return hub;
    }
    // The player in lead.1 with 3 hearts, mate.2's heart request in the chat.
    FB_TeamPopup* openMatesRequest() {
        joinCooks();
        command("chat lead.1 mate.2 Requesting hearts....");
        FB_TeamPopup* hub = openHub();
        EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
        INCHearts(3 - getHearts(), true);
        return hub;
    }
    // The asker's heart request posted in lead.1's chat; its key there.
    std::string askHearts(const std::string& asker) {
        command("chat lead.1 " + asker + " Requesting hearts....");
        frames(4);
        std::string key;
        for (const auto& line : sandbox->cloud().chat("lead.1"))
            if (line.sender == asker && line.text == "Requesting hearts....") key = line.key;
        return key;
    }
    bool shows(const std::string& text) { return find("text=" + text) != nullptr; }
    // The Send of a heart-request row (the chat bar's own Send is lower).
    engine::Node* rowSend() {
        engine::Node* best = nullptr;
        for (engine::Node* n : findAll("text=Send"))
            if (!best || n->convertToWorldSpace({0, 0}).y > best->convertToWorldSpace({0, 0}).y)
                best = n;
        return best;
    }
    int veils() { return int(findAll("class=FB_Loading").size()); }
    // The node the selector finds stands with its anchor at (x, y).
    template <class P>
    void expectPlaced(const P& c) {
        SCOPED_TRACE(c.selector);
        engine::Node* n = find(c.selector);
        ASSERT_NE(n, nullptr);
        const engine::Vec2 at = n->getParent()->convertToWorldSpace(n->getPosition());
        EXPECT_NEAR(at.x, c.x, 0.5f);
        EXPECT_NEAR(at.y, c.y, 0.5f);
    }
    // A tab tapped, and the page it rebuilds under the veil built.
    bool openTab(const std::string& caption) {
        if (!tap("text=" + caption)) return false;
        for (int i = 0; i < 90 && veils() > 0; ++i) frames(1);
        frames(4);
        return true;
    }
};

TEST_F(TeamScreens, ChatLinesShowInKeyOrderAndHeartRequestsCountToFive) {
    joinCooks();
    command("chat lead.1 mate.2 first");
    command("chat lead.1 lead.1 second");
    FB_TeamPopup* hub = openHub();
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
    EXPECT_TRUE(hub->isTabShown(FB_TeamPopup::kMyTeam));
    EXPECT_FALSE(hub->isTabShown(FB_TeamPopup::kCreateTeam));
    engine::Node* first = find("text=first");
    engine::Node* second = find("text=second");
    ASSERT_TRUE(first && second);
    EXPECT_GT(first->convertToWorldSpace({0, 0}).y, second->convertToWorldSpace({0, 0}).y);
    // A typed line that looks like a departure stays a bubble.
    command("chat lead.1 mate.2 I left the team....");
    frames(4);
    EXPECT_TRUE(shows("I left the team...."));

    // Asking starts the day-long cooldown and posts the request.
    tap("text=Ask For Heart");
    frames(4);
    EXPECT_TRUE(getTimerStatus(kSlotTeamHeartRequest));
    clock().advance(1);
    frames(2);
    EXPECT_TRUE(shows("23:59:59"));
    EXPECT_TRUE(shows("0/5"));
    std::string key;
    for (const auto& [k, line] : LBTChatDetailsNew)
        if (line.second == "Requesting hearts....") key = k;
    ASSERT_FALSE(key.empty());
    // Six givers fill the request to 5/5 and no further.
    for (int i = 0; i < 6; ++i)
        command("chat lead.1 giver." + std::to_string(i) + " " +
                teams::heartAnswerText("p.one", key, "lead.1"));
    frames(6);
    EXPECT_TRUE(shows("5/5"));
    EXPECT_FALSE(shows("6/5"));
    EXPECT_TRUE(shows("Info"));
    // The bar under the count is full, and the count's tag is the count.
    engine::Node* progress = find("name=HeartProgress");
    ASSERT_NE(progress, nullptr);
    auto* bar =
        dynamic_cast<engine::ProgressTimer*>(progress->getChildByTag(FB_TeamPopup::kHeartBarTag));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
    EXPECT_EQ(find("name=HeartProgress/name=HeartCounter")->getTag(), 5);
}

// A new batch goes below the rows shown, which stay as they are; a full read
// that brings back the lines shown adds none twice; a batch that adds no row
// leaves the list where the player scrolled it.
TEST_F(TeamScreens, ChatBatchesAppendBelowTheRowsShown) {
    joinCooks();
    for (int i = 0; i < 12; ++i) command("chat lead.1 mate.2 line " + std::to_string(i));
    FB_TeamPopup* hub = openHub();
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
    engine::ScrollView* view = hub->chat().view();
    const std::vector<engine::Node*> before = hub->chat().rows();
    ASSERT_EQ(before.size(), 12u);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100) << "opens on the newest line";

    command("chat lead.1 lead.1 newest");
    frames(4);
    const std::vector<engine::Node*>& after = hub->chat().rows();
    ASSERT_EQ(after.size(), 13u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()))
        << "the rows shown were rebuilt";
    engine::Node* newest = find("text=newest");
    ASSERT_NE(newest, nullptr);
    EXPECT_LT(newest->convertToWorldSpace({0, 0}).y,
              find("text=line 11")->convertToWorldSpace({0, 0}).y);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 100);

    // The whole chat again, as after a full read: nothing doubles.
    hub->sortChat(LBTChatDetailsNew);
    EXPECT_EQ(hub->chat().rows().size(), 13u);
    EXPECT_EQ(findAll("text=newest").size(), 1u);

    // Scrolled to the top, a heart answer (no row of its own) keeps the view there.
    view->jumpToTop();
    command("chat lead.1 mate.2 " + teams::heartAnswerText("p.one", "none", "lead.1"));
    frames(4);
    EXPECT_EQ(hub->chat().rows().size(), 13u);
    EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
}

// A long chat shows every line, oldest first; the whole chat read again
// changes nothing, no line is added twice.
TEST_F(TeamScreens, AFullReadOfALongChatAddsNoLineTwice) {
    joinCooks();
    for (int i = 0; i < 120; ++i) command("chat lead.1 mate.2 line " + std::to_string(i));
    FB_TeamPopup* hub = openHub();
    const std::vector<engine::Node*> before = hub->chat().rows();
    ASSERT_NE(find("text=line 0"), nullptr);
    ASSERT_NE(find("text=line 119"), nullptr);
    hub->sortChat(LBTChatDetailsNew);
    EXPECT_EQ(hub->chat().rows(), before);
    EXPECT_EQ(findAll("text=line 0").size(), 1u);
}

// One teammate answering three times and the asker answering their own
// request count one heart on the row and one row in the mailbox.
// Emptying the profile's name field asks for the new name.
TEST_F(TeamScreens, AnEmptiedProfileNameAsksForTheNewName) {
    auto* profile = FB_Avtar::create();
    ASSERT_NE(profile, nullptr);
    add(profile, 1000);
    frames(40);
    engine::EditBox* field = profile->getNameField();
    field->setText("ab");
    field->openKeyboard();
    field->deleteBackward();
    EXPECT_NE(field->getPlaceHolder(), "Enter You New Name");
    field->deleteBackward();
    EXPECT_EQ(field->getPlaceHolder(), "Enter You New Name");
}

TEST_F(TeamScreens, ARequestCountsEachGiverOnceAndNeverItsAsker) {
    joinCooks();
    const std::string key = askHearts("p.one");
    ASSERT_FALSE(key.empty());
    const std::string answer = teams::heartAnswerText("p.one", key, "lead.1");
    for (const char* giver : {"mate.2", "mate.2", "mate.2", "p.one"})
        command(std::string("chat lead.1 ") + giver + " " + answer);
    FB_TeamPopup* hub = openHub();
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
    EXPECT_TRUE(shows("1/5"));
    INCHearts(1 - getHearts(), true);
    add(FB_MailBox::create(), 10000);
    frames(150);
    EXPECT_EQ(findAll("text=Accept").size(), 1u);
    tap("text=Accept");
    frames(90);
    EXPECT_EQ(getHearts(), 2);
    EXPECT_TRUE(shows("Your Mail Box is empty"));
}

// Under a slow host, three taps on Send before the echo give one heart and
// 500 coins once; the row is disabled at the tap and stays "Sent" in a
// rebuild before the echo.
TEST_F(TeamScreens, RepeatedSendTapsBeforeTheEchoPayOnce) {
    FB_TeamPopup* hub = openMatesRequest();
    const int coins = getCoin();
    command("records delay 240");
    sandbox->clearRequests();
    engine::Node* send = rowSend();
    ASSERT_NE(send, nullptr);
    for (int i = 0; i < 3; ++i) {
        tap(send);
        frames(2);
    }
    EXPECT_EQ(asked("LBChatSendMsg"), 1u);
    EXPECT_TRUE(shows("Sent"));
    frames(90);
    EXPECT_EQ(getHearts(), 2);
    EXPECT_EQ(getCoin(), coins + 500);
    // A rebuild before the echo keeps the row answered.
    hub->ChatReset();
    frames(2);
    EXPECT_TRUE(shows("Sent"));
    frames(200);
    EXPECT_TRUE(shows("1/5"));
    EXPECT_EQ(getHearts(), 2);
    EXPECT_EQ(getCoin(), coins + 500);
}

// The exact form of a heart answer (or any system line) typed into the chat
// is refused at Send with a message; a plain line goes.
TEST_F(TeamScreens, TypedSystemTextsAreNotSent) {
    joinCooks();
    FB_TeamPopup* hub = openHub();
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
    EXPECT_EQ(find("name=ChatField"), nullptr) << "the entry opens by the Chat button";
    ASSERT_TRUE(tap("name=ChatButton"));
    frames(2);
    auto* field = dynamic_cast<engine::EditBox*>(find("name=ChatField"));
    ASSERT_NE(field, nullptr);
    sandbox->clearRequests();
    for (const std::string& text :
         {teams::heartAnswerText("mate.2", "c0000000009", "lead.1"),
          std::string("joined the team...."), std::string("Requesting hearts....")}) {
        field->setText(text);
        ASSERT_TRUE(tap("text=Send"));
        frames(2);
        EXPECT_TRUE(shows("Please type proper message to send!")) << text;
        EXPECT_EQ(asked("LBChatSendMsg"), 0u) << text;
        frames(200);
    }
    field->setText("Heart Sent soon");
    ASSERT_TRUE(tap("text=Send"));
    frames(2);
    EXPECT_EQ(asked("LBChatSendMsg"), 1u);
}

TEST_F(TeamScreens, SendingAHeartAndTheFullRequest) {
    openMatesRequest();
    const int coins = getCoin();
    ASSERT_TRUE(tap(rowSend()));
    frames(90);
    EXPECT_EQ(getHearts(), 2);
    EXPECT_EQ(getCoin(), coins + 500);
    EXPECT_TRUE(shows("1/5"));
    EXPECT_TRUE(shows("Sent"));
    // With no heart to give the request stays open.
    DECHearts(getHearts(), true, true);
    command("chat lead.1 lead.1 Requesting hearts....");
    frames(4);
    ASSERT_TRUE(tap(rowSend()));
    frames(2);
    EXPECT_TRUE(shows("You don't have enough heart to send."));
}

// A request five others filled stands as Full, disabled: a tap gives no
// heart, also once the popup's entrance has faded every node in it back to
// full opacity.
TEST_F(TeamScreens, AFullRequestTakesNoTapAtFullOpacity) {
    joinCooks();
    const std::string key = askHearts("lead.1");
    ASSERT_FALSE(key.empty());
    const std::string answer = teams::heartAnswerText("lead.1", key, "lead.1");
    for (const char* giver : {"mate.2", "giver.3", "giver.4", "giver.5", "giver.6"})
        command(std::string("chat lead.1 ") + giver + " " + answer);
    FB_TeamPopup* hub = openHub();
    INCHearts(3 - getHearts(), true);
    const int coins = getCoin();
    ASSERT_TRUE(shows("5/5"));
    ASSERT_TRUE(shows("Full"));
    EXPECT_NE(find("frame=FB_ChatHeartReqSendDisable.png"), nullptr);
    ActionAllChild(hub, 0.1f);
    frames(20);
    sandbox->clearRequests();
    ASSERT_TRUE(tap("text=Full"));
    frames(90);
    EXPECT_EQ(getHearts(), 3);
    EXPECT_EQ(getCoin(), coins);
    EXPECT_EQ(asked("LBChatSendMsg"), 0u);
    EXPECT_FALSE(shows("Congratulation! you got 500 coins for help."));
    EXPECT_TRUE(shows("Full"));
}

TEST_F(TeamScreens, JoiningFromAnotherTeamsPanel) {
    command("record user p.one TeamID=0 ReachLevel=20");
    frames(2);
    FB_TeamPopup* hub = openHub();
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kCreateTeam);
    // Writes failing: a message, the spinner gone, still outside the team.
    command("records fail on");
    ASSERT_TRUE(openTab("Teams"));
    ASSERT_TRUE(tap("class=FB_TeamPopup/name=lead.1"));  // the team's row
    frames(40);
    auto* panel = dynamic_cast<FB_OTInfo*>(find("class=FB_OTInfo"));
    ASSERT_NE(panel, nullptr);
    tap(find("class=FB_OTInfo/text=Join"));
    frames(10);
    EXPECT_EQ(veils(), 0);
    EXPECT_TRUE(shows("The team server did not answer. Please try again!"));
    EXPECT_EQ(teams::teamIdOf("p.one"), "0");
    // Writes answering: joined, the hub shows the team.
    command("records fail off");
    frames(150);
    tap(find("class=FB_OTInfo/text=Join"));
    frames(60);
    EXPECT_EQ(find("class=FB_OTInfo"), nullptr);
    EXPECT_EQ(teams::teamIdOf("p.one"), "lead.1");
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kMyTeam);
    EXPECT_TRUE(shows("3/50"));
}

// Creating without the diamonds it costs is refused in an alert, and
// nothing is written.
TEST_F(TeamScreens, CreatingWithoutTheDiamondsIsRefusedInAnAlert) {
    command("record user p.one TeamID=0 ReachLevel=20");
    frames(2);
    FB_TeamPopup* hub = openHub();
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kCreateTeam);
    DECDiamond(getDiamond(), true);
    auto* name = dynamic_cast<engine::EditBox*>(find("class=EditBox"));
    ASSERT_NE(name, nullptr);
    name->setText("Soup Squad");
    sandbox->clearRequests();
    ASSERT_TRUE(tap("text=Create"));
    frames(70);
    auto* alert = find("class=AleartMsgCommon");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getParent(), hub);
    EXPECT_EQ(alert->getLocalZOrder(), FB_TeamPopup::kAlertZ);
    EXPECT_NE(find("class=AleartMsgCommon/text=You do not have enough diamond to create the team."),
              nullptr);
    EXPECT_EQ(asked("LBCreateTeam"), 0u);
}

TEST_F(TeamScreens, APrivateRequestNamesItsOwnStep) {
    user("baker.3", 25, "baker.3");
    team("baker.3", {"baker.3"}, "Private");
    command("record team baker.3 TeamRequest=ask.9,");
    command("record user p.one TeamID=0 ReachLevel=20");
    frames(2);
    openHub();
    ASSERT_TRUE(openTab("Top Team"));
    ASSERT_TRUE(tap("text=Teambaker.3"));
    frames(40);
    store::setInt("JoinTeam", 0);
    ASSERT_TRUE(tap("class=FB_OTInfo/text=Join"));
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("MapValueUpdate"),
              "TeamRequestWrite");
    frames(6);
    EXPECT_TRUE(shows("Requesting"));
    EXPECT_EQ(LBTeamDetailsNew["baker.3"]["TeamRequest"], "ask.9,p.one,");
    // Its answer counted for its own step, never for a join.
    EXPECT_EQ(store::getInt("JoinTeam"), 0);
    EXPECT_EQ(store::getInt("TeamRequestWrite"), 1);
}

TEST_F(TeamScreens, SilentLeaveEndsWithAMessage) {
    joinCooks();
    FB_TeamPopup* hub = openHub();
    ASSERT_TRUE(openTab("My Team"));
    command("records silent on");
    ASSERT_TRUE(tap("text=About"));
    frames(40);
    EXPECT_TRUE(shows("3/50"));
    ASSERT_TRUE(tap("class=FB_MTInfo/text=Leave"));
    frames(40);
    ASSERT_TRUE(tap("class=FB_LTCnfrm/text=Yes"));
    frames(4);
    EXPECT_EQ(veils(), 1);
    frames(int(TeamStep::kTimeoutSeconds * 60) + 10);
    EXPECT_EQ(veils(), 0);
    EXPECT_TRUE(shows("The team server did not answer. Please try again!"));
    EXPECT_NE(find("class=FB_LTCnfrm"), nullptr);
    // Answered: the player leaves and the hub shows the teams to join.
    command("records silent off");
    frames(150);
    ASSERT_TRUE(tap("class=FB_LTCnfrm/text=Yes"));
    frames(60);
    EXPECT_EQ(find("class=FB_LTCnfrm"), nullptr);
    EXPECT_EQ(find("class=FB_MTInfo"), nullptr);
    EXPECT_EQ(teams::teamIdOf("p.one"), "0");
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kTeams);
    EXPECT_EQ(LBTeamDetailsNew["lead.1"]["Member"], "2");
}

TEST_F(TeamScreens, TheLeaderRemovesAMember) {
    command("record user p.one TeamID=p.one");
    user("mate.5", 12, "p.one");
    team("p.one", {"p.one", "mate.5"});
    FB_TeamPopup* hub = openHub();
    ASSERT_TRUE(openTab("My Team"));
    ASSERT_EQ(findAll("text=Remove").size(), 1u);  // not on the leader's own row
    tap("text=Remove");
    frames(90);
    EXPECT_EQ(teams::teamIdOf("mate.5"), "0");
    EXPECT_FALSE(LBTeamDetailsNew["p.one"].count("mate.5"));
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["Member"], "1");
    EXPECT_TRUE(shows("1/50"));
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kMyTeam);
}

TEST_F(TeamScreens, AcceptingAJoinRequestRespectsTheCap) {
    command("record user p.one TeamID=p.one");
    user("ask.3", 9, "0");
    user("ask.4", 9, "0");
    // Fifty member entries, whatever the "Member" field says.
    std::string line =
        "record team p.one Leader=One TeamName=Mine Member=10 TeamType=Private "
        "TeamRequest=ask.3,ask.4, p.one=One";
    for (int i = 1; i < 50; ++i) line += " f." + std::to_string(i) + "=F";
    command(line);
    frames(2);
    openHub();
    ASSERT_EQ(findAll("text=Yes").size(), 2u);
    tap(findAll("text=Yes").front());
    frames(4);
    EXPECT_TRUE(shows("This Team is Full!"));
    EXPECT_EQ(teams::teamIdOf("ask.3"), "0");
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["TeamRequest"], "ask.4,");
    // Room again: one entry leaves, the next request joins.
    auto stored = sandbox->cloud().record("team", "p.one");
    ASSERT_TRUE(stored);
    stored->erase("f.49");
    std::vector<std::string> names, values;
    for (const auto& [k, v] : *stored) names.push_back(k), values.push_back(v);
    sandbox->cloud().putRecord("team", "p.one", names, values, true);
    command("record team p.one Member=49");
    frames(4);
    ASSERT_EQ(findAll("text=Yes").size(), 1u);
    tap("text=Yes");
    frames(10);
    EXPECT_EQ(teams::teamIdOf("ask.4"), "p.one");
    EXPECT_EQ(LBTeamDetailsNew["p.one"]["TeamRequest"], "0");
}

TEST_F(TeamScreens, ChangingTeamLeavesThenJoins) {
    user("baker.3", 25, "baker.3");
    team("baker.3", {"baker.3"});
    command("record team baker.3 TeamName=Bakers");
    joinCooks();
    FB_TeamPopup* hub = openHub();
    ASSERT_TRUE(openTab("Top Team"));
    ASSERT_TRUE(tap("text=Bakers"));
    frames(40);
    ASSERT_TRUE(tap("class=FB_OTInfo/text=Join"));
    frames(40);
    ASSERT_NE(find("class=FB_ChangeTeam"), nullptr);
    ASSERT_TRUE(tap("class=FB_ChangeTeam/text=Yes"));
    frames(90);
    EXPECT_EQ(find("class=FB_ChangeTeam"), nullptr);
    EXPECT_EQ(find("class=FB_OTInfo"), nullptr);
    EXPECT_EQ(teams::teamIdOf("p.one"), "baker.3");
    EXPECT_EQ(LBTeamDetailsNew["lead.1"]["Member"], "2");
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kMyTeam);
}

TEST_F(TeamScreens, SearchAndBadgePicker) {
    command("record user p.one TeamID=0");
    frames(2);
    FB_TeamPopup* hub = openHub();
    ASSERT_TRUE(openTab("Teams"));
    ASSERT_TRUE(tap("name=TeamsSearch"));
    frames(40);
    ASSERT_TRUE(tap("name=SearchField"));
    engine::EditBox::getFocused()->insertText("te");
    tap("class=FB_FindTeam/text=Search");
    frames(2);
    EXPECT_TRUE(shows("Please Enter at-least 3 Character."));
    engine::EditBox::getFocused()->insertText("amlead");
    frames(130);
    tap("class=FB_FindTeam/text=Search");
    frames(2);
    EXPECT_NE(find("class=FB_FindTeam/text=Teamlead.1"), nullptr);
    tapAt({871, 527});  // the close button
    frames(60);
    // The badge chosen in the picker goes on the create form.
    ASSERT_TRUE(openTab("Create Team"));
    ASSERT_TRUE(tap("text=Change"));
    frames(40);
    ASSERT_TRUE(tap("frame=FB_TeamBadge17.png"));
    tap("class=FB_BadgeSelection/text=Ok");
    frames(40);
    EXPECT_EQ(find("class=FB_BadgeSelection"), nullptr);
    EXPECT_NE(find("class=FB_TeamPopup/frame=FB_TeamBadge17.png"), nullptr);
    (void)hub;
}

TEST_F(TeamScreens, MailboxAcceptGivesOneHeartEvenWhenClosedAtOnce) {
    joinCooks();
    const std::string gift = teams::heartAnswerText("p.one", "c0000000001", "lead.1");
    command("chat lead.1 mate.2 " + gift);
    frames(2);
    INCHearts(2 - getHearts(), true);
    auto* mail = FB_MailBox::create();
    add(mail, 10000);
    frames(150);
    ASSERT_TRUE(shows("Accept"));
    engine::Node* accept = find("text=Accept");
    tap(accept);
    tap(accept);  // a double tap
    mail->removeFromParent();
    frames(60);
    EXPECT_EQ(getHearts(), 3);
    // Marked on the service: a new mailbox lists nothing.
    auto* again = FB_MailBox::create();
    add(again, 10000);
    frames(150);
    EXPECT_TRUE(shows("Your Mail Box is empty"));
    bool marked = false;
    for (const auto& e : sandbox->cloud().chat("lead.1"))
        if (e.text == gift + "Heart Accept") marked = true;
    EXPECT_TRUE(marked);
}

TEST_F(TeamScreens, APlayersRowOpensThatPlayersTeam) {
    command("record user p.one TeamID=0 DisplayName=One");
    frames(2);
    openHub();
    ASSERT_TRUE(openTab("Top Player"));
    tap("text=One");  // the own row does nothing
    frames(40);
    EXPECT_EQ(find("class=FB_OTInfo"), nullptr);
    ASSERT_TRUE(tap("text=Nmate.2"));
    frames(40);
    EXPECT_NE(find("class=FB_OTInfo/text=Teamlead.1"), nullptr);
}

TEST_F(TeamScreens, HostileRecordsBreakNoScreen) {
    joinCooks();
    command("records hostile lead.1");
    command("chat lead.1 stranger.9 Heart Sent(p.one){k}[lead.1]");  // not a member
    command("chat lead.1 mate.2 Leader has left the team....%n%s");
    frames(4);
    FB_TeamPopup* hub = openHub();
    for (const char* tab : {"My Team", "Top Team", "Top Player", "Chat"}) {
        ASSERT_TRUE(tap(std::string("text=") + tab)) << tab;
        frames(10);
    }
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
    // No row text longer than the cap; the forged departure stays a bubble.
    for (engine::Node* n : findAll("class=Label")) {
        if (auto* l = dynamic_cast<engine::Label*>(n)) {
            EXPECT_LE(l->getString().size(), 200u);
        }
    }
    EXPECT_TRUE(shows("Leader has left the team....%n%s")) << [this] {
        std::string all;
        for (const auto& [k, line] : LBTChatDetailsNew)
            all += k + ":" + line.second.substr(0, 40) + "\n";
        return all;
    }();
    add(FB_MailBox::create(), 10000);
    frames(150);
    EXPECT_TRUE(shows("Your Mail Box is empty"));
}

TEST_F(TeamScreens, MailboxRefusesWhenHeartsAreFull) {
    joinCooks();
    command("chat lead.1 mate.2 " + teams::heartAnswerText("p.one", "k", "lead.1"));
    frames(2);
    INCHearts(5 - getHearts(), true);
    add(FB_MailBox::create(), 10000);
    frames(150);
    tap("text=Accept");
    frames(2);
    EXPECT_TRUE(shows("Your heart is full"));
    EXPECT_EQ(getHearts(), 5);
}

// A team whose "Member" field says 3 while it holds fifty member entries is
// refused at the panel's Join at once, with no write and no spinner.
TEST_F(TeamScreens, AFullTeamIsRefusedAtOnceWhateverItsMemberFieldSays) {
    command("record user p.one TeamID=0 ReachLevel=20");
    std::string line = "record team lead.1 Member=3";
    for (int i = 3; i <= 50; ++i) line += " f." + std::to_string(i) + "=F";
    command(line);
    frames(2);
    openHub();
    ASSERT_TRUE(openTab("Teams"));
    EXPECT_EQ(find("class=FB_TeamPopup/name=lead.1"), nullptr) << "the browser lists no full team";
    FieldRecord full = LBTeamDetailsNew["lead.1"];
    ASSERT_EQ(teamMemberEntries(full), 50u);
    auto* panel = FB_OTInfo::create();
    ASSERT_NE(panel, nullptr);
    add(panel, 1000);
    panel->PopupEnter(full);
    frames(40);
    EXPECT_TRUE(shows("50/50"));
    sandbox->clearRequests();
    tap(find("class=FB_OTInfo/text=Join"));
    frames(2);
    EXPECT_TRUE(shows("This Team is Full!"));
    EXPECT_EQ(veils(), 0);
    EXPECT_EQ(asked("LBSubmitTeam") + asked("LBChatSendMsg") + asked("LBSubmitScore"), 0u);
}

// Where a node's anchor stands on the screen.
engine::Vec2 onScreen(const engine::Node* node) {
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

struct Placed {
    const char* selector;
    float x, y;
};

void expectAt(const engine::Node* node, float x, float y) {
    ASSERT_NE(node, nullptr);
    EXPECT_NEAR(onScreen(node).x, x, 0.5f);
    EXPECT_NEAR(onScreen(node).y, y, 0.5f);
}

// The mailbox's rows run down from the top of its list every 95, each with
// its Accept beside it (a child of the list, not of the row) writing with a
// green shadow; an empty mailbox says so in the list's middle.
TEST_F(TeamScreens, MailboxRowsAndAcceptsStandAsLaidOut) {
    joinCooks();
    for (const std::size_t rows : {std::size_t(1), std::size_t(6)}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        LBTChatHeartRequest.clear();
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string key = "c00000000" + std::to_string(10 + i);
            LBTChatHeartRequest[key] = {"mate.2", teams::heartAnswerText("p.one", key, "lead.1")};
        }
        auto* mail = FB_MailBox::create();
        add(mail, 10000);
        frames(40);
        const auto accepts = findAll("class=FB_MailBox/text=Accept");
        ASSERT_EQ(accepts.size(), rows);
        for (std::size_t i = 0; i < rows; ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            engine::Node* accept = accepts[i]->getParent();
            ASSERT_NE(accept, nullptr);
            EXPECT_EQ(accept->getTag(), int(i));
            const float y = 455 - 95 * float(i);
            expectAt(accept, 567 + 207, y + 10);
            // The row is the accept's sibling with the same tag.
            engine::Node* row = nullptr;
            for (engine::Node* n : accept->getParent()->getChildren())
                if (n != accept && n->getTag() == int(i)) row = n;
            expectAt(row, 567, y);
            auto* caption = dynamic_cast<engine::Label*>(accepts[i]);
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(caption->hasShadow());
            EXPECT_EQ(caption->getShadowColor(), engine::Color4B(1, 107, 1, 255));
            EXPECT_EQ(caption->getShadowOffset(), engine::Vec2(0, -2));
            EXPECT_EQ(caption->getOutlineColor(), engine::Color4B(23, 90, 0, 255));
        }
        // The close button, the one picture at its place on the popup's layer.
        engine::Node* close = nullptr;
        for (engine::Node* layer : mail->getChildren())
            for (engine::Node* n : layer->getChildren())
                if (n->getPosition() == engine::Vec2(863, 538)) close = n;
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->getLocalZOrder(), 1);
        mail->removeFromParent();
        frames(2);
    }
    LBTChatHeartRequest.clear();
    LBTChatHeartRequest["c0000000001"] = {"mate.2", "Requesting hearts...."};
    add(FB_MailBox::create(), 10000);
    frames(40);
    expectAt(find("class=FB_MailBox/text=Your Mail Box is empty"), 256 + 613 / 2.0f, 85 + 212);
}

// What a chat row holds, in its picture's own points: where it stands, its
// anchor, its box, its font size and its upright scale.
struct OnRow {
    const char* text;
    float x, y, ax, ay, boxW, boxH, size, scaleY;
};

void expectOnRow(const OnRow& c, const engine::Node* row) {
    SCOPED_TRACE(c.text);
    engine::Label* l = nullptr;
    for (engine::Node* n : row->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(n); label && label->getString() == c.text)
            l = label;
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->getPositionX(), c.x, 0.01f);
    EXPECT_NEAR(l->getPositionY(), c.y, 0.01f);
    EXPECT_EQ(l->getAnchorPoint(), engine::Vec2(c.ax, c.ay));
    EXPECT_EQ(l->getDimensions(), engine::Size(c.boxW, c.boxH));
    EXPECT_FLOAT_EQ(l->getFontSize(), c.size);
    EXPECT_NEAR(l->getScaleY(), c.scaleY, 0.001f);
}

// Text bubbles stretch upright with their text and counter it on what
// stands on them; system lines hang from their box's top; heart requests
// lay out on their box at its own size, the title on its dark corner.
TEST_F(TeamScreens, ChatBubblesAndRequestRowsStandAsLaidOut) {
    joinCooks();
    command("record user p.one TeamID=lead.1 DisplayName=One");
    const std::string longLine = "See you all at the lantern market later today";  // 45 bytes
    ASSERT_EQ(longLine.size(), 45u);
    command("chat lead.1 mate.2 Hi");
    command("chat lead.1 p.one " + longLine);
    command("chat lead.1 mate.2 joined the team....");
    command("chat lead.1 mate.2 Requesting hearts....");
    command("chat lead.1 p.one Requesting hearts....");
    openHub();
    engine::Node* shortText = find("text=Hi");
    engine::Node* longText = find("text=" + longLine);
    ASSERT_TRUE(shortText && longText);
    engine::Node* other = shortText->getParent();
    engine::Node* own = longText->getParent();
    EXPECT_FLOAT_EQ(other->getScaleY(), 1);
    EXPECT_FLOAT_EQ(own->getScaleY(), 75.0f / 60);
    EXPECT_EQ(other->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(own->getAnchorPoint(), engine::Vec2(1, 1));
    EXPECT_FLOAT_EQ(other->getPositionX(), 50);
    EXPECT_FLOAT_EQ(own->getPositionX(), 585 - 50);
    const OnRow bubbles[] = {
        {"Hi", 20, 35, 0, 1, 200, 30, 30, 1},
        {"Nmate.2", 20, 48, 0, 0.5f, 80, 30, 30, 1},
        {longLine.c_str(), 10, 35, 0, 1, 200, 45, 30, 0.75f},
        {"One", 10, 48, 0, 0.5f, 80, 30, 30, 0.75f},
    };
    for (const OnRow& c : bubbles)
        expectOnRow(c,
                    std::string(c.text) == "Hi" || std::string(c.text) == "Nmate.2" ? other : own);
    engine::Node* join = find("frame=FB_TMChatJoinBox1.png");
    ASSERT_NE(join, nullptr);
    for (engine::Node* n : join->getChildren()) {
        auto* l = dynamic_cast<engine::Label*>(n);
        if (!l) continue;
        EXPECT_EQ(l->getPosition(), engine::Vec2(20, 45));
        EXPECT_EQ(l->getAnchorPoint(), engine::Vec2(0, 1));
    }
    // The two requests: the teammate's written from the right, the own from
    // the left; each box 520 x 108 at its own size.
    engine::Node* send = rowSend();
    engine::Node* info = find("text=Info");
    ASSERT_TRUE(send && info);
    engine::Node* theirs = send->getParent()->getParent();
    engine::Node* mine = info->getParent()->getParent();
    EXPECT_EQ(theirs->getContentSize(), engine::Size(520, 108));
    EXPECT_FLOAT_EQ(theirs->getScaleY(), 1);
    EXPECT_EQ(theirs->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(mine->getAnchorPoint(), engine::Vec2(1, 1));
    const OnRow theirRow[] = {
        {"Requesting hearts", 510, 108, 1, 1, 180, 20, 30, 1},
        {"Nmate.2", 20, 108, 0, 1, 80, 20, 20, 1},
        {"Heart received.", 235, 73, 0.5f, 0.5f, 200, 25, 25, 1},
    };
    for (const OnRow& c : theirRow) expectOnRow(c, theirs);
    const OnRow myRow[] = {
        {"Requesting hearts", 10, 108, 0, 1, 180, 20, 30, 1},
        {"One", 500, 108, 1, 1, 80, 20, 20, 1},
    };
    for (const OnRow& c : myRow) expectOnRow(c, mine);
    for (engine::Node* box : {theirs, mine}) {
        engine::Node* progress = box->getChildByName("HeartProgress");
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->getPosition(), engine::Vec2(235, 25));
    }
    EXPECT_EQ(send->getParent()->getPosition(), engine::Vec2(470, 35));
    EXPECT_EQ(send->getParent()->getName(), "mate.2");
    EXPECT_EQ(send->getTag(), FB_TeamPopup::kSendLabelTag);
    EXPECT_EQ(send->getPosition(), engine::Vec2(60, 31));
    auto* caption = dynamic_cast<engine::Label*>(send);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_FLOAT_EQ(caption->getFontSize(), 25);
    EXPECT_EQ(caption->getDimensions(), engine::Size(100, 25));
    std::string requestKey;
    for (const auto& [k, line] : LBTChatDetailsNew)
        if (line.first == "mate.2" && line.second == "Requesting hearts....") requestKey = k;
    EXPECT_EQ(send->getName(), requestKey);
}

// The leave question and the change-team question, reached as a player does.
TEST_F(TeamScreens, TheLeaveAndChangeDialogsStandAsLaidOut) {
    user("baker.3", 25, "baker.3");
    team("baker.3", {"baker.3"});
    command("record team baker.3 TeamName=Bakers");
    joinCooks();
    openHub();
    ASSERT_TRUE(openTab("My Team"));
    ASSERT_TRUE(tap("text=About"));
    frames(40);
    ASSERT_TRUE(tap("class=FB_MTInfo/text=Leave"));
    frames(40);
    const Placed leave[] = {
        {"class=FB_LTCnfrm/text=Are You Sure You Want To Leave Team?", 576, 372},
        {"class=FB_LTCnfrm/text=Yes", 478, 255 - 2},
        {"class=FB_LTCnfrm/text=No", 671, 256 - 2},
    };
    for (const Placed& c : leave) expectPlaced(c);
    auto* confirm = dynamic_cast<FB_LTCnfrm*>(find("class=FB_LTCnfrm"));
    ASSERT_NE(confirm, nullptr);
    expectAt(confirm->getCloseButton(), 798, 464);
    ASSERT_TRUE(tap(confirm->getCloseButton()));
    frames(40);
    EXPECT_EQ(find("class=FB_LTCnfrm"), nullptr) << "its close closes it";
    ASSERT_TRUE(tap(dynamic_cast<FB_MTInfo*>(find("class=FB_MTInfo"))->getCloseButton()));
    frames(40);
    ASSERT_TRUE(openTab("Top Team"));
    ASSERT_TRUE(tap("text=Bakers"));
    frames(40);
    ASSERT_TRUE(tap("class=FB_OTInfo/text=Join"));
    frames(40);
    const Placed asked[] = {
        {"class=FB_ChangeTeam/text=Join a new team?", 576, 105 + 325},
    };
    for (const Placed& c : asked) expectPlaced(c);
    auto* question =
        dynamic_cast<engine::Label*>(find("class=FB_ChangeTeam/text=Join a new team?"));
    ASSERT_NE(question, nullptr);
    EXPECT_FLOAT_EQ(question->getDimensions().width, 310);
    EXPECT_FLOAT_EQ(question->getDimensions().height, 80);
    auto* change = dynamic_cast<FB_ChangeTeam*>(find("class=FB_ChangeTeam"));
    ASSERT_NE(change, nullptr);
    expectAt(change->getCloseButton(), 798, 464);
    ASSERT_TRUE(tap(change->getCloseButton()));
    frames(40);
    EXPECT_EQ(find("class=FB_ChangeTeam"), nullptr) << "its close closes it";
}

// The About panel of the player's own team: the member box at the top right
// over five rows, each caption at the left and its value at the right, in
// the panel whose foot stands at (569, 37).
TEST_F(TeamScreens, TheAboutPanelShowsItsTeamInItsRows) {
    joinCooks();
    command(
        "record team lead.1 TeamID=lead.1xyz9 Member=7 RequiredLevel=12 Help=4 "
        "TeamType=Public");
    frames(2);
    openHub();
    ASSERT_TRUE(openTab("My Team"));
    ASSERT_TRUE(tap("text=About"));
    frames(40);
    auto* about = dynamic_cast<FB_MTInfo*>(find("class=FB_MTInfo"));
    ASSERT_NE(about, nullptr);
    const float left = 569 - 670 / 2.0f, foot = 37;
    struct Row {
        const char* caption;
        float y;
        const char* value;
    };
    // Team ID shows 6 characters; the score is the members' reached levels
    // (40 + 30 + the player's), not the stored "TeamScore".
    const std::string own =
        std::to_string(teams::numberOf(teams::userRecordOf("p.one"), "ReachLevel"));
    const Row rows[] = {
        {"Team ID", 329, "lead.1"},   {"Team Type", 283, "Public"}, {"Required Level", 241, "12"},
        {"Team Score", 199, nullptr}, {"Weekly Helps", 154, "4"},
    };
    for (int i = 0; i < FB_MTInfo::kRows; ++i) {
        SCOPED_TRACE(rows[i].caption);
        engine::Node* caption = find(std::string("class=FB_MTInfo/text=") + rows[i].caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_NEAR(onScreen(caption).x, left + 83, 0.5f);
        EXPECT_NEAR(onScreen(caption).y, foot + rows[i].y, 0.5f);
        engine::Label* value = about->rowValue(i);
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(onScreen(value).x, left + 575, 0.5f);
        EXPECT_NEAR(onScreen(value).y, foot + rows[i].y, 0.5f);
        if (rows[i].value) {
            EXPECT_EQ(value->getString(), rows[i].value);
        }
    }
    EXPECT_EQ(about->rowValue(3)->getString(), std::to_string(70 + std::stoi(own)));
    EXPECT_EQ(about->memberCount()->getString(), "7/50") << "the stored count";
    EXPECT_NEAR(onScreen(about->memberCount()->getParent()).x, left + 560, 0.5f);
    EXPECT_NEAR(onScreen(about->memberCount()->getParent()).y, foot + 402, 0.5f);
    engine::Node* frame = find("class=FB_MTInfo/frame=Sc9Pop_LBScrollClip.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 575);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, 235);
    EXPECT_NEAR(onScreen(frame).y, foot + 241, 0.5f);
}

// A page marked for rebuilding is built under the veil a moment after its
// tab shows; the chat of a team just joined a second later, its lines asked
// for again.
TEST_F(TeamScreens, APageRebuiltOnASwitchWaitsUnderTheVeil) {
    user("baker.3", 25, "baker.3");
    team("baker.3", {"baker.3"});
    command("record team baker.3 TeamName=Bakers");
    command("chat baker.3 baker.3 Welcome bakers");
    command("chat lead.1 mate.2 Cooks only");
    joinCooks();
    FB_TeamPopup* hub = openHub();
    command("record user mate.2 ReachLevel=31");  // a reported change: every page to rebuild
    frames(4);
    ASSERT_TRUE(tap("text=Top Player"));
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kTopPlayer) << "the tab shows at once";
    EXPECT_EQ(veils(), 1);
    EXPECT_TRUE(hub->countryLists(FB_TeamPopup::kTopPlayer).list(0).rows().empty())
        << "built a moment later";
    frames(int(FB_TeamPopup::kPageRebuildSeconds * 60) + 2);
    EXPECT_EQ(veils(), 0);
    EXPECT_FALSE(hub->countryLists(FB_TeamPopup::kTopPlayer).list(0).rows().empty());
    // Change to the Bakers: the hub shows My Team, the chat is another team's.
    ASSERT_TRUE(openTab("Top Team"));
    ASSERT_TRUE(tap("text=Bakers"));
    frames(40);
    ASSERT_TRUE(tap("class=FB_OTInfo/text=Join"));
    frames(40);
    ASSERT_TRUE(tap("class=FB_ChangeTeam/text=Yes"));
    frames(90);
    ASSERT_EQ(hub->currentTab(), FB_TeamPopup::kMyTeam);
    sandbox->clearRequests();
    ASSERT_TRUE(tap("text=Chat"));
    EXPECT_EQ(veils(), 1);
    EXPECT_EQ(asked("LBChatReadAllMsg"), 1u) << "the new team's chat asked for";
    frames(30);
    EXPECT_EQ(veils(), 1) << "still waiting for the lines";
    EXPECT_TRUE(shows("Cooks only")) << "the old team's chat until the reset";
    frames(40);
    EXPECT_EQ(veils(), 0);
    EXPECT_TRUE(shows("Welcome bakers"));
    EXPECT_FALSE(shows("Cooks only"));
}

// The Global and India selectors of the two ranking tabs.
TEST_F(TeamScreens, TheRankingSelectorsStandSideBySide) {
    joinCooks();
    FB_TeamPopup* hub = openHub();
    struct Case {
        FB_TeamPopup::Tab tab;
        const char* name;
        engine::Vec2 first;
        float spacing;
    };
    const Case cases[] = {{FB_TeamPopup::kTopTeam, "Top Team", {593, 599}, 194},
                          {FB_TeamPopup::kTopPlayer, "Top Player", {611, 607}, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(openTab(c.name));
        for (int k = 0; k < 2; ++k) {
            MSSprite* selector = hub->countryLists(c.tab).selector(k);
            ASSERT_NE(selector, nullptr);
            EXPECT_NEAR(onScreen(selector).x, c.first.x + c.spacing * k, 0.5f);
            EXPECT_NEAR(onScreen(selector).y, c.first.y, 0.5f);
        }
        ASSERT_TRUE(tap(hub->countryLists(c.tab).selector(1)));
        EXPECT_EQ(hub->countryLists(c.tab).selected(), 1) << "India taken by a tap";
    }
}

// Every team edit box writes in the system font at 22 in the popup purple;
// while empty it shows its placeholder in its own colour and size.
TEST_F(TeamScreens, TheEditBoxesWriteAsLaidOut) {
    auto* profile = FB_Avtar::create();
    ASSERT_NE(profile, nullptr);
    add(profile, 1000);
    auto* search = FB_FindTeam::create();
    ASSERT_NE(search, nullptr);
    add(search, 1001);
    frames(40);
    std::vector<engine::EditBox*> created;
    {
        FB_TeamPopup* hub = openHub();
        ASSERT_TRUE(openTab("Create Team"));
        for (engine::Node* n : findAll("class=EditBox"))
            if (n != profile->getNameField() && n->getName() != "SearchField")
                created.push_back(dynamic_cast<engine::EditBox*>(n));
        (void)hub;
    }
    const engine::Color4B purple{113, 46, 177, 255}, light{140, 83, 189, 255};
    struct Case {
        engine::EditBox* box;
        const char* placeholder;
        engine::Color4B placeholderColour;
        float placeholderSize;
    };
    std::vector<Case> cases = {
        {profile->getNameField(), "Enter Name...", purple, 22},
        {dynamic_cast<engine::EditBox*>(find("name=SearchField")), "Enter Name...", purple, 22},
    };
    for (engine::EditBox* box : created)
        if (box && box->getPlaceHolder() == "Enter Name...")
            cases.push_back({box, "Enter Name...", light, 22});
        else if (box && box->getPlaceHolder() == "Enter Description...")
            cases.push_back({box, "Enter Description...", light, 30});
    ASSERT_EQ(cases.size(), 4u) << "the profile's, the search's and the create form's two";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placeholder);
        ASSERT_NE(c.box, nullptr);
        c.box->setText("");
        engine::Label* label = c.box->getLabel();
        EXPECT_EQ(label->getString(), c.placeholder);
        EXPECT_EQ(label->getSystemFontName(), kSystemFontName);
        EXPECT_EQ(label->getFontSize(), c.placeholderSize);
        EXPECT_EQ(label->getTextColor(), c.placeholderColour);
        c.box->setText("Pim");
        EXPECT_EQ(label->getSystemFontName(), kSystemFontName);
        EXPECT_EQ(label->getFontSize(), 22);
        EXPECT_EQ(label->getTextColor(), purple);
    }
}

// The profile's tabs end at x 155; its avatars are fitted to 203, three to a
// row, the rows 0.79 of a button's height less 10 apart; its frames at 0.79.
TEST_F(TeamScreens, TheProfileGridsStandAsLaidOut) {
    auto* profile = FB_Avtar::create();
    ASSERT_NE(profile, nullptr);
    add(profile, 1000);
    frames(40);
    for (int t = 0; t < 2; ++t) {
        const engine::Rect box = engine::worldBoundingBox(profile->getTab(t));
        EXPECT_NEAR(box.getMaxX(), 155, 0.5f) << "tab " << t;
    }
    std::vector<engine::Node*> avatars, frames;
    for (engine::Node* n : findAllIncludingHidden("class=FB_Avtar/class=Button"))
        (n->getDisplayFrameName().rfind("FB_AvtarPIC", 0) == 0 ? avatars : frames).push_back(n);
    ASSERT_EQ(avatars.size(), 12u);
    ASSERT_EQ(frames.size(), 15u);
    float y = 676;
    for (std::size_t n = 0; n < avatars.size(); ++n) {
        SCOPED_TRACE(n);
        engine::Node* b = avatars[n];
        const engine::Size s = b->getContentSize();
        EXPECT_NEAR(b->getScale() * std::max(s.width, s.height), 203, 0.01f);
        EXPECT_FLOAT_EQ(b->getPosition().x, 100 + 187 * float(n % 3));
        EXPECT_FLOAT_EQ(b->getPosition().y, y);
        if (n % 3 == 2) y = float(int(y - (0.79f * s.height - 10)));
    }
    for (engine::Node* b : frames) EXPECT_FLOAT_EQ(b->getScale(), 0.79f);
}

// The search's rows stand 88 apart from 320/7 below the top of its list:
// one team found stands at the top of the 334-high view.
TEST_F(TeamScreens, SearchRowsStandFromTheListsTop) {
    auto* search = FB_FindTeam::create();
    ASSERT_NE(search, nullptr);
    add(search, 1000);
    frames(40);
    ASSERT_TRUE(tap("name=SearchField"));
    engine::EditBox::getFocused()->insertText("teamlead");
    frames(2);
    ASSERT_TRUE(tap("class=FB_FindTeam/text=Search"));
    frames(2);
    engine::Node* name = find("class=FB_FindTeam/text=Teamlead.1");
    ASSERT_NE(name, nullptr);
    engine::Node* row = name->getParent();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPosition().y, 288);
    EXPECT_EQ(row->getParent()->getContentSize().height, 334);
}

// The required level stands 10 further right of its title in English only.
TEST_F(TeamScreens, TheRequiredLevelMovesRightInEnglish) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        LanguageID = language;
        auto* panel = FB_OTInfo::create();
        ASSERT_NE(panel, nullptr);
        add(panel, 1000);
        FieldRecord team = LBTeamDetailsNew["lead.1"];
        team["RequiredLevel"] = "12";
        panel->PopupEnter(team);
        frames(40);
        engine::Node* value = find("class=FB_OTInfo/text=12");
        engine::Node* title = nullptr;
        for (engine::Node* n : findAll("class=FB_OTInfo/class=Label"))
            if (onScreen(n).y == onScreen(value).y && onScreen(n).x < onScreen(value).x &&
                (!title || onScreen(n).x > onScreen(title).x))
                title = n;
        ASSERT_NE(value, nullptr);
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(onScreen(value).x - onScreen(title).x,
                    title->getContentSize().width + (language == 0 ? 10 : 0), 0.5f);
        panel->removeFromParent();
        frames(2);
    }
    LanguageID = 0;
}

// The header badge answers every player's tap with its sound and squash; it
// opens the team's panel only for a player whose team the records hold.
TEST_F(TeamScreens, TheHeaderBadgeSoundsForEveryPlayerAndOpensOnlyAFoundTeam) {
    for (bool member : {false, true}) {
        SCOPED_TRACE(member ? "in a team" : "without a team");
        runScene(engine::Scene::create());
        if (member) joinCooks();
        openHub();
        engine::Node* badge = nullptr;
        for (engine::Node* n : findAll(std::string("class=FB_TeamPopup/frame=FB_TeamBadge") +
                                       (member ? "3" : "500") + ".png"))
            if (onScreen(n).x == 257 && onScreen(n).y == 470) badge = n;
        ASSERT_NE(badge, nullptr) << "the header shows the team's badge";
        sound().clearRequests();
        ASSERT_TRUE(tap(badge));
        EXPECT_GT(badge->getNumberOfRunningActions(), 0) << "the badge squashes";
        int tapSounds = 0;
        for (const std::string& r : sound().requests())
            tapSounds += r.rfind("playEffect ui tap.mp3", 0) == 0;
        EXPECT_EQ(tapSounds, 1);
        frames(40);
        EXPECT_EQ(find("class=FB_MTInfo") != nullptr, member);
    }
}

// The chat entry's outside tap is the page's first: a tab tapped while the
// entry is open closes the entry, silently, and then switches the page.
TEST_F(TeamScreens, ATabTappedWhileTheChatEntryIsOpenClosesTheEntryFirst) {
    joinCooks();
    FB_TeamPopup* hub = openHub();
    // The bar's Chat, below the tab of that name.
    engine::Node* chat = nullptr;
    for (engine::Node* n : findAll("text=Chat"))
        if (!chat || onScreen(n).y < onScreen(chat).y) chat = n;
    ASSERT_TRUE(tap(chat));
    frames(30);
    ASSERT_TRUE(find("class=FB_TeamPopup/text=Send") != nullptr) << "the entry is open";
    ASSERT_TRUE(openTab("My Team"));
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kMyTeam);
    ASSERT_TRUE(openTab("Chat"));
    EXPECT_EQ(find("class=FB_TeamPopup/text=Send"), nullptr) << "back to its buttons";
    EXPECT_NE(find("class=FB_TeamPopup/text=Ask For Heart"), nullptr);
}

// Offline, a tab and the chat bar's buttons show the connection message and
// stay silent: they sound only once the tap may act.
TEST_F(TeamScreens, OfflineTabsAndChatButtonsStaySilent) {
    joinCooks();
    FB_TeamPopup* hub = openHub();
    command("online off");
    engine::Node* chat = nullptr;
    for (engine::Node* n : findAll("text=Chat"))
        if (!chat || onScreen(n).y < onScreen(chat).y) chat = n;
    for (engine::Node* button : {find("text=My Team"), chat, find("text=Ask For Heart")}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(engine::nodeLabel(button));
        sound().clearRequests();
        ASSERT_TRUE(tap(button));
        frames(30);
        for (const std::string& r : sound().requests())
            EXPECT_NE(r.rfind("playEffect ui tap.mp3", 0), 0u) << r;
    }
    EXPECT_EQ(hub->currentTab(), FB_TeamPopup::kChat);
    EXPECT_NE(find("text=Ask For Heart"), nullptr) << "the entry stays closed";
    EXPECT_EQ(asked("LBChatSendMsg"), 0u);
}

}  // namespace
