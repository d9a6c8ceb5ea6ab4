#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "core/style.h"
#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/scene.h"

// The shared popup frame, beside PopupBase: the pieces every hand-built popup
// is made of, so each popup states only its places and sizes.

// The whole frame of the result popups: a backdrop over the whole screen, the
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

// The popups' panel, stretched to size.
SC9Sprite* createPopupPanel(engine::Node* parent, const engine::Vec2& pos, const engine::Size& size,
                            int z = 0);

// The title ribbon scaled to size, with its white outlined title centred.
struct TitleLook {
    const char* font = style::kTitleFont;
    int fontSize = 40;
    engine::Vec2 box{220, 40};
    engine::Color4B outline{69, 0, 128, 255};
    int outlineWidth = 2;
};
struct PopupTitle {
    SC9Sprite* back = nullptr;
    engine::Label* label = nullptr;
};
PopupTitle createTitleBack(engine::Node* parent, const engine::Vec2& pos, const engine::Size& size,
                           const std::string& title, const TitleLook& look = {});

// A panel button stretched to size, without a caption.
enum class ButtonColour { Green, Red };
SC9Sprite* createPopupButton(engine::Node* parent, ButtonColour colour, const engine::Vec2& pos,
                             const engine::Size& size, int z = 0);

// A green panel button (187 x 67) with a white caption in the popups' font.
SC9Sprite* createGreenButton(engine::Node* parent, const engine::Vec2& pos, const std::string& text,
                             int fontSize, float captionWidth);

// The close button: the round one of the menus, or the cross of the result popups.
enum class CloseLook { Round, Cross };
MSSprite* createCloseButton(engine::Node* parent, const engine::Vec2& pos, int z = 0,
                            CloseLook look = CloseLook::Round);
