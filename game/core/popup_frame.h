#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "core/style.h"
#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/scene.h"

// The popup kit, beside PopupBase: the frame, the title plate, captioned
// buttons and the waits every popup is made of, so each popup states only its
// places, sizes and looks. The builders take English text and translate it
// (through createLabelTTF); callers never translate what they pass in.

// The nine-slice pictures of the popup buttons.
inline constexpr const char* kGreenButtonPicture = "Sc9Pop_GreenBTN.png";
// The sheet that holds the green button and the round close button.
inline constexpr const char* kPopupButtonsSheet = "QorCommon_UI_2.plist";
inline constexpr const char* kRedButtonPicture = "Sc9Pop_RedBTN.png";
inline constexpr const char* kBlueButtonPicture = "Sc9Pop_BlueBTN.png";
// The popups' panel; what a popup draws over it enters with it (PopupJellyEffect).
inline constexpr const char* kPanelPicture = "Sc9Pop_BG.png";

// The frame of a popup: a backdrop over the whole screen, the content layer
// above it and the panel on that layer.
struct PopupFrame {
    MSSprite* dim = nullptr;         // fades in behind the content
    engine::Layer* layer = nullptr;  // the content; busy while it runs an action
    SC9Sprite* panel = nullptr;
};
struct FrameLook {
    engine::Vec2 panelAt{568, 330};
    // The backdrop's centre: the design centre, or the screen's where it follows the screen.
    engine::Vec2 dimAt{568, 320};
    // The backdrop's opacity when it is made (the entry fades it in from 0).
    std::uint8_t dimOpacity = 0;
    // False: no layer of its own, the content (panel included) goes on the
    // popup itself at panelZ.
    bool contentLayer = true;
    int panelZ = 0;
};
// Adds the frame to popup. A panel size of zero makes no panel.
PopupFrame createPopupFrame(engine::Node* popup, const engine::Size& panelSize,
                            const FrameLook& look = {});

// The end of an entry: the content layer stays busy (taps wait) for
// busySeconds while the backdrop fades in.
void enterPopupFrame(engine::Node* layer, engine::Node* dim, float busySeconds);

// The popups' panel, stretched to size.
SC9Sprite* createPopupPanel(engine::Node* parent, const engine::Vec2& pos, const engine::Size& size,
                            int z = 0);

// The title plate at size with its white outlined title. By default the
// ribbon picture is scaled to size and the title boxed in its own space;
// plateTitle gives the stretched plate with an upper-cased title.
struct TitleLook {
    const char* font = style::kTitleFont;
    int fontSize = 40;
    engine::Vec2 box{220, 40};  // zero: the plate less 60 x 30
    engine::Vec2 shift{0, 0};   // of the title from the plate's centre
    engine::Color4B outline = style::kDarkVioletOutline;
    int outlineWidth = 2;
    bool upperCase = false;  // in English only
    bool stretch = false;    // a stretched nine-slice rather than a scaled picture
    int z = 0;
};
// The stretched plate of the reward and small popups; a box of zero boxes
// the title in the plate less 60 x 30.
TitleLook plateTitle(const char* font, int fontSize, const engine::Color4B& outline,
                     const engine::Vec2& box = {0, 0});
struct PopupTitle {
    SC9Sprite* back = nullptr;
    engine::Label* label = nullptr;
};
PopupTitle createTitlePlate(engine::Node* parent, const engine::Vec2& pos, const engine::Size& size,
                            const std::string& title, const TitleLook& look = {});

// A nine-slice button of size with a centred white caption (none for an
// empty text).
struct ButtonLook {
    const char* picture = kGreenButtonPicture;
    int fontSize = 40;
    engine::Color4B outline = style::kGreenButtonOutline;
    int outlineWidth = 2;      // 0: no outline
    engine::Vec2 box{0, 0};    // zero: the button less 20 x 14
    engine::Vec2 shift{0, 0};  // of the caption from the button's centre
    int z = 3;
    const char* font = style::kTitleFont;
};
// The result popups' green button (187 x 67): a caption captionWidth wide
// without an outline.
ButtonLook resultButtonLook(int fontSize, float captionWidth);
SC9Sprite* createCaptionButton(engine::Node* parent, const engine::Vec2& pos,
                               const engine::Size& size, const std::string& text,
                               const ButtonLook& look = {});
// The caption createCaptionButton gave button (null for none).
engine::Label* buttonCaption(engine::Node* button);

// The close button: the round one of the menus, or the cross of the result popups.
enum class CloseLook { Round, Cross };
MSSprite* createCloseButton(engine::Node* parent, const engine::Vec2& pos, int z = 0,
                            CloseLook look = CloseLook::Round);

// Whether point (in space's coordinates) lies on node while node is shown
// and not parked off the screen. PopupBase::buttonTapped tests with it; the
// popups that keep their own touch point call it directly.
bool hits(engine::Node* space, engine::Node* node, const engine::Vec2& point);

bool isBusy(engine::Node* node);
// wait, step, then after seconds more, all on node (busy throughout).
void runThen(engine::Node* node, float wait, std::function<void()> step, float after = 0);
// The common closing: after wait the jump-away exit of popup and dim.
void closeWithExit(engine::Node* layer, engine::Node* popup, engine::Node* dim, float wait,
                   float after);
// Removes the popup from its parent at once (safe inside its own callbacks).
void removeNow(engine::Node* popup);
