// The waffle kitchen's scenery: the background, the counters, a web above,
// and in the side margins trees and hearts that sway, each part on its own.
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/t28_waffle/t28_waffle.h"

using namespace engine;

namespace {

// For ever: every `Tenths` tenths of a second a turn, as long, to a whole
// angle drawn from Lo to Hi degrees.
template <int Lo, int Hi, int Tenths>
void sway(Node* n) {
    // Dividing by 10.0f keeps the fraction, so 5 gives 0.5 s and 8 gives 0.8 s, where whole-number
    // division would give 0. It has to stay constexpr, because the inner lambda reads it without
    // capturing it.
    constexpr float wait = Tenths / 10.0f;
    // The endless part only waits and calls; the turn itself starts as a second action beside it.
    // A RotateTo placed straight in the sequence would be built once and repeat one angle for
    // ever. With `Tenths` 5 the node rests until 0.5 s, turns until 1.0 s, and then the next angle
    // is drawn just as the turn ends.
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(wait), CallFunc::create([n] {
            // RotateTo goes to an absolute angle, so the draws don't add up and the picture can't
            // wander out of its range. Drawing the angle it already has leaves it still for that
            // round.
            n->runAction(RotateTo::create(wait, float(Random::get().uniformInt(Lo, Hi))));
        }))));
}
// The range is the same on both sides of zero, so the flipped trees of the right margin can share
// it with those of the left.
void treeSway(Node* n) { sway<-4, 4, 5>(n); }
// The hearts lean to one side: the middle of -1 to 3 is 1 degree, not 0. They also take longer
// than the trees, 0.8 s a turn against 0.5 s.
void leftHeartSway(Node* n) { sway<-1, 3, 8>(n); }
// The left hearts' range with its signs turned, -1 to 3 becoming -3 to 1, since these pictures are
// flipped the other way. Change the two together to keep the margins mirrored.
void rightHeartSway(Node* n) { sway<-3, 1, 8>(n); }

