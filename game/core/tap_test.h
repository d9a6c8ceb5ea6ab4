#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"

// Child tags resetNode treats specially.
constexpr int kTagResetNever = 1244;      // left untouched
constexpr int kTagResetKeepShown = 1209;  // stays visible and running
constexpr int kTagResetShowAgain = 101;   // shown again

// Whether point (in space's coordinates) lies on target's bounding box,
// edges included. The bool is not used.
bool isTapped(engine::Node* space, engine::Node* target, const engine::Vec2& point, bool = false);

// While a hint shows, only its node may be tapped.
bool checkForHintTap(int identity);

// The item pickers for serving at once; -1 when nothing fits.
int IsDirectServeItemTapped(const std::vector<MSSprite*>& items, engine::Node* space,
                            const engine::Vec2& touch, int identity);
int IsDirectServeItemTapped2(const std::vector<MSSprite*>& items, engine::Node* space,
                             const engine::Vec2& touch, const std::vector<int>& identities);
int IsServePlateItemTapped(const std::vector<MSSprite*>& items, engine::Node* space,
                           const engine::Vec2& touch);

// Clears a station after its dish left: children hidden and back at scale 1,
// particle children stopped.
void resetNode(MSSprite* node, bool resetPosition, bool stopActions);
// The node pulses, then its idle children hop one after another.
void JumpAllChild(MSSprite* node, float step);
void JumpAllChildWithEffect(MSSprite* node, float step, float duration, int height);
// The one-time highlight of a newly unlocked kitchen item of the truck.
void HintForItems(engine::Node* layer, MSSprite* item, int truck);

void showNoSpace(engine::Node* node, int, const engine::Vec2&);
void hideAllNoSpace(engine::Node* node);
