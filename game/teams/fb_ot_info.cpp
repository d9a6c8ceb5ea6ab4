/*
 * Shows another team with its members and lets the player join it. init builds the panel and the
 * Join button, and PopupEnter copies the record, fills labels and member rows and sets the
 * button's state. join then checks level and room and takes one of three ways: the change-team
 * dialog for a player who has a team, a JoinFlow for a public team, or a request written to the
 * team's record. A running JoinFlow is polled by update, and its success ends in teamJoinCallBack,
 * which tells the parent and removes the panel.
 */
#include "teams/fb_ot_info.h"

#include <algorithm>
#include <cstdio>

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/member_avatar.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/record_text.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "online/data_save.h"
#include "online/record_fields.h"
#include "teams/fb_change_team.h"
#include "teams/fb_find_team.h"
#include "teams/fb_loading.h"
#include "teams/fb_team_popup.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"
#include "teams/teams_keys.h"

using namespace engine;

namespace {
// Gives the record key for a field number. Here 0 is the team's id, which is also its leader's
// user id, 2 the name, 5 the badge, 6 the type, 8 the required level, 9 the weekly helps, 10 the
// description and 11 the join requests.
const std::string& teamField(int i) { return enum_TeamDetail[i]; }
}  // namespace

bool FB_OTInfo::init() {
    if (!PopupBase::init("FB_OTInfo")) return false;
    // Set back for each new panel, so a value stored during an earlier join is not carried into
    // this one.
    store::setInt(keys::kStepJoinTeam, 0);
    const PopupFrame frame = teamui::dialogFrame(this, {660, 570});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    panel = frame.panel;
    // Placed by its centre: 22 + 285 = 307 puts the panel's foot at 22.
    panel->setPosition(570, 22 + 570 / 2);
    createTitlePlate(layer, {570, 22 + 570 - 20}, {312, 85}, "About", teamui::titleLook());
    closeButton = createCloseButton(layer, {854, 553}, 3);
    createPanelContent();
    if (SC9Sprite* listFrame = createSC9Sprite(layer, "Sc9Pop_LBScrollClip.png", {570, 272}, 1))
        listFrame->setScale9PrefSize({575, 265}, 0, 0, 0, 0);
    memberList.create(layer, {570, 272}, {580, 265}, {577, 262}, {-287, -128}, 1);
    joinButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {568, 97}, {185, 70},
                                MultiLanguage("Join"), {45, {140, 45}, {20, 86, 0, 255}, 2});
    // update must run each frame for a join to move on; it returns at once while none is under
    // way.
    scheduleUpdate();
    return true;
}

// The badge, name, description, member box and the four numbers with their
// titles, in the panel's own coordinates; PopupEnter fills them.
void FB_OTInfo::createPanelContent() {
    badge = createTPSprite(panel, "FB_TeamBadge0.png", {98, 483}, 1);
    badge->setScale(0.4f);
    // With the anchor on the left edge, the label's x is where its text begins, so names of
    // different lengths start in line.
    auto left = [](Label* l) {
        l->setAnchorPoint({0, 0.5f});
        l->setHorizontalAlignment(TextHAlign::Left);
        return l;
    };
    nameLabel = left(createLabelSystemFONT(panel, "Team Name", "", 25, {200, 25}, {145, 493},
                                           style::kPopupText, 0));
    nameLabel->enableBold();
    descLabel = left(
        createLabelSystemFONT(panel, "TDesc", "", 25, {250, 30}, {145, 471}, style::kPopupText, 0));
    countLabel = teamui::membersBox(panel, {524, 473}, 2);
    static constexpr Color4B kValue{77, 18, 38, 255};
    // Each entry points at the label member it creates, so the loop below fills typeLabel,
    // scoreLabel, levelLabel and helpsLabel. The table holds addresses inside this panel and must
    // not be made static: a second panel would write into the first one's labels.
    const struct {
        const char* title;
        const char* first;
        Vec2 at;
        Label** value;
        float englishShift;
    } kRows[] = {
        {"Team Type:", "Public", {77, 437}, &typeLabel, 0},
        {"Team Score:", "65", {77, 411}, &scoreLabel, 0},
        {"Required Level:", "40", {397, 437}, &levelLabel, 10},
        {"Weekly Helps:", "0", {397, 411}, &helpsLabel, 0},
    };
    for (const auto& r : kRows) {
        Label* title = left(createLabelTTF(panel, r.title, style::kTextFont, 27, {140, 27}, r.at,
                                           style::kPopupText, 0));
        // Right after the title's box; in English the required level stands
        // 10 further right. The type and score values are not pulled back 25
        // and 15 in English, a placeholder reason: the stand-in for the text
        // font, which every screen shares, fills the titles' 140-wide boxes,
        // so the values would be drawn over the titles' last letters, in
        // every face on the machine, the narrowest included.
        const float shift = LanguageID == 0 ? r.englishShift : 0;
        // For a title 140 wide, the type's value starts at 77 + 140 = 217, and the required
        // level's at 397 + 140 + 10 = 547 in English or 537 in other languages.
        const Vec2 at{r.at.x + title->getContentSize().width + shift, r.at.y};
        *r.value =
            left(createLabelTTF(panel, r.first, style::kTextFont, 27, {95, 27}, at, kValue, 0));
        (*r.value)->enableBold();
    }
}