// The parent of every row but the background. In the table below, the trees and hearts of the two
// margins mirror each other: the flip is the opposite one and the horizontal anchor is 1 minus its
// partner's, as 0.55 on the left and 0.45 on the right for the first tree. Changing one side alone
// makes that part turn about a different spot of its picture.
constexpr DecorParent kPlay = kOnPlayArea;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"T28_BG.png", kOnScene, {568, 320}, 0},
    {"T28_Base1.png", kPlay, {568, 267}, 1},
    {"T28_Base2.png", kPlay, {600, 89}, 2},
    {"T28_Base3.png", kPlay, {568, 226}, 3},
    {"T28_Web.png", kPlay, {565, 617}, 0},
    {"T28_LD_1.png", kPlay, {-25, 356}, 3},
    {"T28_LD_2.png", kPlay, {-25, 356}, 3},
    {"T28_LD_3.png", kPlay, {-25, 356}, 3},
    {"T28_LD_4.png", kPlay, {-25, 356}, 3},
    {"T28_Hange.png", kPlay, {-133, 249}, 3, kCentred, Flip::Picture},
    {"T28_Tree_Common1.png", kPlay, {-204, 315}, 0, corner(0.55f, 0.33f), Flip::None, treeSway},
    {"T28_Tree_Common2.png", kPlay, {-204, 315}, 0, corner(0.63f, 0), Flip::None, treeSway},
    {"T28_Tree_Common3.png", kPlay, {-204, 315}, 0, corner(0.6f, 0.1f), Flip::None, treeSway},
    {"T28_Tree_Common4.png", kPlay, {-204, 315}, 0, corner(0.67f, 0.05f), Flip::None, treeSway},
    {"T28_Tree_Common5.png", kPlay, {-204, 315}, 0, corner(0.66f, 0.1f), Flip::None, treeSway},
    {"T28_Tree_Common6.png", kPlay, {-204, 315}, 0, corner(0.64f, 0), Flip::None, treeSway},
    {"T28_Tree_Common7.png", kPlay, {-204, 315}, 0, corner(0.32f, 0.75f), Flip::None, treeSway},
    {"T28_Tree_Common8.png", kPlay, {-204, 315}, 0, corner(0.7f, 0.5f), Flip::None, treeSway},
    {"T28_Tree_Common9.png", kPlay, {-204, 315}, 0, corner(0.6f, 0.5f), Flip::None, treeSway},
    {"T28_Tree_Common10.png", kPlay, {-204, 315}, 0, corner(0.4f, 0.6f), Flip::None, treeSway},
    {"T28_Tree_Common11.png", kPlay, {-204, 315}, 0, corner(0.63f, 0.5f), Flip::None, treeSway},
    {"T28_Tree_Common12.png", kPlay, {-204, 315}, 0, corner(0.4f, 0.4f), Flip::None, treeSway},
    {"T28_Tree_Common13.png", kPlay, {-204, 315}, 0, corner(0.4f, 0.6f), Flip::None, treeSway},
    {"T28_Heart_Common1.png", kPlay, {-254, 336}, 3, corner(0.65f, 0.6f), Flip::Picture, leftHeartSway},
    {"T28_Heart_Common2.png", kPlay, {-254, 336}, 3, corner(0, 1), Flip::Picture, leftHeartSway},
    {"T28_Heart_Common3.png", kPlay, {-254, 336}, 3, corner(0.04f, 0.6f), Flip::Picture, leftHeartSway},
    {"T28_Heart_Common4.png", kPlay, {-254, 336}, 3, corner(0.35f, 1), Flip::Picture, leftHeartSway},
    {"T28_Heart_Common5.png", kPlay, {-254, 336}, 3, corner(0.3f, 0.85f), Flip::Picture, leftHeartSway},
    {"T28_RD_1.png", kPlay, {1146, 311}, 3},
    {"T28_RD_2.png", kPlay, {1146, 311}, 3},
    {"T28_RD_3.png", kPlay, {1146, 311}, 3},
    {"T28_RD_4.png", kPlay, {1146, 311}, 3},
    {"T28_RD_5.png", kPlay, {1146, 311}, 3},
    {"T28_RD_6.png", kPlay, {1240, 207}, 3},
    {"T28_RD_7.png", kPlay, {1155, 206}, 3},
    {"T28_Hange.png", kPlay, {1269, 249}, 3},
    {"T28_Tree_Common1.png", kPlay, {955, 300}, 0, corner(0.45f, 0.33f), Flip::Picture, treeSway},
    {"T28_Tree_Common2.png", kPlay, {955, 300}, 0, corner(0.37f, 0), Flip::Picture, treeSway},
    {"T28_Tree_Common3.png", kPlay, {955, 300}, 0, corner(0.4f, 0.1f), Flip::Picture, treeSway},
    {"T28_Tree_Common4.png", kPlay, {955, 300}, 0, corner(0.33f, 0.05f), Flip::Picture, treeSway},
    {"T28_Tree_Common5.png", kPlay, {955, 300}, 0, corner(0.34f, 0.1f), Flip::Picture, treeSway},
    {"T28_Tree_Common6.png", kPlay, {955, 300}, 0, corner(0.36f, 0), Flip::Picture, treeSway},
    {"T28_Tree_Common7.png", kPlay, {955, 300}, 0, corner(0.68f, 0.75f), Flip::Picture, treeSway},
    {"T28_Tree_Common8.png", kPlay, {955, 300}, 0, corner(0.3f, 0.5f), Flip::Picture, treeSway},
    {"T28_Tree_Common9.png", kPlay, {955, 300}, 0, corner(0.4f, 0.5f), Flip::Picture, treeSway},
    {"T28_Tree_Common10.png", kPlay, {955, 300}, 0, corner(0.6f, 0.6f), Flip::Picture, treeSway},
    {"T28_Tree_Common11.png", kPlay, {955, 300}, 0, corner(0.37f, 0.5f), Flip::Picture, treeSway},
    {"T28_Tree_Common12.png", kPlay, {955, 300}, 0, corner(0.6f, 0.4f), Flip::Picture, treeSway},
    {"T28_Tree_Common13.png", kPlay, {955, 300}, 0, corner(0.6f, 0.6f), Flip::Picture, treeSway},
    {"T28_Heart_Common1.png", kPlay, {1019, 332}, 3, corner(0.35f, 0.6f), Flip::None, rightHeartSway},
    {"T28_Heart_Common2.png", kPlay, {1019, 332}, 3, corner(1, 1), Flip::None, rightHeartSway},
    {"T28_Heart_Common3.png", kPlay, {1019, 332}, 3, corner(0.96f, 0.6f), Flip::None, rightHeartSway},
    {"T28_Heart_Common4.png", kPlay, {1019, 332}, 3, corner(0.65f, 1), Flip::None, rightHeartSway},
    {"T28_Heart_Common5.png", kPlay, {1019, 332}, 3, corner(0.7f, 0.85f), Flip::None, rightHeartSway},
    {"T28_TableUpBase.png", kPlay, {530, 33}, 2},
};
// clang-format on

}  // namespace

// Only hands the truck's number and the bar option to the shared scene; no station is built here.
QorT28_Waffle::QorT28_Waffle() : KitchenScene(28, {.barsWithStations = true}) {}

// The span views the table without copying it, which holds because the table is a constant at
// namespace scope and outlives every scene.
std::span<const DecorRow> QorT28_Waffle::decorations() const { return kDecorations; }
