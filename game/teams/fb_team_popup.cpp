/*
 * Runs the team hub: six tabs over pages for the chat, the own team, team and player rankings, a
 * create form and the joinable teams. The frame and tabs are built at once, the pages 0.4 s later
 * under a loading veil, and update starts only after that. Data is read from the global user, team
 * and chat maps: ShotMAP turns them into rankings and tab visibility, and the build methods turn
 * those into rows. update polls for changes and marks pages in rebuild, and a marked page is built
 * again when its tab is next opened. Touches go to the open page first, then to the frame's
 * buttons, then to the tabs.
 */
#include "teams/fb_team_popup.h"

#include <algorithm>
#include <cmath>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/aleart_msg_common.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/member_avatar.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/record_text.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "hub/ui_top_panel.h"
#include "online/data_save.h"
#include "online/record_fields.h"
#include "teams/fb_badge_selection.h"
#include "teams/fb_find_team.h"
#include "teams/fb_loading.h"
#include "teams/fb_mail_box.h"
#include "teams/fb_mt_info.h"
#include "teams/fb_ot_info.h"
#include "teams/fb_team_benefit.h"
#include "teams/heart_ledger.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"
#include "teams/teams_keys.h"

using namespace engine;

namespace {

// Indexed by tab number, as are kTabSlot, tabButtons, tabLabels, pages and rebuild, so a tab must
// keep the same place in all of them. The number also picks the tab's icon picture.
constexpr const char* kTabNames[] = {"Chat",       "My Team",     "Top Team",
                                     "Top Player", "Create Team", "Teams"};
// The four tab slots from the top; Create Team and Teams take the slots of
// Chat and My Team.
// The tabs' right edges stand at x 386, the first tab's middle at y 352.
constexpr float kTabX = 386;
constexpr float kTabTopY = 352;
constexpr float kTabStep = 77;
// A slot's height is kTabTopY - kTabStep * slot, so Top Team in slot 2 stands at 352 - 154 = 198.
// Two tabs may share a slot because ShotMAP shows one of the pair and hides the other.
constexpr int kTabSlot[] = {0, 1, 2, 3, 0, 1};
// The pages' lists, 585 wide in a frame 8 wider; where each stands.
const Size kListSize{585, 445};
const Vec2 kChatListCentre{689, 353};
const Vec2 kMyTeamListCentre{692, 358};
const Vec2 kTopTeamListCentre{690, 350};
const Vec2 kTeamsListCentre{689, 353};
// The Top Player list has no Search under it and reaches lower.
const Size kTopPlayerListSize{585, 527};
const Vec2 kTopPlayerListCentre{691, 310};
// Counts rows shown, not rankings read: the India lists skip foreign entries without using up the
// hundred, so they can reach far below rank 100.
constexpr int kMaxRankRows = 100;
// The toast in sendHeart spells the amount out in its text, so a new value here needs a new text
// there.
constexpr int kHeartGiftCoins = 500;
// Marks the delayed mailbox check among the chat page's actions, so that sortChat can tell one is
// already waiting.
constexpr int kMailRefreshTag = 1515;
constexpr const char* kNotMember = "Please refresh data, you are not a member!";
constexpr float kChatGap = 15;
constexpr Color4B kJoinLine{248, 107, 45, 255};
constexpr Color4B kLeaderLine{12, 181, 124, 255};
constexpr Color4B kChatCaption{161, 128, 199, 255};
constexpr Color4B kCreateOutline{20, 86, 0, 255};
constexpr Color4B kDarkGreenOutline{0, 44, 0, 255};

// Records are maps keyed by field name, and these turn an index into that key. As used below, a
// team has its id in 0, name in 2, badge in 5 and join requests in 11; a user has the id in 0,
// name in 1, level in 5 and team id in 7.
const std::string& teamField(int i) { return enum_TeamDetail[i]; }
const std::string& userField(int i) { return enum_LBUserDetail[i]; }

// Another player's name as shown: cleaned and short.
std::string nameOf(const std::string& user) {
    return bridge::cleanRecordText(teams::fieldOf(teams::userRecordOf(user), userField(1)), 40);
}

std::string badgePicture(int badge) { return "FB_TeamBadge" + std::to_string(badge) + ".png"; }

// While either flag stands, update leaves the chat and change flags as they are, and they are
// picked up on a later frame.
bool busy() { return isUserMAPUpdating || isTeamMAPUpdating; }

// The light frame a page's list shows in, 8 wider than the list.
void listFrame(Node* page, const Vec2& centre, const Size& list) {
    teamui::listFrame(page, centre, {list.width + 8, list.height});
}

// A request's Send once it is Sent or Full: its gray picture at its size,
// disabled.
void disableSend(SC9Sprite* send) {
    // The size is read before the picture is swapped and set again after it, so the button keeps
    // its size whatever the gray picture's own is.
    const Size size = send->getContentSize();
    send->setTexture("FB_ChatHeartReqSendDisable.png");
    send->setScale9PrefSize(size, 0, 0, 0, 0);
    teamui::setEnabled(send, false);
}

}  // namespace

// Prepares the flags and the frame and starts the entrance itself, whereas the dialogs the hub
// opens have PopupEnter called by the code that adds them. The pages do not exist yet when this
// returns; createPopup has only queued them.
bool FB_TeamPopup::init() {
    if (!PopupBase::init("FB_TeamPopup")) return false;
    store::setInt(keys::kStepCreateTeam, 0);
    rankingsReady = false;
    // A change flagged before the hub opened needs no second pass, since ShotMAP reads the maps
    // afresh when the pages are built.
    isMAPValueChange = false;
    // Taken once, so the times on the chat bubbles are all written against the same day.
    openDay = engine::localTime(engine::wallTime());
    createPopup();
    PopupEnter();
    const std::string team = teams::teamIdOf(UserID);
    // A team missing from the map has no chat to ask for. Fresh lines reach the page through
    // update, which does not run until the pages are there.
    if (!team.empty() && LBTeamDetailsNew.count(team)) DataSave::LBChatReadAllMsg(team);
    return true;
}

// Builds what shows at once: panel, badge, name, tabs and six empty page layers. Filling the pages
// is left to a delayed action, so the code between here and buildPages must not touch their lists
// or buttons.
void FB_TeamPopup::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {940, 620});
    dim = frame.dim;
    layer = frame.layer;
    frame.panel->setPosition(566, 312);
    createSC9Sprite(layer, "Sc9Pop_LBScrollBorder.png", {691, 310}, 0)
        ->setScale9PrefSize({615, 538}, 0, 0, 0, 0);
    // 500 is the badge for no team, the same one ShotMAP falls back to. It stands until ShotMAP
    // finds the player's team.
    headerBadge = createTPSprite(layer, badgePicture(500), {257, 470}, 1);
    headerName = teamui::text(layer, MultiLanguage("Team Name"), 35, {145, 35}, {240, 565});
    benefitButton = createTPSprite(layer, "FB_T_BenefitExlamation.png", {357, 564}, 2);
    for (int t = 0; t < kTabCount; ++t) {
        MSSprite* b = createTPSprite(layer, "FB_T_LeftThumbDisable.png",
                                     {kTabX, kTabTopY - kTabStep * kTabSlot[t]}, 1);
        b->setAnchorPoint({1, 0.5f});
        const Size s = b->getContentSize();
        // The tab's icon at its left, the name beside it.
        createTPSprite(b, "FB_T_LeftThumbIcon" + std::to_string(t) + ".png",
                       {t == 2 || t == 3 ? 44.0f : 50.0f, 35}, 2);
        tabLabels[t] = createLabelTTF(b, kTabNames[t], style::kTextFont, 32, {150, 32},
                                      {95, s.height / 2}, style::kWhite, 0);
        tabLabels[t]->setAnchorPoint({0, 0.5f});
        tabLabels[t]->setAlignment(TextHAlign::Left, TextVAlign::Center);
        tabLabels[t]->enableBold();
        tabButtons[t] = b;
        // Nothing is built yet, so each page starts out marked. buildPages fills the one it opens
        // and the others are filled on their first visit.
        rebuild[t] = true;
    }
    closeButton = createCloseButton(layer, {1020, 606}, 5);
    Layer* pagesLayer = Layer::create();
    layer->addChild(pagesLayer, 1);
    for (int t = 0; t < kTabCount; ++t) {
        pages[t] = Layer::create();
        pagesLayer->addChild(pages[t], 0, t);
        // A page is put away by moving it off screen, not by hiding it; EnableMainTAB brings one
        // back to zero.
        pages[t]->setPosition(style::kOffScreen);
    }
    FB_Loading::showOn(this, FB_Loading::kTagHub);
    // The action runs on dim on purpose: onTouchesEnded drops touches while dim has an action
    // running, so no tap can reach a page's buttons before buildPages has created them.
    dim->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] {
                                        buildPages();
                                        removeChildByTag(FB_Loading::kTagHub);
                                        // Comes last because update goes on to sortChat, which
                                        // needs the chat page's list.
                                        scheduleUpdate();
                                    }),
                                    nullptr));
}

void FB_TeamPopup::PopupEnter() { NEW_popupEnter(layer, dim); }

