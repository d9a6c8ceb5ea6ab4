/*
 * Builds the second world's map scenery and the extra pieces around its shops. Unlike the first
 * world, the shop functions leave the shop sprite unused and put their pieces straight on the map
 * layer through the pieces helper, so their positions are map coordinates and z alone settles what
 * overlaps what. Octopuses, objects, lava and ship go through engine::buildPart; two of those
 * closures hold the map by reference, so the map must still exist when they run.
 */
#include "core/ms_sprite.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

// World 2 places every shop piece by its corner on the map layer.
void pieces(WorldMap& map, const char* pattern, std::initializer_list<int> numbers,
            engine::Vec2 pos, int z) {
    char name[64];
    // The numbers in one call share a position and a z, so {5, 6} stacks two pictures on one spot
    // with the later number in front. The pattern needs exactly one %d, since n is the sole
    // argument.
    for (int n : numbers) {
        std::snprintf(name, sizeof name, pattern, n);
        picture(map.getMapLayer(), name, {.pos = pos, .z = z, .corner = true});
    }
}

}  // namespace

void world2Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    donutTree(layer, {.pos = {-49, 476}, .corner = true});
    donutTree(layer, {.pos = {1080, 287}, .corner = true});
    engine::buildPart([&map, layer] {
        struct Octo {
            engine::Vec2 pos;
            float scale;
            int z;
        };
        // The third octopus has z 10, in front of the ship at z 5, while the other two at z 3 pass
        // behind it.
        for (const Octo& o :
             {Octo{{186, 200}, 0.8f, 3}, Octo{{417, 28}, 1, 3}, Octo{{888, 54}, 1, 10}})
            skeleton(layer, "Octo Tails.skel", "Octo Tails.atlas", "animation", o.pos, o.z,
                     o.scale);
        ghost(layer, landGhost({-94.5f, 31.25f}, 2));
        map.placeArrows(layer);
    });
    engine::buildPart([layer] {
        const engine::Vec2 objects[] = {{-133, 106}, {-109, 70}, {-27, 72},
                                        {-157, 303}, {652, 504}, {1056, 506}};
        // Pictures are numbered from 1 and the array from 0, so entry 0 is TSW2OtherObj1.png. The
        // first three get z 2 and the rest z 1; a reordered table would change both picture and
        // depth. The bound 6 must match the table's length.
        for (int i = 0; i < 6; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "TSW2OtherObj%d.png", i + 1);
            picture(layer, name, {.pos = objects[i], .z = i < 3 ? 2 : 1, .corner = true});
        }
        picture(layer, "TSW2Lava.png", {.pos = {435, 402}, .z = 1, .corner = true});
        forever(picture(layer, "TSW2LavaFrm1.png", {.pos = {449, 400}, .z = 1, .corner = true}),
                {frames("TSW2LavaFrm%d.png", 1, 17)});
    });
    engine::buildPart([&map, layer] {
        const Placing shipPlace{.pos = {912, 167}, .z = 5, .corner = true};
        picture(layer, "TSW2ShipPole1.png", shipPlace);
        picture(layer, "TSW2ShipPole2.png", shipPlace);
        shipSway(picture(layer, "TSW2Ship1.png", shipPlace));
        // The map's ship pointer is set when this closure runs, not before, and it may be null
        // afterwards.
        map.shipSprite = picture(layer, "TSW2Ship2.png", shipPlace);
        shipSway(map.shipSprite);
        // Leaves the closure alone, not world2Scenery. The two fans are children of this sprite,
        // so they sway with the ship, and z -1 keeps them behind it.
        if (!map.shipSprite) return;
        forever(overlay(map.shipSprite, "TSW2ShipFan1.png", -1),
                {frameList({"TSW2ShipFan1.png", "TSW2ShipFan2.png"})});
        forever(overlay(map.shipSprite, "TSW2ShipFan21.png", -1),
                {frameList({"TSW2ShipFan21.png", "TSW2ShipFan22.png"})});
    });
}

void decorateCake(WorldMap& map, engine::Sprite*) {
    // Depth is split by piece: 3 and 4 lie at the back on z 1, 2 in the middle, 5 and 6 in front
    // on z 3.
    pieces(map, "TSW2CakeShop%d.png", {2}, {119, 276}, 2);
    pieces(map, "TSW2CakeShop%d.png", {3}, {315, 377}, 1);
    pieces(map, "TSW2CakeShop%d.png", {4}, {59, 329}, 1);
    pieces(map, "TSW2CakeShop%d.png", {5, 6}, {120, 284}, 3);
}

void decorateFish(WorldMap& map, engine::Sprite*) {
    pieces(map, "TSW2FishShop%d.png", {2, 3, 4}, {378, 70}, 2);
}

// Takes pieces 5 to 7, following on from 2 to 4 in decorateFish, and puts them one z lower so they
// stay behind those.
void surroundFish(WorldMap& map, engine::Sprite*) {
    pieces(map, "TSW2FishShop%d.png", {5}, {648, 150}, 1);
    pieces(map, "TSW2FishShop%d.png", {6}, {739, 160}, 1);
    pieces(map, "TSW2FishShop%d.png", {7}, {221, 109}, 1);
}

void decorateBurgerShop(WorldMap& map, engine::Sprite*) {
    pieces(map, "TSW2BurgerShop%d.png", {2, 3, 4}, {660, 310}, 2);
}

// Pieces 5 to 7 go on z 1, under the z 2 pieces of decorateBurgerShop.
void surroundBurgerShop(WorldMap& map, engine::Sprite*) {
    pieces(map, "TSW2BurgerShop%d.png", {5, 6}, {896, 380}, 1);
    pieces(map, "TSW2BurgerShop%d.png", {7}, {594, 427}, 1);
}

}  // namespace worldart
