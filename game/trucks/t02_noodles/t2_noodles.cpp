/*
 * Builds the drink and caramel apple parts of the noodles kitchen and connects their sprites to
 * the framework's filling lines. A set-up creates and tags the sprites, locks the rows and
 * registers stations, and the hooks later find the pieces again by those tags. Starting a line
 * runs its onStart hook to animate the machine; its end fills the glass or plates, raises their
 * action step, updates the recipe and resets the machine. Mixers, glasses and pour copies share
 * the row index 0 to 2, while sprites report slots 1 to 3 through getIndex. Without the matching
 * recipe a set-up returns early and leaves its members null or empty.
 */
#include "trucks/t02_noodles/t2_noodles.h"

#include <string>

#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_item_ids.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_rows.h"
#include "trucks/t02_noodles/t2_station_ids.h"

using namespace engine;
using namespace t2parts;
using namespace t2station;

// These names repeat the literals used where the sounds are played, such as the pour sound in
// setUpDrinkLine, so a renamed file has to change in both places.
std::vector<std::string> T2_Noodles::truckSounds() const {
    return {"drink pour_truck 2.mp3",        "noodles boil_truck 2.mp3",
            "oven door_truck 2.mp3",         "juice glass pick_truck 1.mp3",
            "donut plate pick_truck 1.mp3",  "oven plate pick_truck 2.mp3",
            "noodles plate pick_truck 2.mp3"};
}

// Entries are keyed by station identity. Mixers, fryer, pans and oven doors have one; glasses and
// plates do not.
std::vector<std::pair<int, Vec2>> T2_Noodles::barPositions() const {
    return {{kMixer1, {56, 252}},     {kMixer2, {94, 326}},     {kMixer3, {139, 390}},
            {kAppleFryer, {240, 90}}, {kPan1, {532, 156}},      {kPan2, {537, 253}},
            {kPan3, {539, 340}},      {kOvenDoor1, {985, 264}}, {kOvenDoor2, {965, 169}},
            {kOvenDoor3, {944, 77}}};
}

void T2_Noodles::buildStations() {
    setUpDrink();
    setUpApple();
    setupNoodles();
    setUpBread();
}

std::vector<MSSprite*> T2_Noodles::directServe() const { return drinkList; }

// The glasses are absent here because directServe returns them as a list of their own.
std::vector<std::vector<MSSprite*>> T2_Noodles::tapOrder() const {
    return {appleList, noodleTouchList, breadTouchList};
}

// --- Drinks --------------------------------------------------------------------

void T2_Noodles::setUpDrink() {
    if (!owned(t2recipe::kPumpkinSmoothie)) return;
    glasses = spriteRow(kGlasses);
    mixers = spriteRow(kMixers);
    for (int k = 2; k >= 0; --k) {
        MSSprite* glass = glasses[k];
        layerOn(glass, "T2_DrinkUseGlass0.png", {.z = -1, .tag = slot::kKeep});
        layerOn(glass, "T2_DrinkUseGlass2.png", {.z = 2, .tag = slot::kKeep});
        // The anchor lies near the foot of the picture, so when onStart scales the height up from
        // 0 the smoothie rises from the bottom of the glass.
        MSSprite* smoothie = createTPSprite(glass, "T2_DrinkUseGlass3.png", Vec2(45, 14), 0);
        smoothie->setAnchorPoint(Vec2(0.44f, 0.13f));
        smoothie->setTag(kSmoothie);
        smoothie->setVisible(false);
        // Pictures 4 to 8 share one tag, so the hooks can fetch all five together. They stay
        // hidden until the pour ends.
        for (int j = 0; j < 5; ++j)
            layerOn(glass, numbered("T2_DrinkUseGlass", 4 + j),
                    {.tag = kGlassPiece, .visible = false});

        MSSprite* mixer = mixers[k];
        layerOn(mixer, "T2_DrinkMachinePart2.png", {.z = 1});
        layerOn(mixer, "T2_DrinkMachineLiquid1.png", {.tag = kMixerLiquid, .visible = false});
        MSSprite* stream =
            createTPSprite(mixer, "T2_DrinkMachineLiquidFall.png", Vec2(133, 112), 0);
        // Anchored at its top edge, so growing the height from 0 makes the stream fall downwards
        // from the machine.
        stream->setAnchorPoint(Vec2(0.26f, 1));
        stream->setTag(kMixerStream);
        stream->setVisible(false);
        loopSkeleton(skeletonOn(mixer, "T2_DrinkMixerEye", Vec2(60, 110), 2));

        // The copy is a child of the play area and not of the glass, so it can take the mixer's z
        // order. It therefore doesn't inherit the glass's scale and anchor, which have to be
        // repeated here.
        pourCopies[k] =
            createTPSprite(playArea, "T2_DrinkUseGlass2.png", kGlasses.at[k], kMixers.z[k]);
        pourCopies[k]->setScale(kGlasses.scale[k]);
        pourCopies[k]->setAnchorPoint(kGlasses.anchor);
        pourCopies[k]->setVisible(false);
    }
    lockRow(kMixers, mixers, cfg());
    lockRow(kGlasses, glasses, cfg());
    drinkList = rowOf(glasses);
    // The stations are registered before drinkLine is assigned. That works because the start
    // callback captures this and reads the member when it is called, so no pour may start before
    // setUpDrinkLine has run.
    registerDrinkStations();
    setUpDrinkLine();
}

