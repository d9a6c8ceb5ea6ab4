/*
 * Builds the scenery of world 10 and the moving food stacks on three of its shops. world10Scenery
 * puts the sky and two ghosts on the map layer at once, then passes the trees, cow pen, tractor,
 * river and clouds to the staged builder in parts, with the map's arrows last. Pictures that share
 * a z-order rely on the order in which they are added, both within a part and across parts. The
 * decorate functions each work on one shop sprite and differ only in pattern, position, layer
 * count and timing.
 */
#include "core/ms_sprite.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "worldmap/scenery_actions.h"
#include "worldmap/world_art.h"
#include "worldmap/world_map.h"

namespace worldart {

using namespace mapart;

namespace {

// A tree base whose leaf layers sway on their own.
MSSprite* leafyBase(engine::Node* layer, const char* base, const Placing& p,
                    std::initializer_list<std::pair<const char*, engine::Vec2>> leaves) {
    MSSprite* b = picture(layer, base, p);
    if (!b) return nullptr;
    // Each leaf layer draws its own durations and angles, so the layers move apart from each other
    // while the base stays still.
    for (const auto& [name, anchor] : leaves) sway(overlay(b, name, 2, anchor), 0.5f, 1.0f);
    return b;
}

MSSprite* stack(engine::Sprite* shop, const char* pattern, engine::Vec2 base, int last, float step,
                float squash) {
    // Numbering starts at the struct's defaults, with picture 2 as the base and layers from 3 up
    // to last. The squash has to suit last and step, or the base and its layers lose time with
    // each other.
    return hoppingStack(shop, {.pattern = pattern,
                               .basePos = base,
                               .baseAnchor = {0.5f, 0.46f},
                               .last = last,
                               .step = step,
                               .squash = squash});
}

}  // namespace

void world10Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TSW10BG1.png", {.pos = {568, 320}});
    nightStars(layer, 0.2f, 0.6f, 0.4f);
    picture(layer, "TSW10Moon.png", {.pos = {805.4f, 518.02f}});
    ghost(layer,
          {.skel = "Ghost.skel",
           .atlas = "Ghost.atlas",
           .start = {-6.02f, 30.65f},
           .z = 15,
           .legs = {{{483, 21}, 3}, {{993, 361}, 5.8f, {0.6f, 0.6f}}, {{1300.75f, 387.25f}, 2}}});
    // An opacity of -1 leaves the skeleton's own, yet the ghost is still unseen at first because
    // startScale is 0. The negative x in appearScale mirrors it, and as the legs give no scale it
    // stays mirrored for the whole 11 s flight.
    ghost(layer, {.skel = "TS4_Ghost.skel",
                  .atlas = "TS4_Ghost.atlas",
                  .start = {-22, 294},
                  .z = 16,
                  .startOpacity = -1,
                  .waitLo = 0.5f,
                  .waitHi = 1.5f,
                  .zAtStart = 16,
                  .appearSeconds = 1.5f,
                  .appearScale = {-0.35f, 0.35f},
                  .legs = {{{517, -5}, 5}, {{767, 108}, 2.5f}, {{1144, -150}, 3.5f}}});
    // The layer pointer is captured by copy, so it does not depend on this function's locals if
    // the part runs after the return.
    engine::buildPart([layer] {
        struct Tree {
            const char* name;
            engine::Vec2 pos;
        };
        for (const Tree& t :
             {Tree{"TSW10Tree5.png", {53, 393}}, Tree{"TSW10Tree4.png", {-184, 386}},
              Tree{"TSW10Tree4.png", {157, 398}}, Tree{"TSW10Tree4.png", {101, 359}}})
            sway(picture(layer, t.name,
                         {.pos = t.pos, .z = 1, .corner = true, .anchor = {0.41f, 0.1f}}),
                 0.9f, 1.3f);
        const engine::Vec2 tree3[] = {{-164, 391}, {-88, 294},  {-239, 259},
                                      {1120, 84},  {1146, -44}, {1092, -228}};
        // The first three positions are the trees on the left, which are mirrored; the other three
        // stand on the right.
        for (int i = 0; i < 6; ++i)
            sway(picture(layer, "TSW10Tree3.png",
                         {.pos = tree3[i],
                          .z = 1,
                          .corner = true,
                          .anchor = {0.5f, 0.06f},
                          .flipX = i < 3}),
                 0.9f, 1.3f);
    });
    // The four leaf-shedding trees, two a part.
    engine::buildEachInParts(4, 2, [layer](int tree) {
        const Placing bases1[] = {{.pos = {883, 439}, .scale = 0.77f},
                                  {.pos = {252, 419}, .scale = 0.77f, .flipX = true},
                                  {.pos = {386, 393}, .scale = 0.77f},
                                  {.pos = {989, 104}, .z = 10}};
        Placing p = bases1[tree];
        // A z of 0 here means none was given and becomes 1; the fourth tree keeps its 10 and
        // stands in front.
        if (p.z == 0) p.z = 1;
        p.corner = true;
        p.anchor = {0.5f, 0.2f};
        MSSprite* base = picture(layer, "TSW10Tree1_1.png", p);
        if (!base) return;
        // The particles are children of the base, so they follow its scale of 0.77 and their
        // positions are in the base's own coordinates.
        particles(base, "TSW10TreeLeavesParticle.plist", {53, 133.5f}, 1);
        particles(base, "TSW10TreeLeavesParticle.plist", {186, 133.5f}, 1);
        const char* names[] = {"TSW10Tree1_2.png", "TSW10Tree1_3.png", "TSW10Tree1_4.png",
                               "TSW10Tree1_5.png"};
        const engine::Vec2 anchors[] = {
            {0.75f, 0.79f}, {0.8f, 0.6f}, {0.45f, 0.75f}, {0.25f, 0.65f}};
        // names and anchors are read by the same index, so a leaf layer added to one needs its
        // pivot in the other.
        for (int i = 0; i < 4; ++i) sway(overlay(base, names[i], 2, anchors[i]), 0.5f, 1.0f);
    });
    engine::buildPart([layer] {
        for (const Placing& p : {Placing{.pos = {1036, 377}, .z = 1, .corner = true, .scale = 0.9f},
                                 Placing{.pos = {1163, 305}, .z = 1, .corner = true}})
            leafyBase(layer, "TSW10Tree2_1.png", p,
                      {{"TSW10Tree2_2.png", {0.75f, 0.75f}},
                       {"TSW10Tree2_3.png", {0.5f, 0.75f}},
                       {"TSW10Tree2_4.png", {0.25f, 0.65f}}});
        picture(layer, "TSW10Box.png", {.pos = {1009, -35}, .z = 10, .corner = true});
        // Back fence, cow and front fence all have z 1, so this order of adding is what puts the
        // cow between the fences.
        picture(layer, "TSW10CowBackFense.png", {.pos = {975, 358}, .z = 1, .corner = true});
        skeleton(layer, "Cow.skel", "Cow.atlas", "animation", {1014.36f, 379.26f}, 1, 0.45f);
        picture(layer, "TSW10CowUpFense.png", {.pos = {975, 358}, .z = 1, .corner = true});
    });
    engine::buildPart([layer] {
        picture(layer, "TSW10Tractor1.png", {.pos = {535, 149}, .z = 3, .corner = true});
        picture(layer, "TSW10Tractor2.png", {.pos = {535, 149}, .z = 3, .corner = true});
        // The anchor is the point the shudder stretches from; the corner placing keeps the block
        // lined up with the other tractor layers at the same position.
        MSSprite* engineBlock =
            picture(layer, "TSW10Tractor3.png",
                    {.pos = {535, 149}, .z = 3, .corner = true, .anchor = {0.6f, 0.25f}});
        // The engine idles with a tiny shudder.
        forever(engineBlock,
                {engine::ScaleTo::create(0.1f, 1, 1.01f), engine::ScaleTo::create(0.1f, 1, 1)});
        if (engineBlock)
            particles(engineBlock, "TSW10TractorParticle.plist", {187.19f, 154.98f}, 0);
        picture(layer, "TSW10TractorUpPart.png", {.pos = {450, -3}, .z = 3, .corner = true});
        picture(layer, "TSW10River.png", {.pos = {-152, -107}, .z = 1, .corner = true});
        // Shares z 1 with the river and is added after it, so it is drawn on top.
        picture(layer, "TSW10Bridge.png", {.pos = {-150, 114}, .z = 1, .corner = true});
    });
    // The map is captured by reference and has to be alive when this part runs.
    engine::buildPart([&map, layer] {
        if (engine::Node* g = skeleton(layer, "T9_Ghost.skel", "T9_Ghost.atlas", "animation",
                                       {661.01f, 453.45f}, 1, 0.45f))
            g->setRotation(-10);
        picture(layer, "TSW10Cart.png", {.pos = {73, 216}, .z = 5, .corner = true});
        // Both clouds cross to x 1500 in 30 s from different starts, so this one moves about 67
        // units a second and the next 80, and they do not travel as a pair.
        drift(picture(layer, "TSW10Cloud.png", {.pos = {-500, 675}}), 1500, 30);
        drift(picture(layer, "TSW10Cloud.png", {.pos = {-900, 605}}), 1500, 30);
        picture(layer, "TSW10UpCloud.png", {.pos = {568, 592.41f}});
        map.placeArrows(layer);
    });
}

void decorateLamb(WorldMap&, engine::Sprite* shop) {
    // Layers 3 to 6 repeat every t + 0.07 * 6 + 0.6, and the base every t + 0.21 + 3 * 0.27; both
    // come to t + 1.02 s.
    stack(shop, "TSW10LambShop%d.png", {52, 157}, 6, 0.07f, 0.27f);
}

void decorateFarmBurger(WorldMap&, engine::Sprite* shop) {
    // One more layer than the lamb shop with a shorter step: 0.06 * 7 + 0.6 and 0.18 + 3 * 0.28
    // again both give 1.02 s.
    stack(shop, "TSW10BurgerShop%d.png", {76, 94}, 7, 0.06f, 0.28f);
}

void decorateNachos(WorldMap&, engine::Sprite* shop) {
    // Six layers at 0.05 make 0.05 * 8 + 0.6 = 1 s, which the squash of 0.28334 matches with 0.15
    // + 0.85002.
    stack(shop, "TSW10NachosShop%d.png", {7, 72}, 8, 0.05f, 0.28334f);
}

}  // namespace worldart
