// The cake kitchen's monster drink: the pot that pours into each glass while
// its spoon stirs.
#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t05_cake/t5_cake.h"
#include "trucks/t05_cake/t5_cfg.h"
#include "trucks/t05_cake/t5_item_ids.h"
#include "trucks/t05_cake/t5_kitchen_parts.h"
#include "trucks/t05_cake/t5_station_ids.h"

using namespace engine;
using namespace t5parts;
using namespace t5station;

namespace {

// Builds the drink pot with its three glasses and pours into every free glass over one pour time.
// setupMonsterDrink makes the sprites first, because registering, locking and drinkLine all work
// on drinkTapSprites. DrinkAction starts drinkLine; its onStart hook animates a glass through
// pourLook, and its onCooked hook shows the finished drink and updates the recipe. Resetting a
// glass hides its liquid, and the station's filling rule calls DrinkAction for the next pour.
// drinkGlasses, glassLiquids and glassSpoons share the glass's index.
const std::array<Vec2, 3> kGlassAt{Vec2(202, 221), Vec2(138, 181), Vec2(76, 141)};

// The clip on a glass that shows its drink, and where the drink starts in it.
const Vec2 kLiquidClipAt(40, 74);
// Measured inside the clip, not on the glass: pourLook moves the liquid from here to (0, 0), which
// is 43 up and 11 to the left.
const Vec2 kLiquidLow(11, -43);

// The glass's spoon stirs and the drink rises, both over the pour time T.
void pourLook(MSSprite* spoon, MSSprite* liquid, float t) {
    using K = TimelineStep::Kind;
    // Clears whatever an earlier pour left, since its last steps leave the spoon moved and turned.
    spoon->stopAllActions();
    spoon->setVisible(false);
    spoon->setRotation(0);
    // The spoon is set by its corner at (-87, 74) of the glass, then moves
    // by its corner to (-67, 54) and (-77, 64); its picture is wide, the
    // spoon itself drawn at its right end, over the glass.
    const Vec2 half = centreOf(spoon);
    // Adding half the picture turns a corner position into the centre position the sprite uses.
    // With a half of (100, 30), the spoon starts at (13, 104).
    spoon->setPosition(Vec2(-87, 74) + half);
    // Step lengths are shares of t. They add up to 0.99, so the spoon hides just before the pour
    // ends.
    spoon->runAction(timelineAction({{K::Show},
                                     {K::MoveTo, 0.07f, Vec2(-67, 54) + half},
                                     {K::Wait, 0.2f},
                                     {K::RotateTo, 0.7f, {}, 20},
                                     {K::MoveAndTurn, 0.02f, Vec2(-77, 64) + half, -10},
                                     {K::Hide}},
                                    t));
    for (Node* c : spoon->getChildren()) {
        c->stopAllActions();
        c->setRotation(0);
        if (c->getTag() == kSpoonA || c->getTag() == kSpoonB) c->setAnchorPoint(Vec2(0.75f, 0.5f));
        // This part ends each pour shrunk to 0.3 and hidden, so scale and visibility must be
        // restored before the next one.
        if (c->getTag() == kSpoonA) {
            c->setScale(1);
            c->setVisible(true);
            c->runAction(
                timelineTogether({{{K::Wait, 0.08f}, {K::ScaleTo, 0.89f, {}, 0.3f}, {K::Hide}},
                                  {{K::Wait, 0.4f}, {K::RotateTo, 0.4f, {}, -20}}},
                                 t));
        } else if (c->getTag() == kSpoonB) {
            c->runAction(timelineAction({{K::Wait, 0.07f},
                                         {K::Show},
                                         {K::Wait, 0.2f},
                                         {K::RotateTo, 0.7f, {}, -20},
                                         {K::Hide}},
                                        t));
        }
    }
    // The drink rises inside the glass's clip, from below its window to its middle.
    liquid->stopAllActions();
    liquid->setPosition(kLiquidLow);
    // The shares add up to 1, so the liquid reaches the middle exactly at the end. With t = 4 it
    // waits 0.28 seconds and rises for 3.72.
    liquid->runAction(
        timelineAction({{K::Wait, 0.07f}, {K::Show}, {K::MoveTo, 0.93f, Vec2(0, 0)}}, t));
}

}  // namespace

