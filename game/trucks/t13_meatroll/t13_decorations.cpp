// The meat roll kitchen's scenery: the background and counters, a tree hung
// with swaying lights whose glows blink, a skull with snow falling inside it,
// a shelf and a right-hand tree with two swaying decorations.
#include <string_view>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t13_meatroll/t13_meat_roll.h"

using namespace engine;

namespace {

// For ever: a turn to a whole angle drawn from [-Degrees, Degrees] over 0.5 s,
// a rest, a turn back to 0 over 0.5 s, a rest.
template <int Degrees>
void sway(Node* n) {
    n->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([n] {
            const int angle = Random::get().uniformInt(-Degrees, Degrees);
            n->runAction(RotateTo::create(0.5f, float(angle)));
        }),
        DelayTime::create(0.5f), CallFunc::create([n] { n->runAction(RotateTo::create(0.5f, 0)); }),
        DelayTime::create(0.5f))));
}

// For ever: dim (70 to 80) for a second, bright (240 to 255) for a second.
// The opacities come from the kitchen's injectable generator, not the C
// library's rand(): game randomness must be injectable (a test or a seeded
// run sets it), which rand() is not.
void glowBlink(Node* n) {
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.1f),
        CallFunc::create([n] { n->setOpacity(uint8_t(Random::get().uniformInt(70, 80))); }),
        DelayTime::create(1.0f),
        CallFunc::create([n] { n->setOpacity(uint8_t(Random::get().uniformInt(240, 255))); }),
        DelayTime::create(1.0f))));
}

constexpr int kTree = 3, kSkull = 19, kRightTree = 22;
constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorParent kOnTree = onRow(kTree);
constexpr const char* kLight = "QorT13MR_BGLight1.png";
constexpr const char* kLightPart = "QorT13MR_BGLight2.png";
constexpr const char* kGlow = "QorT13MR_BGLight3.png";
constexpr DecorAnchor kHung = anchor(0, 1);

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT13MR_BG.png", kOnScene, {568, 320}, 0},
    {"QorT13MR_Base1.png", kPlay, {568, 320}, 1},
    {"QorT13MR_Base2.png", kPlay, {568, 320}, 4},
    {"QorT13MR_BGTree.png", kPlay, {18, 387}, 1},
    {kLight, kOnTree, {151, 251}, 0, kHung, Flip::None, sway<10>},
    {kLightPart, onRow(4), {0, 0}, 1, corner(), Flip::None},
    {kGlow, onRow(4), {0, 0}, 1, corner(), Flip::None, glowBlink},
    {kLight, kOnTree, {85, 270}, 0, kHung, Flip::None, sway<10>},
    {kLightPart, onRow(7), {0, 0}, 1, corner(), Flip::None},
    {kGlow, onRow(7), {0, 0}, 1, corner(), Flip::None, glowBlink},
    {kLight, kOnTree, {65, 200}, 0, kHung, Flip::None, sway<10>},
    {kLightPart, onRow(10), {0, 0}, 1, corner(), Flip::None},
    {kGlow, onRow(10), {0, 0}, 1, corner(), Flip::None, glowBlink},
    {kLight, kOnTree, {15, 172}, 0, kHung, Flip::None, sway<10>},
    {kLightPart, onRow(13), {0, 0}, 1, corner(), Flip::None},
    {kGlow, onRow(13), {0, 0}, 1, corner(), Flip::None, glowBlink},
    {kLight, kOnTree, {155, 169}, 0, kHung, Flip::None, sway<10>},
    {kLightPart, onRow(16), {0, 0}, 1, corner(), Flip::None},
    {kGlow, onRow(16), {0, 0}, 1, corner(), Flip::None, glowBlink},
    {"QorT13MR_BGSkull0.png", kPlay, {-67, 235}, 1},
    // Over the snow that falls inside the skull (placed with the skull).
    {"QorT13MR_BGSkull2.png", centredOn(kSkull), {0, 0}, 1},
    {"QorT13MR_BGSelf.png", kPlay, {-53, 518}, 1},
    {"QorT13MR_BGRTree.png", kPlay, {1225, 263}, 1},
    {"QorT13MR_BGRDeco1.png", onRow(kRightTree), {0, 108}, 1, corner(0.55f, 0.9f), Flip::None, sway<10>},
    {"QorT13MR_BGRDeco2.png", onRow(kRightTree), {72, 154}, 1, corner(0.8f, 1.0f), Flip::None, sway<25>},
};
// clang-format on
static_assert(std::string_view(kDecorations[kTree].picture) == "QorT13MR_BGTree.png");
static_assert(std::string_view(kDecorations[kSkull].picture) == "QorT13MR_BGSkull0.png");
static_assert(std::string_view(kDecorations[kRightTree].picture) == "QorT13MR_BGRTree.png");

}  // namespace

std::span<const DecorRow> QorT13_MeatRoll::decorations() const { return kDecorations; }

void QorT13_MeatRoll::decorationsPlaced(const std::vector<Node*>& placed) {
    // Snow falls inside the skull's shape.
    Node* skull = placed.size() > std::size_t(kSkull) ? placed[kSkull] : nullptr;
    if (!skull) return;
    const Size size = skull->getContentSize();
    ClippingNode* clip =
        pictureClip(skull, "QorT13MR_BGSkull1.png", Vec2(size.width / 2, size.height / 2), 0);
    emitter(clip, "QorT13_skullSnow.plist", {.running = true});
}
