#pragma once

#include <string>

#include "core/goals.h"
#include "core/style.h"
#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/particle_system.h"

// Shared pieces of the level controller's source files.
namespace patop {

constexpr int kDefaultPrice = 5;
constexpr int kComboMax = 5;
constexpr float kComboWindow = 3.0f;
constexpr int kResultZ = 10000;

const engine::Vec2 kPanelBgPos{563, 617};
const engine::Vec2 kGoalIconPos{514, 617};
const engine::Vec2 kLimitIconPos{734, 619};
const engine::Vec2 kRestrictionIconPos{342, 617};

// The controller's scheduler keys. Scheduling under a key replaces what is
// pending under it and unscheduling cancels it, so each key has one name here
// for every file that uses it.
constexpr const char* kArrivalStepKey = "callGenerateCust";
constexpr const char* kReadyKey = "getCustReady";
constexpr const char* kActivateTimerKey = "ActivateTimer";
constexpr const char* kClockKey = "Timer";
constexpr const char* kLevelDoneCheckKey = "checkLevelDone";
constexpr const char* kLevelDoneKey = "LevelDone";

// A centred label in the panel's style (the system font outside English).
engine::Label* makeLabel(const std::string& text, const std::string& font, int size,
                         const engine::Vec2& box, const engine::Color4B& color);
// An effect label without a box.
engine::Label* makeEffectLabel(const std::string& text, const std::string& font, int size);
// A particle made ready and stopped; null when the definition is missing.
engine::ParticleSystem* stoppedParticle(const std::string& file);

}  // namespace patop