// Builds the fixed parts of each page, then opens one and fills it. ShotMAP has to come first: it
// decides which tabs are visible, which the choice of the opening tab depends on, and it fills the
// rankings the lists are made from.
void FB_TeamPopup::buildPages() {
    ShotMAP();
    buildChatPage();
    buildCreatePage();
    listFrame(pages[kMyTeam], kMyTeamListCentre, kListSize);
    memberList.create(pages[kMyTeam], kMyTeamListCentre, kListSize);
    aboutButton = teamui::button(pages[kMyTeam], "Sc9Pop_GreenBTN.png", {691, 85}, {240, 70},
                                 MultiLanguage("About"), 32);
    // The member count in its small box, "Members" over it.
    MSSprite* membersBox = createTPSprite(pages[kMyTeam], "FB_TP_MTSmallBox.png", {928, 75}, 1);
    const Size mb = membersBox->getContentSize();
    teamui::text(membersBox, MultiLanguage("Members"), 25, {80, 25}, {mb.width / 2, mb.height + 1})
        ->setAnchorPoint({0.5f, 0});
    // A placeholder until buildMyTeam writes the real count over kMaxTeamMembers.
    membersCount =
        teamui::text(membersBox, "0/50", 26, {mb.width - 3, 26}, {mb.width / 2, mb.height / 2});
    membersCount->enableBold();
    listFrame(pages[kTopTeam], kTopTeamListCentre, kListSize);
    topTeams.create(pages[kTopTeam], kTopTeamListCentre, kListSize, {{593, 599}, 194});
    topTeams.setEmptyText(MultiLanguage("No teams are available create your own..."));
    topTeamSearch = teamui::button(pages[kTopTeam], "Sc9Pop_GreenBTN.png", {691, 85}, {240, 70},
                                   MultiLanguage("Search"), {32, {120, 32}, kDarkGreenOutline, 2});
    topTeamSearch->setName("TopTeamSearch");
    listFrame(pages[kTopPlayer], kTopPlayerListCentre, kTopPlayerListSize);
    topPlayers.create(pages[kTopPlayer], kTopPlayerListCentre, kTopPlayerListSize,
                      {{611, 607}, 200});
    listFrame(pages[kTeams], kTeamsListCentre, kListSize);
    teamsList.create(pages[kTeams], kTeamsListCentre, kListSize);
    searchButton = teamui::button(pages[kTeams], "Sc9Pop_GreenBTN.png", {691, 85}, {240, 70},
                                  MultiLanguage("Search"), {32, {120, 32}, kDarkGreenOutline});
    searchButton->setName("TeamsSearch");
    noTeams =
        teamui::text(pages[kTeams], MultiLanguage("No teams are available create your own..."), 25,
                     {480, 80}, {690, 360});
    noTeams->setVisible(false);
    // A member lands on Chat. For a player without a team ShotMAP has hidden that tab, so the
    // create form opens instead.
    EnableMainTAB(isTabShown(kChat) ? kChat : kCreateTeam);
    rebuildPage(tab_);
}

// Also false for a number out of range and for a tab whose button has not been created, so it can
// be asked at any time.
bool FB_TeamPopup::isTabShown(int tab) const {
    return tab >= 0 && tab < kTabCount && tabButtons[tab] && tabButtons[tab]->isVisible();
}

// Switches only what is seen: tab pictures, text colours and the page on screen. It builds
// nothing, so callers fill the page themselves or go through rebuildOnSwitch.
void FB_TeamPopup::EnableMainTAB(int tab) {
    tab_ = tab;
    for (int t = 0; t < kTabCount; ++t) {
        const bool on = t == tab;
        tabButtons[t]->setSpriteFrame(
            getSpriteFrame(on ? "FB_T_LeftThumbEnable.png" : "FB_T_LeftThumbDisable.png"));
        tabLabels[t]->setTextColor(on ? style::kPopupText : style::kWhite);
        pages[t]->setPosition(on ? Vec2::ZERO : style::kOffScreen);
    }
}

// --- Rankings and membership -----------------------------------------------------

void FB_TeamPopup::ShotMAP() {
    // The lists are built from this ranking and not from the maps directly, so it must be taken
    // again before a rebuild for a join, a leave or new data to show.
    rankings = teams::rankTeamsAndPlayers();
    auto own = LBUserDetailsNew.find(UserID);
    // Without an own record, or one with no team field, tabs and header stay as they were: a
    // record not yet loaded is not taken for having left the team.
    if (own != LBUserDetailsNew.end() && own->second.count(userField(7))) {
        const std::string team = own->second.at(userField(7));
        // "0" is the stored mark for no team. It hides Chat and My Team and shows Create Team and
        // Teams in their slots; another id does the reverse.
        const bool member = team != "0";
        tabButtons[kChat]->setVisible(member);
        tabButtons[kMyTeam]->setVisible(member);
        tabButtons[kCreateTeam]->setVisible(!member);
        tabButtons[kTeams]->setVisible(!member);
        if (!member) {
            headerName->setVisible(false);
            headerBadge->setSpriteFrame(getSpriteFrame(badgePicture(500)));
        } else if (auto it = LBTeamDetailsNew.find(team); it != LBTeamDetailsNew.end()) {
            // Badge and name are replaced one by one and only where the record has the field, so a
            // half-filled record leaves the earlier header standing.
            if (it->second.count(teamField(5)))
                headerBadge->setSpriteFrame(
                    getSpriteFrame(badgePicture(teams::numberOf(it->second, teamField(5)))));
            if (it->second.count(teamField(2))) {
                headerName->setVisible(true);
                headerName->setString(bridge::cleanRecordText(it->second.at(teamField(2)), 60));
            }
        }
    }
    // Tab switches skip the ranking while this stands; update clears it when the maps have
    // changed.
    rankingsReady = true;
}

// Turns the open hub over to a player who has just got a team. The own user record must already
// name that team, since the tabs, the member list and the hub badge are all read from it. ShotMAP
// goes first so that the My Team tab is visible before it is opened.
void FB_TeamPopup::MemberJoinTeam() {
    ShotMAP();
    resetTeamDetail();
    buildMyTeam();
    EnableMainTAB(kMyTeam);
    refreshHubBarBadge();
    // The chat is the new team's from now on: marked for a full read when
    // its tab opens, or it would go on showing no team's or the old team's
    // lines until the hub is opened again.
    rebuild[kChat] = true;
    // Despite its name the flag is set for a join as well: it makes the next opening of Chat ask
    // for the whole chat, and reloadChat clears it.
    store::setBool(keys::kIsUserLeave, true);
}

// The hub bar's team badge after a join or a leave, when this hub is the
// bar's: 500 (no team) for "TeamID" "0", else the team's "TeamIcon" when that
// team is known. A record that does not say leaves the badge.
void FB_TeamPopup::refreshHubBarBadge() {
    // The cast gives null when the hub was opened over something other than the top panel, and
    // then there is no badge to change.
    auto* bar = dynamic_cast<UI_TopPanel*>(getParent());
    if (!bar) return;
    auto user = LBUserDetailsNew.find(UserID);
    if (user == LBUserDetailsNew.end() || !user->second.count(userField(7))) return;
    const std::string team = teams::fieldOf(user->second, userField(7));
    if (team == "0") return bar->UI_ChangeTeamICON(UI_TopPanel::kNoTeamBadge);
    auto it = LBTeamDetailsNew.find(team);
    if (it == LBTeamDetailsNew.end() || !it->second.count(teamField(5))) return;
    bar->UI_ChangeTeamICON(teams::numberOf(it->second, teamField(5)));
}

// The counterpart of MemberJoinTeam: ShotMAP comes first because buildEligibleTeams lists from the
// rankings it takes, and because it makes the Teams tab visible before that tab is opened.
void FB_TeamPopup::MemberLeaveTeam() {
    ShotMAP();
    resetTeamDetail();
    buildEligibleTeams();
    EnableMainTAB(kTeams);
    refreshHubBarBadge();
    // The old team's chat and page must not stay on show.
    rebuild[kChat] = rebuild[kMyTeam] = true;
}

// Fills a page right away, without a veil, and clears its mark. Create Team falls through to the
// default, as its form has no list to fill and only the mark needs clearing.
void FB_TeamPopup::rebuildPage(int tab) {
    switch (tab) {
        case kChat:
            // The request goes out first, then the page is drawn from the lines held now. What the
            // request brings is added later through update and sortChat.
            if (store::getBool(keys::kIsUserLeave)) reloadChat();
            ChatReset();
            break;
        case kMyTeam:
            buildMyTeam();
            break;
        case kTopTeam:
            buildTopTeams();
            break;
        case kTopPlayer:
            buildTopPlayers();
            break;
        case kTeams:
            buildEligibleTeams();
            break;
        default:
            break;
    }
    rebuild[tab] = false;
}

// After a leave or a join the chat is another team's: its lines are asked for again.
void FB_TeamPopup::reloadChat() {
    // Cleared before asking, so the rebuildPage that follows a second later, or another visit to
    // the tab, does not ask for the same chat again.
    store::setBool(keys::kIsUserLeave, false);
    store::flush();
    const std::string team = teams::teamIdOf(UserID);
    if (LBTeamDetailsNew.count(team)) DataSave::LBChatReadAllMsg(team);
}

