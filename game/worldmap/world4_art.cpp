/*
 * Builds the fourth world's map scenery and the hopping signs of its shops. world4Scenery sets
 * lights and trees directly and leaves the slower groups to engine::buildPart, while
 * world4AboveShops adds one more ghost in a call of its own. The shop functions describe a sign as
 * a Stack, made by the stack helper from common settings, and pass it to hoppingStack. Tables of
 * trees are read by index, and the index also picks the depth.
 */
#include "core/ms_sprite.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

// Step, rise and squash common to this world's signs. It is const and stack() works on a copy, so
// changing one sign cannot alter another.
const Stack kStack{.step = 0.07f, .rise = 35, .squash = 0.2466f};

Stack stack(const char* pattern, engine::Vec2 base, engine::Vec2 anchor, int last) {
    Stack s = kStack;
    s.pattern = pattern;
    s.basePos = base;
    s.baseAnchor = anchor;
    s.last = last;
    // Stays at 5 even when last is smaller, as for the sausage sign with last 4.
    s.tailLast = 5;
    return s;
}

}  // namespace

void world4Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TSW4Light1.png", {.pos = {39, 372}, .corner = true});
    // Drawn over the first light on the same spot: shown for 0.3 s, hidden for 0.3 s. The loop
    // ends on Show, so each round starts visible, and the first light remains in view during the
    // gaps.
    forever(picture(layer, "TSW4Light2.png", {.pos = {39, 372}, .corner = true}),
            {wait(0.3f), engine::Hide::create(), wait(0.3f), engine::Show::create()});
    picture(layer, "TSW4Tree4.png", {.pos = {903, 393}, .corner = true, .scale = 0.9f});
    picture(layer, "TSW4Tree4.png", {.pos = {-147, 276}, .corner = true});
    picture(layer, "TSW4Tree3.png", {.pos = {934, -130}, .z = 8, .corner = true});
    struct Tree {
        engine::Vec2 pos;
        float scale;
    };
    // Order matters: entries 0 to 5 get z 0 and entries 6 to 10 get z 7 in the loop below. A tree
    // inserted near the top would push another one into the foreground.
    const Tree tree1[] = {{{605, 436}, 0.7f},  {{550, 383}, 0.6f},  {{426, 364}, 0.7f},
                          {{1051, 386}, 0.7f}, {{1121, 351}, 0.7f}, {{877, 350}, 0.7f},
                          {{-197, 221}, 0.9f}, {{-221, 83}, 0.9f},  {{-183, -61}, 1.0f},
                          {{764, -169}, 0.7f}, {{1144, -149}, 0.7f}};
    for (int i = 0; i < 11; ++i)
        sway(picture(layer, "TSW4Tree1.png",
                     {.pos = tree1[i].pos,
                      .z = i >= 6 ? 7 : 0,
                      .corner = true,
                      .anchor = {0.45f, 0.1f},
                      .scale = tree1[i].scale}),
             0.9f, 1.3f);
    const Tree tree2[] = {{{22, 233}, 1}, {{705, 391}, 0.8f}, {{-75, -119}, 1}};
    // The last tree alone gets z 8, which puts it in front; the other two stay at z 0.
    for (int j = 0; j < 3; ++j)
        sway(picture(layer, "TSW4Tree2.png",
                     {.pos = tree2[j].pos,
                      .z = j == 2 ? 8 : 0,
                      .corner = true,
                      .anchor = {0.47f, 0.1f},
                      .scale = tree2[j].scale}),
             0.9f, 1.3f);
    // The coffin, the lamp post and the ghost, then the airfield, a part each.
    engine::buildPart([layer] {
        skeleton(layer, "coffine.skel", "coffine.atlas", "animation", {635.62f, 412.24f}, 0, 0.4f);
        MSSprite* post =
            picture(layer, "TSW4LightPoll1.png", {.pos = {235, -98}, .z = 6, .corner = true});
        // The lamp's position is relative to the post, which has to exist first.
        if (post)
            forever(
                picture(post, "TSW4LightPoll2_1.png", {.pos = {-66.26f, -0.86f}, .corner = true}),
                {frames("TSW4LightPoll2_%d.png", 1, 13, 0.2f)});
        // Same corner and z as the post, but added later, so it covers the post and the lamp hung
        // on it.
        picture(layer, "TSW4LightPoll2.png", {.pos = {235, -98}, .z = 6, .corner = true});
        picture(layer, "TSW4Grill.png", {.pos = {227, -107}, .z = 6, .corner = true});
        ghost(layer, landGhost({-94.5f, 31.25f}, 10));
    });
    engine::buildPart([&map, layer] {
        skeleton(layer, "Wind Direction indicator.skel", "Wind Direction indicator.atlas",
                 "animation", {912.05f, 178.62f}, 5, 0.6f);
        // Fades down to 150 and back to 255 once a second. Plane and glow share z 6, so the glow
        // is added first to lie behind the plane.
        forever(
            picture(layer, "TSW4PlaneRoundGlow.png", {.pos = {1140, 165}, .z = 6, .scale = 0.5f}),
            {engine::FadeTo::create(0.5f, 150), engine::FadeTo::create(0.5f, 255)});
        skeleton(layer, "Plane.skel", "Plane.atlas", "animation", {1106.28f, 125.11f}, 6, 0.55f);
        map.placeArrows(layer);
    });
}

// This ghost starts inside the map at x 359.76, where the one in world4Scenery comes in from x
// -94.5. Its last leg runs out to x 1300.
void world4AboveShops(WorldMap& map) {
    // It weaves among the shops, then crosses in front of them all.
    ghost(map.getMapLayer(),
          {.skel = "TS4_Ghost.skel",
           .atlas = "TS4_Ghost.atlas",
           .start = {359.76f, 283.67f},
           .z = 3,
           .startOpacity = -1,
           .waitLo = 0.5f,
           .waitHi = 1.5f,
           .zAtStart = 3,
           .appearSeconds = 1.5f,
           .appearScale = {-0.35f, 0.35f},
           .legs = {{{699, 308}, 5.5f}, {{833, 263}, 2}, {{1300, 244}, 6, {-100, -100}, 9}}});
}

void decorateSurfTurf(WorldMap& map, engine::Sprite* shop) {
    hoppingStack(shop, stack("TS4SurfTurfShop%d.png", {27, 129}, {0.5f, 0.3f}, 5));
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TS_PumpkinOff.png",
            {.pos = {195, 162}, .z = 5, .anchor = {0.5f, 0}, .flipX = true});
    // The upper pumpkin sits 30 higher at 0.8 size. Its z of 12 against 5 lets things on the layer
    // pass between the two in depth.
    picture(layer, "TS_PumpkinOff.png",
            {.pos = {195, 192}, .z = 12, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
}

void decorateMeatRoll(WorldMap&, engine::Sprite* shop) {
    hoppingStack(shop, stack("TS4MeatRollShop%d.png", {167, 67}, {0.5f, 0.45f}, 5));
}

void decorateSalmonFish(WorldMap&, engine::Sprite* shop) {
    hoppingStack(shop, stack("TS4SalmonFishShop%d.png", {100, 159}, {0.45f, 0.45f}, 5));
}

void decorateSausage(WorldMap&, engine::Sprite* shop) {
    Stack s = stack("TS4SausageShop%d.png", {62, 140}, {0.5f, 0.45f}, 4);
    // Set on the local copy, so the other signs keep the default.
    s.squashForever = false;
    hoppingStack(shop, s);
}

}  // namespace worldart
