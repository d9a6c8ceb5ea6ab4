/*
 * Builds the map art of one world and dresses its shops. world8Scenery draws the background,
 * ghost, water, clouds and lotuses directly, then queues two parts: the palms with their shadows,
 * and the remaining trees, lamps, second ghost and arrows. The decorate functions hang looping
 * pictures on a shop sprite made by the map, and one of them also adds to the map layer itself.
 */
#include "core/ms_sprite.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

void world8Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TSW8BG1.png", {.pos = {568, 320}});
    ghost(layer, {.skel = "Ghost.skel",
                  .atlas = "Ghost.atlas",
                  .start = {-2, 283},
                  .z = 6,
                  .legs = {{{322, 275}, 2.25f},
                           {{504, 195}, 1.75f},
                           {{925, 316}, 3.5f},
                           {{1300.75f, 387.25f}, 2.75f}}});
    picture(layer, "TSW8Water2.png", {.pos = {711, 12}, .z = 1});
    picture(layer, "TSW8Water1.png", {.pos = {1167, 74}, .z = 1});
    // Each cloud starts left of x 0, and its index plus one picks the picture, so the third entry
    // goes with TSW8Cloud3.png.
    const engine::Vec2 clouds[] = {{-500, 630}, {-900, 630}, {-600, 530}, {-900, 530}, {-700, 580}};
    for (int i = 0; i < 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "TSW8Cloud%d.png", i + 1);
        drift(picture(layer, name, {.pos = clouds[i]}), 1500, 30);
    }
    // MoveTo goes to fixed points, so the start matters only once. The first leg runs 90 units
    // from 132.46 to 42.46; after that the cloud swings the full 160 units between 42.46 and
    // 202.46, five seconds each way.
    forever(picture(layer, "TSW8Cloud1.png", {.pos = {132.46f, 607.92f}, .z = 2}),
            {engine::MoveTo::create(5, engine::Vec2(42.46f, 607.92f)),
             engine::MoveTo::create(5, engine::Vec2(202.46f, 607.92f))});
    // This list and lotusSpots are read side by side and must both keep the 11 entries of the
    // loop. Pictures 3, 4 and 5 are used twice, the second time at the last three spots.
    const int lotusPictures[] = {1, 2, 3, 4, 5, 6, 7, 8, 3, 4, 5};
    const engine::Vec2 lotusSpots[] = {{1112, -36}, {1116, 148}, {1005, 56}, {1268, 249},
                                       {1162, 73},  {1170, -11}, {1261, 21}, {1242, 125},
                                       {705, 2},    {674, 73},   {773, 81}};
    for (int i = 0; i < 11; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "TSW8Lotus%d.png", lotusPictures[i]);
        // They float a little lower than their spots.
        bob(picture(layer, name, {.pos = {lotusSpots[i].x, lotusSpots[i].y - 30}, .z = 2}));
    }
    engine::buildPart([layer] {
        picture(layer, "TSW8Flamingo.png", {.pos = {1141, 96}, .z = 12});
        picture(layer, "TS_PumpkinOff.png",
                {.pos = {67, 335}, .z = 2, .anchor = {0.5f, 0}, .flipX = true});
        picture(layer, "TS_PumpkinOff.png",
                {.pos = {67, 365}, .z = 2, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
        // The palm at y -141 leaves its scale at the default of Placing; the others shrink as they
        // stand higher, except the last one at the left.
        const Placing palms[] = {{.pos = {1145, 307}, .scale = 0.58f},
                                 {.pos = {985, 231}, .scale = 0.68f},
                                 {.pos = {820, 135}, .scale = 0.78f},
                                 {.pos = {475, -141}},
                                 {.pos = {-162, 340}, .scale = 0.78f}};
        for (int i = 0; i < 5; ++i) {
            // The last palm goes to z 2 and the first four to z 9, and each shadow shares the z of
            // its palm.
            const int z = i == 4 ? 2 : 9;
            MSSprite* shadow = picture(layer, "TSW8Tree1Shadow.png", {.z = z, .corner = true});
            Placing p = palms[i];
            p.z = z;
            p.corner = true;
            p.anchor = {0.48f, 0.2f};
            MSSprite* palm = picture(layer, "TSW8Tree1.png", p);
            sway(palm, 0.9f, 1.3f);
            // Without a palm there is nothing to carry the particles and nothing for the shadow to
            // copy, so the rest of the turn is skipped.
            if (!palm) continue;
            // Two sources at one height, x 53 and x 186 within the palm, spread the falling leaves
            // over the crown. As children they follow the palm's scale and sway.
            particles(palm, "TreeLeavesParticle.plist", {53, 133.5f}, -1);
            particles(palm, "TreeLeavesParticle.plist", {186, 133.5f}, -1);
            if (shadow) {
                // The values are copied from the finished palm, so a change to the palms table
                // moves the shadow too.
                shadow->setScale(palm->getScaleX(), palm->getScaleY());
                shadow->setPosition(palm->getPosition());
                shadow->setAnchorPoint(palm->getAnchorPoint());
            }
        }
    });
    // map is captured by reference and must still exist when the part runs; the layer pointer is
    // copied.
    engine::buildPart([&map, layer] {
        const engine::Vec2 tree2[] = {
            {143, 388}, {-272, 48}, {-223, -112}, {32, -308}, {-151, -237}};
        for (int i = 0; i < 5; ++i)
            sway(picture(layer, "TSW8Tree2.png",
                         {.pos = tree2[i],
                          .z = 2,
                          .corner = true,
                          .anchor = {0.45f, 0.1f},
                          .scale = i == 0 ? 0.4f : 1}),
                 0.9f, 1.3f);
        // The three crown pieces hang on this trunk, so they are added only if it was made. Names
        // and anchors are paired by index.
        if (MSSprite* base =
                picture(layer, "TSW8Tree3_1.png", {.pos = {56, 258}, .z = 2, .corner = true})) {
            const engine::Vec2 anchors[] = {{0.75f, 0.75f}, {0.5f, 0.75f}, {0.25f, 0.65f}};
            const char* names[] = {"TSW8Tree3_2.png", "TSW8Tree3_3.png", "TSW8Tree3_4.png"};
            for (int i = 0; i < 3; ++i) sway(overlay(base, names[i], 2, anchors[i]), 0.5f, 1.0f);
        }
        for (engine::Vec2 pos :
             {engine::Vec2{742, -200}, engine::Vec2{768, 34}, engine::Vec2{976, 168}})
            picture(layer, "TSW8LightPollRight.png", {.pos = pos, .z = 9, .corner = true});
        ghost(layer, {.skel = "TS4_Ghost.skel",
                      .atlas = "TS4_Ghost.atlas",
                      .start = {1177.63f, 410.51f},
                      .z = 8,
                      .startOpacity = -1,
                      .waitLo = 0.5f,
                      .waitHi = 1.5f,
                      .appearSeconds = 1.5f,
                      .appearScale = {0.45f, 0.45f},
                      .legs = {{{834.1f, 253.94f}, 5}, {{132.88f, -202.3f}, 5}}});
        picture(layer, "TSW8Decoration.png", {.pos = {106, 220}, .z = 2, .corner = true});
        // The picture starts on frame 1, the same one the loop of frames 1 and 2 begins with.
        forever(picture(layer, "TSW8LightAni1.png", {.pos = {557, 369}, .z = 2, .corner = true}),
                {frames("TSW8LightAni%d.png", 1, 2, 0.2f)});
        map.placeArrows(layer);
    });
}

void decorateSteak(WorldMap& map, engine::Sprite* shop) {
    forever(picture(shop, "TSW8SteakShop2.png",
                    {.pos = {123, 240}, .z = 2, .corner = true, .anchor = {0.5f, 0.5f}}),
            {jump(32), wait(2.5f)});
    // The pumpkins go on the map layer, not on the shop, so their positions are map coordinates.
    // They still appear only once the shop opens, because buildShop calls its decoration then.
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TS_PumpkinOff.png",
            {.pos = {197, 115}, .z = 6, .anchor = {0.5f, 0}, .flipX = true});
    picture(layer, "TS_PumpkinOff.png",
            {.pos = {197, 145}, .z = 6, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
}

void decorateMeat(WorldMap&, engine::Sprite* shop) {
    forever(picture(shop, "TSW8MeatShop2.png", {.pos = {80, 142}, .z = 5, .corner = true}),
            {wait(1), jump(32), wait(1)});
}

void decorateWaffle(WorldMap&, engine::Sprite* shop) {
    overlay(shop, "TSW8WaffleShop4.png", 2);
    // Both topping pictures share one placing, so they lie exactly on each other while at rest.
    const Placing topping{.pos = {60, 111}, .corner = true, .anchor = {0.5f, 0.7f}};
    forever(picture(shop, "TSW8WaffleShop2.png", topping), {jump(32), wait(2.1f)});
    // Both loops last one jump plus 2.1 seconds, here split as 0.1 before and 2 after. This
    // picture therefore stays 0.1 seconds behind the other; changing one wait alone would let them
    // drift apart.
    forever(picture(shop, "TSW8WaffleShop3.png", topping), {wait(0.1f), jump(32), wait(2)});
}

}  // namespace worldart
