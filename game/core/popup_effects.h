#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

// The entry and exit animations of popups and the feedback of buttons. A
// node that runs any action counts as busy: TapEffect and
// addVideoButtonEffect then do nothing, so repeated taps never stack.

// Squash and stretch in three 0.1 s steps back to the node's own scale.
void TapEffect(engine::Node* node);
void TapEffect(engine::Node* node, float delay);

// Pops in from scale 0 to the node's own scale (1.0 when that is below 0.1),
// or to the given scale.
void PopupJellyEffect(engine::Node* node, float delay);
void PopupJellyEffect(engine::Node* node, float delay, float scale);

// Fade-and-scale entry over a dimming overlay; the popup is busy for 0.3 s.
void NEW_popupEnter(engine::Node* popup, engine::Node* overlay);
// Fades and shrinks, then removes layer.
void NEW_popupExit(engine::Node* popup, engine::Node* overlay, engine::Node* layer);
// The node and every descendant fade to 255 / to 0 over the duration.
void ActionAllChild(engine::Node* node, float duration);
void ExitPopup(engine::Node* node, float duration);
void setChildOpacityZero(engine::Node* node);

// Shrinks and falls out of the screen, then the popup removes itself; the
// overlay (may be null) fades out.
void PopupExitEffectCommon(engine::Node* popup, engine::Node* overlay);
// Fade out in 0.2 s, then remove layer. The second node is not used.
void PopupExit(engine::Node* node, engine::Node* unused, engine::Node* layer);
void CHPopupExit(engine::Node* node, engine::Node* unused, engine::Node* layer);

// The endless wiggle that marks a watch-a-video button.
void addVideoButtonEffect(engine::Node* node);
// The ghost that drifts across the roll-the-dice board.
void GhostFlyRandom(engine::Node* parent);

void applyGlobalZOrderToChildren(engine::Node* node);
void applyLocalZOrderToChildren(engine::Node* node);

// Kept for callers; they draw nothing.
void AddButtonGlowEffect(engine::Node* node, const std::string& picture);
void addCoinGliter(engine::Node* node, const std::vector<engine::Vec2>& points, float delay);
void addDiamondGliter(engine::Node* node, const std::vector<engine::Vec2>& points, float delay);
