/*
 * Builds the map art of one world and dresses its shops. world7Scenery draws the background,
 * ghost, small trees, pumpkins and cat directly, then hands the props, leafy trees and night sky
 * to staged parts that share only the map and its layer. The sky part is queued last and also has
 * the map place its arrows. The decorate functions add pictures to a shop sprite that the map has
 * already made.
 */
#include "core/ms_sprite.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

// Fixed star spots in layer coordinates; a few lie left of x 0, such as -93.11. nightStars makes
// one star for each entry, so the length of this list sets the size of the sky.
const engine::Vec2 kStars[] = {
    {-93.11f, 568.61f},  {-52.83f, 707.5f},   {99.94f, 645},      {191.61f, 715.84f},
    {208.28f, 588.06f},  {380.5f, 704.73f},   {345.78f, 553.34f}, {572.17f, 676.95f},
    {659.67f, 718.61f},  {836.06f, 671.39f},  {924.95f, 720},     {972.17f, 585.28f},
    {648.56f, 568.61f},  {1068, 699.17f},     {759.67f, 599.17f}, {1249.95f, 599.17f},
    {1254.11f, 714.45f}, {1259.67f, 531.11f}, {-20.89f, 629.73f}};

// The pattern needs one %d for the picture number. With first 3 and last 5 the stack uses pictures
// 3, 4 and 5 of the shop.
MSSprite* jumpingStack(engine::Sprite* shop, const char* pattern, engine::Vec2 base) {
    return hoppingStack(shop, {.pattern = pattern,
                               .basePos = base,
                               .baseAnchor = {0.5f, 0.45f},
                               .first = 3,
                               .last = 5,
                               .squash = 0.24666f});
}

}  // namespace

void nightStars(engine::Node* layer, float scaleLo, float scaleHi, float largeAbove) {
    for (engine::Vec2 pos : kStars) {
        MSSprite* star = picture(layer, "TSW7Star.png", {.pos = pos});
        if (!star) continue;
        // The scale is set before twinkle, which sorts stars by size. With a range of 0.3 to 1.0
        // and a limit of 0.6, a star drawn at 0.8 counts as large and one at 0.4 as small.
        star->setScale(draw(scaleLo, scaleHi));
        star->setOpacity(0);
        twinkle(star, largeAbove);
    }
}

