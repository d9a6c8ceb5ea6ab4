/*
 * Gives the event popups a common frame and common tap handling. The frame function hands back the
 * two nodes that the close function later needs for the exit, and the tour step reaches the hub
 * bar through the popup's parent.
 */
#include "events/event_popup_parts.h"

#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/popup_base.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "hub/ui_top_panel.h"

namespace {
constexpr int kTapAnywhereIdentity = hint::kHubTapAnywhere;
}  // namespace

engine::Layer* addEventPopupFrame(engine::Node* popup, MSSprite** dim) {
    *dim = addPopupDim(popup);
    engine::Layer* content = engine::Layer::create();
    popup->addChild(content, 1);
    return content;
}

// A parent of another type gives null, as does a popup without a parent.
UI_TopPanel* eventHubOf(engine::Node* popup) {
    return popup ? dynamic_cast<UI_TopPanel*>(popup->getParent()) : nullptr;
}

// A button with a running action refuses the tap, so its own effect must end first.
bool eventCloseTapped(engine::Node* popup, MSSprite* close, const engine::Vec2& touch,
                      engine::Node* content, engine::Node* dim) {
    if (!close || !isTapped(popup, close, touch) || close->getNumberOfRunningActions() > 0 ||
        !checkForHintTap(close->getIdentity()))
        return false;
    ButtonSound();
    TapEffect(close);
    NEW_popupExit(content, dim, popup);
    return true;
}

// The tap counts as taken even when no hub bar holds the popup.
bool eventTourTapAnywhere(engine::Node* popup) {
    if (!isHintAvailable || !checkForHintTap(kTapAnywhereIdentity)) return false;
    if (UI_TopPanel* hub = eventHubOf(popup)) hub->nextHintStep();
    return true;
}
