/*
 * Builds the third world's map scenery and animates the pieces of its four shops. Still pieces and
 * moving ones are numbered pictures hung on the shop sprite, except a few that go on the map layer
 * and so use map coordinates. The movement comes from shared helpers such as jump, seesaw and
 * hoppingStack; what is decided here is the pivots, the depths and the timing.
 */
#include "core/ms_sprite.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

void world3Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    MSSprite* tree = picture(layer, "TS3_Tree1.png", {.pos = {268, 425}, .corner = true});
    // The leaves, the particles and the two upper layers need the trunk as their parent, so they
    // are skipped together if it is missing.
    if (tree) {
        leafShake(overlay(tree, "TS3_Tree2.png", 0, {0.25f, 0.7f}));
        particles(tree, "TS3_TreeLeavesParticle.plist", {53.5f, 140.5f}, -1);
        overlay(tree, "TS3_Tree3.png", 0);
        overlay(tree, "TS3_Tree4.png", 0);
    }
    engine::buildPart([&map, layer] {
        // The route starts left of the map at x -94.5 and its last point is x 1300.75, past the
        // right side.
        ghost(layer, {.skel = "Ghost.skel",
                      .atlas = "Ghost.atlas",
                      .start = {-94.5f, 31.25f},
                      .z = 3,
                      .legs = {{{43, -3.75f}, 1.5f},
                               {{626, 493}, 8, {0.6f, 0.6f}},
                               {{1015.5f, 408.25f}, 2.75f},
                               {{1300.75f, 387.25f}, 2.25f}}});
        map.placeArrows(layer);
    });
}

void decoratePumpkin(WorldMap& map, engine::Sprite* shop) {
    // Both pictures get the same pivot and the same loop, so they jump as if they were one piece.
    for (const char* name : {"TS3PumpShop2.png", "TS3PumpShop3.png"})
        forever(overlay(shop, name, 2, {0.4f, 0.37f}), {jump(27), wait(1)});
    engine::Node* layer = map.getMapLayer();
    seesaw(picture(layer, "TS3PumpShop4.png",
                   {.pos = {63, 304}, .z = 2, .corner = true, .anchor = {0.5f, 0.1f}}),
           -2, 2, 1);
    picture(layer, "TS3PumpShop5.png", {.pos = {101, 257}, .z = 2, .corner = true});
}

void decorateFalafel(WorldMap&, engine::Sprite* shop) {
    const Placing at{.pos = {48, 116}, .z = 5, .corner = true};
    picture(shop, "TS3FalafelShop5.png", at);
    // Pivots for pieces 2, 3 and 4, read as anchors[k - 2]; a change to the loop's range needs a
    // matching entry here.
    const engine::Vec2 anchors[] = {{0.7f, 0.7f}, {0.45f, 0.6f}, {0.3f, 0.4f}};
    for (int k = 2; k <= 4; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "TS3FalafelShop%d.png", k);
        // A copy for each piece, because the anchor alone differs. The waits around the jump add
        // up to 0.8 s whatever k is: 0.4 + 0.4, 0.6 + 0.2, 0.8 + 0. Equal loops keep the stagger
        // from drifting.
        Placing p = at;
        p.anchor = anchors[k - 2];
        // Three pieces on one 2 s beat, 0.2 s apart.
        forever(picture(shop, name, p), {wait(0.2f * k), jump(32), wait(0.2f * (4 - k))});
    }
}

void decorateChicken(WorldMap&, engine::Sprite* shop) {
    hoppingStack(shop, {.pattern = "TS3ChickenShop%d.png",
                        .basePos = {37, 108},
                        .baseAnchor = {0.5f, 0.45f},
                        .first = 3,
                        .last = 7,
                        .squash = 0.2934f});
}

void decorateTart(WorldMap& map, engine::Sprite* shop) {
    // This piece belongs to the map layer, so unlike the overlays below it does not move with the
    // shop.
    picture(map.getMapLayer(), "TS3TartShop2.png", {.pos = {793, 224}, .z = 4, .corner = true});
    overlay(shop, "TS3TartShop3.png", 2);
    forever(overlay(shop, "TS3TartShop4.png", 2, {0.75f, 0.25f}), {wait(1), jump(25), wait(1)});
}

}  // namespace worldart
