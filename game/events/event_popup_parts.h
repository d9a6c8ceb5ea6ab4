#pragma once

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/scene.h"

class UI_TopPanel;

// What the event popups share: their frame, the hub bar they sit on, the
// close button's tap and the tour's tap-anywhere step.

// The dim backdrop (z 0, into *dim) and the content layer (z 1) of popup.
engine::Layer* addEventPopupFrame(engine::Node* popup, MSSprite** dim);
// The hub bar holding popup, null elsewhere.
UI_TopPanel* eventHubOf(engine::Node* popup);
// A tap on the idle close button, allowed by the tour: the common exit of
// content and dim removes popup. True when it closed.
bool eventCloseTapped(engine::Node* popup, MSSprite* close, const engine::Vec2& touch,
                      engine::Node* content, engine::Node* dim);
// While the tour shows a tap-anywhere step, a tap moves it on (on the hub
// bar) and does nothing else. True when the tap was taken so.
bool eventTourTapAnywhere(engine::Node* popup);