// Called once after create. Fields the record lacks keep their placeholder, while the member count
// and the score are always worked out from the members. The button's state is settled before the
// panel comes in.
void FB_OTInfo::PopupEnter(const FieldRecord& team) {
    // Kept as a copy because join() reads it on a later tap, when the caller's record may be gone.
    team_ = team;
    if (team.count(teamField(5))) {
        char name[40];
        // Even the longest int has 11 characters, giving 12 + 11 + 4 and the closing zero, 28
        // bytes, so the buffer of 40 never cuts the name.
        std::snprintf(name, sizeof name, "FB_TeamBadge%d.png",
                      bridge::recordNumber(team, teamField(5), 0, 9999));
        badge->setTexture(name);
    }
    const auto show = [&team](Label* label, int field, std::size_t bytes) {
        if (team.count(teamField(field)))
            label->setString(
                bridge::cleanRecordText(teams::fieldOf(team, teamField(field)), bytes));
    };
    show(nameLabel, 2, 60);
    show(descLabel, 10, 90);
    show(typeLabel, 6, 20);
    show(levelLabel, 8, 12);
    show(helpsLabel, 9, 12);
    // The members the record holds, not its "Member" field, which may say otherwise.
    countLabel->setString(std::to_string(teamMemberEntries(team)) + "/" +
                          std::to_string(kMaxTeamMembers));
    // ids and levels run in parallel: entry i of both belongs to the same member, and i also
    // becomes that row's rank.
    const teams::MemberLevels members = teams::membersByLevel(team);
    scoreLabel->setString(std::to_string(members.score));
    // The team's id doubles as its leader's user id. It therefore marks the leader's row below,
    // tells whether this is the player's own team, and finds the live record.
    const std::string leader = teams::fieldOf(team, teamField(0));
    for (std::size_t i = 0; i < members.ids.size(); ++i)
        memberList.add(
            memberRow(members.ids[i], members.levels[i], int(i), members.ids[i] == leader),
            i == 0 ? 0 : 9);
    memberList.layout(false);
    // An empty id means the player's own team is not known. It is ruled out first, as it would
    // otherwise equal the empty id of a record without one and show "Joined".
    const std::string own = teams::teamIdOf(UserID);
    if (!own.empty() && own == leader) {
        setJoinState("Joined");
    } else if (auto live = LBTeamDetailsNew.find(leader); live != LBTeamDetailsNew.end()) {
        // Requests are read from the live record and not from the one passed in, so a request
        // already entered there shows even if the caller's copy is older.
        for (const std::string& id : getTeamRequests(live->second))
            if (id == UserID) setJoinState("Requesting");
    }
    NEW_popupEnter(layer, dim);
}

