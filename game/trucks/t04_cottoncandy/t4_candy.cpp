// The cotton candy machine: a tap starts one spin of the machine's cook
// time; when it ends every free candy plate gets a candy at once. With no
// plate free the spin still runs and its candy is lost. Candy never burns.
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/skeleton.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t04_cottoncandy/t4_cfg.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"
#include "trucks/t04_cottoncandy/t4_item_ids.h"
#include "trucks/t04_cottoncandy/t4_kitchen_parts.h"
#include "trucks/t04_cottoncandy/t4_station_ids.h"

using namespace engine;
using namespace t4parts;
using namespace t4station;

namespace {

// Z of the machine's table. The plates and holders sit one above it and the machine four above, so
// raising this moves the whole station together.
constexpr int kBaseZ = 5;
// Frame count handed to both animations. startSpin also divides by it, so it must match the
// animation's length or the growth no longer ends at nine tenths of the spin.
constexpr int kFrames = 21;
// The plates stand on their feet, each on its holder.
const SpriteRowSpec kCandyPlates{.picture = "T4_CottonCandyPlate0.png",
                                 .at = {Vec2(665, 15), Vec2(568, 10), Vec2(479, 15)},
                                 .scale = {1.0f, 1.0f, 1.0f},
                                 .firstIdentity = kCandyPlate1,
                                 .z = {kBaseZ + 1, kBaseZ + 1, kBaseZ + 1},
                                 .item = t4item::kMonsterCandyMachine,
                                 .anchor = {0.5f, 0}};

}  // namespace