// A page rebuilt on a tab switch is built under the veil a moment later, so
// the tab shows at once; the chat of another team waits a second for its lines.
void FB_TeamPopup::rebuildOnSwitch(int tab) {
    // The form holds no list. Its fields were already reset when the player last left the tab.
    if (tab == kCreateTeam) {
        rebuild[tab] = false;
        return;
    }
    // With no join or leave pending the lines at hand belong to the right team, so the chat is
    // drawn at once without a veil.
    if (tab == kChat && !store::getBool(keys::kIsUserLeave)) return rebuildPage(tab);
    float wait = kPageRebuildSeconds;
    if (tab == kChat) {
        reloadChat();
        wait = kChatReloadSeconds;
    }
    rebuild[tab] = false;
    FB_Loading::showOn(this, FB_Loading::kTagHub);
    // As in createPopup, running on dim keeps taps out while the veil is up. The tab number is
    // copied into the closure, so the page built is the one that was tapped.
    dim->runAction(Sequence::create(DelayTime::create(wait), CallFunc::create([this, tab] {
                                        rebuildPage(tab);
                                        removeChildByTag(FB_Loading::kTagHub);
                                    }),
                                    nullptr));
}

// --- The chat ----------------------------------------------------------------------

void FB_TeamPopup::buildChatPage() {
    // Builds the list and the bar under it. The bar has two modes on the same strip, buttons or
    // text entry, and showChatEntry switches between them. Ask For Heart and its countdown share
    // one place at {555, 83}.
    Layer* page = pages[kChat];
    // The view's corner 295 left of and 220 below the frame's centre, as
    // laid out; rows neither bounce nor show a bar.
    listFrame(page, kChatListCentre, kListSize);
    chatList.create(page, kChatListCentre, {kListSize.width + 8, kListSize.height}, kListSize,
                    {-295, -220});
    chatList.view()->setBounceEnabled(false);
    // The first row 10 under the top, each row 15 above the next and the last
    // 15 above the foot.
    chatList.setMargins(10, kChatGap);
    // A caption button, the caption centred in 80 % of its width and the
    // icon on the button's left end, reaching past it, clear of the caption.
    const auto iconButton = [page](const Vec2& at, const std::string& caption, int size,
                                   const char* icon) {
        SC9Sprite* b = teamui::button(page, "Sc9Pop_GreenBTN.png", at, {240, 75}, caption,
                                      {size, {192, 45}, kDarkGreenOutline});
        const Size s = b->getContentSize();
        AdjustScale1(createTPSprite(b, icon, {6, s.height / 2}, 2), 44);
        return b;
    };
    askButton = iconButton({555, 83}, MultiLanguage("Ask For Heart"), 25, "FB_Chat_HeartIcon.png");
    countdownButton = teamui::button(page, "Sc9Pop_GrayBTN.png", {555, 83}, {240, 75}, "00:00:00",
                                     {32, {192, 45}, {79, 79, 79, 255}});
    // Ask and the countdown trade places by position, because their visibility already belongs to
    // showChatEntry. Keeping the two apart lets the entry open and close during a cooldown without
    // losing track of which button is due.
    countdownButton->setPosition(style::kOffScreen);
    countdownLabel = teamui::captionOf(countdownButton);
    chatButton = iconButton({837, 83}, MultiLanguage("Chat"), 32, "FB_Chat_CHIcon.png");
    chatButton->setName("ChatButton");
    chatNameBack = createSC9Sprite(page, "FB_Chat_TNameBG.png", {593, 85}, 1);
    const Size back = chatNameBack->getContentSize();
    chatField = teamui::editField({back.width - 10, back.height}, "Type Here...", 50,
                                  {Color4B{140, 79, 186, 255}});
    chatField->setPosition({593, 85});
    chatField->setInputMode(EditBox::InputMode::SINGLE_LINE);
    chatField->setTag(3);
    // The delegate matters for touches: editBoxReturn tells the hub to skip the touch that ended
    // the typing.
    chatField->setDelegate(this);
    chatField->setName("ChatField");
    page->addChild(chatField, 2);
    sendButton = teamui::button(page, "Sc9Pop_GreenBTN.png", {885, 81}, {185, 70},
                                MultiLanguage("Send"), {32, {148, 42}, kDarkGreenOutline});
    showChatEntry(false);
}

// Shows either the typing bar or the buttons. Ask and countdown are switched together here, since
// the one not due is off screen anyway.
void FB_TeamPopup::showChatEntry(bool open) {
    chatEntryOpen = open;
    chatNameBack->setVisible(open);
    chatField->setVisible(open);
    chatField->setEnabled(open);
    sendButton->setVisible(open);
    chatButton->setVisible(!open);
    askButton->setVisible(!open);
    countdownButton->setVisible(!open);
}

// Draws the chat again from the lines held. Keys, requests and givers must go with the rows: a key
// left behind would keep its line from coming back, a request would point at labels of removed
// rows, and a giver left behind would not be counted again.
void FB_TeamPopup::ChatReset() {
    chatList.clear();
    chatKeys.clear();
    chatRequests.clear();
    heartGivers = {};
    sortChat(LBTChatDetailsNew);
}

// Adds a batch to what is already shown, so it serves both a full redraw, after ChatReset has
// emptied everything, and new lines from update. Join requests are taken out and put back each
// time, which keeps them under the newest line.
void FB_TeamPopup::sortChat(const ChatLines& batch) {
    heartAnswerSeen = false;
    bool added = false;
    for (const auto& [key, line] : batch) {
        // A full read after a rebuild brings back the lines already shown.
        if (!chatKeys.insert(key).second) continue;
        engine::log("LBChat sortChat===%s", key.c_str());
        // Not each line makes a row: a heart answer only changes the counter on an earlier
        // request. Comparing the row count tells the two apart.
        const std::size_t before = chatList.rows().size();
        addChatLine(key, line.first, line.second, chatRequests);
        added = added || chatList.rows().size() > before;
    }
    // The join requests stay at the foot, under the newest line.
    chatList.removeRows([](const Node* row) { return row->getName() == "TCPJoinReq"; });
    addJoinRequests();
    // New rows lay the list out afresh, while a batch of answers alone leaves the reader where
    // they were in the chat.
    if (added)
        chatList.layout(true);
    else
        chatList.layoutKeepingView();
    // Set for any answer in the batch, even one that no row on show counted, since it may still
    // matter to the mailbox.
    if (heartAnswerSeen) {
        DataSave::LBChatReadAllHeartReqest();
        Node* page = pages[kChat];
        // One check waits at a time. Three batches with answers inside the same second lead to a
        // single CheckMailBox, one second after the first.
        if (!page->getActionByTag(kMailRefreshTag)) {
            engine::log("Exclaimation Show");
            Action* refresh = Sequence::create(
                DelayTime::create(1.0f), CallFunc::create([] { teams::CheckMailBox(); }), nullptr);
            refresh->setTag(kMailRefreshTag);
            page->runAction(refresh);
        }
    }
}

// Sorts a line by its kind. Answers and requests have handlers of their own; departures first
// clear up the sender's requests and then, like joins and new leaders, become a system line, and
// plain text becomes a bubble. requests gains an entry for each request row and is where a later
// answer finds its counter.
void FB_TeamPopup::addChatLine(const std::string& key, const std::string& sender,
                               const std::string& text,
                               std::map<std::string, RequestRow>& requests) {
    using K = teams::ChatKind;
    const K kind = teams::classifyChat(text);
    if (kind == K::HeartAnswer) {
        teams::HeartAnswer answer;
        teams::readHeartAnswer(text, answer);
        applyHeartAnswer(sender, answer, requests);
        return;
    }
    if (kind == K::HeartRequest) return addRequestRow(key, sender, requests);
    const float w = chatList.width();
    // The rows are hidden and stay in the list, while their entries are erased. If a member asked
    // twice and left, both rows vanish, and answers that come afterwards find no entry and change
    // nothing. erase hands back the next entry, so the loop steps forward itself only past entries
    // it keeps.
    if (kind == K::Left || kind == K::LeaderLeft) {
        // A departure takes the member's heart requests with it.
        for (auto it = requests.begin(); it != requests.end();) {
            if (it->second.requester != sender) {
                ++it;
                continue;
            }
            for (Node* row : chatList.rows())
                if (row->getName() == it->first) row->setVisible(false);
            it = requests.erase(it);
        }
    }
    const std::string shown = teams::chatShownText(kind, text, nameOf(sender));
    if (kind == K::Text) return addChatBubble(key, sender, shown);
    // A system line on its box: joins in orange, departures and new leaders in green.
    const bool joined = kind == K::Joined;
    MSSprite* box = MSSprite::create(joined ? "FB_TMChatJoinBox1.png" : "FB_TMChatJoinBox2.png");
    const Size bs = box->getContentSize();
    Node* row = teamui::row(w, bs.height);
    row->setName("ChatBox");
    box->setPosition({w / 2, bs.height / 2});
    row->addChild(box, 0);
    Label* line = createLabelSystemFONT(box, shown, kSystemFontName, 35, {300, 35}, {20, bs.height},
                                        joined ? kJoinLine : kLeaderLine, 0);
    line->setAnchorPoint({0, 1});
    line->setAlignment(TextHAlign::Left, TextVAlign::Center);
    chatList.add(row, kChatGap);
}

