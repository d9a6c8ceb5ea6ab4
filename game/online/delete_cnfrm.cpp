/*
 * Lays out the confirmation popup and turns a finished touch into one of two outcomes. init builds
 * the nodes through createPopup, PopupEnter and leave animate popupLayer, and onTouchesEnded
 * ignores touches while that layer has an action running. No and close share the path that ends in
 * leave, while Yes puts a DataDelete notice on the parent and removes this popup without the exit
 * animation. No data is deleted here.
 */
#include "online/delete_cnfrm.h"

#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "online/data_delete.h"

using namespace engine;

namespace {
constexpr const char* kFont = "Bernhardt CG Bold Regular.otf";
const Color4B kPurple{113, 38, 174, 255};
const Color4B kTitleOutline{105, 21, 165, 255};
const Color4B kYesOutline{154, 0, 0, 255};
const Color4B kNoOutline{6, 95, 0, 255};

// A caption below a picture, hanging from its lower edge.
void captionBelow(MSSprite* picture, const char* text, float width) {
    Label* l = createLabelTTF(picture, text, kFont, 28, {width, 50},
                              {picture->getContentSize().width / 2, -2}, kPurple, 0);
    l->setAnchorPoint({0.5f, 1});
    l->setAlignment(TextHAlign::Center, TextVAlign::Top);
}

SC9Sprite* button(Node* parent, const char* picture, const Vec2& pos, const char* text,
                  const Color4B& outline) {
    SC9Sprite* b = createSC9Sprite(parent, picture, pos, 1);
    b->setScale9PrefSize({170, 60}, 0, 0, 0, 0);
    // Read after the size is set, so the caption is centred on the stretched button: at 170 by 60
    // it sits at 85, 28.
    const Size s = b->getContentSize();
    Label* l = createLabelTTF(b, text, kFont, 52, {140, 50}, {s.width / 2, s.height / 2 - 2},
                              Color4B::WHITE, 0);
    l->enableOutline(outline, 2);
    return b;
}
}  // namespace

Scene* DeleteCnfrm::createScene() { return createPopupScene<DeleteCnfrm>(); }

bool DeleteCnfrm::init() {
    if (!PopupBase::init("DeleteCnfrm")) return false;
    createPopup();
    return true;
}

void DeleteCnfrm::createPopup() {
    const PopupFrame frame =
        createPopupFrame(this, {462, 346}, {.dimAt = {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}});
    dim = frame.dim;
    dim->setOpacity(255);
    popupLayer = frame.layer;
    panel = frame.panel;
    panel->setPosition(568, 360);
    panel->setScale(1.15f);
    ribbon = createSC9Sprite(popupLayer, "Sc9Pop_TitleBack.png", {568, 520}, 1);
    ribbon->setScale9PrefSize({312, 85}, 0, 0, 0, 0);
    title = createLabelTTF(popupLayer, "Are You Sure?", kFont, 40, {225, 47}, {568, 523},
                           Color4B::WHITE, 0);
    title->enableOutline(kTitleOutline, 2);
    title->setLocalZOrder(2);  // over the ribbon
    StringConvertToUpperCase(title);
    captionBelow(createTPSprite(popupLayer, "RE2_DeleteCnfrmCup.png", {459, 425}, 1),
                 "Your game Progress", 130);
    createTPSprite(popupLayer, "RE2_DeleteCnfrmarrow.png", {567, 445}, 1);
    captionBelow(createTPSprite(popupLayer, "RE2_DeleteCnfrmdustbin.png", {669, 425}, 1),
                 "Permanently Delete", 160);
    closeButton = createTPSprite(popupLayer, "UI_Com_CloseNew.png", {765, 524}, 2);
    createLabelTTF(popupLayer, "Are you sure you want to delete all your saved Data?", kFont, 30,
                   {395, 65}, {568, 280}, kPurple, 0);
    yesButton = button(popupLayer, "Sc9Pop_RedBTN.png", {465, 200}, "Yes", kYesOutline);
    noButton = button(popupLayer, "Sc9Pop_BlueBTN.png", {680, 200}, "No", kNoOutline);
}

void DeleteCnfrm::PopupEnter() { NEW_popupEnter(popupLayer, dim); }

void DeleteCnfrm::leave() { NEW_popupExit(popupLayer, dim, this); }

void DeleteCnfrm::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (popupLayer->getNumberOfRunningActions() > 0) return;
    // A button whose own action is still running does not count as tapped, so a quick second tap
    // is not answered twice.
    auto tapped = [&](Node* b) {
        return isTapped(this, b, touchPoint_) && !b->getNumberOfRunningActions();
    };
    if (tapped(closeButton) || tapped(noButton)) {
        // Picked before TapEffect, as an action started on the button would make tapped false.
        Node* b = tapped(closeButton) ? static_cast<Node*>(closeButton) : noButton;
        ButtonSound();
        TapEffect(b);
        leave();
        return;
    }
    if (tapped(yesButton)) {
        ButtonSound();
        TapEffect(yesButton);
        // The parent is fetched and given the notice before removeFromParent, which cuts the link
        // to it. That call comes last because it may free this popup. Without a parent, or if the
        // notice cannot be made, the popup still goes.
        Node* parent = getParent();
        if (parent)
            if (DataDelete* notice = DataDelete::create()) parent->addChild(notice, kNoticeZ);
        removeFromParent();
    }
}
