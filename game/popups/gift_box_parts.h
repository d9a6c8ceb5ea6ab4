#pragma once

#include <array>
#include <string>

#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "engine/geometry.h"
#include "engine/particle_system.h"
#include "engine/scene.h"

// The gift box both gift popups open: the title, the three box parts with
// the rays behind them, the rewards that rise out of it and Collect's pulse.
struct GiftBoxParts {
    engine::Node* title = nullptr;
    std::array<MSSprite*, 3> parts{};  // the third is the lid
    // The box's opening bursts, stopped until it opens; the first starts small.
    std::array<engine::ParticleSystem*, 4> bursts{};
};
GiftBoxParts buildGiftBox(engine::Node* layer);

// Where a reward's count label stands on its picture: at (width + dx,
// height / 2 + dy) with the given anchor.
struct GiftItemText {
    float dx = 0;
    float dy = 0;
    engine::Vec2 anchor{0.5f, 0.5f};
};
// One reward picture with its count label drawn twice (white under yellow),
// hidden at the box's mouth until it rises.
MSSprite* addGiftItem(engine::Node* layer, const std::string& picture, const std::string& text,
                      const GiftItemText& at, float labelScale);

// Each part squashes three times; the lid jumps away after 1 s.
void shakeGiftBox(const GiftBoxParts& box);
void riseGiftItem(engine::Node* item, float scale, const engine::Vec2& to);
// The box bursts open: the first burst grows as it rises out of the box, the
// others start where they are (the third only when asked).
void burstGiftBox(const GiftBoxParts& box, bool third = true);
// Collect pulses twice every 1.75 s, to pulseScale and back.
void pulseCollect(engine::Node* collect, float pulseScale);