// Draws a text as a bubble, own ones at the right and others' at the left. Text, name, time and
// avatar are children of the stretched picture and so inherit its stretch, which is why each is
// scaled back by the counter.
void FB_TeamPopup::addChatBubble(const std::string& key, const std::string& sender,
                                 const std::string& shown) {
    const float w = chatList.width();
    const bool own = sender == UserID;
    // The bubble's picture stretches upright with its text; what stands on
    // it is laid out on the picture's own size and counters the stretch.
    const float textHeight = teams::chatTextHeight(shown.size());
    MSSprite* bubble = MSSprite::create(own ? "FB_TMChatBoxR1.png" : "FB_TMChatBoxL1.png");
    const Size bs = bubble->getContentSize();
    // The text's height plus 30 of margin over the picture's own height: a text 60 high on a
    // picture 45 high gives 90 / 45 = 2. A picture without height would divide by zero, so it
    // counts as 1.
    const float stretch = bs.height > 0 ? (textHeight + 30) / bs.height : 1;
    // At 0.2 or below the picture keeps its own size, which stops a very short text from squashing
    // the bubble.
    if (stretch > 0.2f) bubble->setScaleY(stretch);
    const float counter = teams::chatCounterScale(stretch);
    // Read back from the bubble and not computed from stretch, so the row is right also when the
    // stretch was not applied.
    const float rowHeight = bs.height * bubble->getScaleY();
    Node* row = teamui::row(w, rowHeight);
    row->setName("ChatBox");
    // Hung from its top edge, so the stretch grows downwards from the top of the row.
    bubble->setAnchorPoint({own ? 1.0f : 0.0f, 1.0f});
    bubble->setPosition({own ? w - 50 : 50.0f, rowHeight});
    row->addChild(bubble, 0);
    const float shift = own ? -10 : 0;
    // Multiplies the scale a label already has instead of replacing it, so a label that came
    // scaled down to fit its box stays in proportion.
    const auto countered = [stretch, counter](Node* n) {
        if (stretch > 1) n->setScaleY(n->getScaleY() * counter);
    };
    Label* said = createLabelSystemFONT(bubble, shown, kSystemFontName, 30, {200, textHeight},
                                        {20 + shift, bs.height - 25}, style::kPopupText, 0);
    said->setAnchorPoint({0, 1});
    said->setAlignment(TextHAlign::Left, TextVAlign::Center);
    countered(said);
    Label* name = createLabelSystemFONT(bubble, nameOf(sender), kSystemFontName, 30, {80, 30},
                                        {20 + shift, bs.height - 12}, kChatCaption, 0);
    name->setAnchorPoint({0, 0.5f});
    name->setAlignment(TextHAlign::Left, TextVAlign::Center);
    countered(name);
    Label* time =
        createLabelSystemFONT(bubble, teams::chatTimeText(key, openDay), kSystemFontName, 25,
                              {60, 25}, {bs.width - 10 + shift, bs.height - 12}, kChatCaption, 0);
    time->setAnchorPoint({1, 0.5f});
    time->setAlignment(TextHAlign::Right, TextVAlign::Center);
    countered(time);
    const MemberAvatar avatar =
        addMemberAvatar(bubble, sender, &teams::userRecordOf(sender),
                        {own ? bs.width + 25 : -25.0f, bs.height / 2 - 10}, 1, 56);
    // Picture and frame are two nodes, both under the stretched bubble, so each needs the counter
    // for them to go on matching.
    for (Node* part : {static_cast<Node*>(avatar.picture), static_cast<Node*>(avatar.frame)}) {
        part->setName("ChatBox");
        part->setScaleY(part->getScaleY() * counter);
    }
    chatList.add(row, kChatGap);
}

// Builds the row of a heart request: a Send button on another player's, an Info button leading to
// the mailbox on the own. The row is named by the request's key, which is how a departure finds
// it. The RequestRow stored at the end keeps plain pointers into the row, so the entry must go
// when the row is removed, as ChatReset does.
void FB_TeamPopup::addRequestRow(const std::string& key, const std::string& sender,
                                 std::map<std::string, RequestRow>& requests) {
    const float w = chatList.width();
    const bool own = sender == UserID;
    // The request's box at its own size, 50 in from the list's side as a
    // bubble stands; its pieces are laid out on the box.
    MSSprite* box = MSSprite::create(own ? "FB_ChatHeartReqBackR.png" : "FB_ChatHeartReqBackL.png");
    const Size bs = box->getContentSize();
    Node* row = teamui::row(w, bs.height);
    row->setName(key);
    box->setAnchorPoint({own ? 1.0f : 0.0f, 1.0f});
    box->setPosition({own ? w - 50 : 50.0f, bs.height});
    row->addChild(box, 0);
    // The title in white on the box's dark corner, the name at the other end.
    Label* title =
        createLabelSystemFONT(box, MultiLanguage("Requesting hearts"), kSystemFontName, 30,
                              {180, 20}, {own ? 10 : bs.width - 10, bs.height}, style::kWhite, 0);
    title->setAnchorPoint({own ? 0.0f : 1.0f, 1.0f});
    title->setAlignment(TextHAlign::Left, TextVAlign::Center);
    addMemberAvatar(box, sender, &teams::userRecordOf(sender),
                    {own ? bs.width + 25 : -25.0f, bs.height / 2 - 10}, 1, 56);
    Label* name =
        createLabelSystemFONT(box, nameOf(sender), kSystemFontName, 20, {80, 20},
                              {own ? bs.width - 20 : 20, bs.height}, style::kPopupText, 0);
    name->setAnchorPoint({own ? 1.0f : 0.0f, 1.0f});
    teamui::text(box, MultiLanguage("Heart received."), 25, {200, 25},
                 {bs.width / 2 - 25, bs.height - 35});
    RequestRow request;
    request.requester = sender;
    // The hearts received: a bar filling from the left in its back, the
    // heart at the back's left end and the count over the bar.
    MSSprite* progress =
        createTPSprite(box, "FB_ChatHeartReqPrgBack.png", {bs.width / 2 - 25, 25}, 1);
    progress->setName("HeartProgress");
    const Size ps = progress->getContentSize();
    // create may give null; the row then does without a bar, and applyHeartAnswer tests for it
    // before setting a percentage.
    if (auto* bar = ProgressTimer::create(MSSprite::create("FB_ChatHeartReqPrg.png"))) {
        bar->setType(ProgressTimer::Type::BAR);
        // Midpoint x 0 pins the left edge, and the change rate {1, 0} lets only the width vary, so
        // 60 percent shows the left three fifths.
        bar->setMidpoint({0, 0.5f});
        bar->setBarChangeRate({1, 0});
        bar->setPercentage(0);
        bar->setPosition({ps.width / 2, ps.height / 2});
        progress->addChild(bar, 0, kHeartBarTag);
        request.bar = bar;
    }
    createTPSprite(progress, "FB_ChatHeartReqHeart.png", {0, ps.height / 2}, 2);
    request.counter =
        teamui::text(progress, "0/5", 25, {100, 25}, {ps.width / 2, ps.height / 2}, style::kWhite);
    request.counter->setName("HeartCounter");
    request.counter->setTag(0);
    request.counter->setLocalZOrder(3);
    // The row's number is not kept in the button's tag: there the tag marks a
    // disabled button (teamui::setEnabled). Info writes its word as Send
    // does, since its placeholder picture carries none.
    SC9Sprite* action = teamui::button(
        box, own ? "FB_ChatHeartReqInfo.png" : "FB_ChatHeartReqSend.png", {bs.width - 50, 35},
        {120, 56}, MultiLanguage(own ? "Info" : "Send"), {25, {100, 25}, kDarkGreenOutline, -3, 0});
    Label* caption = teamui::captionOf(action);
    if (caption) caption->enableBold();
    if (!own) {
        action->setName(sender);
        if (caption) {
            caption->setName(key);
            caption->setTag(kSendLabelTag);
        }
    }
    // An own request leaves request.send unset, and applyHeartAnswer takes that as having no
    // button to turn gray.
    if (own) {
        chatList.onTap(action, [this] {
            ButtonSound();
            if (!online()) return;
            if (FB_MailBox* mail = FB_MailBox::create()) addChild(mail, 10000);
        });
    } else {
        request.send = action;
        request.sendLabel = teamui::captionOf(action);
        Label* label = request.sendLabel;
        // Button and caption are copied into the closure by pointer. It is used right below when
        // the ledger has the key, and again by the tap handler.
        auto markSent = [action, label] {
            if (label) label->setString(MultiLanguage("Sent"));
            disableSend(action);
        };
        // Given from this device already (the answer may not be back yet).
        if (teams::heartLedgerHas(keys::kTeamHeartsSent, key)) markSent();
        chatList.onTap(action, [this, action, sender, key, markSent] {
            // Sent or Full turned the button off, so the tap ends here, before the sound and
            // before sendHeart.
            if (!teamui::isEnabled(action)) return;
            ButtonSound();
            TapEffect(action);
            // The word changes only when a heart really went out. A tap while offline or without
            // hearts leaves Send live for another try.
            if (sendHeart(sender, key)) markSent();
        });
    }
    requests[key] = request;
    chatList.add(row, kChatGap);
}

