#pragma once

#include "trucks/framework/looks.h"
#include "trucks/framework/slot_tags.h"

// The salmon kitchen's own child and action tags.
namespace t14looks {

// Cooker children besides the slot tags: the grillers' flames.
constexpr int kFlames = 1207;
constexpr int kEndless = kEndlessLook;
// Shake mixer parts: those that jitter while it runs, the fill picture that
// is never seen itself, and the swinging handle.
constexpr int kJitter = 1018;
constexpr int kUnseen = 1019;
constexpr int kSwing = 1021;  // the action tag of endless wobbles and jitters

}  // namespace t14looks
