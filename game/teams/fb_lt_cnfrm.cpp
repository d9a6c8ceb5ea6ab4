/*
 * Confirms leaving a team and sees the leave through. PopupEnter stores the team id, Yes starts
 * the leave flow with it, and update polls the flow while leaving is set. finish() then either
 * keeps the dialog open for another try or tells the screen beneath and removes the dialog.
 */
#include "teams/fb_lt_cnfrm.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "teams/fb_loading.h"
#include "teams/fb_mt_info.h"
#include "teams/fb_team_popup.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"
#include "teams/teams_keys.h"

using namespace engine;

bool FB_LTCnfrm::init() {
    if (!PopupBase::init("FB_LTCnfrm")) return false;
    // The stored step values start from 0 for each new dialog, so an earlier leave's values are
    // not taken for this one's.
    for (const char* step :
         {keys::kStepRemoveMemberLeave, keys::kStepRemoveTeam1, keys::kStepCreateNewTeam1,
          keys::kStepCreateNewTeam2, keys::kStepUpdateTeam1, keys::kStepUpdateTeam2,
          keys::kStepRemoveTeam2})
        store::setInt(step, 0);
    const PopupFrame frame = teamui::dialogFrame(this, {485, 320});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(576, 342);
    createTitlePlate(layer, {576, 482}, {312, 85}, "Leave Team", teamui::titleLook(3));
    closeButton = createCloseButton(layer, {798, 464}, 3);
    createLabelTTF(layer, "Are You Sure You Want To Leave Team?", style::kTitleFont, 30, {310, 80},
                   {576, 372}, style::kPopupText, 0);
    yesButton = teamui::button(layer, "Sc9Pop_RedBTN.png", {478, 255}, {180, 70},
                               MultiLanguage("Yes"), {45, {140, 45}, {154, 0, 0, 255}, 2});
    noButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {671, 256}, {180, 70},
                              MultiLanguage("No"), {45, {140, 45}, {20, 88, 0, 255}, 2});
    scheduleUpdate();
    return true;
}

void FB_LTCnfrm::PopupEnter(const std::string& team) {
    teamId = team;
    NEW_popupEnter(layer, dim);
}

void FB_LTCnfrm::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (leaving || layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton) || buttonTapped(noButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (!buttonTapped(yesButton)) return;
    if (!demoClass::CheckInternetConnection()) return demoClass::ShowInternetMsg(this);
    // If the flow does not start, leaving stays false, so no veil goes up and the buttons keep
    // working.
    if (!leave.start(teamId)) return;
    leaving = true;
    FB_Loading::showOn(this, FB_Loading::kTagTeamWrite);
}

void FB_LTCnfrm::update(float dt) {
    if (!leaving) return;
    const FlowResult r = leave.update(dt);
    if (r != FlowResult::Running) finish(r == FlowResult::Failed);
}

void FB_LTCnfrm::finish(bool failed) {
    leaving = false;
    removeChildByTag(FB_Loading::kTagTeamWrite);
    auto* hub = dynamic_cast<FB_TeamPopup*>(getParent());
    // The dialog can lie directly on the hub or on a panel that is itself the hub's child, so the
    // search goes up two levels.
    if (!hub && getParent()) hub = dynamic_cast<FB_TeamPopup*>(getParent()->getParent());
    // A failed removal leaves the player in the team: the dialog stays.
    if (failed && isUserMemberOfTeam(UserID)) {
        showTeamMSG(this, MultiLanguage(kTeamStepFailedText));
        return;
    }
    Node* shown = hub ? static_cast<Node*>(hub) : getParent();
    // Reaching here with a failure means the player is already out of the team and a different
    // part of the flow failed. The message goes on a node that stays after this dialog is gone.
    if (failed && shown) showTeamMSG(shown, MultiLanguage(kTeamStepFailedText));
    // An info panel takes precedence and is the one told, even when the hub was found above it.
    if (auto* panel = dynamic_cast<FB_MTInfo*>(getParent()))
        panel->removeMemberFromTeam();
    else if (hub)
        hub->MemberLeaveTeam();
    removeFromParent();
}
