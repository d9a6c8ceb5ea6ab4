/*
 * Asks whether to swap the current team for a new one, and on Yes runs two flows one after the
 * other: leave, then join. PopupEnter stores the new team's record and looks up the current one;
 * the touch handler starts the first flow, and update polls the running one each frame. The phase
 * field steers this: 0 accepts touches, 1 polls leave, 2 polls join. Each ending of a started
 * change goes through done(), which takes the dialog down.
 */
#include "teams/fb_change_team.h"

#include "bridge/demo_class.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/record_text.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "online/record_fields.h"
#include "teams/fb_loading.h"
#include "teams/fb_ot_info.h"
#include "teams/team_rules.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"
#include "teams/teams_keys.h"

using namespace engine;

bool FB_ChangeTeam::init() {
    if (!PopupBase::init("FB_ChangeTeam")) return false;
    // Each new dialog sets these stored step values back to 0, so values left by an earlier change
    // do not carry over into this one.
    for (const char* step :
         {keys::kStepRemoveMemberChange, keys::kStepRemoveTeam1, keys::kStepCreateNewTeam1,
          keys::kStepCreateNewTeam2, keys::kStepUpdateTeam1, keys::kStepUpdateTeam2,
          keys::kStepRemoveTeam2, keys::kStepJoinTeamChange})
        store::setInt(step, 0);
    const PopupFrame frame = teamui::dialogFrame(this, {500, 410});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(576, 310);
    createTitlePlate(layer, {576, 495}, {312, 85}, "Change Team", teamui::titleLook(3));
    closeButton = createCloseButton(layer, {798, 464}, 3);
    // At y 325 of the panel, whose foot stands at y 105.
    createLabelTTF(layer, "Join a new team?", style::kTextFont, 30, {310, 80}, {576, 105 + 325},
                   style::kPopupText, 0);
    yesButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {682, 175}, {185, 70},
                               MultiLanguage("Yes"), {45, {140, 45}, {20, 88, 0, 255}});
    noButton = teamui::button(layer, "Sc9Pop_BlueBTN.png", {467, 175}, {185, 70},
                              MultiLanguage("No"), {45, {140, 45}, {0, 75, 123, 255}});
    scheduleUpdate();
    return true;
}

namespace {

// One side of the change: the team's badge, its name under the badge and the
// side's caption ("My Team", "New Team") below.
void teamSide(Node* layer, float x, const FieldRecord* team, const char* placeholder,
              const char* caption) {
    // A null team, as for a player whose team is not in the records, shows badge 0 and the
    // placeholder name.
    const int icon = team ? bridge::recordNumber(*team, enum_TeamDetail[5], 0, 9999) : 0;
    MSSprite* badge =
        createTPSprite(layer, "FB_TeamBadge" + std::to_string(icon) + ".png", {x, 334}, 1);
    badge->setScale(0.55f);
    const std::string name =
        team && team->count(enum_TeamDetail[2])
            ? bridge::cleanRecordText(teams::fieldOf(*team, enum_TeamDetail[2]), 40)
            : std::string(placeholder);
    // The label is a child of the badge, so it shares the 0.55 scale: size 32 shows at about 17.6.
    // Its position is in the badge's own units, and the top-centre anchor set next makes the text
    // hang down from just below the badge.
    Label* label =
        teamui::text(badge, name, 32, {200, 30}, {badge->getContentSize().width / 2, -5});
    label->setAnchorPoint({0.5f, 1});
    createLabelTTF(layer, caption, style::kTextFont, 25, {150, 25}, {x, 250}, {77, 18, 38, 255}, 0);
}

}  // namespace

// The new team's record is copied because the join reads it again in later frames, after this call
// has returned. The pointer to the current team's record is used within this call alone. If that
// team is not found, teamId stays empty.
void FB_ChangeTeam::PopupEnter(const FieldRecord& newTeam) {
    newTeamRecord = newTeam;
    const std::string current = teams::teamIdOf(UserID);
    const FieldRecord* mine = nullptr;
    if (auto it = LBTeamDetailsNew.find(current); it != LBTeamDetailsNew.end()) {
        teamId = current;
        mine = &it->second;
    }
    teamSide(layer, 462, mine, "MyTeamName", "My Team");
    createTPSprite(layer, "FB_CHT_Arrow.png", {575, 333}, 1);
    teamSide(layer, 687, &newTeamRecord, "NewTeamName", "New Team");
    NEW_popupEnter(layer, dim);
}

void FB_ChangeTeam::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Touches are dropped while a flow runs, so Yes cannot start a second change, and while the
    // layer is still running an action.
    if (phase != 0 || layer->getNumberOfRunningActions() > 0) return;
    if (isTapped(this, closeButton, touchPoint_) || isTapped(this, noButton, touchPoint_)) {
        ButtonSound();
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (!isTapped(this, yesButton, touchPoint_)) return;
    ButtonSound();
    TapEffect(yesButton);
    if (!demoClass::CheckInternetConnection()) return demoClass::ShowInternetMsg(this);
    if (teams::fieldOf(newTeamRecord, enum_TeamDetail[6]) != "Public")
        return showTeamMSG(this,
                           MultiLanguage("To join private team , first leave your current team."));
    // A current team missing from the records: nothing to leave, join at once.
    FB_Loading::showOn(this, FB_Loading::kTagTeamWrite);
    // When the leave does not start, the join starts in this same call and update then polls it
    // from phase 2.
    phase = leave.start(teamId) ? 1 : 2;
    if (phase == 2) {
        std::string refusal;
        if (!join.start(teams::fieldOf(newTeamRecord, enum_TeamDetail[0]), refusal)) done(true);
    }
}

void FB_ChangeTeam::update(float dt) {
    if (phase == 1) {
        const FlowResult r = leave.update(dt);
        // A failed leave ends the change here, before any join is tried. The return matters, as
        // done() removes the dialog.
        if (r == FlowResult::Failed) return done(true);
        if (r == FlowResult::Done) {
            // The join starts in the frame the leave finishes, but its first poll comes with the
            // next update, through the other branch.
            phase = 2;
            std::string refusal;
            if (!join.start(teams::fieldOf(newTeamRecord, enum_TeamDetail[0]), refusal)) {
                // By now the old team has been left. The reason is shown on the parent, which
                // outlives this dialog, and done(false) adds no second message.
                showTeamMSG(getParent(), MultiLanguage(refusal));
                done(false);
            }
        }
    } else if (phase == 2) {
        const FlowResult r = join.update(dt);
        if (r != FlowResult::Running) done(r == FlowResult::Failed);
    }
}

void FB_ChangeTeam::done(bool failed) {
    phase = 0;
    removeChildByTag(FB_Loading::kTagTeamWrite);
    if (failed) showTeamMSG(getParent(), MultiLanguage(kTeamStepFailedText));
    // The parent panel is called back after a failure too, since the leave may already have gone
    // through. Removal comes last because it can destroy this object.
    if (auto* panel = dynamic_cast<FB_OTInfo*>(getParent())) panel->teamJoinCallBack();
    removeFromParent();
}
