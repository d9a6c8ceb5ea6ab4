/*
 * Builds the bento toppings' motions as values: each builder pairs a hop for the storage's pieces
 * with a look, a closure run later on the plate it is given. The closures capture their tag and
 * stretch by value, so they stay valid after the builder returns. The hops all go through
 * piecesJump and so share one height, stagger and time.
 */
#include "trucks/t30_bento/t30_toppings.h"

#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

namespace t30looks {

PartEntry popsStretching(float stretch, float stagger, float height) {
    PartEntry e = popsIn({.stagger = stagger, .height = height});
    // Only the peak's y is replaced; its x and the rest of the entry stay as popsIn gave them.
    e.grow.peak.y = stretch;
    return e;
}

StorageHop piecesJump(int from, int to) { return piecesHop(from, to, 30, 0.05f, 0.1f); }

ToppingMotion stretchingLayer(int tag, float stretch, int from, int to) {
    return {.hop = piecesJump(from, to), .look = [tag, stretch](MSSprite* plate) {
                enterPart(plate, tag, popsStretching(stretch));
            }};
}

ToppingMotion pineapple(int tag) {
    // Child order counts from 1, so the storage's first piece is left out of the jump.
    return {.hop = piecesJump(2, 5),
            .look = [tag](MSSprite* plate) { enterPart(plate, tag, popsIn({.stagger = 0.1f})); }};
}

ToppingMotion cream(int tag) {
    return {.hop = piecesJump(1, 3), .look = [tag](MSSprite* plate) {
                // Both entries act on the same tag: the slide ends at 0.1 s, just when the second
                // entry's 0.1 s hold runs out.
                enterPart(
                    plate, tag,
                    {.slide = {.from = Vec2(0, 30), .time = 0.1f}, .place = {.at = Vec2(0, 0)}});
                // The squash beside the slide, on a clock of its own: full size
                // while it slides, then to (1.15, 0.85) and back.
                enterPart(plate, tag,
                          {.grow = {.ease = Easing::Plain,
                                    .from = Vec2(1, 1),
                                    .hold = 0.1f,
                                    .settle = 0.1f,
                                    .snaps = true,
                                    .squash = Vec2(1.15f, 0.85f),
                                    .squashTime = 0.1f},
                           .mark = EntryMark::Alongside});
            }};
}

ToppingMotion decoration(int tag) {
    return {.hop = piecesJump(1, 3), .look = [tag](MSSprite* plate) {
                enterPart(plate, tag,
                          {.grow = {.time = 0.2f,
                                    .ease = Easing::Plain,
                                    .peak = Vec2(1.3f, 1.3f),
                                    .settle = 0.1f},
                           .pace = {.stagger = 0.1f, .firstAfter = 0.2f},
                           .place = {.at = Vec2(0, 0)}});
            }};
}

}  // namespace t30looks
