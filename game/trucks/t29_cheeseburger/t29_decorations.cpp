// The cheese burger kitchen's scenery: the background, the counters, the
// oven corner and the shelves, sparkles that flash here and there, and a
// disk player whose lights go out one after another while its arm rocks and
// music notes rise from it.
#include <string_view>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t29_cheeseburger/t29_cheese_burger.h"

using namespace engine;

namespace {

// For ever: after a wait drawn once from [1, 3) s, a sparkle grows to a scale
// drawn from [0.3, 0.4) as it fades in, turns by 70 to 150 degrees, shrinks
// away and rests for a time drawn from [1.5, 3) s.
void sparkle(Node* n) {
    Random& rnd = Random::get();
    const float a = float(rnd.uniformReal(1, 3));
    const float b = float(rnd.uniformReal(0.3, 0.4));
    const float e = float(rnd.uniformReal(1.5, 3));
    const float c = float(70 + rnd.engine()() % 81);
    n->setScale(0.1f);
    n->setOpacity(0);
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(a), Spawn::create(ScaleTo::create(0.3f, b), FadeTo::create(0.3f, 255)),
        RotateBy::create(0.5f, c),
        Spawn::create(ScaleTo::create(0.3f, 0.1f), FadeTo::create(0.3f, 0)), RotateTo::create(0, 0),
        DelayTime::create(e))));
}

// The disk player's lights: light J goes out 0.15 s after the one before it
// and all come back together; every light rocks; the first also flashes.
template <int J>
void light(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.15f * J), FadeTo::create(0.15f, 0),
                         DelayTime::create(0.15f * (4 - J)), FadeTo::create(0, 255))));
    if (J == 0)
        n->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(0.6f), FadeTo::create(0.04f, 255), DelayTime::create(0.11f))));
    n->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.7f, -1), RotateTo::create(0.7f, 1))));
}

// The player's arm rocks twice, then stretches once.
void arm(Node* n) {
    n->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.7f, -2), RotateTo::create(0.7f, 0),
                         RotateTo::create(0.7f, -2), RotateTo::create(0.7f, 0),
                         ScaleTo::create(0.6f, 0.98f, 1.0f), ScaleTo::create(0.6f, 1.0f))));
}

constexpr DecorParent kPlay = kOnPlayArea;
constexpr Vec2 kDisk{1123, 339};

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT29_BG.png", kOnScene, {568, 320}, 0},
    {"QorT29_Base1.png", kPlay, {568, 320}, 1},
    {"QorT29_Base2.png", kPlay, {568, 320}, 4},
    {"QorT29_OBack1.png", kPlay, {998, 134}, 3},
    {"QorT29_OBack2.png", kPlay, {998, 134}, 2},
    {"QorT29_OBack3.png", kPlay, {998, 134}, 1},
    // The locks over the ovens, shown by the cupcake station for each oven
    // the player cannot use yet.
    {"QorT29_OvenLock1.png", kPlay, {998, 134}, 4},
    {"QorT29_OvenLock2.png", kPlay, {998, 134}, 3},
    {"QorT29_OvenLock3.png", kPlay, {998, 134}, 2},
    {"QorT29_Storage1.png", kPlay, {773, 78}, 1},
    {"QorT29_Storage2.png", kPlay, {773, 78}, 2},
    {"QorT29_BaseGlitter.png", kPlay, {48, 480}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_BaseGlitter.png", kPlay, {-66, 461}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_BaseGlitter.png", kPlay, {65, 321}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_BaseGlitter.png", kPlay, {93, 539}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_BaseGlitter.png", kPlay, {12, 328}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_BaseGlitter.png", kPlay, {53, 403}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_BaseGlitter.png", kPlay, {-15, 406}, 5, kCentred, Flip::None, sparkle},
    {"QorT29_RD_1.png", kPlay, kDisk, 9, kCentred, Flip::None, light<0>},
    {"QorT29_RD_2.png", kPlay, kDisk, 8, kCentred, Flip::None, light<1>},
    {"QorT29_RD_3.png", kPlay, kDisk, 7, kCentred, Flip::None, light<2>},
    {"QorT29_RD_4.png", kPlay, kDisk, 6, kCentred, Flip::None, light<3>},
    {"QorT29_RD_5.png", kPlay, kDisk, 5, kCentred, Flip::None, light<4>},
    {"QorT29_RD_DiskPart3.png", kPlay, kDisk, 9},
    {"QorT29_RD_DiskPart2.png", kPlay, {1220, 286}, 9},
    {"QorT29_RD_DiskPart1.png", kPlay, {1214, 289}, 9, anchor(1.0f, 0.12f), Flip::None, arm},
};
// clang-format on
constexpr int kFirstLock = 6;
static_assert(std::string_view(kDecorations[kFirstLock].picture) == "QorT29_OvenLock1.png");

}  // namespace

QorT29_CheeseBurger::QorT29_CheeseBurger()
    : KitchenScene(29, {.dustbinSound = "DUSTBIN THROW_COMMON.mp3"}) {}

std::span<const DecorRow> QorT29_CheeseBurger::decorations() const { return kDecorations; }

// The oven locks wait hidden for the cupcake station; music notes rise from
// the disk player.
void QorT29_CheeseBurger::decorationsPlaced(const std::vector<Node*>& placed) {
    for (int k = 0; k < 3; ++k) {
        ovenLocks[k] = dynamic_cast<MSSprite*>(placed[std::size_t(kFirstLock + k)]);
        ovenLocks[k]->setVisible(false);
    }
    emitter(playArea, "QorT29_MusicParti1.plist", {.at = kDisk, .z = 9, .running = true});
    emitter(playArea, "QorT29_MusicParti2.plist", {.at = kDisk, .z = 9, .running = true});
}