// Books one answer on the request it names. The answer counts only if its key has a row and that
// row's requester is the one the answer names; heartGivers then decides whether this sender still
// counts. Counter, bar and Send are all updated from the resulting number.
void FB_TeamPopup::applyHeartAnswer(const std::string& sender, const teams::HeartAnswer& answer,
                                    std::map<std::string, RequestRow>& requests) {
    // Set before the checks, so an answer that no row counts still leads to a mailbox check.
    heartAnswerSeen = true;
    auto it = requests.find(answer.requestKey);
    if (it == requests.end() || it->second.requester != answer.requester) return;
    // One heart per giver, none from the asker, at most five givers.
    if (!heartGivers.count(answer, sender)) return;
    RequestRow& r = it->second;
    // Taken from the givers held, not added up here, so the number cannot drift from the set of
    // givers. With three of them the counter reads 3/5 and the bar 60 percent.
    r.hearts = heartGivers.of(answer.requestKey);
    r.counter->setString(std::to_string(r.hearts) + "/" + std::to_string(teams::kHeartRequestMax));
    r.counter->setTag(r.hearts);
    if (r.bar) r.bar->setPercentage(100.0f * r.hearts / teams::kHeartRequestMax);
    if (!r.send) return;
    // Send closes in two cases: the player's own answer makes it Sent, and the fifth heart makes
    // it Full. With four hearts from others it stays live, and a button that already says Sent
    // keeps that word when the fifth heart arrives.
    if (sender == UserID) {
        r.sendLabel->setString(MultiLanguage("Sent"));
    } else if (r.hearts < teams::kHeartRequestMax ||
               r.sendLabel->getString() == MultiLanguage("Sent")) {
        return;
    } else {
        r.sendLabel->setString(MultiLanguage("Full"));
    }
    disableSend(r.send);
}

// Adds a Yes/No row for each player asking to join. A team is stored under its leader's user id,
// so looking it up by UserID finds one only for a leader, and other members see no requests.
void FB_TeamPopup::addJoinRequests() {
    auto own = LBTeamDetailsNew.find(UserID);
    if (own == LBTeamDetailsNew.end()) return;
    const float w = chatList.width();
    for (const std::string& id : teams::shownTeamRequests(own->second)) {
        Node* row = teamui::row(w, 96);
        row->setName("TCPJoinReq");
        teamui::rowBack(row, "FB_PrivateTeamJoinReqBox.png")
            ->setScale9PrefSize({420, 94}, 0, 0, 0, 0);
        const FieldRecord& who = teams::userRecordOf(id);
        // White, hanging from the row's top: the title, the question under it.
        const std::string title = bridge::cleanRecordText(teams::fieldOf(who, userField(1)), 40) +
                                  "(lv." + std::to_string(teams::numberOf(who, userField(5))) + ")";
        const std::string question = MultiLanguage("want's to join the team, approve?");
        for (const auto& [shown, top] : {std::pair{title, 96.0f}, std::pair{question, 76.0f}})
            teamui::text(row, shown, 25, {225, 20}, {w / 2, top}, style::kWhite)
                ->setAnchorPoint({0.5f, 1});
        const teamui::CaptionLook answer{25, {100, 25}, style::kWhite, -3, 0};
        SC9Sprite* yes = teamui::button(row, "FB_PrivateTeamJoinReqBox_Yes.png", {w / 2 + 80, 24},
                                        {110, 40}, MultiLanguage("Yes"), answer);
        SC9Sprite* no = teamui::button(row, "FB_PrivateTeamJoinReqBox_No.png", {w / 2 - 80, 24},
                                       {110, 40}, MultiLanguage("No"), answer);
        // The id is copied into both handlers, because the loop's string is gone by the time a
        // button is tapped.
        chatList.onTap(yes, [this, id] { answerJoinRequest(id, true); });
        chatList.onTap(no, [this, id] { answerJoinRequest(id, false); });
        chatList.add(row);
    }
}

// Takes a request off the team's list whatever the answer. A Yes adds the player only if they have
// no team by now and the team has room; otherwise a message tells why, and the request is dropped
// all the same. An id without a user record is dropped without a message.
void FB_TeamPopup::answerJoinRequest(const std::string& id, bool accept) {
    ButtonSound();
    if (!online()) return;
    auto own = LBTeamDetailsNew.find(UserID);
    if (own == LBTeamDetailsNew.end()) return;
    // Worked out from the list as shown, so what is stored agrees with the rows the leader sees.
    const std::string left = teams::teamRequestWithout(teams::shownTeamRequests(own->second), id);
    if (accept && LBUserDetailsNew.count(id)) {
        if (teams::teamIdOf(id) != "0") {
            showTeamMSG(this, nameOf(id) + " " + MultiLanguage("has already joined another team."));
        } else if (!IsFBTeamAvailable(UserID)) {
            showTeamMSG(this, MultiLanguage("This Team is Full!"));
        } else {
            DataSave::LBJoinTeam(UserID, id);
        }
    }
    // The local record changes first, so the ChatReset below draws the list without this request
    // and need not wait for the update to come back.
    own->second[teamField(11)] = left;
    demoClass::setMapUpdateCount(keys::kStepTeamRequest);
    DataSave::LBUpdateTeam(UserID, {teamField(11)}, {left});
    ChatReset();
}

void FB_TeamPopup::askForHeart() {
    // Saved before updateCountdown, which reads this slot: Ask gives way to the countdown within
    // the same tap and cannot be tapped twice.
    SaveTimeCommon(kSlotTeamHeartRequest);
    DataSave::LBChatSendMsg(teams::teamIdOf(UserID), chattext::kHeartRequest, UserID);
    updateCountdown();
}

// Sends what was typed as a chat line. No row is added here; sortChat does that when the line
// arrives in a batch. An empty text is refused with the same message as one that reads like a
// system line.
void FB_TeamPopup::sendChat() {
    const std::string message = chatField->getText();
    // A text the chat would read as a system line or a heart message (say an
    // answer's exact form, which a mailbox would pay) is not sent.
    if (message.empty() || teams::classifyChat(message) != teams::ChatKind::Text)
        return showTeamMSG(this, MultiLanguage("Please type proper message to send!"));
    const std::string team = teams::teamIdOf(UserID);
    // Leaves before the field is cleared, so the text is kept when the team is not known.
    if (!LBTeamDetailsNew.count(team)) return;
    DataSave::LBChatSendMsg(team, message, UserID);
    chatField->setText("");
}

// Gives one heart for a request and books the coins for it. Returns true only if the heart was
// given, which the caller uses to mark the button Sent. The refusals come before the ledger entry,
// since a key once entered there bars a second try.
bool FB_TeamPopup::sendHeart(const std::string& requester, const std::string& key) {
    if (!online()) return false;
    if (getHearts() < 1) {
        showTeamMSG(this, MultiLanguage("You don't have enough heart to send."));
        return false;
    }
    // No heart goes to oneself, and none twice to the same request, even if its button was drawn
    // anew and looks live.
    if (requester == UserID || teams::heartLedgerHas(keys::kTeamHeartsSent, key)) return false;
    // The request is answered here in the same commit as the heart and the
    // coins, before the host hears of it: a tap before the echo gives nothing.
    if (!teams::heartLedgerAdd(keys::kTeamHeartsSent, key)) return false;
    showTeamMSG(this, MultiLanguage("Congratulation! you got 500 coins for help."));
    CoinAddEffect(askButton, this, kHeartGiftCoins, Vec2::ZERO, true, true);
    DECHearts(1, true, true);
    // The team hears of the answer once the coins are on disk.
    const std::string team = teams::teamIdOf(UserID);
    // Team, text and user are copied, because this may run after the method has returned. The
    // answer then carries them as they were at the tap.
    store::whenSaved([team, text = teams::heartAnswerText(requester, key, team), user = UserID] {
        DataSave::LBChatSendMsg(team, text, user);
    });
    return true;
}

// Swaps Ask and its countdown and writes the time left. It is called on each frame and right after
// a request. A timer that is off means no cooldown, so nothing needs moving.
void FB_TeamPopup::updateCountdown() {
    if (!askButton) return;
    if (!getTimerStatus(kSlotTeamHeartRequest)) return;
    const double elapsed = getSavedTimeCommon(kSlotTeamHeartRequest);
    if (elapsed < teams::kHeartRequestCooldown) {
        countdownLabel->setString(teams::heartCountdownText(elapsed));
        // The position tells which button is in place, so the swap happens once: the countdown
        // takes Ask's {555, 83}, Ask goes off screen, and later frames change only the text.
        if (countdownButton->getPosition() == style::kOffScreen) {
            countdownButton->setPosition(askButton->getPosition());
            askButton->setPosition(style::kOffScreen);
        }
    } else {
        // Turning the timer off makes later frames stop at the status check above, after Ask has
        // been put back this once.
        setTimerStatus(kSlotTeamHeartRequest, false);
        if (askButton->getPosition() == style::kOffScreen) {
            askButton->setPosition(countdownButton->getPosition());
            countdownButton->setPosition(style::kOffScreen);
        }
    }
}

// --- My Team, rankings, joinable teams ---------------------------------------------------

