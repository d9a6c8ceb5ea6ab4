#pragma once

#include <functional>
#include <string>

#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/scene.h"

// The pieces the reward and small popups share: the frame, titled plates,
// captioned buttons, waits on the content layer (which keep taps out), the
// reward flags of rewarded videos and the membership's double diamonds.

constexpr const char* kPopupTitleFont = "Bernhardt CG Bold Regular.otf";
constexpr const char* kPopupTextFont = "LatinotypeMediumDEMO.otf";
const engine::Color4B kPopupViolet{113, 38, 174, 255};
const engine::Color4B kDarkVioletOutline{69, 0, 128, 255};
const engine::Color4B kGreenOutline{3, 96, 14, 255};
const engine::Color4B kBlueOutline{1, 81, 137, 255};
// Where a control that is not in use is parked.
const engine::Vec2 kParked{100000, 100000};

struct PopupShell {
    MSSprite* dim = nullptr;         // fades in behind the content
    engine::Layer* layer = nullptr;  // the content; busy while it runs an action
    SC9Sprite* panel = nullptr;
};
// The shared popup frame with the panel at panelPos.
PopupShell createPopupShell(engine::Node* popup, const engine::Size& panelSize,
                            const engine::Vec2& panelPos);

// The title plate scaled to plateSize with its white title, outlined and
// upper-cased in English. Returns the plate; the title is its child.
SC9Sprite* addTitlePlate(engine::Node* parent, const engine::Vec2& pos,
                         const engine::Size& plateSize, const std::string& text, const char* font,
                         int fontSize, const engine::Color4B& outline,
                         engine::Label** title = nullptr);

// A nine-slice button of size with a centred white caption.
SC9Sprite* addTextButton(engine::Node* parent, const char* picture, const engine::Size& size,
                         const engine::Vec2& pos, const std::string& text, int fontSize,
                         const engine::Color4B& outline);
engine::Label* buttonCaption(engine::Node* button);

bool isBusy(engine::Node* node);
// wait, step, then after seconds more, all on node (busy throughout).
void runThen(engine::Node* node, float wait, std::function<void()> step, float after = 0);
// The common closing: after wait the jump-away exit of popup and dim.
void closeWithExit(engine::Node* layer, engine::Node* popup, engine::Node* dim, float wait,
                   float after);
// Removes the popup from its parent at once (safe inside its own callbacks).
void removeNow(engine::Node* popup);

// A tap that hits node while it is visible and not parked.
bool hits(engine::Node* space, engine::Node* node, const engine::Vec2& point);

// Rewarded videos: the host sets the flag of the reward's name once the video
// was watched (and only for a video the game asked for). The flag stays set
// until a popup that polls it takes it, exactly once: a video watched after
// its popup closed pays in the next popup of that kind.
bool takeRewardFlag(const char* name);
// Clears a flag where a popup pays only the video it asks for itself (the
// event games clear it before their request).
void discardStaleRewardFlag(const char* name);

// The diamonds a reward pays: doubled while a membership runs, after the
// platform's message box says so. Coins never go through here.
int memberDiamonds(int diamonds);