void T5_Cake::setupMonsterDrink() {
    // Without the recipe no pot is made, and DrinkAction's test of drinkPot then refuses to pour.
    if (!owned(t5recipe::kMonsterDrink)) return;
    drinkPot = stationSprite(playArea, "T5C_MDMachine1.png",
                             {.at = Vec2(194, 348), .z = 7, .identity = kDrinkPot});
    // Counting starts at 2 because picture 1 is the pot itself. The parts share z 1, so the order
    // of adding them decides which covers which.
    for (int n = 2; n <= 17; ++n) {
        const std::string picture = numbered("T5C_MDMachine", n);
        // The parts lie by their corner at the pot's origin, each a picture
        // of the pot's size; the brew (8) and part 17 at their own points.
        const Vec2 at = n == 8 ? Vec2(29, 108) : n == 17 ? Vec2(-5, 144) : Vec2();
        MSSprite* part = cornerLayer(drinkPot, picture, {.at = at, .z = 1, .tag = slot::kKeep});
        if (n == 7) {
            // The pot's bubbles rise only inside the window of part 7.
            ClippingNode* window = pictureClip(drinkPot, picture, Vec2(106, 96), 1, 0.1f);
            window->setTag(slot::kKeep);
            if (ParticleSystem* bubbles = kitchenParticles("QorMDBubble.plist")) {
                bubbles->setPosition(Vec2(-20, 15));
                window->addChild(bubbles, 0);
            }
        } else if (n == 8) {  // the brew bubbling in the pot
            part->runAction(frameLoop("T5C_MDFrame", 0, 15));
        } else if (n == 12) {  // a bubble that swells, rises and fades
            Random& rnd = Random::get();
            const Vec2 home = part->getPosition();
            const float rise = float(rnd.uniformReal(0.3, 0.4));
            part->setAnchorPoint(Vec2(0.43f, 0.52f));
            part->setScale(0);
            // The random lengths are drawn once and repeat in each loop. The bubble is scaled to 0
            // before it moves home and regains its opacity, so the jump back is not seen.
            part->runAction(RepeatForever::create(Sequence::create(
                EaseBackOut::create(ScaleTo::create(float(rnd.uniformReal(0.5, 0.6)), 1)),
                Spawn::create(FadeOut::create(float(rnd.uniformReal(0.3, 0.4))),
                              MoveTo::create(rise, home + Vec2(0, -20))),
                DelayTime::create(float(rnd.uniformReal(2, 2.5))), ScaleTo::create(0, 0),
                MoveTo::create(0, home), FadeIn::create(0))));
        }
    }
    for (int i = 0; i < 3; ++i) {
        MSSprite* glass =
            stationSprite(playArea, "T5C_MDGlass1.png",
                          {.at = kGlassAt[i], .z = 8, .index = i, .identity = kGlass1 + i});
        // With the anchor at the bottom middle, kGlassAt marks the glass's foot, and scaling keeps
        // the foot in place.
        glass->setAnchorPoint(Vec2(0.5f, 0));
        layerOn(glass, "T5C_MDGlass2.png", {.z = 1, .tag = slot::kKeep});
        layerOn(glass, "T5C_MDGlass3.png", {.z = 1, .tag = slot::kKeep});
        // The clip is cut from the liquid's own picture, so the liquid shows only where it
        // overlaps its final shape.
        ClippingNode* inside = pictureClip(glass, "T5C_MDGlassLiquid.png", kLiquidClipAt, 1, 0.1f);
        glassLiquids[i] = createTPSprite(inside, "T5C_MDGlassLiquid.png", kLiquidLow, 0);
        glassLiquids[i]->setVisible(false);
        // The finished drink is a separate layer from the moving liquid and stays hidden until
        // onCooked shows it.
        layerOn(glass, "T5C_MDGlass4.png", {.z = 1, .tag = kDrink, .visible = false});
        MSSprite* spoon = layerOn(glass, "T5C_MDGlassSpoon1.png", {.z = 1, .visible = false});
        layerOn(spoon, "T5C_MDGlassSpoon2.png", {.z = 1, .tag = kSpoonA, .visible = false});
        layerOn(spoon, "T5C_MDGlassSpoon3.png", {.z = 1, .tag = slot::kKeep});
        layerOn(spoon, "T5C_MDGlassSpoon4.png", {.z = 1, .tag = kSpoonB, .visible = false});
        for (const char* part : {"T5C_MDGlass5.png", "T5C_MDGlass6.png"})
            layerOn(glass, part, {.z = 1, .tag = slot::kKeep});
        glassSpoons[i] = spoon;
        drinkGlasses[i] = glass;
    }
    drinkTapSprites = rowOf(drinkGlasses);
    registerDrinkStations();
    lockSlotsAbove(drinkTapSprites, cfg(), t5item::kMonsterDrinkPot);
    setUpDrinkLine();
}

