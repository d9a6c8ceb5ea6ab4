/*
 * Shows the token count with a Roll button, then hands over to the board through the hub bar that
 * holds the popup. init makes the frame first, because createPopup hangs the panel, texts and
 * buttons on that layer. The touch handler later tests the pointers stored by these two steps.
 */
#include "minigames/roll_dice_start_popup.h"

#include "core/labels.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "events/event_popup_parts.h"
#include "hub/ui_top_panel.h"
#include "minigames/roll_dice_state.h"

using namespace engine;

// No screen opens RollDiceStartPopup: the hub builds it for its id, which
// nothing asks for (the event list opens the board itself).
bool RollDiceStartPopup::init() {
    if (!PopupBase::init("RollDiceStartPopup")) return false;
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    return true;
}

void RollDiceStartPopup::createPopup() {
    createPopupPanel(layer, {568, 318}, {510, 450});
    close = createTPSprite(layer, "UI_Com_CloseNew.png", {804, 509}, 2);
    MSSprite* desc = createTPSprite(layer, "RDE_StartPopupDescBack.png", {568, 326}, 1);
    const float w = desc->getContentSize().width;
    createLabelTTF(desc, "You have enough Whiskers to roll the Dice.", style::kTextFont, 35,
                   {300, 70}, {w / 2, 126}, style::kWhite, 0);
    createLabelTTF(desc, "Let's Roll", style::kTextFont, 50, {375, 50}, {w / 2, 40}, style::kWhite,
                   0)
        ->enableBold();
    MSSprite* panel = createTPSprite(layer, "RDE_TokenInfo.png", {568, 461}, 1);
    const Size ps = panel->getContentSize();
    createTPSprite(panel, "RDE_TokenIcon.png", {15, ps.height / 2 + 2}, 1);
    // The count is read once while the panel is built and the label isn't kept, so a later change
    // of tokens doesn't show here.
    createLabelTTF(panel, std::to_string(RD_GetEarnToken()), style::kTextFont, 40, {125, 40},
                   {ps.width / 2 + 10, ps.height / 2}, {94, 87, 21, 255}, 0);
    roll = createCaptionButton(layer, {568, 187}, {182, 70}, "Roll",
                               {kGreenButtonPicture, 50, {13, 94, 16, 255}, 2, {180, 50}, {0, -2}});
}

void RollDiceStartPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (eventCloseTapped(this, close, touchPoint_, layer, dim)) return;
    // Roll leads to the board: this popup goes at once, the hub bar opens it.
    auto* hub = dynamic_cast<UI_TopPanel*>(getParent());
    // With no parent, or one that isn't a UI_TopPanel, the cast gives null and a tap on Roll does
    // nothing.
    if (!hub || !isTapped(this, roll, touchPoint_)) return;
    ButtonSound();
    hub->OpenPopup(PopupId::RollDicePlay, 0, "", false);
    // Removal comes last, since the parent may hold the last reference to this popup.
    removeFromParent();
}
