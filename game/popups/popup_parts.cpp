#include "popups/popup_parts.h"

#include <cstdio>

#include "bridge/system_ui.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/store.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"

using namespace engine;

namespace {
constexpr int kCaptionTag = 7101;
}  // namespace

PopupShell createPopupShell(Node* popup, const Size& panelSize, const Vec2& panelPos) {
    const PopupFrame frame = createPopupFrame(popup, panelSize);
    frame.panel->setPosition(panelPos);
    return {frame.dim, frame.layer, frame.panel};
}

SC9Sprite* addTitlePlate(Node* parent, const Vec2& pos, const Size& plateSize,
                         const std::string& text, const char* font, int fontSize,
                         const Color4B& outline, Label** title) {
    SC9Sprite* plate = createSC9Sprite(parent, "Sc9Pop_TitleBack.png", pos, 2);
    plate->setScale9PrefSize(plateSize, 0, 0, 0, 0);
    Label* label =
        createLabelTTF(plate, text, font, fontSize, {plateSize.width - 60, plateSize.height - 30},
                       {plateSize.width / 2, plateSize.height / 2 + 4}, Color4B::WHITE, 0);
    label->enableOutline(outline, 2);
    StringConvertToUpperCase(label);
    if (title) *title = label;
    return plate;
}

SC9Sprite* addTextButton(Node* parent, const char* picture, const Size& size, const Vec2& pos,
                         const std::string& text, int fontSize, const Color4B& outline) {
    SC9Sprite* button = createSC9Sprite(parent, picture, pos, 3);
    button->setScale9PrefSize(size, 0, 0, 0, 0);
    Label* caption =
        createLabelTTF(button, text, kPopupTitleFont, fontSize, {size.width - 20, size.height - 14},
                       {size.width / 2, size.height / 2}, Color4B::WHITE, 0);
    caption->enableOutline(outline, 2);
    caption->setTag(kCaptionTag);
    return button;
}

Label* buttonCaption(Node* button) {
    return button ? dynamic_cast<Label*>(button->getChildByTag(kCaptionTag)) : nullptr;
}

bool isBusy(Node* node) { return node && node->getNumberOfRunningActions() > 0; }

void runThen(Node* node, float wait, std::function<void()> step, float after) {
    if (after > 0)
        node->runAction(Sequence::create(DelayTime::create(wait), CallFunc::create(std::move(step)),
                                         DelayTime::create(after)));
    else
        node->runAction(
            Sequence::create(DelayTime::create(wait), CallFunc::create(std::move(step))));
}

void closeWithExit(Node* layer, Node* popup, Node* dim, float wait, float after) {
    runThen(
        layer, wait, [popup, dim] { PopupExitEffectCommon(popup, dim); }, after);
}

void removeNow(Node* popup) {
    popup->retain();
    popup->removeFromParent();
    popup->release();
}

bool hits(Node* space, Node* node, const Vec2& point) {
    if (!node || !node->isVisible() || node->getPosition() == kParked) return false;
    return isTapped(space, node, point);
}

void discardStaleRewardFlag(const char* name) {
    if (!store::getBool(name)) return;
    engine::log("Reward flag %s was left by an earlier popup; not paid here", name);
    store::setBool(name, false);
}

bool takeRewardFlag(const char* name) {
    if (!store::getBool(name)) return false;
    store::setBool(name, false);
    return true;
}

int memberDiamonds(int diamonds) {
    if (!IsSubscriptionActive) return diamonds;
    char text[160];
    std::snprintf(text, sizeof text,
                  "Congratulations! You got extra %d Diamonds for your Diamond membership.",
                  diamonds);
    bridge::showNativeMessage(MultiLanguage(text), " ");
    return diamonds * 2;
}