// One member's row: rank plate (a number from the fourth on), avatar in its
// frame, name (with the leader's badge), and the level box.
Node* FB_OTInfo::memberRow(const std::string& id, int level, int index, bool isLeader) {
    Node* row = teamui::row(585, 80);
    row->setTag(index);
    teamui::rowBack(row, "FB_TP_MTPanel.png");
    teamui::rankPlate(row, index);
    auto user = LBUserDetailsNew.find(id);
    // Null when nothing is known about the member. The row is still built, with the name "Player",
    // and the null is handed on to addMemberAvatar.
    const FieldRecord* record = user == LBUserDetailsNew.end() ? nullptr : &user->second;
    addMemberAvatar(row, id, record, {107, 37}, 1);
    std::string name = MultiLanguage("Player");
    if (record && record->count(enum_LBUserDetail[1]))
        name = bridge::cleanRecordText(teams::fieldOf(*record, enum_LBUserDetail[1]), 40);
    // The leader's name stands higher, at 61 instead of 41, to leave room for the badge and the
    // word "Leader" at 27 under it.
    Label* shown =
        createLabelSystemFONT(row, name, "", 30, {165, 30},
                              isLeader ? Vec2{155, 61} : Vec2{165, 41}, style::kPopupText, 0);
    shown->setAnchorPoint({0, 0.5f});
    shown->setHorizontalAlignment(TextHAlign::Left);
    if (isLeader) {
        createTPSprite(row, "FB_CM_LeaderBadge.png", {165, 27}, 1)->setScale(0.2f);
        Label* mark = createLabelTTF(row, "Leader", style::kTextFont, 30, {80, 30}, {185, 27},
                                     style::kPopupText, 0);
        mark->setAnchorPoint({0, 0.5f});
        mark->setHorizontalAlignment(TextHAlign::Left);
    }
    MSSprite* box = createTPSprite(row, "FB_TP_MTSmallBox.png", {507, 27}, 1);
    const Size bs = box->getContentSize();
    // Anchored at its bottom edge and placed one below the box's top, so the caption stands on the
    // box instead of inside it. The level itself is centred within.
    createLabelTTF(box, "Levels", style::kTextFont, 30, {120, 30}, {bs.width / 2, bs.height - 1},
                   style::kPopupText, 0)
        ->setAnchorPoint({0.5f, 0});
    createLabelTTF(box, std::to_string(level), style::kTextFont, 30, {bs.width - 5, 30},
                   {bs.width / 2, bs.height / 2}, style::kPopupText, 0)
        ->enableBold();
    return row;
}

// Only "Join" leaves the button enabled. Any other state disables it and turns it gray.
void FB_OTInfo::setJoinState(const std::string& state) {
    joinState_ = state;
    const bool open = state == "Join";
    Label* caption = teamui::captionOf(joinButton);
    // "Joined" and "Requesting" show as written, in every language.
    if (caption) caption->setString(open ? MultiLanguage(state) : state);
    teamui::setEnabled(joinButton, open);
    // Going gray is one-way: "Join" does not bring back the green texture or the outline. The
    // calls in this class only lead away from the initial "Join"; a new call that returns to it
    // would have to restore both.
    if (open) return;
    // Joined or Requesting: a gray button that takes no tap.
    joinButton->setTexture("Sc9Pop_GrayBTN.png");
    // Set again after the texture change so that the gray button keeps the 185 x 70 of the green
    // one.
    joinButton->setScale9PrefSize({185, 70}, 0, 0, 0, 0);
    if (caption) caption->enableOutline({78, 83, 96, 255}, 2);
}

// An action that does nothing but last two seconds. onTouchesEnded drops taps while the layer has
// an action running, so this holds back Join and Close alike after a refusal.
void FB_OTInfo::lock() { layer->runAction(DelayTime::create(2.0f)); }

