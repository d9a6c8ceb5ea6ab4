#pragma once

#include "engine/geometry.h"

// The looks every screen shares: where hidden nodes wait, the two fonts and
// the popups' text colours.
namespace style {

// Far off every screen: a node parked here is never drawn or tapped.
inline constexpr engine::Vec2 kOffScreen{100000, 100000};

// Titles, buttons and numbers on them; body text and counters.
inline constexpr const char* kTitleFont = "Bernhardt CG Bold Regular.otf";
inline constexpr const char* kTextFont = "LatinotypeMediumDEMO.otf";

// The purple of the popups' titles and texts, the slightly darker one of
// their messages, the outlines of titles and of captions on green and blue
// buttons, and plain white and black.
inline constexpr engine::Color4B kPopupText{113, 46, 177, 255};
inline constexpr engine::Color4B kPopupMessage{113, 38, 174, 255};
inline constexpr engine::Color4B kDarkVioletOutline{69, 0, 128, 255};
inline constexpr engine::Color4B kGreenButtonOutline{3, 96, 14, 255};
inline constexpr engine::Color4B kBlueButtonOutline{1, 81, 137, 255};
inline constexpr engine::Color4B kWhite{255, 255, 255, 255};
inline constexpr engine::Color4B kBlack{0, 0, 0, 255};

}  // namespace style
