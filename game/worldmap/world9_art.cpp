/*
 * Builds the map art of one world and dresses its shops. world9Scenery draws the background, ghost
 * and two kinds of tree directly, then queues one part for the water, props and cat and another
 * for the large trees, second ghost, clouds and arrows. The decorate functions work on a shop
 * sprite made by the map, and two of them also put a pair of pumpkins on the map layer through a
 * shared helper.
 */
#include "core/ms_sprite.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

// Piles two pumpkins on one spot: the second is 0.8 of the size and 30 higher. A pos of {108, 245}
// puts the upper one at {108, 275}. The position is in the coordinates of the layer passed in.
void pumpkinPair(engine::Node* layer, engine::Vec2 pos, int z) {
    picture(layer, "TS_PumpkinOff.png", {.pos = pos, .z = z, .anchor = {0.5f, 0}, .flipX = true});
    picture(
        layer, "TS_PumpkinOff.png",
        {.pos = {pos.x, pos.y + 30}, .z = z, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
}

}  // namespace

void world9Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TSW9BG1.png", {.pos = {568, 320}});
    ghost(layer, {.skel = "Ghost.skel",
                  .atlas = "Ghost.atlas",
                  .start = {-6.02f, 30.65f},
                  .z = 6,
                  .legs = {{{127.31f, -18.16f}, 1.5f},
                           {{773, 305}, 7, {0.6f, 0.6f}},
                           {{1015.5f, 408.25f}, 1.75f},
                           {{1300.75f, 387.25f}, 2.25f}}});
    // The first five trees give a scale and leave z unset; the last two give z 2 and leave the
    // scale at its default.
    const Placing tree1[] = {
        {.pos = {1067, 431}, .scale = 0.7f}, {.pos = {1099, 421}, .scale = 0.67f},
        {.pos = {1133, 400}, .scale = 0.8f}, {.pos = {1167, 385}, .scale = 0.8f},
        {.pos = {1201, 369}, .scale = 0.8f}, {.pos = {1218, 172}, .z = 2},
        {.pos = {787, -21}, .z = 2}};
    for (Placing p : tree1) {
        // A z of 0 stands for "not given" here and becomes 1, so an entry cannot ask for z 0.
        if (p.z == 0) p.z = 1;
        p.corner = true;
        p.anchor = {0.47f, 0.05f};
        sway(picture(layer, "TSW9Tree1.png", p), 0.9f, 1.3f);
    }
    const engine::Vec2 leafAnchors[] = {{0.75f, 0.75f}, {0.5f, 0.75f}, {0.25f, 0.65f}};
    for (engine::Vec2 pos :
         {engine::Vec2{190, 375}, engine::Vec2{-219, 96}, engine::Vec2{241, -272}}) {
        MSSprite* base = picture(layer, "TSW9Tree2_1.png", {.pos = pos, .z = 1, .corner = true});
        // The leaf pieces are children of the trunk, so without it the whole tree is skipped and
        // the loop goes on to the next.
        if (!base) continue;
        const char* names[] = {"TSW9Tree2_2.png", "TSW9Tree2_3.png", "TSW9Tree2_4.png"};
        for (int i = 0; i < 3; ++i) sway(overlay(base, names[i], 2, leafAnchors[i]), 0.5f, 1.0f);
    }
    engine::buildPart([layer] {
        picture(layer, "TSW9Water.png", {.pos = {745, -206}, .z = 1, .corner = true});
        picture(layer, "TSW9Scooter.png", {.pos = {1113, 138}, .z = 1, .corner = true});
        picture(layer, "TSW9ExtraHouse2.png", {.pos = {1092, 206}, .z = 1, .corner = true});
        // The top part of the water lies at z 8, above the water and lotuses at z 1, so it covers
        // what reaches under it.
        picture(layer, "TSW9WaterTopPart.png", {.pos = {744, -178}, .z = 8, .corner = true});
        forever(picture(layer, "TSW9GroundToy1.png", {.pos = {-66, 71}, .z = 1, .corner = true}),
                {frames("TSW9GroundToy%d.png", 1, 4)});
        const engine::Vec2 lotuses[] = {{946, -27},  {848, -105},  {874, -51}, {998, -92},
                                        {1157, -93}, {1125, -109}, {940, -80}};
        // The index plus one picks the picture, so the seven spots go with TSW9Lotus1.png to
        // TSW9Lotus7.png and their order matters.
        for (int i = 0; i < 7; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "TSW9Lotus%d.png", i + 1);
            picture(layer, name, {.pos = lotuses[i], .z = 1, .corner = true});
        }
        if (engine::Node* cat =
                skeleton(layer, "cat.skel", "cat.atlas", "All_In_One", {639.74f, 5}, 20))
            cat->setScale(-0.7f, 0.7f);
    });
    engine::buildPart([&map, layer] {
        for (const Placing& p :
             {Placing{.pos = {172, -184}}, Placing{.pos = {-183, -206}, .flipX = true}}) {
            // The list entry is const, so the shared z, corner and anchor are filled into a copy.
            // The second tree differs only by its spot and its flip.
            Placing b = p;
            b.z = 8;
            b.corner = true;
            b.anchor = {0.15f, 0.2f};
            MSSprite* base = picture(layer, "TSW9Tree3_1.png", b);
            if (!base) continue;
            // The trunk rocks and the leaves flutter on their own; being its children, they make
            // both movements at once.
            rock(base, 1, 0.8f, 1.5f);
            // Picture 1 is the trunk and the leaves are numbered 3 to 10, eight in all, so the
            // loop does not start at 1.
            for (int n = 3; n <= 10; ++n) {
                char name[32];
                std::snprintf(name, sizeof name, "TSW9Tree3_%d.png", n);
                flutter(overlay(base, name, 0, {0.5f, 0.77f}), 6, 0.8f, 1.5f);
            }
        }
        if (engine::Node* g = skeleton(layer, "T9_Ghost.skel", "T9_Ghost.atlas", "animation",
                                       {419.21f, 357.2f}, 1, 0.41f))
            g->setRotation(-10);
        drift(picture(layer, "TSW9Cloud1.png", {.pos = {-500, 597}}), 1500, 30);
        drift(picture(layer, "TSW9Cloud2.png", {.pos = {-900, 597}}), 1500, 30);
        // CreateAll skips its own placing of the arrows once this has set nextWorldArrow.
        map.placeArrows(layer);
    });
}

