#pragma once

#include "core/tap_test.h"

// The child tags of a cooker or machine slot, the same in every kitchen. A
// truck names only its own part tags (what lies on its dishes) besides these.
namespace slot {

// The slot's own layers: hidden with the food by a reset, then shown again.
constexpr int kKeep = kTagResetShowAgain;  // 101
// The food as it goes in, cooked and burnt.
constexpr int kRaw = 1202;
constexpr int kCooked = 1203;
constexpr int kBurnt = 1204;
// The slot's steam and smoke particle systems.
constexpr int kSteam = 1205;
constexpr int kSmoke = 1206;
// A layer a reset leaves shown and running (a pan's water, a grill's fire).
constexpr int kKeepShown = kTagResetKeepShown;  // 1209

}  // namespace slot