void FB_TeamPopup::buildMyTeam() {
    // Builds the member rows, highest level first, and the count under them. The rankings play no
    // part here; the team and its members are read from the maps on each call.
    memberList.clear();
    rebuild[kMyTeam] = false;
    std::vector<std::string> members;
    const std::string team = teams::teamIdOf(UserID);
    // No id, "0" and an unknown team all end in no members, which leaves an empty list and a count
    // of 0.
    auto it = team.empty() || team == "0" ? LBTeamDetailsNew.end() : LBTeamDetailsNew.find(team);
    if (it != LBTeamDetailsNew.end()) members = getTeamMember(it->second);
    // Sorting by id first gives the level sort the same starting order each time. It then moves
    // both vectors together, so levels[i] stays the level of members[i]: 12, 40, 7 for a, b, c
    // become 40, 12, 7 for b, a, c.
    std::sort(members.begin(), members.end());
    std::vector<int> levels;
    for (const std::string& m : members)
        levels.push_back(teams::numberOf(teams::userRecordOf(m), userField(5)));
    teams::exchangeSortDescending(levels, members);
    const float w = memberList.width();
    // The leader is the member whose id is the team's id. A leader alone in the team has nobody to
    // remove, so the rows are laid out as for a plain member.
    const bool leads = team == UserID && members.size() > 1;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Node* row = teamui::row(w, 80);
        teamui::rowBack(row, members[i] == UserID ? "FB_TP_UserPanel.png" : "FB_TP_MTPanel.png");
        teamui::rankPlate(row, int(i), {40, 42});
        addMemberAvatar(row, members[i], &teams::userRecordOf(members[i]), {111, 37}, 2);
        const bool leader = members[i] == team;
        Label* name = createLabelSystemFONT(row, bridge::cleanRecordText(nameOf(members[i]), 40),
                                            kSystemFontName, 30, {165, 30},
                                            {165, leader ? 61.0f : 41.0f}, style::kPopupText, 0);
        name->setAnchorPoint({0, 0.5f});
        name->setAlignment(TextHAlign::Left, TextVAlign::Center);
        if (leader) {
            createTPSprite(row, "FB_CM_LeaderBadge.png", {175, 27}, 2)->setScale(0.2f);
            Label* mark = teamui::text(row, MultiLanguage("Leader"), 30, {80, 30}, {195, 27});
            mark->setAnchorPoint({0, 0.5f});
            mark->setAlignment(TextHAlign::Left, TextVAlign::Center);
        }
        // The leader's own row has no Remove, but its level box still moves left with the others,
        // so the column stays straight.
        const bool removable = leads && members[i] != UserID;
        // The level in its small box, "Levels" over it; further right without Remove.
        MSSprite* levelBox =
            createTPSprite(row, "FB_TP_MTSmallBox.png", {leads ? 400.0f : 500.0f, 27}, 2);
        const Size lb = levelBox->getContentSize();
        Label* levelsCaption = teamui::text(levelBox, MultiLanguage("Levels"), 30, {120, 30},
                                            {lb.width / 2, lb.height + 14});
        levelsCaption->enableBold();
        teamui::text(levelBox, std::to_string(levels[i]), 30, {lb.width - 5, 30},
                     {lb.width / 2, lb.height / 2})
            ->enableBold();
        if (removable) {
            // A copy for the handler, as the members vector ends with this method.
            const std::string member = members[i];
            SC9Sprite* remove = teamui::rowButton(row, {504, 40}, MultiLanguage("Remove"), 10, 0);
            remove->setScale(0.9f);
            remove->setName(member);
            memberList.onTap(remove, [this, remove, member] {
                ButtonSound();
                TapEffect(remove);
                removeMember(member);
            });
        }
        memberList.add(row, 8);
    }
    memberList.layout(false);
    membersCount->setString(std::to_string(members.size()) + "/" + std::to_string(kMaxTeamMembers));
}

// Takes a member out of the player's own team. The team must be stored under UserID, so this goes
// through only for a leader, and the member's record must still name that team, in case they have
// already left.
void FB_TeamPopup::removeMember(const std::string& member) {
    if (!demoClass::CheckInternetConnection())
        return showTeamMSG(this, MultiLanguage("Please Check Your Internet Connection!"));
    if (!LBTeamDetailsNew.count(UserID)) return;
    if (teams::teamIdOf(member) != UserID)
        return showTeamMSG(this, MultiLanguage("Please refresh data,Member has already left!"));
    // The count and score are rewritten too, so the team's room stays right.
    const teams::LeavePlan plan = teams::planLeaveRepair(UserID, member);
    DataSave::LBRemoveMemberFromTeam(UserID, member);
    // Names and values go in pairs. The first value is also written to the local field 3, so the
    // plan must keep that field first for the local record and the one sent to agree.
    if (plan.repair == teams::Repair::UpdateTeam) {
        if (auto it = LBTeamDetailsNew.find(UserID); it != LBTeamDetailsNew.end())
            it->second[teamField(3)] = plan.values[0];
        DataSave::LBUpdateTeam(UserID, plan.names, plan.values);
    }
    FB_Loading::showOn(this, FB_Loading::kTagHub);
    // The list is drawn again a second later, not here: this runs from the tap on a Remove button,
    // and buildMyTeam clears the very row that button stands in. dim holds the wait, so no tap
    // gets in meanwhile.
    dim->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                        buildMyTeam();
                                        removeChildByTag(FB_Loading::kTagHub);
                                    }),
                                    nullptr));
}

namespace {

// A number in a small box with its caption standing on the box's top.
void captionedBox(Node* row, const Vec2& at, const std::string& caption, int captionSize,
                  const std::string& value) {
    MSSprite* box = createTPSprite(row, "FB_TP_MTSmallBox.png", at, 2);
    const Size bs = box->getContentSize();
    Label* top = createLabelTTF(box, caption, style::kTextFont, captionSize, {120, 30},
                                {bs.width / 2, bs.height - 1}, style::kPopupText, 0);
    top->setAnchorPoint({0.5f, 0});
    top->enableBold();
    teamui::text(box, value, 30, {bs.width - 5, 30}, {bs.width / 2, bs.height / 2})->enableBold();
}

// The Global list writes "Members" a little smaller than the India list.
constexpr teamui::TeamRowLook kTopTeamRow{
    "FB_TP_MTPanel.png",    true,      {115, 37}, 0.45f,    {165, 41},
    "FB_TP_MTSmallBox.png", {400, 32}, 28,        {100, 28}};
constexpr teamui::TeamRowLook kTopTeamIndiaRow{
    "FB_TP_MTPanel.png", true, {115, 37}, 0.45f, {165, 41}, "FB_TP_MTSmallBox.png", {400, 32}, 30};

// A ranked player: rank, avatar, name over the team line, level box.
Node* playerRow(float w, int k, const FieldRecord& p, int level) {
    // k is the place in the list being built, counted from 0, and not the place in the whole
    // ranking, so the India list numbers its players from the top again. The avatar is drawn from
    // the record passed in.
    const std::string id = teams::fieldOf(p, userField(0));
    Node* row = teamui::row(w, 80);
    teamui::rowBack(row, id == UserID ? "FB_TP_UserPanel.png" : "FB_TP_MTPanel.png");
    teamui::rankPlate(row, k);
    addMemberAvatar(row, id, &p, {111, 37}, 2);
    const std::string team = teams::fieldOf(p, userField(7));
    auto it = team.empty() || team == "0" ? LBTeamDetailsNew.end() : LBTeamDetailsNew.find(team);
    // The team line needs a known team that has a name. With it the player's name moves up from 41
    // to 58 to make room; without it the name stands alone near the middle.
    const bool teamLine = it != LBTeamDetailsNew.end() && it->second.count(teamField(2));
    Label* name = createLabelSystemFONT(
        row, bridge::cleanRecordText(teams::fieldOf(p, userField(1)), 40), kSystemFontName, 30,
        {165, 30}, {165, teamLine ? 58.0f : 41.0f}, style::kPopupText, 0);
    name->setAnchorPoint({0, 0.5f});
    name->setAlignment(TextHAlign::Left, TextVAlign::Center);
    if (teamLine) {
        if (it->second.count(teamField(5))) {
            // The number is asked for within 0 to 9999, so the longest name, FB_TeamBadge9999.png,
            // takes 20 characters and its end mark. snprintf would cut a longer one to the 40
            // bytes.
            char badge[40];
            std::snprintf(badge, sizeof badge, "FB_TeamBadge%d.png",
                          bridge::recordNumber(it->second, teamField(5), 0, 9999));
            createTPSprite(row, badge, {175, 24}, 2)->setScale(0.2f);
        }
        // Shrunk to fit its box, as every record's text.
        Label* teamName =
            teamui::text(row, bridge::cleanRecordText(teams::fieldOf(it->second, teamField(2)), 40),
                         30, {80, 30}, {195, 24});
        teamName->setAnchorPoint({0, 0.5f});
        teamName->setAlignment(TextHAlign::Left, TextVAlign::Center);
    }
    captionedBox(row, {500, 32}, MultiLanguage("Levels"), 30, std::to_string(level));
    return row;
}

}  // namespace

// Fills both country lists from the one ranking, keeping its order. shown counts the rows made and
// gives the rank on the plate, while i stays the place in the ranking.
void FB_TeamPopup::buildTopTeams() {
    for (int k : {CountryLists::kGlobal, CountryLists::kIndia}) {
        TeamList& list = topTeams.list(k);
        list.clear();
        int shown = 0;
        for (std::size_t i = 0; i < rankings.teams.size() && shown < kMaxRankRows; ++i) {
            const FieldRecord& t = rankings.teams[i];
            if (k == CountryLists::kIndia && !CountryLists::inIndia(t)) continue;
            Node* row = teamui::teamRow(list.width(), t, shown++,
                                        k == CountryLists::kIndia ? kTopTeamIndiaRow : kTopTeamRow);
            // Scores run beside rankings.teams and must be read with i: the third Indian team may
            // be entry 7 of the ranking, shown with place 2 and score 7.
            captionedBox(row, {520, 32}, MultiLanguage("Levels"), 30,
                         std::to_string(rankings.teamScores[i]));
            // t is copied into the handler, so a tap still has its record after ShotMAP has
            // replaced the rankings. What opens is the team as it was when the list was built.
            list.onTap(row, [this, row, t] {
                // A team's record has its members' ids among its keys, so finding UserID there
                // means the player is in it.
                if (t.count(UserID)) return showTeamMSG(this, MultiLanguage("This is your team."));
                ButtonSound();
                TapEffect(row);
                openTeam(t);
            });
            list.add(row, 8);
        }
        list.layout(false);
        topTeams.showEmpty(k, shown == 0);
    }
    showTopTeamSearch();
}