void decorateCheeseBurger(WorldMap& map, engine::Sprite* shop) {
    hoppingStack(shop, {.pattern = "TSW9CheeseBurgerShop%d.png",
                        .basePos = {50, 121},
                        .baseAnchor = {0.5f, 0.4f},
                        .last = 6,
                        .squash = 0.27f});
    // Pictures up to 6 belong to the hopping stack; picture 7 is laid on the shop itself and stays
    // out of the hopping.
    overlay(shop, "TSW9CheeseBurgerShop7.png", 2);
    pumpkinPair(map.getMapLayer(), {108, 245}, 12);
}

void decorateBento(WorldMap&, engine::Sprite* shop) {
    MSSprite* base = hoppingStack(shop, {.pattern = "TSW9BentoShop%d.png",
                                         .basePos = {47, 193},
                                         .baseAnchor = {0.55f, 0.4f},
                                         .last = 7,
                                         .step = 0.05f,
                                         .rise = 60,
                                         .squash = 0.2666f});
    // Picture 8 hangs on the sprite that hoppingStack returns, not on the shop, so it moves along
    // with that sprite. That is why a null return has to be tested.
    if (base) overlay(base, "TSW9BentoShop8.png", 2);
}

void decorateShrimp(WorldMap& map, engine::Sprite* shop) {
    hoppingStack(shop, {.pattern = "TSW9ShrimpShop%d.png",
                        .basePos = {51, 129},
                        .baseAnchor = {0.5f, 0.44f},
                        .last = 6,
                        .squash = 0.27f});
    pumpkinPair(map.getMapLayer(), {536, 337}, 4);
}

void decoratePie(WorldMap&, engine::Sprite* shop) {
    overlay(shop, "TSW9PieShop4.png", 2);
    // The anchor near the bottom edge, at 0.1 of the height, puts the given spot close to the foot
    // of the picture.
    forever(picture(shop, "TSW9PieShop3.png",
                    {.pos = {47, 113}, .corner = true, .anchor = {0.5f, 0.1f}}),
            {jump(32), wait(2)});
}

}  // namespace worldart