void world7Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TSW7BG1.png", {.pos = {568, 320}});
    ghost(layer, landGhost({-49.33f, 128}, 15));
    const Placing small[] = {{.pos = {243, 401}, .scale = 0.45f},
                             {.pos = {559, 398}, .scale = 0.45f},
                             {.pos = {675, 395}, .scale = 0.45f},
                             {.pos = {-171, 201}}};
    for (Placing p : small) {
        // The shadow is added before its tree at the same z of 1, so it comes first in the layer.
        MSSprite* shadow = picture(layer, "TSW7ExtraTree1Shadow.png", {.z = 1, .corner = true});
        // p is a copy of the entry, so the values common to all four trees are filled in here and
        // the table holds only what differs.
        p.z = 1;
        p.corner = true;
        p.anchor = {0.46f, 0.2f};
        MSSprite* tree = picture(layer, "TSW7ExtraTree1.png", p);
        sway(tree, 0.9f, 1.3f);
        if (shadow && tree) {
            // The shadow takes the tree's final scale, position and anchor once, which keeps the
            // two lined up without a second table. It does not sway with the tree.
            shadow->setScale(tree->getScaleX(), tree->getScaleY());
            shadow->setPosition(tree->getPosition());
            shadow->setAnchorPoint(tree->getAnchorPoint());
        }
    }
    for (engine::Vec2 pos : {engine::Vec2{479, 47}, engine::Vec2{-226, -33}})
        sway(picture(layer, "TSW7ExtraTree3.png",
                     {.pos = pos, .z = 1, .corner = true, .anchor = {0.45f, 0.1f}}),
             0.9f, 1.3f);
    picture(layer, "TS_PumpkinOff.png",
            {.pos = {170, 196}, .z = 12, .anchor = {0.5f, 0}, .flipX = true});
    // The smaller pumpkin sits 30 higher than the first, at 226 instead of 196, to form a pile.
    picture(layer, "TS_PumpkinOff.png",
            {.pos = {170, 226}, .z = 12, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
    if (engine::Node* cat =
            skeleton(layer, "cat.skel", "cat.atlas", "All_In_One", {736, 162.67f}, 2))
        cat->setScale(-0.5f, 0.5f);
    // A part may run after this function has returned, so the layer pointer is captured by value.
    engine::buildPart([layer] {
        struct Prop {
            const char* name;
            engine::Vec2 pos;
            int z;
        };
        // The scooter's shadow is listed before the scooter because both share one spot and z 12.
        for (const Prop& p :
             {Prop{"TSW7Boat.png", {1044, 343}, 12}, Prop{"TSW7ScooterShadow.png", {789, 48}, 12},
              Prop{"TSW7Scooter.png", {789, 48}, 12}, Prop{"TSW7Gate.png", {592, -108}, 12},
              Prop{"TSW7Table.png", {109, 8}, 12}, Prop{"TSW7Ribben1.png", {648, 465}, 1},
              Prop{"TSW7Ribben2.png", {309, 426}, 1}})
            picture(layer, p.name, {.pos = p.pos, .z = p.z, .corner = true});
    });
    // The six leafy trees, three a part.
    engine::buildEachInParts(6, 3, [layer](int index) {
        struct Leafy {
            const char* name;
            engine::Vec2 pos;
            int z;
            engine::Vec2 anchor;
            float scale;
            bool wideLeaves;  // the leaves of the "Tree2" picture sit further out
        };
        const Leafy trees[] = {{"TSW7Tree2.png", {428, -83}, 13, {0.7f, 0.1f}, 1, true},
                               {"TSW7Tree1.png", {487, -109}, 13, {0.5f, 0.2f}, 1, false},
                               {"TSW7Tree2.png", {1205.18f, 204.62f}, 16, {0.7f, 0.1f}, 1, true},
                               {"TSW7Tree1.png", {1255.18f, 186.67f}, 16, {0.5f, 0.2f}, 1, false},
                               {"TSW7Tree1.png", {-75.59f, 103.33f}, 13, {0.5f, 0.2f}, 0.8f, false},
                               {"TSW7Tree1.png", {956.46f, 321.28f}, 1, {0.5f, 0.2f}, 0.8f, false}};
        // The index is not checked, so the count of 6 given to buildEachInParts must match the
        // length of the trees table.
        const Leafy& t = trees[index];
        MSSprite* tree =
            picture(layer, t.name, {.pos = t.pos, .z = t.z, .corner = true, .anchor = t.anchor});
        if (!tree) return;
        rock(tree, 1, 0.8f, 1.5f);
        if (t.scale != 1) tree->setScale(t.scale);
        for (int n = 1; n <= 6; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "TSW7TreeLeaf%d.png", n);
            // Leaves are children of the tree: these positions count from the tree, and its scale
            // and rocking carry over to them.
            Placing leaf{.pos = t.wideLeaves ? engine::Vec2{-90.77f, 42.74f}
                                             : engine::Vec2{-62.59f, 118.74f},
                         .corner = true,
                         .scale = t.wideLeaves ? 0.73f : 1};
            if (!t.wideLeaves) leaf.anchor = {0.5f, 0.5f};
            MSSprite* l = picture(tree, name, leaf);
            if (l && t.wideLeaves) l->setRotation(336);
            flutter(l, 6, 0.8f, 1.5f);
        }
    });
    engine::buildPart([&map, layer] {
        nightStars(layer, 0.3f, 1.0f, 0.6f);
        picture(layer, "TSW7Moon.png", {.pos = {1017, 574}});
        // This sets nextWorldArrow, which CreateAll tests afterwards to avoid placing the arrows
        // twice.
        map.placeArrows(layer);
    });
}

void decorateBiryani(WorldMap&, engine::Sprite* shop) {
    overlay(shop, "TSW7BiryaniShop_2.png", 2);
    forever(overlay(shop, "TSW7BiryaniShop_3.png", 2, {0.5f, 0.65f}), {jump(32), wait(2.5f)});
}

void decorateChickenKebab(WorldMap&, engine::Sprite* shop) {
    jumpingStack(shop, "TSW7KebabShop_%d.png", {47, 177});
}

void decorateTabeiRice(WorldMap&, engine::Sprite* shop) {
    jumpingStack(shop, "TSW7TabeiShop_%d.png", {38, 191});
}

}  // namespace worldart
