// The haunted scenery of the cake kitchen: its backgrounds, swaying webs with their spiders,
// two trees (one with a face that looks around), a skull with a candle, a
// waving cloth and a ghost whose glows twinkle. Random lengths are drawn
// once, as each piece is built.
#include <string_view>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t05_cake/t5_cake.h"

using namespace engine;

namespace {

float between(double lo, double hi) { return float(Random::get().uniformReal(lo, hi)); }

// A web swings from its top; its thread swings the other way.
void swingWeb(Node* web) { swing(web, 0.8f, 2); }
void swingThread(Node* thread) { swingBoth(thread, 0.4f, 2); }

// A face of numbered parts on a base, two of which look around.
void face(Node* base, const char* stem, int last, int eyeA, const Vec2& anchorA, int eyeB,
          const Vec2& anchorB) {
    const float wait = Random::get().uniformInt(0, 1) ? 3.0f : 2.0f;
    for (int n = 1; n <= last; ++n) {
        MSSprite* p = createTPSprite(base, numbered(stem, n), Vec2(), 1);
        p->setIgnoreAnchorPointForPosition(true);
        if (n != eyeA && n != eyeB) continue;
        p->setAnchorPoint(n == eyeA ? anchorA : anchorB);
        lookAround(p, wait, 0);
    }
}
void treeFace(Node* n) { face(n, "T5_TreeFace", 8, 2, Vec2(0.7f, 0.6f), 6, Vec2(0.33f, 0.6f)); }
// The skull's parts 1 to 5; its part 6 lies over the candle (a row of its own).
void skullFace(Node* n) { face(n, "T5_DecoSkull", 5, 3, Vec2(0.3f, 0.6f), 4, Vec2(0.6f, 0.55f)); }

// The candle flame breathes in seven steps of one length between two waits.
void flicker(Node* flame) {
    const float n = between(0.1, 0.2);
    const Vec2 steps[7] = {{1.01f, 1.1f}, {1, 1.02f}, {1.05f, 0.95f}, {1.01f, 1.05f},
                           {0.98f, 1.1f}, {1, 1},     {1.01f, 1.03f}};
    std::vector<FiniteTimeAction*> loop{DelayTime::create(between(0.05, 0.2))};
    for (const Vec2& s : steps) loop.push_back(ScaleTo::create(n, s.x, s.y));
    loop.push_back(DelayTime::create(between(0.05, 0.2)));
    flame->runAction(RepeatForever::create(Sequence::create(loop)));
}

void cloth(Node* n) { n->runAction(frameLoop("T5_DCloth", 0, 15, 0.2f)); }

void twinkle(Node* glow) {
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeOut::create(between(0.2, 0.3)), DelayTime::create(between(0.1, 0.2)),
                         FadeIn::create(between(0.2, 0.3)), DelayTime::create(between(0.5, 0.8)))));
}

// Five rows of backgrounds come first.
constexpr int kWebA = 5, kWebB = 8, kTree = 11, kSkull = 13, kCandle = 14, kGhost = 21;
constexpr DecorParent kPlay = kOnPlayArea;
constexpr DecorParent kOnGhost = onRow(kGhost);
constexpr const char* kGlow = "T5_BooGlow.png";

// clang-format off
// picture, parent, position, z, anchor, flip, idle, scale, rotation
constexpr DecorRow kDecorations[] = {
    {"T5_MainBG.png", kOnScene, {568, 520}, 0},
    {"T5_BasePart0.png", kPlay, {568, 235}, 1},
    {"T5_BasePart1.png", kPlay, {569, 146}, 4},
    {"T5_BasePart2.png", kPlay, {153, 198}, 5},
    {"T5_BasePart3.png", kPlay, {479, 239}, 6},
    {"T5_DecoSWeb0.png", kPlay, {1035, 777}, 1, anchor(0.5f, 1), Flip::None, swingWeb, 0.64f},
    {"T5_DecoSWeb1.png", onRow(kWebA), {0, 0}, -1, corner(0.5f, 0.18f), Flip::None, swingThread},
    {"Spider.skel", onRow(kWebA + 1), {54, 43}, 1, kCentred, Flip::None, loopSkeleton, 0.6f, 100},
    {"T5_DecoSWeb0.png", kPlay, {1084, 738}, 1, anchor(0.5f, 1), Flip::None, swingWeb},
    {"T5_DecoSWeb1.png", onRow(kWebB), {0, 0}, -1, corner(0.5f, 0.18f), Flip::None, swingThread},
    {"Spider.skel", onRow(kWebB + 1), {43, 41}, 1, kCentred, Flip::None, loopSkeleton, 0.7f, 253},
    {"Tree3.skel", kPlay, {1126, 248}, 2, kCentred, Flip::Scale, loopSkeleton},
    {"T5_TreeFace0.png", onRow(kTree), {-110, 232}, 0, kCentred, Flip::None, treeFace},
    {"T5_DecoSkull0.png", kPlay, {1220, 268}, 2, kCentred, Flip::None, skullFace},
    {"T5_DecoCandle0.png", onRow(kSkull), {68, 199}, 1},
    {"T5_DecoCandle1.png", onRow(kCandle), {0, 0}, 1, corner()},
    {"T5_DecoCandle2.png", onRow(kCandle), {0, 0}, 1, corner(0.55f, 0.55f), Flip::None, flicker},
    {"T5_DecoSkull6.png", onRow(kSkull), {0, 0}, 1, corner()},
    {"T5_DCloth0.png", kPlay, {50, 655}, 2, kCentred, Flip::None, cloth},
    {"Tree3.skel", kPlay, {15, 253}, 2, kCentred, Flip::None, loopSkeleton},
    {"T5_BooLeaf0.png", kPlay, {45, 301}, 2},
    {"T5_Boo.png", kPlay, {-86, 339}, 2},
    {"T5_BooLeaf1.png", kPlay, {-8, 174}, 2},
    {kGlow, kOnGhost, {125, 415}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {124, 329}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {130, 276}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {139, 310}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {156, 321}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {158, 368}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {191, 376}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {190, 286}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {201, 312}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {217, 355}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {235, 353}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {210, 295}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {215, 256}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {248, 283}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {284, 325}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {269, 395}, 1, kCentred, Flip::None, twinkle},
    {kGlow, kOnGhost, {336, 348}, 1, kCentred, Flip::None, twinkle},
};
// clang-format on
static_assert(std::string_view(kDecorations[kWebA].picture) == "T5_DecoSWeb0.png");
static_assert(std::string_view(kDecorations[kWebB].picture) == "T5_DecoSWeb0.png");
static_assert(std::string_view(kDecorations[kTree].picture) == "Tree3.skel");
static_assert(std::string_view(kDecorations[kSkull].picture) == "T5_DecoSkull0.png");
static_assert(std::string_view(kDecorations[kCandle].picture) == "T5_DecoCandle0.png");
static_assert(std::string_view(kDecorations[kGhost].picture) == "T5_Boo.png");

}  // namespace

T5_Cake::T5_Cake() : KitchenScene(5) {}

std::span<const DecorRow> T5_Cake::decorations() const { return kDecorations; }