// Search stands only under a list that has rows. As that depends on the country chosen, it must be
// called after a build and again after the selector changes.
void FB_TeamPopup::showTopTeamSearch() {
    topTeamSearch->setVisible(!topTeams.shown().rows().empty());
}

// Works like buildTopTeams, with levels read by i and ranks by shown, but keeps only the team's id
// for the tap. The player's own row gets no handler. A player without a known team has a row whose
// tap does nothing.
void FB_TeamPopup::buildTopPlayers() {
    for (int k : {CountryLists::kGlobal, CountryLists::kIndia}) {
        TeamList& list = topPlayers.list(k);
        list.clear();
        int shown = 0;
        for (std::size_t i = 0; i < rankings.players.size() && shown < kMaxRankRows; ++i) {
            const FieldRecord& p = rankings.players[i];
            if (k == CountryLists::kIndia && !CountryLists::inIndia(p)) continue;
            Node* row = playerRow(list.width(), shown++, p, rankings.playerLevels[i]);
            // A player's row opens that player's team, as it is when tapped.
            const std::string team = teams::fieldOf(p, userField(7));
            if (teams::fieldOf(p, userField(0)) != UserID)
                list.onTap(row, [this, row, team] {
                    auto it = LBTeamDetailsNew.find(team);
                    if (it == LBTeamDetailsNew.end()) return;
                    ButtonSound();
                    TapEffect(row);
                    openTeam(it->second);
                });
            list.add(row, 8);
        }
        list.layout(false);
    }
}

// Lists the teams open to the player, in ranking order, with the reached level as the measure. The
// teams come from rankings and not from the map, so ShotMAP has to be up to date before this runs.
void FB_TeamPopup::buildEligibleTeams() {
    teamsList.clear();
    rebuild[kTeams] = false;
    const float w = teamsList.width();
    int shown = 0;
    const int level = getReachLevelGlobal();
    for (const FieldRecord& t : rankings.teams) {
        if (shown >= kMaxRankRows) break;
        if (!teams::isEligibleTeam(t, level)) continue;
        Node* row = teamui::teamRow(w, t, shown++, teamui::kBrowserRow);
        row->setName(teams::fieldOf(t, teamField(0)));
        // The membership test is made at the tap, on the copied record, and the row responds with
        // sound and effect before the message.
        teamsList.onTap(row, [this, row, t] {
            ButtonSound();
            TapEffect(row);
            if (t.count(UserID)) return showTeamMSG(this, MultiLanguage("This is your team."));
            openTeam(t);
        });
        teamsList.add(row, 8);
    }
    teamsList.layout(false);
    // Exactly one of the two shows: the hint when no team fits, or Search when there are rows.
    noTeams->setVisible(shown == 0);
    searchButton->setVisible(shown > 0);
}

// False means that the player has no known team. onTouchesEnded relies on this to go on when
// nothing was opened for the badge, so it is true for a known team even if the dialog could not be
// created.
bool FB_TeamPopup::openOwnTeam() {
    auto it = LBTeamDetailsNew.find(teams::teamIdOf(UserID));
    if (it == LBTeamDetailsNew.end()) return false;
    if (FB_MTInfo* info = FB_MTInfo::create()) {
        addChild(info, kDialogZ);
        info->PopupEnter(it->second);
    }
    return true;
}

void FB_TeamPopup::openSearch() {
    if (FB_FindTeam* search = FB_FindTeam::create()) {
        addChild(search, kDialogZ);
        search->PopupEnter();
    }
}

void FB_TeamPopup::openTeam(const FieldRecord& team) {
    if (FB_OTInfo* info = FB_OTInfo::create()) {
        addChild(info, kDialogZ);
        info->PopupEnter(team);
    }
}

// --- Create Team -----------------------------------------------------------------

void FB_TeamPopup::buildCreatePage() {
    // Builds the form for a new team. Its input lives in the two edit fields, privateType and
    // teamBadgeId, and stays on this page until createTeamTapped gathers it. The caption and field
    // helpers keep texts and boxes lined up.
    Layer* page = pages[kCreateTeam];
    // A caption ending at its right edge, beside what it names.
    const auto caption = [page](const char* text, int size, const Size& box, const Vec2& at) {
        Label* l = createLabelTTF(page, text, style::kTitleFont, size, {box.width, box.height}, at,
                                  style::kPopupText, 0);
        l->setAnchorPoint({1, 0.5f});
        l->setAlignment(TextHAlign::Right, TextVAlign::Center);
        return l;
    };
    // The back is only a picture; the edit box lies over it, 10 narrower, and reports to the hub
    // so that the touch ending the typing is skipped.
    const auto field = [page, this](const char* back, float y, const char* placeholder, int max,
                                    float placeholderSize) {
        MSSprite* b = createTPSprite(page, back, {783, y}, 1);
        const Size bs = b->getContentSize();
        EditBox* box = teamui::editField({bs.width - 10, bs.height}, placeholder, max,
                                         {Color4B{140, 83, 189, 255}, placeholderSize});
        box->setPosition({790, y});
        box->setDelegate(this);
        page->addChild(box, 2);
        return box;
    };
    teamui::listFrame(page, {689, 354}, {593, 445});
    nameField = field("FB_CT_TNameBG.png", 527, "Enter Name...", 20, 22);
    nameField->setTag(1);
    descField = field("FB_CT_TDescBG.png", 417, "Enter Description...", 30, 30);
    descField->setTag(2);
    descField->setInputMode(EditBox::InputMode::ANY);
    caption("Team Name:", 37, {190, 37}, {619, 524});
    caption("Description:", 37, {190, 37}, {619, 450});
    caption("Team Type:", 35, {170, 35}, {591, 257});
    caption("Required Level:", 32, {190, 32}, {620, 195});
    // The type between its two arrows; either arrow turns it over.
    typeArrows[0] = createTPSprite(page, "FB_CT_LArrow.png", {609, 256}, 2);
    typeArrows[1] = createTPSprite(page, "FB_CT_LArrow.png", {790, 256}, 2);
    typeArrows[1]->setFlippedX(true);
    MSSprite* typeBox = createTPSprite(page, "FB_CT_TypeBOX.png", {700, 258}, 1);
    const Size tb = typeBox->getContentSize();
    typeLabel =
        teamui::text(typeBox, "Public", 30, {tb.width - 10, 30}, {tb.width / 2, tb.height / 2});
    MSSprite* levelBox = createTPSprite(page, "FB_CT_TypeBOX.png", {700, 194}, 1);
    // Shows the level the player has reached and cannot be changed on the form. tb was measured on
    // the type box but fits here too, as both use the same picture.
    levelLabel = teamui::text(levelBox, std::to_string(getReachLevelGlobal()), 30,
                              {tb.width - 10, 30}, {tb.width / 2, tb.height / 2});
    createTPSprite(page, "FB_CT_BadgeBG.png", {894, 227}, 1);
    badgeSprite = createTPSprite(page, "FB_TeamBadge0.png", {894, 253}, 2);
    badgeSprite->setScale(0.5f);
    badgeButton = teamui::button(page, "Sc9Pop_GreenBTN.png", {894, 182}, {125, 50},
                                 MultiLanguage("Change"), {30, {100, 30}, kCreateOutline}, 2);
    // Create, its price in diamonds beside the caption.
    createButton = teamui::button(page, "Sc9Pop_GreenBTN.png", {691, 85}, {240, 75},
                                  MultiLanguage("Create"), {32, {110, 32}, kCreateOutline});
    if (Label* l = teamui::captionOf(createButton)) {
        // Narrowed and moved to the left, which leaves room in the button for the diamond at x 166
        // and the price at x 205.
        l->setDimensions(110, 32);
        l->setPosition(86, 40);
    }
    createTPSprite(createButton, "FB_CT_TCreateDiam.png", {166, 38}, 2);
    Label* price = createLabelTTF(createButton, std::to_string(teams::kTeamPrice),
                                  style::kTitleFont, 30, {45, 30}, {205, 40}, style::kWhite, 0);
    price->enableOutline(kCreateOutline, 2);
    rebuild[kCreateTeam] = false;
}

// Puts the form back to its first state. It can be called before the pages exist, when nameField
// is still null. The type's flag and its label have to be reset together, or the form would show
// one type and create the other.
void FB_TeamPopup::resetTeamDetail() {
    if (!nameField) return;
    nameField->setText("");
    descField->setText("");
    privateType = false;
    typeLabel->setString("Public");
    if (levelLabel) levelLabel->setString(std::to_string(getReachLevelGlobal()));
    BadgeSelectCallBack(0);
}

// Keeps the number for newTeamValues and shows its picture. The number is stored even when there
// is no sprite yet.
void FB_TeamPopup::BadgeSelectCallBack(int badge) {
    teamBadgeId = badge;
    if (badgeSprite) badgeSprite->setSpriteFrame(getSpriteFrame(badgePicture(badge)));
}