void T2_Noodles::setUpDrinkLine() {
    PerSlotFiller::Hooks hooks;
    hooks.hintWhenDone = false;
    // Here k is the row index 0 to 2 and t the filling time in seconds that the steps below divide
    // up.
    hooks.onStart = [this](int k, float t) {
        const float s = kMixers.scale[k];
        MSSprite* mixer = mixers[k];
        mixer->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.1f, s, 0.98f * s), ScaleTo::create(0.1f, s))));
        MSSprite* stream = pieceOf(mixer, kMixerStream);
        // The stream starts at no height and reaches full size after a tenth of the time, just as
        // the smoothie begins to rise. With t = 5 s it lands at 0.5 s and the smoothie rises from
        // 0.5 to 4.5 s.
        stream->setScale(0.3f, 0);
        stream->setVisible(true);
        stream->runAction(ScaleTo::create(0.1f * t, 1));
        MSSprite* liquid = pieceOf(mixer, kMixerLiquid);
        liquid->setVisible(true);
        // This loop has no end of its own; the mixer's reset stops it and hides the liquid.
        liquid->runAction(RepeatForever::create(Animate::create(
            Animation::createWithSpriteFrames({getSpriteFrame("T2_DrinkMachineLiquid2.png"),
                                               getSpriteFrame("T2_DrinkMachineLiquid1.png")},
                                              0.1f))));
        pourCopies[k]->setVisible(true);
        // The pieces are shrunk to nothing now so that onDone can show them and grow them from
        // zero.
        for (MSSprite* piece : childrenTagged(glasses[k], kGlassPiece)) piece->setScale(0);
        MSSprite* smoothie = pieceOf(glasses[k], kSmoothie);
        smoothie->setScale(0.8f, 0);
        smoothie->setVisible(true);
        smoothie->runAction(
            Sequence::create(DelayTime::create(0.1f * t), ScaleTo::create(0.8f * t, 1)));
        // The smoothie's step goes up when the pour starts; the glass's own step waits for onDone.
        smoothie->setActionStep(smoothie->getActionStep() + 1);
        // Only this kitchen's filler line pours with a sound, so it keeps the ids.
        drinkSoundIds[k] = playSound("drink pour_truck 2.mp3", false);
    };
    hooks.onDone = [this](int k) {
        // The id is kept per slot, so ending one pour leaves the sound of another slot playing.
        stopEffect(drinkSoundIds[k]);
        pourCopies[k]->setVisible(false);
        MSSprite* glass = glasses[k];
        const float g = kGlasses.scale[k];
        // The squash factors are multiplied by the row's scale g, and the last step returns to g,
        // so a glass drawn smaller than full size keeps its size.
        glass->runAction(Sequence::create(ScaleTo::create(0.1f, 0.9f * g, 1.1f * g),
                                          ScaleTo::create(0.1f, 1.1f * g, 0.8f * g),
                                          ScaleTo::create(0.1f, g)));
        glass->setActionStep(glass->getActionStep() + 1);
        const std::vector<MSSprite*> pieces = childrenTagged(glass, kGlassPiece);
        // The five pieces pop in one after another, with waits of 0.1, 0.15, 0.2, 0.25 and 0.3 s,
        // so the last is full size at 0.4 s.
        for (std::size_t j = 0; j < pieces.size(); ++j)
            pieces[j]->runAction(Sequence::create(DelayTime::create(0.1f + 0.05f * float(j)),
                                                  Show::create(), ScaleTo::create(0.1f, 1)));
        updateRecipe(glass);
        resetItem(mixers[k]);
    };
    drinkLine = PerSlotFiller(this, cfg(), t2item::kJuiceJug, rowOf(mixers), drinkList, hooks);
}

