/*
 * Searches teams by the typed text and lists the results as rows, each opening an info panel for
 * its team. The Search button checks the text length and calls AddData, which replaces the found
 * records and rebuilds all rows from them. Panels are added as children of this dialog, so it is
 * their parent; JoinTeamCallBack then passes a completed join on to the hub and closes the search.
 */
#include "teams/fb_find_team.h"

#include <algorithm>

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
#include "teams/fb_ot_info.h"
#include "teams/fb_team_popup.h"
#include "teams/team_rules.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"

using namespace engine;

namespace {
constexpr std::size_t kMinSearch = 3;
}

bool FB_FindTeam::init() {
    if (!PopupBase::init("FB_FindTeam")) return false;
    const PopupFrame frame = createPopupFrame(this, {670, 515});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(568, 300);
    createTitlePlate(layer, {568, 537}, {312, 85}, "Find Team", teamui::titleLook(3));
    closeButton = createCloseButton(layer, {871, 527}, 3);
    MSSprite* fieldBack = createTPSprite(layer, "FB_FT_TNameBG.png", {550, 469}, 1);
    Label* caption = createLabelTTF(layer, "Team Name/ID:", style::kTitleFont, 26, {150, 26},
                                    {442, 469}, style::kPopupText, 0);
    // The right-middle anchor fixes the caption's right edge at x 442, so the text ends beside the
    // field whatever its length.
    caption->setAnchorPoint({1, 0.5f});
    caption->setAlignment(TextHAlign::Right, TextVAlign::Center);
    const Size fs = fieldBack->getContentSize();
    field = teamui::editField({fs.width - 10, fs.height}, "Enter Name...", 20);
    field->setPosition({550, 469});
    field->setDelegate(this);
    field->setName("SearchField");
    field->setTag(1);
    layer->addChild(field, 2);
    searchButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {757, 470}, {165, 63},
                                  MultiLanguage("Search"), {32, {120, 32}, {20, 88, 0, 255}});
    teamui::listFrame(layer, {569, 249}, {576, 334});
    list.create(layer, {569, 249}, {576, 334}, {573, 334}, {-287, -165});
    return true;
}

void FB_FindTeam::PopupEnter() { NEW_popupEnter(layer, dim); }

void FB_FindTeam::AddData() {
    found = teams::searchTeams(field->getText(), UserID);
    // The old rows go first; otherwise the new ones would be placed over them from the same top
    // position.
    list.clear();
    const float w = list.width();
    // The rows stand 88 apart, the first one 320/7 below the inner top.
    constexpr float kRowStep = 88;
    // The height is at least that of the view, so a short result starts at the top rather than the
    // bottom. Ten teams give 880 and a first row at int(880 - 45.71) = 834, the next at 746. Three
    // need just 264, so in a view 334 high the first row stands at 288.
    const float inner =
        std::max(float(found.size()) * kRowStep, list.view()->getContentSize().height);
    float y = float(int(double(inner) - 320.0 / 7));
    int k = 0;
    for (const FieldRecord& t : found) {
        Node* row = teamui::teamRow(w, t, k++, teamui::kSearchRow);
        SC9Sprite* join = teamui::rowButton(row, {489, 40}, MultiLanguage("Join"), 5, 2);
        // The row and its Join button open the team alike.
        for (Node* target : {static_cast<Node*>(join), row})
            list.onTap(target, [this, target, t] {
                ButtonSound();
                TapEffect(target);
                if (FB_OTInfo* info = FB_OTInfo::create()) {
                    addChild(info, FB_TeamPopup::kDialogZ);
                    info->PopupEnter(t);
                }
            });
        row->setAnchorPoint({0.5f, 0.5f});
        // With the centre anchor, y is the middle of the row.
        list.place(row, {w / 2, y});
        y -= kRowStep;
    }
    list.showPlaced(float(found.size()) * kRowStep);
}

void FB_FindTeam::JoinTeamCallBack() {
    // The hub is told after 0.2 seconds. The wait runs as an action on the layer, so
    // onTouchesEnded ignores touches meanwhile. The parent must be asked for before
    // removeFromParent, after which there is none.
    layer->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] {
                                          if (auto* hub = dynamic_cast<FB_TeamPopup*>(getParent()))
                                              hub->MemberJoinTeam();
                                          removeFromParent();
                                      }),
                                      nullptr));
}

void FB_FindTeam::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(searchButton)) {
        // Exactly three is enough to search; anything shorter shows the message and leaves the
        // earlier results in place.
        if (field->getText().size() < kMinSearch)
            return showTeamMSG(this, MultiLanguage("Please Enter at-least 3 Character."));
        return AddData();
    }
    list.tap(this, touchPoint_);
}
