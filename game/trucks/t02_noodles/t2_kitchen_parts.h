#pragma once

// What lies on a noodles-truck glass or plate: the part tags of a dish's
// children, shared by the kitchen's set-up and its taps.
namespace t2parts {

constexpr int kSmoothie = 1010;
constexpr int kApple = 1011;
constexpr int kNoodles = 1012;
constexpr int kSauce = 1013;
constexpr int kEgg = 1014;
constexpr int kBread = 1015;
constexpr int kGravy = 1016;
constexpr int kChatani = 1017;
constexpr int kJam = 1018;

}  // namespace t2parts
