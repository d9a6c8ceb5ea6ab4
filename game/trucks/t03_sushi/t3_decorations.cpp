// The sushi kitchen's backdrop, counter and decoration, behind every
// station: a ghost flying across the back wall, a candle stand whose flame
// flickers, and a flower on the right.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/t03_sushi/t3_sushi.h"

using namespace engine;

namespace {

constexpr DecorParent kPlay = kOnPlayArea;
constexpr int kCandle = 12;

// The ghost loops its animation and flies from the right edge over the wall
// to the left, for ever.
void flyAcross(Node* ghost) {
    loopSkeleton(ghost);
    ghost->runAction(RepeatForever::create(Sequence::create(
        BezierTo::create(25, BezierConfig{Vec2(1300, 320), Vec2(568, 900), Vec2(-200, 320)}),
        Place::create(Vec2(1300, 320)), DelayTime::create(2))));
}

// The candle's flame sways and stretches, each step a length drawn once.
void flicker(Node* flame) {
    Random& rnd = Random::get();
    auto drawn = [&rnd] { return float(rnd.uniformReal(0.2, 0.4)); };
    const float turns[] = {drawn(), drawn(), drawn()};
    const float stretches[] = {drawn(), drawn(), drawn(), drawn(), drawn()};
    flame->runAction(RepeatForever::create(Sequence::create(RotateTo::create(turns[0], 1.5f),
                                                            RotateTo::create(turns[1], 0),
                                                            RotateTo::create(turns[2], -1.5f))));
    flame->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(stretches[0], 1, 1.05f), ScaleTo::create(stretches[1], 1, 1),
        ScaleTo::create(stretches[2], 1, 1.05f), ScaleTo::create(stretches[3], 1, 0.95f),
        ScaleTo::create(stretches[4], 1, 1))));
}

// clang-format off
// picture, parent, position, z, anchor, flip, idle look
constexpr DecorRow kDecorations[] = {
    {"T3_MainBg1.png", kOnScene, {568, 320}, 0},
    {"T3_MainBg2.png", kOnScene, {568, 320}, 1},
    {"T3_MainBgCandle.png", kOnScene, {561, 628}, 1},
    {"T3_MainBg3.png", kOnScene, {568, 416}, 1},
    {"T3_SPGhost.skel", kOnScene, {131, 41}, 0, kCentred, Flip::None, flyAcross},
    {"T3_BGBaseSideTable.png", kPlay, {-5, 333}, 0},
    {"T3_BGBaseSideTable.png", kPlay, {1137, 333}, 0, kCentred, Flip::Picture},
    {"T3_BGBase1.png", kPlay, {568, 320}, 4},
    {"T3_BaseDecorLeftPumpkin.png", kPlay, {-100, 346}, 0},
    {"T3_BaseDecorRightPumpkin.png", kPlay, {1220, 322}, 0},
    {"T3_BaseDecorMenuBoard.png", kPlay, {-3, 391}, 0},
    {"T3_BaseDecorRightCloth.png", kPlay, {1172, 183}, 0},
    {"T3_BaseDecorCandle1.png", kPlay, {-70, 279}, 0},
    {"T3_BaseDecorCandle2.png", onRow(kCandle), {105, 158}, 1, anchor(0.49f, 0.25f), Flip::None, flicker},
    {"T3_SPCandle.skel", onRow(kCandle), {131, 41}, 0, kCentred, Flip::None, loopSkeleton},
    {"T3_SPBaseRightFlowerDecor.skel", kPlay, {1111, 255}, 4, kCentred, Flip::None, loopSkeleton},
};
// clang-format on

}  // namespace

T3_Sushi::T3_Sushi() : KitchenScene(3) {}

std::span<const DecorRow> T3_Sushi::decorations() const { return kDecorations; }
