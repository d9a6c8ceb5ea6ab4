/*
 * Puts up the first world's map scenery and hangs animated pieces on its shop sprites.
 * world1Scenery adds the backdrop to the map layer first, then passes groups of livelier pieces to
 * engine::buildPart as closures holding copies of raw pointers, so those nodes have to be alive
 * when a closure runs. The decorate functions take a shop sprite and place pieces in its own
 * coordinates, so the pieces follow the shop as it scales. Pieces that share a parent and a z draw
 * in the order they are added, which makes the sequence of calls part of the picture.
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
using engine::MoveBy;
using engine::RotateTo;
using engine::ScaleTo;

namespace {

// Half the content size, so a 200 by 100 node gives {100, 50}: the middle in the node's own
// coordinates, ready for placing a child. The pointer is read without a test, so n must not be
// null.
engine::Vec2 centreOf(engine::Node* n) {
    const engine::Size s = n->getContentSize();
    return {s.width / 2, s.height / 2};
}

// Shadow and pumpkin share a spot, a scale and a bottom-centre anchor, so the pumpkin rocks on its
// base; the shadow is kept out of seesaw and stays put.
void pumpkinOn(engine::Node* layer, engine::Vec2 pos, float scale) {
    picture(layer, "TS_PumpkinShadow.png",
            {.pos = pos, .z = 1, .anchor = {0.5f, 0}, .scale = scale});
    seesaw(picture(layer, "TS_PumpkinOn.png",
                   {.pos = pos, .z = 1, .anchor = {0.5f, 0}, .scale = scale}),
           -4, 4, 1.75f);
}

}  // namespace

// Eye, shadow, leaves and particles are children of the trunk, so one placing moves the lot. A
// null trunk ends the build before any child needs it as a parent.
MSSprite* donutTree(engine::Node* parent, const Placing& placing) {
    MSSprite* tree = picture(parent, "TS_Donut_Tree.png", placing);
    if (!tree) return nullptr;
    // One flicker and a second's pause, then two flickers with 0.1 s after each and another
    // second's pause, which keeps the blinking uneven.
    forever(picture(tree, "TS_Donut_TreeEye.png", {.pos = {37.5f, 81.5f}}),
            {flicker(80, 0.05f, 0.1f), wait(1), repeat({flicker(80, 0.05f, 0.1f), wait(0.1f)}, 2),
             wait(1)});
    picture(tree, "TS_Donut_TreeShadow.png", {.pos = {61.5f, 36.5f}, .z = -1});
    leafShake(picture(tree, "TS_Donut_TreeLeaves1.png", {.pos = {52.5f, 166.5f}}));
    leafShake(picture(tree, "TS_Donut_TreeLeaves2.png", {.pos = {125.5f, 103.5f}}));
    particles(tree, "TreeLeavesParticle.plist", {53.5f, 133.5f}, -1);
    return tree;
}

void world1Scenery(WorldMap& map) {
    engine::Node* layer = map.getMapLayer();
    picture(layer, "TS_Moon.png", {.pos = {702, 503}});
    picture(layer, "TS_Tree.png", {.pos = {568, 320}});
    picture(layer, "TS_Mountain.png", {.pos = {150, 545}});
    picture(layer, "TS_Water.png", {.pos = {568, 208}});
    picture(layer, "TS_WaterWave.png", {.pos = {571, 134}});
    picture(layer, "TS_WaterRipple.png", {.pos = {682, 491}});
    picture(layer, "TS_WaterShadow.png", {.pos = {658, 74}, .z = 1});
    // The gate eye and the lighthouse hang on the land, so their positions below are in its
    // coordinates, not the layer's.
    MSSprite* land = picture(layer, "TS_Land.png", {.pos = {568, 320}, .z = 1});
    map.placeArrows(land);
    engine::buildPart([land] {
        skeleton(land, "GateEye.skel", "GateEye.atlas", "animation", {1158, 403}, 0);
        forever(picture(land, "TS_LightHouseAni1.png", {.pos = {1158, 625}}),
                {frames("TS_LightHouseAni%d.png", 1, 18), wait(1.8f)});
    });
    engine::buildPart([layer] {
        pumpkinOn(layer, {1051, 431}, 0.8f);
        picture(layer, "TS_PumpkinShadow.png",
                {.pos = {745, 432}, .z = 1, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
        picture(layer, "TS_PumpkinOff.png",
                {.pos = {745, 432}, .z = 1, .anchor = {0.5f, 0}, .scale = 0.8f, .flipX = true});
        // Stacked on the pumpkin before it: 20 higher and at 0.6 instead of 0.8. Both have z 1, so
        // it must be added second to draw in front.
        picture(layer, "TS_PumpkinOff.png",
                {.pos = {745, 452}, .z = 1, .anchor = {0.5f, 0}, .scale = 0.6f, .flipX = true});
        pumpkinOn(layer, {1, 147}, 1);
        skeleton(layer, "cat.skel", "cat.atlas", "All_In_One", {436, 348}, 1, 0.45f);
    });
    engine::buildPart([layer] {
        skeleton(layer, "pig.skel", "pig.atlas", "All_In_One", {1138.59f, 352.94f}, 4, 0.6f);
        forever(picture(layer, "TS_BoatWave1.png", {.pos = {1052, 118}, .z = 5}),
                {frames("TS_BoatWave%d.png", 1, 15)});
    });
    engine::buildPart([layer] {
        MSSprite* boat =
            picture(layer, "TS_Boat.png", {.pos = {1060, 60}, .z = 5, .anchor = {0.5f, 0}});
        seesaw(boat, -1, 1, 1);
        skeleton(boat, "boat.skel", "boat.atlas", "animation", {110.5f, 62.25f}, 0);
        for (engine::Vec2 pos :
             {engine::Vec2{354, 95}, engine::Vec2{636, 114}, engine::Vec2{846, 158}}) {
            MSSprite* pillar = picture(layer, "TS_Piller.png", {.pos = pos, .z = 5});
            // Anchored at its top edge, the light swings from where it hangs, and z -1 keeps it
            // behind its pillar.
            seesaw(picture(pillar, "TS_PillerLight.png",
                           {.pos = {13.5f, 83}, .z = -1, .anchor = {0.5f, 1}}),
                   -3, 2, 0.3f);
        }
    });
    engine::buildPart([layer] {
        // The sprite starts on the same picture the frame run begins with, so nothing jumps when
        // the animation starts.
        forever(picture(layer, "TS_WaterFloor1.png", {.pos = {850, 262}, .z = 5}),
                {frames("TS_WaterFloor%d.png", 1, 10)});
        forever(picture(layer, "TS_WaterHose1.png", {.pos = {872, 298}, .z = 5}),
                {frameList({"TS_WaterHose1.png", "TS_WaterHose2.png"})});
        ghost(layer, landGhost({-94.5f, 31.25f}, 2));
    });
    engine::buildPart([layer] {
        seesaw(
            picture(layer, "TS_TubeDori.png", {.pos = {578, 114}, .z = 5, .anchor = {0.73f, 0.9f}}),
            2, -2, 1.25f);
        picture(layer, "TS_TubeDoriUppart.png", {.pos = {557, 72}, .z = 5});
        forever(picture(layer, "TS_RoundWave1.png", {.pos = {545, 44}}),
                {frames("TS_RoundWave%d.png", 1, 13)});
        // The anchor is the lower left corner, so the tube tips about that corner and not about
        // its middle.
        MSSprite* tube =
            picture(layer, "TS_Tube.png", {.pos = {542, 54}, .z = 5, .anchor = {0, 0}});
        seesaw(tube, -4, 4, 1);
        // The wave is centred by reading the tube's size, hence the null test first.
        if (tube) picture(tube, "TS_TubeWave.png", {.pos = centreOf(tube)});
    });
}

void decorateDonut(WorldMap&, engine::Sprite* shop) {
    donutTree(shop, {.pos = {87, 130.5f}});
    picture(shop, "TS_Donut_Fence.png", {.pos = centreOf(shop)});
    picture(shop, "TS_Donut_DonutShadow.png", {.pos = {210, 221.5f}});
    // The turns run 0 to -2, -2 to 2 and 2 to 0. The middle one covers twice the angle in twice
    // the time, so the speed stays even, and ending at 0 lets the loop restart without a jerk.
    forever(picture(shop, "TS_Donut_Donut.png", {.pos = {210, 163}, .anchor = {0.5f, 0}}),
            {jump(32), RotateTo::create(0.35f, -2), RotateTo::create(0.7f, 2),
             RotateTo::create(0.35f, 0), wait(0.2f)});
}

void decorateNoodles(WorldMap&, engine::Sprite* shop) {
    forever(picture(shop, "TS_Noodle_Light.png", {.pos = centreOf(shop)}),
            {flicker(120, 0.5f, 0.7f), wait(0.7f)});
    // Shadow, bowl and shop front share this placing so that they line up. The front part is added
    // last to cover the bowl.
    const Placing bowlPlace{.pos = {220, 75}, .anchor = {0.54f, 0.05f}};
    picture(shop, "TS_Noodle_BowlShadow.png", bowlPlace);
    MSSprite* bowl = picture(shop, "TS_Noodle_BowlBack.png", bowlPlace);
    // Scale targets are absolute but dy is relative, so the moves in a cycle must cancel out: 9 -
    // 9 + 9 - 9 = 0. With any other sum the bowl would creep up or down a little on every loop.
    auto wobble = [](float sx, float sy, float dy, float secs) {
        return together({ScaleTo::create(secs, sx, sy), MoveBy::create(secs, engine::Vec2(0, dy))});
    };
    forever(bowl, {wobble(0.98f, 1.08f, 9, 0.72f), wobble(1.08f, 0.94f, -9, 0.8f),
                   wobble(0.98f, 1.08f, 9, 0.65f), wobble(1, 1, -9, 0.65f)});
    // Noodles and front rim are children of the bowl back, so they wobble with it and need no
    // actions of their own.
    if (bowl) {
        picture(bowl, "TS_Noodle_BowlNoodles.png", {.pos = centreOf(bowl)});
        picture(bowl, "TS_Noodle_BowlFront.png", {.pos = centreOf(bowl)});
    }
    picture(shop, "TS_Noodle_ShopFrontPart.png", bowlPlace);
}

void decorateSushi(WorldMap&, engine::Sprite* shop) {
    MSSprite* wheel = overlay(shop, "TS_Sushi_Wheel1.png", -1, {0.5f, 0.2f});
    forever(wheel, {frames("TS_Sushi_Wheel%d.png", 1, 3)});
    // Counters the shop's own squash, which the wheel inherits. When the shop goes to 0.9 in
    // height the wheel goes to 1.1 (0.9 * 1.1 = 0.99), and at 1.15 it goes to 0.869 (about 1.0),
    // so the wheel keeps its height. Both loops last 3.7 s; change their times together.
    if (wheel)
        wheel->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {wait(0.5f), ScaleTo::create(0.3f, 1, 1.1f), ScaleTo::create(0.3f, 1, 0.869f),
             ScaleTo::create(0.3f, 1), wait(2.3f)})));
    for (engine::Vec2 pos : {engine::Vec2{178.5f, 47.5f}, engine::Vec2{21.5f, 56.5f}})
        forever(picture(shop, "TS_RoundWave1.png", {.pos = pos, .z = -1, .scale = 0.5f}),
                {frames("TS_RoundWave%d.png", 1, 13)});
    forever(picture(shop, "TS_Sushi_Light.png", {.pos = centreOf(shop)}),
            {flicker(120, 0.1f, 0.1f), wait(0.5f),
             repeat({flicker(120, 0.05f, 0.1f), wait(0.1f)}, 3), wait(0.5f)});
    MSSprite* shadow = picture(shop, "TS_Sushi_FishShadow.png", {.pos = {129.5f, 173.5f}});
    MSSprite* rice =
        picture(shop, "TS_Sushi_FishRice.png", {.pos = {113.5f, 146.5f}, .anchor = {0.35f, 0.2f}});
    MSSprite* fish = picture(shop, "TS_Sushi_Fish.png", {.pos = {129.5f, 173.5f}});
    // A CallFunc takes no time, so rice and fish run their own sequences beside the shop's loop.
    // Those last 2.9 s, under the loop's 3.7 s, so a jump is over before the next one starts.
    auto fishJump = engine::CallFunc::create([rice, fish, shadow] {
        // leap and land move by opposite amounts, so with the same height passed to both the piece
        // comes back to where it began.
        auto leap = [](float h) {
            return together(
                {ScaleTo::create(0.3f, 0.9f, 1.1f), MoveBy::create(0.3f, engine::Vec2(0, h))});
        };
        auto land = [](float h) {
            return together(
                {ScaleTo::create(0.3f, 1, 1), MoveBy::create(0.3f, engine::Vec2(0, -h))});
        };
        if (rice)
            rice->runAction(engine::Sequence::create(
                {ScaleTo::create(0.3f, 1.15f, 0.8f), leap(70), land(70), wait(2)}));
        // The shadow shrinks to 0.4 as the fish rises and grows back as it falls. The inner
        // callbacks use the shadow without a test, so both sprites are checked here.
        if (fish && shadow)
            fish->runAction(engine::Sequence::create(
                {ScaleTo::create(0.3f, 1.15f, 0.8f), engine::CallFunc::create([shadow] {
                     shadow->runAction(ScaleTo::create(0.3f, 0.4f));
                 }),
                 leap(120), engine::CallFunc::create([shadow] {
                     shadow->runAction(ScaleTo::create(0.3f, 1, 1));
                 }),
                 land(120), wait(2)}));
    });
    forever(shop, {wait(0.5f), fishJump, ScaleTo::create(0.3f, 1, 0.9f),
                   ScaleTo::create(0.3f, 1, 1.15f), ScaleTo::create(0.3f, 1), wait(2.3f)});
}

void decorateCottonCandy(WorldMap&, engine::Sprite* shop) {
    forever(picture(shop, "TS_Candy_Light.png", {.pos = centreOf(shop)}),
            {wait(0.5f), flicker(70, 0.12f, 0.3f), wait(0.5f),
             repeat({flicker(70, 0.06f, 0.1f), wait(0.1f)}, 2), wait(0.2f)});
    const Placing candyPlace{.pos = {97.5f, 103}, .anchor = {0.54f, 0.05f}};
    picture(shop, "TS_Candy_Shadow.png", candyPlace);
    MSSprite* candy = picture(shop, "TS_Candy_Candy.png", candyPlace);
    // 1.65 s of rest and 0.9 s of squash and return make a 2.55 s loop that ends at scale 1, where
    // it began.
    forever(candy, {wait(0.1f), wait(1.55f), ScaleTo::create(0.45f, 1.11f, 0.94f),
                    ScaleTo::create(0.45f, 1, 1)});
    // What follows reads the candy's size and uses it as a parent, so a missing candy ends the
    // function here.
    if (!candy) return;
    const engine::Size s = candy->getContentSize();
    forever(
        picture(candy, "TS_Candy_CandyAni1.png", {.pos = {s.width * 0.5f + 4, s.height * 0.5f}}),
        {frames("TS_Candy_CandyAni%d.png", 1, 18)});
}

}  // namespace worldart