// Checks what stands in the way, in turn: connection, an existing membership, the name, and last
// the flow's own refusal. If nothing does, it starts the flow, and update carries it on from
// there.
void FB_TeamPopup::createTeamTapped() {
    // The wait changes nothing on screen. onTouchesEnded ignores touches while the layer has an
    // action running, so a second tap on Create within a second is dropped.
    layer->runAction(DelayTime::create(1.0f));
    if (!online()) return;
    // What blocks the creation is told in an alert; a name to fix in the toast.
    const auto alert = [this](const char* text) {
        if (auto* a = AleartMsgCommon::create()) {
            addChild(a, kAlertZ);
            a->SetTextName(MultiLanguage(text), false, 0);
        }
    };
    if (isUserMemberOfTeam(UserID))
        return alert(
            "You are already member of another team please leave it Or Refresh Data Properly");
    const std::string name = nameField->getText();
    // The length is counted in bytes: "ab" is refused and "abc" is the shortest plain name that
    // passes.
    if (name.size() < 3)
        return showTeamMSG(this, MultiLanguage("Team name must be at-least 3 characters!"));
    std::string refusal;
    if (!createFlow.start(
            teams::newTeamValues(name, descField->getText(), privateType, teamBadgeId), refusal))
        return alert(refusal.c_str());
    // From here update drives the flow on each frame, and the veil stays up until the flow stops
    // running.
    creating = true;
    FB_Loading::showOn(this, FB_Loading::kTagTeamWrite);
}

// --- Touches and frames ------------------------------------------------------------

bool FB_TeamPopup::online() {
    // Shows the message itself, so a caller need only return on false.
    if (demoClass::CheckInternetConnection()) return true;
    demoClass::ShowInternetMsg(this);
    return false;
}

// The connection is asked about first, so an offline player is told of that and not of a
// membership that may be out of date.
bool FB_TeamPopup::onlineMember() {
    if (!online()) return false;
    if (isUserMemberOfTeam(UserID)) return true;
    showTeamMSG(this, MultiLanguage(kNotMember));
    return false;
}

// The touch that ends the typing also ends on the hub. Without the flag it would press whatever
// lies under the finger, such as Send or a tab.
void FB_TeamPopup::editBoxReturn(EditBox*) {
    engine::log("EditBox Touch editBoxReturn");
    skipNextTouchEnd = true;
}

// Passes a finished touch down the line: open page, close button, badge or benefits, then tabs.
// Nothing is acted on while dim or the layer has an action running, which covers the entrance, the
// delayed page builds and the pause after Create.
void FB_TeamPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (dim->getNumberOfRunningActions() > 0 || layer->getNumberOfRunningActions() > 0) return;
    // Tested after the check for running actions, so a touch dropped there does not use up the
    // skip.
    if (skipNextTouchEnd) {
        skipNextTouchEnd = false;
        return;
    }
    // The page's own buttons first: only a tap that closed the chat entry
    // goes on to the frame's buttons, which it may lie on.
    if (pageTapped() == PageTap::Handled) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(headerBadge)) {
        // A player without a team hears the badge, and nothing opens.
        if (openOwnTeam()) return;
    } else if (buttonTapped(benefitButton)) {
        if (FB_TeamBenefit* benefit = FB_TeamBenefit::create()) {
            // At the dialogs' z: the panel's layer stands at z 1.
            addChild(benefit, kDialogZ);
            benefit->PopupEnter();
        }
        return;
    }
    for (int t = 0; t < kTabCount; ++t) {
        // The open tab is passed over, so tapping it does not rebuild its page. The test is quiet
        // because sound and effect have to wait until the connection is known.
        if (t == tab_ || !buttonTapped(tabButtons[t], kTapQuiet)) continue;
        if (!online()) return;
        ButtonSound();
        TapEffect(tabButtons[t]);
        // Needed before the page is built, as the lists come from the rankings. It runs only if
        // update has seen a change since the last time.
        if (!rankingsReady) ShotMAP();
        // Leaving the form drops what was typed, so the player comes back to an empty one.
        if (tab_ == kCreateTeam) resetTeamDetail();
        EnableMainTAB(t);
        if (rebuild[t]) rebuildOnSwitch(t);
        return;
    }
}

// Offers the touch to the open page. Handled ends it; None and GoOn both let the frame's buttons
// have it, and GoOn says that the chat entry was closed on the way. In the list pages the rows are
// asked before the buttons.
FB_TeamPopup::PageTap FB_TeamPopup::pageTapped() {
    switch (tab_) {
        case kChat: {
            if (chatList.tap(this, touchPoint_)) return PageTap::Handled;
            // A tap well away from the open entry closes it, without a sound.
            // Only while it is open: with the bar in button mode the test
            // would change nothing but swallow taps on Chat's right end.
            if (chatEntryOpen && !hits(this, sendButton, touchPoint_)) {
                const Size back = chatNameBack->getContentSize();
                // The touch is turned into the space of the back's parent, since getPosition is
                // given in that space.
                const Vec2 at = chatNameBack->getParent()->convertToNodeSpace(touchPoint_);
                const Vec2 centre = chatNameBack->getPosition();
                // The limits reach a little past the bar's edges. For a back 400 wide and 70 high
                // they are 240 to the sides and 56 up or down from the centre, where the edges are
                // at 200 and 35.
                if (std::abs(at.x - centre.x) > back.width * 0.6f ||
                    std::abs(at.y - centre.y) > back.height * 0.8f) {
                    showChatEntry(false);
                    return PageTap::GoOn;
                }
            }
            // Chat, Ask For Heart and Send sound only for an online member.
            for (SC9Sprite* button : {askButton, chatButton, sendButton}) {
                if (!buttonTapped(button, kTapQuiet)) continue;
                if (!onlineMember()) return PageTap::Handled;
                ButtonSound();
                TapEffect(button);
                if (button == askButton)
                    askForHeart();
                else if (button == chatButton)
                    showChatEntry(true);
                else
                    sendChat();
                return PageTap::Handled;
            }
            return PageTap::None;
        }
        case kMyTeam:
            if (memberList.tap(this, touchPoint_)) return PageTap::Handled;
            if (!buttonTapped(aboutButton)) return PageTap::None;
            openOwnTeam();
            return PageTap::Handled;
        case kTopTeam:
            if (topTeams.shown().tap(this, touchPoint_)) return PageTap::Handled;
            // Choosing the other country may bring up an empty list, so the Search button is
            // looked at again.
            if (topTeams.tapSelector([this](Node* n) { return buttonTapped(n); })) {
                showTopTeamSearch();
                return PageTap::Handled;
            }
            if (!topTeamSearch->isVisible() || !buttonTapped(topTeamSearch)) return PageTap::None;
            openSearch();
            return PageTap::Handled;
        case kTopPlayer:
            if (topPlayers.shown().tap(this, touchPoint_)) return PageTap::Handled;
            return topPlayers.tapSelector([this](Node* n) { return buttonTapped(n); })
                       ? PageTap::Handled
                       : PageTap::None;
        case kTeams:
            if (teamsList.tap(this, touchPoint_)) return PageTap::Handled;
            if (!buttonTapped(searchButton)) return PageTap::None;
            openSearch();
            return PageTap::Handled;
        case kCreateTeam:
            // There are only two types, so both arrows do the same. Flag and label change together
            // here as they do in resetTeamDetail.
            if (buttonTapped(typeArrows[0]) || buttonTapped(typeArrows[1])) {
                privateType = !privateType;
                typeLabel->setString(MultiLanguage(privateType ? "Private" : "Public"));
            } else if (buttonTapped(badgeButton)) {
                if (FB_BadgeSelection* picker = FB_BadgeSelection::create()) {
                    // At the dialogs' z: the panel's layer stands at z 1.
                    addChild(picker, kDialogZ);
                    picker->PopupEnter(teamBadgeId);
                }
            } else if (buttonTapped(createButton)) {
                createTeamTapped();
            } else {
                return PageTap::None;
            }
            return PageTap::Handled;
        default:
            return PageTap::None;
    }
}

// Does three jobs a frame: carries a running team creation on, keeps the heart countdown, and
// takes in new data once no map is being updated.
void FB_TeamPopup::update(float dt) {
    if (creating) {
        const FlowResult r = createFlow.update(dt);
        if (r != FlowResult::Running) {
            // Cleared as soon as the flow ends, so the next frame does not run it again and its
            // result is handled once.
            creating = false;
            removeChildByTag(FB_Loading::kTagTeamWrite);
            // On success the change of pages waits 0.02 s as an action on the layer. It thus runs
            // outside this update, with the veil already removed, and taps stay out until it is
            // done. On failure the form is left as typed.
            if (r == FlowResult::Done)
                layer->runAction(Sequence::create(DelayTime::create(0.02f),
                                                  CallFunc::create([this] { MemberJoinTeam(); }),
                                                  nullptr));
            else
                showTeamMSG(this, MultiLanguage(kTeamStepFailedText));
        }
    }
    // Stands before the busy test, so the countdown goes on while the maps are being updated.
    updateCountdown();
    if (busy()) return;
    if (IsChatUpdateInBox) {
        // The flag falls before the batch is copied, so lines that arrive later raise it again.
        // sortChat works on the copy and does not depend on LBTChatTemp staying as it is.
        IsChatUpdateInBox = false;
        const ChatLines batch = LBTChatTemp;
        sortChat(batch);
    }
    // Only marks the pages. Nothing is rebuilt under the player's eyes: the open page stays as it
    // is, and a tab opened next takes the rankings anew and is then built from them.
    if (isMAPValueChange) {
        isMAPValueChange = false;
        rankingsReady = false;
        rebuild.fill(true);
    }
}
