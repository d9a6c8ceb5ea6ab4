#pragma once

#include "engine/gl_view.h"

// How the 1136 x 640 design fits a frame: wider screens keep the height and
// show more width, taller ones keep the width and show more height.
struct ScreenFit {
    float width = 1136;        // IPAD_WIDTH
    float height = 640;        // IPAD_HEIGHT
    float widthAdjust = 0;     // WidthAdjust
    float heightAdjust = 0;    // HeightAdjust
    float designWidth = 1136;  // the design resolution handed to the view
    float designHeight = 640;
    engine::ResolutionPolicy policy = engine::ResolutionPolicy::FIXED_HEIGHT;
};

constexpr float kDesignWidth = 1136;
constexpr float kDesignHeight = 640;

// A frame without a positive, finite size gets the design fit (and a log line).
ScreenFit computeScreenFit(float frameWidth, float frameHeight);

// Writes the screen-metric globals and sets the view's design resolution.
void applyScreenFit(const ScreenFit& fit, engine::GLView* view);