// The checks go from connection to level to room, and the first that fails ends the call. They
// also come before the change-team dialog, so a player is not asked to give up a team for one that
// would refuse them.
void FB_OTInfo::join() {
    if (!demoClass::CheckInternetConnection()) return demoClass::ShowInternetMsg(this);
    if (!team_.count(teamField(8))) return;
    // A level equal to the required one is enough: with 40 required, 40 passes and 39 is refused.
    if (teams::numberOf(team_, teamField(8)) > getReachLevelGlobal()) {
        showTeamMSG(this, MultiLanguage("Your level is not high enough!"));
        return lock();
    }
    if (isTeamFull(team_)) {
        showTeamMSG(this, MultiLanguage("This Team is Full!"));
        return lock();
    }
    // Three cases: an empty id means the own team is not known and nothing happens, "0" means the
    // player has no team and may go on, and anything else is a team to be changed first.
    const std::string own = teams::teamIdOf(UserID);
    if (own.empty()) return;
    if (own != "0") {
        if (FB_ChangeTeam* change = FB_ChangeTeam::create()) {
            addChild(change, FB_TeamPopup::kDialogZ);
            change->PopupEnter(team_);
        }
        return;
    }
    const std::string id = teams::fieldOf(team_, teamField(0));
    // The raw field must read exactly "Public". Any other text, and a missing type, leads to a
    // request and never to a direct join.
    if (teams::fieldOf(team_, teamField(6)) == "Public") {
        std::string refusal;
        // start can refuse at once and then fills in the reason, which is shown. In that case
        // joining stays false, so update does not poll a flow that never began.
        if (!joinFlow.start(id, refusal)) {
            showTeamMSG(this, MultiLanguage(refusal));
            return lock();
        }
        joining = true;
        FB_Loading::showOn(this, FB_Loading::kTagTeamWrite);
        return;
    }
    // The request list is built on the live record's field, not on team_, which was copied when
    // the panel opened. The field is written as one text, so starting from the older copy would
    // drop requests added since.
    auto live = LBTeamDetailsNew.find(id);
    if (live == LBTeamDetailsNew.end()) return;
    setJoinState("Requesting");
    const std::string requests =
        teams::teamRequestWith(teams::fieldOf(live->second, teamField(11)), UserID);
    // The request names its own step: its answer counts for no other write.
    demoClass::setMapUpdateCount(keys::kStepTeamRequest);
    DataSave::LBUpdateTeam(id, {teamField(11)}, {requests});
}

void FB_OTInfo::update(float dt) {
    if (!joining) return;
    const FlowResult r = joinFlow.update(dt);
    if (r == FlowResult::Running) return;
    // Cleared before the result is handled, so one join gives exactly one message or one callback.
    joining = false;
    // The spinner goes and the panel stays. The button was never disabled for a public join, so
    // the player can try again.
    if (r == FlowResult::Failed) {
        removeChildByTag(FB_Loading::kTagTeamWrite);
        showTeamMSG(this, MultiLanguage(kTeamStepFailedText));
        return;
    }
    // Together with the 0.2 s in teamJoinCallBack the panel goes about 0.3 s after success. The
    // spinner is left up until then.
    layer->runAction(Sequence::create(DelayTime::create(0.1f),
                                      CallFunc::create([this] { teamJoinCallBack(); }), nullptr));
}

// Depending on where the panel was opened, its parent is the search or the hub, and each has its
// own callback. It is told before removeFromParent, since getParent() leads to it only while the
// panel is attached.
void FB_OTInfo::teamJoinCallBack() {
    layer->runAction(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] {
                             if (auto* search = dynamic_cast<FB_FindTeam*>(getParent()))
                                 search->JoinTeamCallBack();
                             else if (auto* hub = dynamic_cast<FB_TeamPopup*>(getParent()))
                                 hub->MemberJoinTeam();
                             removeFromParent();
                         }),
                         nullptr));
}

void FB_OTInfo::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Covers the two-second lock after a refusal and the short delays after a successful join:
    // neither Close nor Join reacts until the layer is idle.
    if (layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    // Joined and Requesting leave the button disabled: the tap is ignored.
    if (isTapped(this, joinButton, touchPoint_) && teamui::isEnabled(joinButton)) {
        ButtonSound();
        TapEffect(joinButton);
        join();
    }
}
