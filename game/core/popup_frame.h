#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "engine/geometry.h"
#include "engine/scene.h"

// What the result popups are built on: a backdrop over the whole screen, the
// content layer above it and the panel on that layer.
struct PopupFrame {
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
};

// Adds the frame to popup with a panel of panelSize; the backdrop starts clear.
PopupFrame createPopupFrame(engine::Node* popup, const engine::Size& panelSize);

// The end of an entry: the content layer stays busy (taps wait) for
// busySeconds while the backdrop fades in.
void enterPopupFrame(engine::Node* layer, engine::Node* dim, float busySeconds);

// A green panel button with a white caption in the popups' font.
SC9Sprite* createGreenButton(engine::Node* parent, const engine::Vec2& pos, const std::string& text,
                             int fontSize, float captionWidth);
