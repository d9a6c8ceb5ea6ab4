#include "teams/fb_ot_info.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "bridge/record_text.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/store.h"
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
const std::string& teamField(int i) { return enum_TeamDetail[i]; }
}  // namespace

bool FB_OTInfo::init() {
    if (!PopupBase::init("FB_OTInfo")) return false;
    store::setInt(keys::kStepJoinTeam, 0);
    const PopupFrame frame = createPopupFrame(this, {670, 540});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(568, 300);
    TitleLook look;
    look.font = style::kTextFont;
    createTitleBack(layer, {568, 560}, {312, 85}, MultiLanguage("Team Info"), look);
    closeButton = createCloseButton(layer, {880, 555}, 3);
    memberList.create(layer, {568, 250}, {560, 250});
    joinButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {568, 80}, {200, 66},
                                MultiLanguage("Join"), 32);
    scheduleUpdate();
    return true;
}

void FB_OTInfo::PopupEnter(const FieldRecord& team) {
    team_ = team;
    const std::string name = bridge::cleanRecordText(teams::fieldOf(team, teamField(2)), 60);
    teamui::text(layer, name, 30, {400, 36}, {568, 490});
    teamui::text(layer, bridge::cleanRecordText(teams::fieldOf(team, teamField(10)), 90), 22,
                 {520, 28}, {568, 455});
    teamui::text(
        layer,
        MultiLanguage("Members") + " " + std::to_string(teamMemberEntries(team)) + "/" +
            std::to_string(kMaxTeamMembers) + "   " +
            MultiLanguage(teams::fieldOf(team, teamField(6)) == "Public" ? "Public" : "Private") +
            "   " + MultiLanguage("Required Level") + " " +
            std::to_string(teams::numberOf(team, teamField(8))),
        22, {560, 28}, {568, 415});
    std::vector<std::string> members = getTeamMember(team);
    std::sort(members.begin(), members.end());
    const std::string leader = teams::fieldOf(team, teamField(0));
    for (const std::string& m : members) {
        Node* row = teamui::row(memberList.width(), 40);
        std::string shown = bridge::cleanRecordText(
            teams::fieldOf(teams::userRecordOf(m), enum_LBUserDetail[1]), 40);
        if (m == leader) shown += " (" + MultiLanguage("Leader") + ")";
        teamui::text(row, shown, 22, {500, 30}, {memberList.width() / 2, 20});
        memberList.add(row, 2);
    }
    memberList.layout(false);
    const std::string own = teams::teamIdOf(UserID);
    if (!own.empty() && own == leader) {
        setJoinState("Joined");
    } else if (auto live = LBTeamDetailsNew.find(leader); live != LBTeamDetailsNew.end()) {
        for (const std::string& id : getTeamRequests(live->second))
            if (id == UserID) setJoinState("Requesting");
    }
    NEW_popupEnter(layer, dim);
}

void FB_OTInfo::setJoinState(const std::string& state) {
    joinState_ = state;
    if (Label* l = teamui::captionOf(joinButton)) l->setString(MultiLanguage(state));
    teamui::setEnabled(joinButton, state == "Join");
}

void FB_OTInfo::lock() { layer->runAction(DelayTime::create(2.0f)); }

void FB_OTInfo::join() {
    if (!demoClass::CheckInternetConnection()) return demoClass::ShowInternetMsg(this);
    if (!team_.count(teamField(8))) return;
    if (teams::numberOf(team_, teamField(8)) > getReachLevelGlobal()) {
        showTeamMSG(this, MultiLanguage("Your level is not high enough!"));
        return lock();
    }
    if (isTeamFull(team_)) {
        showTeamMSG(this, MultiLanguage("This Team is Full!"));
        return lock();
    }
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
    if (teams::fieldOf(team_, teamField(6)) == "Public") {
        std::string refusal;
        if (!joinFlow.start(id, refusal)) {
            showTeamMSG(this, MultiLanguage(refusal));
            return lock();
        }
        joining = true;
        FB_Loading::showOn(this, FB_Loading::kTagTeamWrite);
        return;
    }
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
    joining = false;
    if (r == FlowResult::Failed) {
        removeChildByTag(FB_Loading::kTagTeamWrite);
        showTeamMSG(this, MultiLanguage(kTeamStepFailedText));
        return;
    }
    layer->runAction(Sequence::create(DelayTime::create(0.1f),
                                      CallFunc::create([this] { teamJoinCallBack(); }), nullptr));
}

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
    if (layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (isTapped(this, joinButton, touchPoint_) && teamui::isEnabled(joinButton)) {
        ButtonSound();
        TapEffect(joinButton);
        join();
    }
}
