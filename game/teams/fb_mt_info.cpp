/*
 * Shows the player's own team and offers to leave it. init lays out the panel with placeholder
 * texts, and PopupEnter keeps the team record, replaces the placeholders with the fields it holds
 * and brings the panel in. A tap on Leave opens FB_LTCnfrm over the panel with the team's id. Once
 * the player has left, removeMemberFromTeam tells the parent FB_TeamPopup and takes the panel
 * away.
 */
#include "teams/fb_mt_info.h"

#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/record_text.h"
#include "core/sc9_sprite.h"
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
// Gives the record key for a field number. Here 0 is the team's id, 2 its name, 3 the member
// count, 5 the badge, 6 the type, 8 the required level, 9 the weekly helps and 10 the description.
const std::string& teamField(int i) { return enum_TeamDetail[i]; }
// Shortens the id on screen only; leaving uses the whole id from the record.
constexpr std::size_t kShownIdChars = 6;
constexpr std::size_t kShownValueBytes = 24;
constexpr Color4B kLeaveOutline{154, 0, 0, 255};

// The rows under the name, top down; values as placeholders until filled.
struct AboutRow {
    const char* caption;
    float y;
    float lineY;
    const char* placeholder;
};
// The order is fixed by PopupEnter, which fills values[0] to values[4] by position: moving a row
// here means changing the index there as well.
constexpr AboutRow kAboutRows[FB_MTInfo::kRows] = {
    {"Team ID", 329, 329, "01234"},     {"Team Type", 283, 286, "Public"},
    {"Required Level", 241, 243, "40"}, {"Team Score", 199, 200, "65"},
    {"Weekly Helps", 154, 157, "0"},
};
constexpr float kCaptionX = 83;
constexpr float kValueX = 575;
constexpr float kLineX = 379;

// A bold label in the text font whose text is shown as it stands.
Label* shownText(Node* parent, const std::string& shown, int size, const Size& box,
                 const Vec2& pos) {
    // Created empty and filled with setString, so the text itself does not pass through
    // createLabelTTF.
    Label* l = createLabelTTF(parent, "", style::kTextFont, size, {box.width, box.height}, pos,
                              style::kPopupText, 0);
    l->setString(shown);
    l->enableBold();
    return l;
}

// With the anchor on the left edge, the label's x is where its text begins, whatever its length.
// Returns the label so that calls can be nested.
Label* leftAligned(Label* l) {
    l->setAnchorPoint({0, 0.5f});
    l->setHorizontalAlignment(TextHAlign::Left);
    return l;
}
}  // namespace

bool FB_MTInfo::init() {
    if (!PopupBase::init("FB_MTInfo")) return false;
    const PopupFrame frame = teamui::dialogFrame(this, {670, 510});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    // Standing on its foot at (569, 37).
    SC9Sprite* panel = frame.panel;
    // The panel is placed by its centre: 37 + 255 = 292 puts its foot at 37. The title plate then
    // comes to 37 + 510 - 20 = 527, level with the close button.
    panel->setPosition(569, 37 + 510 / 2);
    createTitlePlate(layer, {569, 37 + 510 - 20}, {312, 85}, "About", teamui::titleLook());
    closeButton = createCloseButton(layer, {873, 527}, 3);
    SC9Sprite* frameIn = createSC9Sprite(panel, "Sc9Pop_LBScrollClip.png", {670 / 2, 241}, 0);
    frameIn->setScale9PrefSize({575, 235}, 0, 0, 0, 0);
    badge = createTPSprite(panel, "FB_TeamBadge0.png", {146, 415}, 1);
    badge->setScale(0.6f);
    teamName = leftAligned(teamui::text(panel, "Team Name", 28, {200, 28}, {230, 425}));
    teamName->enableBold();
    description = leftAligned(teamui::text(panel, "TDesc", 30, {250, 35}, {230, 390}));
    members = teamui::membersBox(panel, {560, 402}, 3);
    for (int i = 0; i < kRows; ++i) {
        const AboutRow& row = kAboutRows[i];
        Label* c = leftAligned(createLabelTTF(panel, row.caption, style::kTextFont, 27, {140, 27},
                                              {kCaptionX, row.y}, style::kPopupText, 0));
        c->enableBold();
        values[i] = shownText(panel, row.placeholder, 25, {95, 25}, {kValueX, row.y});
        createTPSprite(panel, "FB_MTI_DLine.png", {kLineX, row.lineY}, 1);
    }
    leaveButton = teamui::button(layer, "Sc9Pop_RedBTN.png", {568, 118}, {185, 65},
                                 MultiLanguage("Leave"), {32, {120, 32}, kLeaveOutline, 2});
    return true;
}

// A field the record lacks keeps its placeholder from init. The score is the exception: it is
// worked out from the record's members and always set.
void FB_MTInfo::PopupEnter(FieldRecord team) {
    // The record is moved into the member, since Leave needs the id long after this call. From
    // here on the parameter must not be read, so the helpers below refer to teamRecord.
    teamRecord = std::move(team);
    const FieldRecord& t = teamRecord;
    auto has = [&t](int field) { return t.count(teamField(field)) > 0; };
    auto shown = [&t](int field) {
        return bridge::cleanRecordText(teams::fieldOf(t, teamField(field)), kShownValueBytes);
    };
    // The badge number becomes part of the file name: a field reading 3 loads FB_TeamBadge3.png.
    if (has(5))
        badge->setTexture("FB_TeamBadge" + std::to_string(teams::numberOf(t, teamField(5))) +
                          ".png");
    if (has(2)) teamName->setString(bridge::cleanRecordText(teams::fieldOf(t, teamField(2)), 40));
    if (has(10))
        description->setString(bridge::cleanRecordText(teams::fieldOf(t, teamField(10)), 60));
    if (has(3)) members->setString(shown(3) + "/" + std::to_string(kMaxTeamMembers));
    // Cut first, cleaned after: an id of 1234567890 shows as 123456.
    if (has(0))
        values[0]->setString(
            bridge::cleanRecordText(teams::fieldOf(t, teamField(0)).substr(0, kShownIdChars)));
    if (has(6)) values[1]->setString(shown(6));
    if (has(8)) values[2]->setString(shown(8));
    values[3]->setString(std::to_string(teams::membersByLevel(t).score));
    if (has(9)) values[4]->setString(shown(9));
    NEW_popupEnter(layer, dim);
}

void FB_MTInfo::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Taps, Close included, are ignored while the layer runs an action, for example during the
    // delay in removeMemberFromTeam.
    if (layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(leaveButton)) {
        // Without an id there is no team to name to the confirmation, so the tap does nothing. The
        // test also keeps at() below from throwing.
        if (!teamRecord.count(teamField(0))) return;
        if (FB_LTCnfrm* confirm = FB_LTCnfrm::create()) {
            addChild(confirm, FB_TeamPopup::kDialogZ);
            confirm->PopupEnter(teamRecord.at(teamField(0)));
        }
    }
}

// The delay runs on the layer, which also blocks taps meanwhile. The hub is told before the panel
// removes itself, because getParent() leads to it only while the panel is attached. Under any
// other parent the panel just goes.
void FB_MTInfo::removeMemberFromTeam() {
    layer->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] {
                                          if (auto* hub = dynamic_cast<FB_TeamPopup*>(getParent()))
                                              hub->MemberLeaveTeam();
                                          removeFromParent();
                                      }),
                                      nullptr));
}
