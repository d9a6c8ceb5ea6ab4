// The salmon kitchen's scenery: the background, the counter, lanterns with
// breathing flames on both sides and an eye that blinks now and then.
#include <string_view>

#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

using namespace engine;

namespace {

// For ever: a tilt one way while it shrinks by 0.1 from its resting scale
// (tenths), a tilt the other way while it grows by 0.1 over it, and back.
template <int Tenths>
void flame(Node* n) {
    constexpr float rest = Tenths / 10.0f;
    breathe(n, {5, 0.4f, rest - 0.1f, rest + 0.1f, rest});
}
void rightFlame(Node* n) { breathe(n, {5, 0.4f, 0.8f, 0.9f, 1.0f}); }

// The eye blinks, then rests for a while drawn once.
void blink(Node* n) {
    blinkLoop(n, "QorT14_EyeBlink", 0, 3, 0.1f, float(Random::get().uniformInt(1, 3)));
}

constexpr int kLeftLantern = 4, kRightLantern = 13;
constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorParent kLeft = onRow(kLeftLantern);
constexpr const char* kFlame = "QorT14_Decoration_Flame.png";

// clang-format off
// picture, parent, position, z, anchor, flip, idle, scale
constexpr DecorRow kDecorations[] = {
    {"QorT14_MainBg.png", kOnScene, {568, 501}, 0},
    {"QorT14_BasePart0.png", kPlay, {568, 320}, 1},
    {"QorT14_BasePart1.png", kPlay, {568, 320}, 2},
    {"QorT14_BasePart2.png", kPlay, {568, 320}, 3},
    {"QorT14_Decoration_Left0.png", kPlay, {3, 303}, 1},
    {kFlame, kLeft, {105, 239}, 1, corner(0.55f, 0.4f), Flip::Picture, flame<7>, 0.7f},
    {kFlame, kLeft, {140, 264}, 1, corner(0.55f, 0.4f), Flip::Picture, flame<8>, 0.8f},
    {kFlame, kLeft, {184, 253}, 1, corner(0.55f, 0.4f), Flip::Picture, flame<7>, 0.7f},
    {kFlame, kLeft, {10, 352}, 1, corner(0.55f, 0.4f), Flip::Picture, flame<10>, 1.0f},
    {"QorT14_Decoration_Left1.png", kPlay, {-12, 142}, 1},
    {"QorT14_Decoration_Left2.png", kPlay, {-105, 85}, 1},
    {"QorT14_Decoration_Right0.png", kPlay, {1114, 193}, 1},
    {"QorT14_EyeBlink0.png", kPlay, {1127, 110}, 1, kCentred, Flip::None, blink},
    {"QorT14_Decoration_Right1.png", kPlay, {1141, 449}, 1},
    {kFlame, onRow(kRightLantern), {58, 187}, 1, corner(0.4f, 0.3f), Flip::None, rightFlame},
    {"QorT14_Decoration_Right2.png", kPlay, {1169, 304}, 1},
};
// clang-format on
static_assert(std::string_view(kDecorations[kLeftLantern].picture) ==
              "QorT14_Decoration_Left0.png");
static_assert(std::string_view(kDecorations[kRightLantern].picture) ==
              "QorT14_Decoration_Right1.png");

}  // namespace

// The bars build with the stations, so the stations keep the frames they had.
QorT14_SalmonFish::QorT14_SalmonFish() : KitchenScene(14, {.barsWithStations = true}) {}

std::span<const DecorRow> QorT14_SalmonFish::decorations() const { return kDecorations; }