void T2_Noodles::registerDrinkStations() {
    // Each of the three glasses starts as play starts; an emptied one refills.
    addGlassMachine(
        this, stations,
        {.machines = rowOf(mixers),
         .glasses = drinkList,
         .item = t2item::kJuiceJug,
         .machineReset = {.kind = SlotReset::NoChildren,
                          .after =
                              [](MSSprite* m) {
                                  MSSprite* liquid = pieceOf(m, kMixerLiquid);
                                  liquid->stopAllActions();
                                  liquid->setVisible(false);
                                  pieceOf(m, kMixerStream)->setVisible(false);
                              }},
         .glass = {.pickUpSound = "juice glass pick_truck 1.mp3",
                   .throwable = false,
                   .rules = &kDrinkRules},
         .glassReset = {.after =
                            [this](MSSprite* glass) {
                                // Slots count from 1 and the array from 0, so glass 1 hides
                                // pourCopies[0]. The copy isn't a child of the glass, so the
                                // glass's reset has to hide it explicitly.
                                pourCopies[std::size_t(glass->getIndex() - 1)]->setVisible(false);
                            }},
         .filling = {.start = [this] { return drinkLine.start(); },
                     .atPlay = 3,
                     .refills = Refill::Always}});
}

// --- Caramel apples ------------------------------------------------------------

void T2_Noodles::setUpApple() {
    if (!owned(t2recipe::kCaramelApple)) return;
    fryer = stationSprite(playArea, "T2_AppleDoughPart0.png",
                          {.at = Vec2(168, 77), .z = baseZ - 1, .identity = kAppleFryer});
    layerOn(fryer, "T2_AppleDoughPart1.png", {.z = 1});
    loopSkeleton(skeletonOn(fryer, "T2_SPAppleDoughEye", Vec2(147, 7), 1));
    createTPSprite(fryer, "T2_AppleDoughCreamAnim1.png", Vec2(154, 73), 0)->setTag(kFryerCream);
    // The apple sits in the bowl until the first batch ends; a reset hides it.
    MSSprite* apple = createTPSprite(fryer, "T2_AppleInDoughAnim1.png", Vec2(154, 71), 0);
    apple->setAnchorPoint(Vec2(0.5f, 0.4f));
    apple->setTag(kFryerApple);
    // The bowl's parts 2 to 7; 4 to 7 hop while a batch fries.
    const int bowlZ[] = {-2, -1, -2, -2, 0, 2};
    // The table starts at part 2, hence i - 2: part 4 reads bowlZ[2], which is -2, and is the
    // first of four layers tagged as hoppers.
    for (int i = 2; i <= 7; ++i)
        layerOn(fryer, numbered("T2_AppleDoughPart", i),
                {.z = bowlZ[i - 2], .tag = i >= 4 ? kFryerHopper : -1});
    applePlates = spriteRow(kApplePlates);
    for (int k = 2; k >= 0; --k) {
        MSSprite* onPlate =
            cornerLayer(applePlates[k], "T2_AppleUsePlate1.png",
                        {.tag = kApple, .visible = false, .anchor = Vec2(0.4f, 0.17f)});
        // Anchored at its top edge, so the topping stretches downwards from the top when fillDish
        // scales its height.
        MSSprite* topping = cornerLayer(onPlate, "T2_AppleUsePlate2.png",
                                        {.tag = slot::kKeep, .anchor = Vec2(0.5f, 1)});
        // Both layers on the apple carry the same tag, so fillDish finds this one by name.
        // Renaming it would silently skip the topping's animation.
        topping->setName("Topping");
        layerOn(onPlate, "T2_AppleUsePlate3.png", {.tag = slot::kKeep});
    }
    lockRow(kApplePlates, applePlates, cfg());
    appleList = rowOf(applePlates);
    registerAppleStations();

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        TapEffect(fryer);
        const std::vector<MSSprite*> hoppers = childrenTagged(fryer, kFryerHopper);
        for (std::size_t m = 0; m < hoppers.size(); ++m) {
            hoppers[m]->stopAllActions();
            // A hopper stopped in mid-jump would keep its height, so it goes back to the centre
            // before the next jump. The four jumps start 0.1 s apart.
            hoppers[m]->setPosition(centreOf(fryer));
            hoppers[m]->runAction(Sequence::create(DelayTime::create(0.1f * float(m)),
                                                   JumpTo::create(0.1f, centreOf(fryer), 25, 1)));
        }
        MSSprite* apple = pieceOf(fryer, kFryerApple);
        apple->setScale(1);
        apple->setVisible(true);
        // Shrinking and frame changes run side by side on one sprite. The apple reaches half size
        // when the batch time t is over, and the fryer's reset restores full size.
        apple->runAction(ScaleTo::create(t, 0.5f));
        apple->runAction(RepeatForever::create(
            Animate::create(frameAnimation("T2_AppleInDoughAnim", 1, 11, 0.08f))));
        pieceOf(fryer, kFryerCream)
            ->runAction(RepeatForever::create(
                Animate::create(frameAnimation("T2_AppleDoughCreamAnim", 1, 11, 0.08f))));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        MSSprite* apple = pieceOf(plate, kApple);
        // It grows up from its foot, taller and narrower than its size, and settles.
        enterPart(apple, {.grow = {.time = 0.1f,
                                   .ease = Easing::Plain,
                                   .from = Vec2(1, 0),
                                   .peak = Vec2(0.9f, 1.1f),
                                   .settle = 0.1f}});
        if (Node* topping = apple->getChildByName("Topping")) {
            topping->stopAllActions();
            topping->setScale(1, 0.9f);
            // The wait of 0.2 s covers the apple's 0.1 s growth and 0.1 s settling, so the topping
            // starts to run down once the apple stands still.
            topping->runAction(Sequence::create(DelayTime::create(0.2f), ScaleTo::create(2.0f, 1)));
        }
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] { resetItem(fryer); };
    appleLine = BatchMachine(this, cfg(), t2item::kAppleFryer, fryer, appleList, hooks);
}