void T5_Cake::setUpDrinkLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* glass, float t, float, bool) {
        const int i = glass->getIndex();
        pourLook(glassSpoons[i], glassLiquids[i], t);
    };
    hooks.onCooked = [this](MSSprite* glass, float, bool) {
        const int i = glass->getIndex();
        // updateRecipe comes last in this hook because kDrinkRules makes recipe 501 from the
        // kDrink part, which has to be showing by then.
        glass->setActionStep(1);
        for (Node* c : glass->getChildren())
            if (c->getTag() == kDrink) {
                // The cast needs each child tagged kDrink to be an MSSprite; setupMonsterDrink
                // gives that tag to one layerOn picture.
                auto* drink = static_cast<MSSprite*>(c);
                drink->setScale(1);
                showPart(drink);
            }
        glass->setVisible(true);
        glass->setScale(1);
        glass->setPosition(kGlassAt[i]);
        updateRecipe(glass);
    };
    hooks.hintWhenCooked = false;
    drinkLine = SlotCooker(this, cfg(), t5item::kMonsterDrinkPot, drinkTapSprites, hooks,
                           SlotFill::EveryFree);
}

// Returns true only if at least one glass began to fill; a full row gives false and no sound.
bool T5_Cake::DrinkAction() {
    if (!drinkPot) return false;
    const Item pot = cfg()->getItemDetails(t5item::kMonsterDrinkPot);
    // This t times the sound alone; the glasses get theirs through onStart.
    const float t = cookDuration(float(listAt(pot.time, pot.level, 7)));
    if (drinkLine.start() == 0) return false;
    // One pour sound however many glasses started.
    runAction(Sequence::create(DelayTime::create(0.07f * t),
                               SoundAction::create("drink pour_truck 2.mp3", 0.93f * t, 1)));
    return true;
}

// Runs before drinkLine is built, so the start lambda calls DrinkAction when needed instead of
// touching drinkLine here.
void T5_Cake::registerDrinkStations() {
    addGlassMachine(
        this, stations,
        {.machines = {drinkPot},
         .glasses = drinkTapSprites,
         .item = t5item::kMonsterDrinkPot,
         .machineReset = {.kind = SlotReset::StateOnly},
         .glass = {.throwable = false, .rules = &kDrinkRules, .partItems = kDrinkItems},
         .glassReset = {.after =
                            [this](MSSprite* glass) {
                                // The liquid hangs inside the clip, not directly on the glass, so
                                // it is reached through glassLiquids. Its rise is stopped before
                                // hiding, or a pending Show step would bring it back.
                                MSSprite* liquid = glassLiquids[glass->getIndex()];
                                liquid->stopAllActions();
                                liquid->setVisible(false);
                                playSound("juice glass pick_truck 1.mp3", false);
                            }},
         .glassCooking = {.barScale = 1.0f},  // the pour's bar
         .filling = {.start = [this] { return DrinkAction(); }, .refills = Refill::Always}});
}
