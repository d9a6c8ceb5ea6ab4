/*
 * Builds the sixth world's map scenery and dresses three of its shops. It makes no use of
 * engine::buildPart, so the whole scene is put up during the one call to world6Scenery. Depth runs
 * from the back trees at z 1 through the ghost at 6 and the egg at 10 to the front trees at 30.
 * The shop functions put a back picture behind the shop and then add either swinging pieces or a
 * hopping sign, and two of them also set pumpkins on the map layer.
 */
#include "core/ms_sprite.h"
#include "engine/actions_ease.h"
#include "engine/actions_interval.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

void backPiece(engine::Sprite* shop, const char* name) { overlay(shop, name, -1); }

// The pumpkins beside a shop, on the map at the shop's own z-order.
void pumpkins(engine::Node* layer, engine::Vec2 pos, int z) {
    // Shadow and lower pumpkin use the identical placing, so they line up whatever position is
    // given.
    const Placing base{.pos = pos, .z = z, .anchor = {0.5f, 0}, .flipX = true};
    picture(layer, "TS_PumpkinShadow.png", base);
    picture(layer, "TS_PumpkinOff.png", base);
    // The copy keeps z, anchor and flip and changes height and size. With an equal z, adding it
    // last is what draws it over the lower pumpkin.
    Placing top = base;
    top.pos.y += 30;
    top.scale = 0.8f;
    picture(layer, "TS_PumpkinOff.png", top);
}

// Signs here start at piece 3, so callers give the last number: 6 means pieces 3 to 6 hop.
MSSprite* sign(engine::Sprite* shop, const char* pattern, engine::Vec2 pos, engine::Vec2 anchor,
               int last, float squash) {
    return hoppingStack(shop, {.pattern = pattern,
                               .basePos = pos,
                               .baseAnchor = anchor,
                               .first = 3,
                               .last = last,
                               .squash = squash});
}

}  // namespace

void world6Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TSW6BG2.png", {.pos = {568, 320}});
    // Both clouds start well left of the map, and their differing last arguments keep them from
    // moving in step.
    drift(picture(layer, "TSW6Cloud1.png", {.pos = {-500, 630}}), 1500, 30);
    drift(picture(layer, "TSW6Cloud2.png", {.pos = {-700, 550}}), 1500, 33);
    skeleton(layer, "Wind.skel", "Wind.atlas", "animation", {800.16f, -110.77f}, 1, 0.59f);
    picture(layer, "TSW6WindMillFront.png", {.pos = {596, -55}, .z = 1});
    const Placing back[] = {{.pos = {771, 367}},
                            {.pos = {1225, 396}},
                            {.pos = {1271, 371}},
                            {.pos = {1140, 358}},
                            {.pos = {1195, 332}}};
    const Placing front[] = {{.pos = {-132, 117}, .scale = 0.7f},
                             {.pos = {-107, -119}, .scale = 0.9f},
                             {.pos = {1170, -189}},
                             {.pos = {1271, -128}}};
    // Built in passes so each tree's sway draws come in the same order.
    for (int i = 0; i < 5; ++i) {
        Placing b = back[i];
        b.z = 1;
        b.anchor = {0.4f, 0};
        sway(picture(layer, "TSW6Tree2.png", b), 0.9f, 1.3f);
        // There are five back trees but four front ones. Leaving here on the fifth round keeps
        // front[4], which is past the end, from being read.
        if (i == 4) break;
        Placing f = front[i];
        // Far above the ghost's z 6, so it passes behind these trees and in front of the back ones
        // at z 1.
        f.z = 30;
        f.anchor = {0.5f, 0};
        sway(picture(layer, "TSW6Tree1.png", f), 0.9f, 1.3f);
    }
    ghost(layer, {.skel = "Ghost.skel",
                  .atlas = "Ghost.atlas",
                  .start = {-94.5f, 31.25f},
                  .z = 6,
                  .startOpacity = 255,
                  .startScale = 1,
                  .legs = {{{14.51f, 73.39f}, 1.5f},
                           {{752.11f, 395.12f}, 5, {0.6f, 0.6f}},
                           {{932.01f, 143.36f}, 2.5f, {0.8f, 0.8f}},
                           {{1300, 350}, 4, {0.65f, 0.65f}}}});
    pumpkins(layer, {146, 28}, 1);
    picture(layer, "TSW6Egg.png", {.pos = {1022, 133}, .z = 10});
    map.placeArrows(layer);
}

void decorateCreamRoll(WorldMap&, engine::Sprite* shop) {
    using engine::RotateTo;
    using engine::ScaleTo;
    backPiece(shop, "TS6CreamRollShop0.png");
    for (const char* name :
         {"TS6CreamRollShop2.png", "TS6CreamRollShop3.png", "TS6CreamRollShop4.png"}) {
        MSSprite* piece = picture(shop, name, {.pos = {92, 207}, .z = 2, .anchor = {0.5f, 0}});
        // Drawn once per piece and then fixed in its loop, so each piece keeps its own rhythm. A
        // rest of 2 gives a 3 s cycle: 2 + 0.3 + 0.3 + 0.4.
        const float rest = draw(2, 2.5f);
        forever(piece, {wait(rest), engine::EaseSineOut::create(ScaleTo::create(0.3f, 1.15f)),
                        engine::EaseSineIn::create(ScaleTo::create(0.3f, 1)), wait(0.4f)});
        const float left = draw(0.5f, 1);
        const float right = draw(1, 1.5f);
        const float back = draw(0.5f, 1);
        // A second loop on the same piece. It changes rotation while the first changes scale, so
        // the two do not fight over a value, and it ends at 0 so the next round starts smoothly.
        forever(piece, {RotateTo::create(left, -3), RotateTo::create(right, 3),
                        RotateTo::create(back, 0)});
    }
}

void decorateHalfFry(WorldMap& map, engine::Sprite* shop) {
    // The position is in map coordinates because the parent is the layer, while the sign below is
    // placed in the shop's.
    pumpkins(map.getMapLayer(), {718, 238}, 7);
    backPiece(shop, "TS6HalfFryShop0.png");
    sign(shop, "TS6HalfFryShop%d.png", {7, 84}, {0.55f, 0.46f}, 6, 0.27f);
}

void decorateEasterMeat(WorldMap& map, engine::Sprite* shop) {
    pumpkins(map.getMapLayer(), {1039, 301}, 4);
    // Goes behind the shop sprite as its child, while the hopping sign is built from pieces 3 to 5
    // of the same picture set.
    backPiece(shop, "TS6EasterMeatShop0.png");
    sign(shop, "TS6EasterMeatShop%d.png", {5, 108}, {0.5f, 0.47f}, 5, 0.24666f);
}

}  // namespace worldart
