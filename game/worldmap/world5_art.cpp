/*
 * Builds the fifth world's map scenery and the signs of its shops. The ghost and the animated
 * light are made at once; trees, pumpkins, bus and arrows go into a single engine::buildPart
 * closure that holds the map by reference, so the map must outlive it. Shop functions build their
 * signs through the sign helper, which returns the base sprite from hoppingStack, and some of them
 * then fix a further piece to it.
 */
#include "core/ms_sprite.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

// A shop sign whose letters hop one after another.
MSSprite* sign(engine::Sprite* shop, const char* pattern, int number, engine::Vec2 pos,
               engine::Vec2 anchor, int first, int last, float squash) {
    // The base number is passed in because it differs between shops: the spiral sign has base 4
    // with letters 5 to 7, the ribs sign base 2 with letters 3 to 7. Fields not named here keep
    // the defaults of Stack.
    return hoppingStack(shop, {.pattern = pattern,
                               .baseNumber = number,
                               .basePos = pos,
                               .baseAnchor = anchor,
                               .first = first,
                               .last = last,
                               .squash = squash});
}

// Stacks the same picture twice, the upper one 30 higher at 0.8 size. For {90, 342} it lands at
// {90, 372}. Separate depths let the upper pumpkin come in front of things that cover the lower
// one.
void pumpkinPair(engine::Node* layer, engine::Vec2 pos, int z, int topZ) {
    picture(layer, "TS_PumpkinOff.png", {.pos = pos, .z = z, .anchor = {0.5f, 0}, .flipX = true});
    picture(
        layer, "TS_PumpkinOff.png",
        {.pos = {pos.x, pos.y + 30}, .z = topZ, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
}

}  // namespace

void world5Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    ghost(layer, {.skel = "Ghost.skel",
                  .atlas = "Ghost.atlas",
                  .start = {-94.5f, 31.25f},
                  .z = 3,
                  .zAtStart = 3,
                  .legs = {{{43, -3.75f}, 1.5f},
                           {{773, 357.25f}, 7, {0.6f, 0.6f}},
                           {{1015.5f, 357.25f}, 1.75f},
                           {{1300.75f, 387.25f}, 2.25f}}});
    forever(picture(layer, "TSW5LightAni1.png", {.pos = {955, 506}}),
            {frames("TSW5LightAni%d.png", 1, 5, 0.2f)});
    engine::buildPart([&map, layer] {
        const Placing tree1[] = {{.pos = {933, 407}, .scale = 0.8f}, {.pos = {972, 221}}};
        // Taken by value, since the table is const and the shared fields are filled in on the
        // copy. Table entries give just what differs.
        for (Placing p : tree1) {
            p.corner = true;
            p.anchor = {0.5f, 0.06f};
            sway(picture(layer, "TSW5Tree1.png", p), 0.9f, 1.3f);
        }
        const Placing tree2[] = {{.pos = {-198, 257}},
                                 {.pos = {-131, 239}},
                                 {.pos = {47, 345}, .scale = 0.8f},
                                 {.pos = {89, 327}, .scale = 0.8f},
                                 {.pos = {385, 345}, .scale = 0.7f},
                                 {.pos = {753, 423}, .scale = 0.45f},
                                 {.pos = {701, 430}, .scale = 0.5f},
                                 {.pos = {601, 427}, .scale = 0.5f},
                                 {.pos = {644, 415}, .scale = 0.7f},
                                 {.pos = {1192, 253}, .scale = 0.8f},
                                 {.pos = {1132, 226}},
                                 {.pos = {1175, 169}}};
        for (Placing p : tree2) {
            p.corner = true;
            // The pivot lies just above the bottom edge, so the tree sways from its foot.
            p.anchor = {0.5f, 0.06f};
            sway(picture(layer, "TSW5Tree2.png", p), 0.9f, 1.3f);
        }
        // The lower pumpkin is at z 0 and the upper at z 12, so anything on the layer between
        // those depths covers the lower one alone.
        pumpkinPair(layer, {90, 342}, 0, 12);
        picture(layer, "TSW5Tree3UpPart.png", {.pos = {803, -334}, .corner = true});
        picture(layer, "TSW5SignalLight.png", {.pos = {436, 308}, .corner = true});
        picture(layer, "TSW5Bus.png", {.pos = {-163, -71}, .corner = true});
        map.placeArrows(layer);
    });
}

void decorateSpiral(WorldMap&, engine::Sprite* shop) {
    // The overlay starts as picture 2, the first of the two frames it alternates between.
    forever(overlay(shop, "TSW5SpiralShop2.png", 0), {frames("TSW5SpiralShop%d.png", 2, 3)});
    MSSprite* board =
        sign(shop, "TSW5SpiralShop%d.png", 4, {8, 112}, {0.5f, 0.46f}, 5, 7, 0.24666f);
    // Fixed to the board and not to the shop, so it moves along with the sign; the board may be
    // null and is checked first.
    if (board) overlay(board, "TSW5SpiralShop8.png", 3);
}

void decorateRibs(WorldMap&, engine::Sprite* shop) {
    sign(shop, "TSW5RibsShop%d.png", 2, {36, 104}, {0.5f, 0.48f}, 3, 7, 0.2933f);
    // Piece 8 hangs on the shop here, so it stays out of the sign's movement.
    overlay(shop, "TSW5RibsShop8.png", 2);
}

void decorateValentine(WorldMap& map, engine::Sprite* shop) {
    sign(shop, "TSW5ValentineShop%d.png", 2, {45, 124}, {0.46f, 0.45f}, 3, 5, 0.24666f);
    // Both pumpkins have z 2, so the order inside pumpkinPair is what puts the upper one in front.
    pumpkinPair(map.getMapLayer(), {694, 290}, 2, 2);
}

void decorateDhuleti(WorldMap&, engine::Sprite* shop) {
    MSSprite* board = sign(shop, "TSW5DhuletiShop%d.png", 2, {28, 160}, {0.5f, 0.4f}, 3, 6, 0.27f);
    if (board) overlay(board, "TSW5DhuletiShop7.png", 3);
    picture(shop, "TSW5DhuletiShop8.png", {.pos = {208, 48}, .z = 2, .corner = true});
}

}  // namespace worldart
