/*
 * Builds both rule popups from one routine fed by a constant layout. Each subclass's init names
 * the popup through PopupBase::init and hands its layout to initRules, which makes the frame,
 * panel, title, OK button and rows, then starts the entrance. The shared onTouchesEnded closes the
 * popup when OK is tapped.
 */
#include "tournament/trm_info_popup.h"

#include <array>
#include <cstdio>

#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "events/event_popup_parts.h"

using namespace engine;

struct TRMRulesRow {
    Vec2 centre;
    const char* text;
};

// Stands outside the unnamed namespace because the header forward-declares it for initRules. The
// icon is a printf pattern with one %d for the row index, counted from 0, and rowCount must not
// exceed the array behind rows.
struct TRMRulesLayout {
    const char* title;
    Vec2 panelPos;  // bottom centre
    Size panelSize;
    float titleLift;
    Vec2 okPos;
    const char* box;
    const char* lastBox;
    const char* icon;
    float iconX;
    Vec2 textBox;
    Vec2 textShift;  // from the box's centre
    const TRMRulesRow* rows;
    int rowCount;
};

namespace {

// clang-format off
constexpr TRMRulesRow kTournamentRows[] = {
    {{571, 492}, "Play any level except bonus level!"},
    {{571, 405}, "Serve dishes to improve score!"},
    {{571, 316}, "Compete with other players!"},
    {{571, 230}, "Make your ways to top of the leaderboard!"},
    {{571, 153}, "Top 6 players get prize!"},
};
constexpr TRMRulesRow kLeagueRows[] = {
    {{569, 443}, "Earn top spot in the leaderboard!"},
    {{569, 314}, "Move up to higher leagues!"},
    {{569, 200}, "Receive bigger prizes!"},
};
const TRMRulesLayout kTournamentRules{
    "Chef's Tournament", {570, 5}, {480, 590}, 4, {574, 77},
    "TRMChefInfo_PopupBox1.png", "TRMChefInfo_PopupBox2.png", "TRMChefInfo_PopupIcon%d.png",
    40, {290, 50}, {30, 10}, kTournamentRows, 5};
const TRMRulesLayout kLeagueRules{
    "Chef's League", {570, 25}, {480, 550}, 2, {574, 106},
    "TRMLeagueInfo_PopupBox1.png", "TRMLeagueInfo_PopupBox2.png", "TRMLeagueInfo_PopupIcon%d.png",
    60, {250, 60}, {60, 15}, kLeagueRows, 3};
// clang-format on

}  // namespace

bool TRMRulesPopup::initRules(const TRMRulesLayout& l) {
    layer = addEventPopupFrame(this, &dim);
    // panelPos is the bottom centre but the panel is placed by its middle: for the tournament 5 +
    // 590 / 2 gives y 300.
    createPopupPanel(layer, {l.panelPos.x, l.panelPos.y + l.panelSize.height / 2}, l.panelSize);
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {270, 60};
    PopupTitle title = createTitlePlate(
        layer, {l.panelPos.x, l.panelPos.y + l.panelSize.height - 20}, {312, 85}, l.title, look);
    if (title.label) title.label->setPositionY(title.label->getPositionY() + l.titleLift);
    ok = createCaptionButton(layer, l.okPos, {230, 65}, "OK",
                             {kGreenButtonPicture, 50, {20, 86, 0, 255}, 2, {200, 50}, {0, -2}});
    for (int i = 0; i < l.rowCount; ++i) {
        // The last row has its own box picture, and its icon and text sit at the box's mid-height,
        // while the other rows raise the icon by 10 and the text by textShift.y.
        const bool last = i == l.rowCount - 1;
        MSSprite* box = createTPSprite(layer, last ? l.lastBox : l.box, l.rows[i].centre, 1);
        const Size s = box->getContentSize();
        const float lift = last ? 0 : 10;
        char icon[64];
        std::snprintf(icon, sizeof icon, l.icon, i);
        createTPSprite(box, icon, {l.iconX, s.height / 2 + lift}, 1);
        Label* text =
            createLabelTTF(box, l.rows[i].text, style::kTextFont, 30, l.textBox,
                           {s.width / 2 + l.textShift.x, s.height / 2 + (last ? 0 : l.textShift.y)},
                           style::kPopupText, 0);
        text->setHorizontalAlignment(TextHAlign::Left);
    }
    NEW_popupEnter(layer, dim);
    return true;
}

void TRMRulesPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // The button's running action counts as a tap already taken, so a quick second tap on OK
    // cannot start the exit twice.
    if (isBusy(layer) || !isTapped(this, ok, touchPoint_) || ok->getNumberOfRunningActions() > 0)
        return;
    ButtonSound();
    TapEffect(ok);
    NEW_popupExit(layer, dim, this);
}

bool TRM_InfoPopup::init() {
    // The && keeps initRules from building anything when the base init fails.
    return PopupBase::init("TRM_InfoPopup") && initRules(kTournamentRules);
}

bool TRM_InfoPopup2::init() { return PopupBase::init("TRM_InfoPopup2") && initRules(kLeagueRules); }
