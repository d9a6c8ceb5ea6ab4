#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/action.h"
#include "engine/animation.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"

// Idle looks that kitchens give their scenery and stations: frame
// animations, skeletons, flickers, breathing flames, swings and bar fills.
// Random lengths and values are drawn from the game's random engine when the
// look is built, once, in the order the parameters read.

// The frames stem<from>.png .. stem<to>.png, `delay` seconds a frame.
engine::Animation* frameAnimation(const char* stem, int from, int to, float delay = 0.1f);
// Those frames played once.
engine::ActionInterval* framesOnce(const char* stem, int from, int to, float delay = 0.1f);
// For ever: shown, the frames once, hidden, then `rest` seconds unseen (a blink).
void blinkLoop(engine::Node* n, const char* stem, int from, int to, float delay, float rest);

// One hop on the spot, `height` high over `time` s: a piece already on its
// dish answering a new part, or a part that hops as it grows in.
engine::ActionInterval* hopInPlace(float height = 20, float time = 0.2f);

// A skeleton from NAME.skel and NAME.atlas at `at`, turned by `rotation`,
// playing nothing yet.
engine::SkeletonAnimation* skeletonOn(engine::Node* parent, const std::string& name,
                                      const engine::Vec2& at, int z, float rotation = 0);
// Loops "animation" on track 0 (a skeleton's idle).
void loopSkeleton(engine::Node* skeleton);
// Loops "animation" on `track` once `delay` seconds have passed.
void loopSkeletonAfter(engine::SkeletonAnimation* s, float delay, int track = 0);
// Every `seconds`, plays "animation" once on track 0; it rests on its last
// pose in between.
void playSkeletonEvery(engine::SkeletonAnimation* s, float seconds);
// Loops `idle` on track 0; every `seconds` plays `once` and goes back to `idle`.
void alternateSkeleton(engine::SkeletonAnimation* s, float seconds, const char* idle,
                       const char* once);

// Once `delay` s have passed, a fade to `opacity` over `duration` s (a fade
// in for 255, out for 0): food that browns or goes late in its cook time.
void fadeAfter(engine::Node* n, float delay, float duration, int opacity);
// For ever: a fade to `low` over `down` s, then to `high` over `up` s; after
// a first wait of `wait` s when it is above 0 (each round waits again).
void fadeLoop(engine::Node* n, float down, int low, float up, int high, float wait = 0);
// A fade loop whose opacities and fade lengths are drawn once: low in
// [lowFrom, lowTo], down, high in [highFrom, highTo], up, the lengths in
// [shortest, longest).
struct FlickerRange {
    int lowFrom, lowTo, highFrom, highTo;
    float shortest, longest;
};
void drawnFlicker(engine::Node* n, const FlickerRange& r);
// A glow that pulses for ever: its actions stopped, shown, a fade to `high`
// and then to `low`, the two fade lengths drawn once now (first the one to
// `high`) from [shortest, longest) (an oven's glow while it bakes).
void drawnGlow(engine::Node* n, int high, int low, double shortest, double longest);
// For ever: every `every` s a fade over `every` s to an opacity drawn then
// from [low, high]; the first fade starts at once where `fadeFirst`, else
// `every` s from now.
void randomFadeLoop(engine::Node* n, int low, int high, float every, bool fadeFirst = false);

// A flame that breathes: it tilts about all three axes by `degrees` while it
// scales to `small`, then by -degrees while it scales to `large`, then levels
// out at `rest`; each move lasts `time`, 0.1 s apart.
struct Breath {
    float degrees, time, small, large, rest;
};
// For ever from now.
void breathe(engine::Node* flame, const Breath& b);
// For ever once `wait` seconds have passed.
void breatheAfter(engine::Node* flame, const Breath& b, float wait);

// For ever: a turn to -degrees and back to 0, `time` s each.
void swing(engine::Node* n, float time, float degrees);
// For ever: a turn to -degrees, 0, degrees, 0, `time` s each.
void swingBoth(engine::Node* n, float time, float degrees);
// For ever: a scale to `to` and back to 1, `time` s each (a machine or its
// lid at work, food on its cooker); the action, for a kitchen that stops it
// by tag.
engine::Action* throb(engine::Node* n, float time, engine::Vec2 to);
// Eyes that look around, for ever: `first` s, a nudge by (3, 3), `wait` s,
// back down by 3, `wait` s, back left by 3, `wait` s.
void lookAround(engine::Node* eye, float wait, float first);
// The same with a wait of its own after each nudge.
void lookAround(engine::Node* eye, const std::array<float, 3>& waits, float first);

// The action tag of a look that runs on a piece of food for ever.
inline constexpr int kEndlessLook = 112;
// Food that trembles while it cooks: every 0.1 s, over `over` s, its scale
// goes to within `amplitude` of `base`; with `turn` it also turns back to the
// rotation it had (tagged kEndlessLook).
void wobble(engine::Node* food, float base, float amplitude, bool turn, float over = 0.15f);
// A pan tossed near the end of a cook of t s: after 0.8 t the pan, at its
// scale s, lifts by (20, 35) while it tips to -6 degrees and stretches to
// (s, s + 0.2), then settles back, 0.05 t each.
void panToss(engine::Node* pan, float t);
// The food turning over in that toss: after 0.8 t its endless look
// (kEndlessLook) stops, it turns by 90 degrees while it rises to `high`, then
// by 270 while it drops back to `rest`, 0.05 t each, and `again` starts its
// look anew.
void foodFlip(engine::Node* food, float t, const engine::Vec2& rest, const engine::Vec2& high,
              std::function<void()> again);

// The frying bubble's frames as kitchens cache them under kBubbleSplash.
inline constexpr const char* kBubbleSplash = "BubbleSplashFrame";
// Adds the bubble's frames "CmnFryBubble1.png" .. 15, `delay` s a frame, to
// the kitchen's cache as kBubbleSplash.
class TruckLayer;
void cacheBubbleSplash(TruckLayer* kitchen, float delay = 0.05f);
// One frying bubble at `at` on `parent`, tinted, its scale drawn from
// [smallest, largest): the cached frames once, then it removes itself.
void bubbleSplash(engine::Node* parent, const engine::Vec2& at, const engine::Color3B& tint,
                  float smallest, float largest, int z);
// A pan that fries for t s: after 0.1 t, floor(t / 0.1) bubbles `bubbleSplash`
// (scale [0.6, 0.8), z 1) at whole points drawn from [x0, x1] x [y0, y1],
// one every w s (w drawn once from [0.1, 0.3)). The action carries the tag
// kFryingBubbles: a pan whose food cannot burn stops them once it is cooked.
inline constexpr int kFryingBubbles = 354;
struct BubbleArea {
    int x0, x1, y0, y1;
};
void fryingBubbles(engine::Node* pan, float t, const BubbleArea& area, const engine::Color3B& tint);

// A fill that rises in a bar: a progress timer of `picture` growing from
// `midpoint` along y only (or along `rate`: (1, 0) for x only), at
// `percent`, added to `parent` at z.
engine::ProgressTimer* barFill(engine::Node* parent, const std::string& picture,
                               const engine::Vec2& midpoint, int z, float percent,
                               const engine::Vec2& rate = engine::Vec2(0, 1));

// A drink machine's stream (the jug's children tagged `streamTag`) for a
// brew of t s: its actions stopped, shown, full size in 0.05 t, held 0.35 t,
// then it shrinks up to nothing over 0.6 t.
void pourStream(engine::Node* jug, int streamTag, float t);
