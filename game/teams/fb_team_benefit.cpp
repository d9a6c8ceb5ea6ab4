/*
 * Lays out a small static popup: a title, a question and three icon rows in a box, with a close
 * button. init only places the nodes; the entrance is played by PopupEnter, which FB_TeamPopup
 * calls after adding the popup to itself. Touches do nothing but close it.
 */
#include "teams/fb_team_benefit.h"

#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "teams/team_widgets.h"

using namespace engine;

namespace {
constexpr const char* kBenefits[] = {"Get free Heart", "Get free Coins", "Chat With Team Members"};
}

bool FB_TeamBenefit::init() {
    if (!PopupBase::init("FB_TeamBenefit")) return false;
    const PopupFrame frame = createPopupFrame(this, {500, 425});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(576, 302);
    createTitlePlate(layer, {576, 495}, {312, 85}, "Benefits of Team", teamui::titleLook(5));
    closeButton = createCloseButton(layer, {799, 480}, 3);
    // The box the three rows stand in.
    createSC9Sprite(layer, "Sc9Pop_LBScrollClip.png", {576, 270}, 1)
        ->setScale9PrefSize({405, 270}, 0, 0, 0, 0);
    createLabelTTF(layer, "What are the benefits of team?", style::kTextFont, 30, {375, 30},
                   {576, 430}, style::kPopupText, 0);
    for (int i = 0; i < 3; ++i) {
        // Rows stand 90 apart from y 355 down, so the last one (i = 2) is at 355 - 180 = 175. The
        // same i picks the picture and its text in kBenefits.
        MSSprite* icon = createTPSprite(layer, "FB_Benefit_Icon" + std::to_string(i) + ".png",
                                        {431, 355.f - 90 * i}, 1);
        const Size s = icon->getContentSize();
        // A child of the icon, so its place is in the icon's own space: 32 past the right edge, at
        // half its height.
        Label* l = createLabelTTF(icon, kBenefits[i], style::kTextFont, 30, {260, 30},
                                  {s.width + 32, s.height / 2}, style::kPopupText, 0);
        l->setAnchorPoint({0, 0.5f});
        l->setAlignment(TextHAlign::Left, TextVAlign::Center);
        // A line between the rows.
        if (i < 2) createTPSprite(layer, "FB_Benefit_Line.png", {576, 355.f - 90 * i - 40}, 1);
    }
    return true;
}

void FB_TeamBenefit::PopupEnter() { NEW_popupEnter(layer, dim); }

void FB_TeamBenefit::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // A tap while the layer still runs an action is dropped, so the exit is not started over
    // another animation there.
    if (layer->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
    }
}