// Without the recipe nothing is built: candyMachine stays null and candyTapSprites stays empty,
// which is why cottonCandyProcess tests the machine for null first. Otherwise the sprites come
// first, then their stations, the first resets and the locks, and last the batch machine that ties
// them together.
void T4_CottonCandy::setUpCottonCandy() {
    if (!owned(t4recipe::kMonsterCandy)) return;
    candySpinAnimation = frameAnimation("T4_CottonCandyMachineAnim", 1, kFrames, 0.02f);
    // The 0.08 s is only a starting value, as startSpin sets a new delay for each spin.
    candyGrowAnimation = frameAnimation("T4_CandyMachine_CandyAnim", 1, kFrames, 0.08f);
    createTPSprite(playArea, "T4_CottonCandyMachineTable.png", Vec2(840, 8), kBaseZ);
    candyMachine = stationSprite(playArea, "T4_CottonCandyMachine1.png",
                                 {.at = Vec2(845, 73), .z = kBaseZ + 4, .identity = kCandyMachine});
    layerOn(candyMachine, "T4_CottonCandyMachine2.png", {.z = 1, .tag = slot::kKeep});
    candySpin = layerOn(candyMachine, "T4_CottonCandyMachineAnim1.png", {.visible = false});
    candyStick =
        layerOn(candyMachine, "T4_CottonCandyMachineCandyStick.png", {.z = 3, .visible = false});
    // The candy is a layer of the stick, not of the machine, so the stick's turn, climb, jump and
    // final hide carry it along.
    candyGrow = layerOn(candyStick, "T4_CandyMachine_CandyAnim1.png", {.z = -1});
    loopingSkeleton(candyMachine, "T4_SPCottonCandyMachineEye", Vec2(63, 23), 1, 2);
    loopingSkeleton(candyMachine, "T4_SPCandyMachine_TailLeg", Vec2(87, 65), 1, -1);

    for (int k = 0; k < 3; ++k) {
        MSSprite* holder =
            createTPSprite(playArea, "T4_BGBase22.png", kCandyPlates.at[k], kBaseZ + 1);
        // The holder gets the same foot anchor as its plate, so the one position in kCandyPlates
        // fits both.
        holder->setAnchorPoint(Vec2(0.5f, 0));
        MSSprite* plate = rowSprite(playArea, kCandyPlates, k);
        layerOn(plate, "T4_CottonCandyPlate1.png", {.tag = kCandy, .visible = false});
        // The off-centre anchors of these three layers are the pivots for the idle motion in
        // fillCandyPlate: the puff stretches about its own, the left and right pieces swing about
        // theirs. The names are how that method finds them, so the two places must agree.
        cornerLayer(plate, "T4_CottonCandyPlate2.png",
                    {.tag = kCandy, .visible = false, .anchor = Vec2(0.5f, 0.53f)})
            ->setName("puff");
        cornerLayer(plate, "T4_CottonCandyPlate3.png",
                    {.tag = kCandy, .visible = false, .anchor = Vec2(0.3f, 0.77f)})
            ->setName("left");
        cornerLayer(plate, "T4_CottonCandyPlate4.png",
                    {.tag = kCandy, .visible = false, .anchor = Vec2(0.42f, 0.77f)})
            ->setName("right");
        // The name lets fillCandyPlate show the eye and the plate's reset hide it.
        loopingSkeleton(plate, "T4_SPCottonCandyPlateEye", Vec2(42, 85), 1, 0)->setName("eye");
        candyHolders[k] = holder;
        candyPlates[k] = plate;
    }
    // The stations take the sprite pointers as they are now, so the machine and all three plates
    // must exist before this call. It also comes before the resets, whose extra steps are given in
    // the stations.
    registerCandyStations();
    resetItem(candyMachine);
    for (MSSprite* p : candyPlates) resetItem(p);
    lockSlotsAbove(candyHolders, cfg(), t4item::kMonsterCandyMachine);
    lockRow(kCandyPlates, candyPlates, cfg());
    // The outer plates lean about their feet, in opposite directions. Plate 0 is the rightmost, at
    // x 665, and plate 2 the leftmost, at x 479; the middle one stays upright.
    candyPlates[0]->setRotation(10);
    candyPlates[2]->setRotation(-10);
    candyTapSprites = {candyMachine, candyPlates[0], candyPlates[1], candyPlates[2]};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { startSpin(t); };
    hooks.fillDish = [this](MSSprite* plate) { fillCandyPlate(plate); };
    // The spin's end cuts the sound and forgets its id before the machine is reset for the next
    // tap. -1 is also the id's starting value.
    hooks.onDone = [this] {
        stopEffect(candySoundId);
        candySoundId = -1;
        resetItem(candyMachine);
    };
    BatchOptions options;
    options.openHoldersOnly = true;  // a locked plate is never filled
    options.runWhenFull = true;      // a spin with no free plate loses its candy
    candyLine = BatchMachine(this, cfg(), t4item::kMonsterCandyMachine, candyMachine, candyPlates,
                             hooks, options);
}

// A tap starts a spin only when the machine exists, is usable and is neither burned, ready nor
// busy; otherwise it changes nothing here. The null test has to stay first, since the others call
// through the pointer.
void T4_CottonCandy::cottonCandyProcess() {
    if (!candyMachine || !isUsable(candyMachine) || candyMachine->getIsBurned() ||
        candyMachine->getIsItemReady() || candyMachine->getIsBusy())
        return;
    candyLine.start();
}

