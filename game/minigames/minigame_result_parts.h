#pragma once

#include "core/ms_sprite.h"
#include "engine/node.h"

// The way out of a finished food-carnival level, shared by its win and fail
// popups: a button tapped asks the hub bar to reopen the mini game's start
// popup on the map and squashes after 1 s; 0.2 s later the loading overlay
// shows, 4 s later the map of the running world opens. The dim runs it all,
// locking taps.
bool miniGameButtonHit(engine::Node* popup, MSSprite* dim, engine::Node* button,
                       const engine::Vec2& point);
void leaveMiniGame(engine::Node* popup, MSSprite* dim);
// Replaces the running scene with the running world's map (world 1's for an
// unknown world): at once, or with an overlay host built over its frames and
// shown `delay` seconds from now.
void MiniGameCompleteTimeReplaceToLevelScreen(engine::Node* overlayHost = nullptr, float delay = 0);