void T2_Noodles::registerAppleStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {fryer},
                  .item = t2item::kAppleFryer,
                  .reset = {.kind = SlotReset::NoChildren, .after = [](MSSprite* fryer) {
                                MSSprite* apple = pieceOf(fryer, kFryerApple);
                                apple->stopAllActions();
                                apple->setVisible(false);
                                apple->setScale(1);
                                // Stopping the loop leaves whichever frame was showing, so the
                                // first picture is put back for the next batch.
                                apple->setTexture("T2_AppleInDoughAnim1.png");
                                MSSprite* cream = pieceOf(fryer, kFryerCream);
                                cream->stopAllActions();
                                cream->setTexture("T2_AppleDoughCreamAnim1.png");
                            }}});
    stations.add(dishRow(
        this, {.dishes = appleList,
               .item = t2item::kAppleFryer,
               .dish = {.pickUpSound = "donut plate pick_truck 1.mp3", .rules = &kAppleRules},
               .filling = {.byMachine = true,
                           .start = [this] { return appleLine.start(); },
                           .refills = Refill::Always}}));
}

// --- Shared item operations ---------------------------------------------------------

// The fryer's highlight goes with its caramel apple; item 7, the apple
// plates, is owned from the same level (and the fryer exists only then).
std::vector<TruckLayer::UnlockHint> T2_Noodles::unlockHints() const {
    // The storage and fryer pointers are read when this is called, so the set-ups must have run
    // before it.
    return {{t2item::kNoodleEgg, eggStorage},
            {t2item::kAppleFryer, fryer},
            {t2item::kBreadJam, jamStorage},
            {t2item::kBreadChatani, chataniStorage}};
}

MSSprite* T2_Noodles::tapEffectTarget(MSSprite* tapped) {
    const int id = tapped->getIdentity();
    // The range test needs the three door identities to be consecutive. The effect goes to the
    // loaf, which sits in the oven's body and not under the door, and the door's slot number finds
    // it.
    if (id >= kOvenDoor1 && id <= kOvenDoor3) return loaves[std::size_t(tapped->getIndex() - 1)];
    return tapped;
}