// Plays one spin of t seconds. It sets only the look and the sound; filling the plates is left to
// the fillDish hook.
void T4_CottonCandy::startSpin(float t) {
    // Old actions go first, because the machine's animation repeats without end and a second one
    // would run on top of it. The stick was hidden at the end of the last spin and must be shown
    // again.
    for (MSSprite* s : {candySpin, candyStick, candyGrow}) {
        s->stopAllActions();
        s->setVisible(true);
        s->setRotation(0);
    }
    // The candy grows over nine tenths of the spin, whatever its length.
    candyGrowAnimation->setDelayPerUnit(0.9f * t / kFrames);
    const Vec2 c = centreOf(candyMachine);
    // The last spin left the stick 20 left of and 20 above the centre, so it is put back before it
    // moves again.
    candyStick->setPosition(c);
    candySpin->runAction(RepeatForever::create(Animate::create(candySpinAnimation.get())));
    candyGrow->runAction(Animate::create(candyGrowAnimation.get()));
    // The stick tilts and climbs for 0.9 t, then turns back to 10 degrees while it jumps 50 high
    // on the spot. A Spawn lasts as long as its longest action, here 0.1 t, so the stick hides at
    // t exactly: for t = 2 s that is 1.8 s plus 0.2 s.
    candyStick->runAction(Sequence::create(
        Spawn::create(RotateTo::create(0.9f * t, 70), MoveTo::create(0.9f * t, c + Vec2(-20, 20))),
        Spawn::create(RotateTo::create(0.05f * t, 10), JumpBy::create(0.1f * t, Vec2(0, 0), 50, 1)),
        Hide::create()));
    candySoundId = playSound("cottoncandy machine_truck 4.mp3", false);
}

// Runs for a plate that receives a candy: the plate pops up from nothing, its candy starts to move
// and its recipe is brought up to date.
void T4_CottonCandy::fillCandyPlate(MSSprite* plate) {
    plate->setScale(0);
    plate->setVisible(true);
    addPart(plate, kCandy);
    // The back easing dips below the start and overshoots full size before it settles at 1, all
    // within 0.2 s.
    plate->runAction(EaseBackInOut::create(ScaleTo::create(0.2f, 1.0f)));
    // One quick vertical stretch to 1.1 and back, then a rest: a cycle of 3.2 s that goes on until
    // the action is stopped.
    if (Node* puff = plate->getChildByName("puff"))
        puff->runAction(RepeatForever::create(Sequence::create(
            ScaleTo::create(0.1f, 1, 1.1f), ScaleTo::create(0.1f, 1), DelayTime::create(3))));
    // Opposite angles make the two side pieces swing as mirror images, once every 2.2 s.
    const std::pair<const char*, float> swings[] = {{"left", 10}, {"right", -10}};
    for (const auto& [name, angle] : swings)
        if (Node* part = plate->getChildByName(name))
            part->runAction(RepeatForever::create(Sequence::create(
                RotateTo::create(0.1f, angle), RotateTo::create(0.1f, 0), DelayTime::create(2))));
    if (Node* eye = plate->getChildByName("eye")) eye->setVisible(true);
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
}

void T4_CottonCandy::registerCandyStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {candyMachine},
                  .item = t4item::kMonsterCandyMachine,
                  .tap =
                      [this](MSSprite* m) {
                          // The hint step follows each tap, also one that cottonCandyProcess turns
                          // away.
                          cottonCandyProcess();
                          nextHintStep(m);
                      },
                  .reset = {.after =
                                [this](MSSprite*) {
                                    candySpin->setSpriteFrame("T4_CottonCandyMachineAnim1.png");
                                    candyStick->setRotation(0);
                                    // The growth is stopped before its first frame is set, or a
                                    // reset in mid-spin would have that frame overwritten by the
                                    // next animation step.
                                    candyGrow->stopAllActions();
                                    candyGrow->setSpriteFrame("T4_CandyMachine_CandyAnim1.png");
                                }},
                  .output = {.targets = rowOf(candyPlates)}});
    // Candy plates are only served, never thrown away.
    stations.add(dishRow(
        this, {.dishes = candyPlates,
               .item = t4item::kMonsterCandyMachine,
               .reset = {.after =
                             [](MSSprite* plate) {
                                 // The eye is given a name but no kCandy tag in setUpCottonCandy,
                                 // so it is hidden by name here.
                                 if (Node* eye = plate->getChildByName("eye"))
                                     eye->setVisible(false);
                             }},
               .dish = {.throwable = false, .rules = &kCandyRules, .partItems = kCandyItems}}));
}
