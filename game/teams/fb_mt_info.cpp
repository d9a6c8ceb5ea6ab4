#include "teams/fb_mt_info.h"

#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/record_text.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "online/record_fields.h"
#include "teams/fb_lt_cnfrm.h"
#include "teams/fb_team_popup.h"
#include "teams/team_rules.h"
#include "teams/team_widgets.h"

using namespace engine;

namespace {
const std::string& teamField(int i) { return enum_TeamDetail[i]; }
constexpr std::size_t kShownIdChars = 6;
}  // namespace

bool FB_MTInfo::init() {
    if (!PopupBase::init("FB_MTInfo")) return false;
    const PopupFrame frame = createPopupFrame(this, {670, 510});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(569, 292);
    TitleLook look;
    look.font = style::kTextFont;
    createTitlePlate(layer, {569, 527}, {312, 85}, "About", look);
    closeButton = createCloseButton(layer, {873, 527}, 3);
    leaveButton = teamui::button(layer, "Sc9Pop_RedBTN.png", {568, 118}, {185, 65},
                                 MultiLanguage("Leave"), 32);
    return true;
}

void FB_MTInfo::PopupEnter(FieldRecord team) {
    teamRecord = std::move(team);
    const FieldRecord& t = teamRecord;
    MSSprite* badge = createTPSprite(
        layer, "FB_TeamBadge" + std::to_string(teams::numberOf(t, teamField(5))) + ".png",
        {380, 452}, 1);
    badge->setScale(0.6f);
    teamui::text(layer, bridge::cleanRecordText(teams::fieldOf(t, teamField(2)), 40), 28, {300, 30},
                 {600, 462});
    teamui::text(layer, bridge::cleanRecordText(teams::fieldOf(t, teamField(10)), 60), 24,
                 {300, 30}, {600, 427});
    const int score = teams::membersByLevel(t).score;
    const std::string id = teams::fieldOf(t, teamField(0)).substr(0, kShownIdChars);
    const std::pair<const char*, std::string> rows[] = {
        {"Members", std::to_string(teamMemberEntries(t)) + "/" + std::to_string(kMaxTeamMembers)},
        {"Team ID", id},
        {"Team Type",
         MultiLanguage(teams::fieldOf(t, teamField(6)) == "Public" ? "Public" : "Private")},
        {"Required Level", std::to_string(teams::numberOf(t, teamField(8)))},
        {"Team Score", std::to_string(score)},
        {"Weekly Helps", std::to_string(teams::numberOf(t, teamField(9)))}};
    float y = 380;
    for (const auto& [caption, value] : rows) {
        teamui::text(layer, MultiLanguage(caption), 24, {200, 28}, {420, y});
        teamui::text(layer, value, 24, {160, 28}, {760, y});
        // A line leads from the caption to its value.
        createTPSprite(layer, "FB_MTI_DLine.png", {600, y}, 1);
        y -= 40;
    }
    NEW_popupEnter(layer, dim);
}

void FB_MTInfo::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(leaveButton)) {
        if (!teamRecord.count(teamField(0))) return;
        if (FB_LTCnfrm* confirm = FB_LTCnfrm::create()) {
            addChild(confirm, FB_TeamPopup::kDialogZ);
            confirm->PopupEnter(teamRecord.at(teamField(0)));
        }
    }
}

void FB_MTInfo::removeMemberFromTeam() {
    layer->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] {
                                          if (auto* hub = dynamic_cast<FB_TeamPopup*>(getParent()))
                                              hub->MemberLeaveTeam();
                                          removeFromParent();
                                      }),
                                      nullptr));
}
