/*
 * Builds the shake and cendol sides of the kitchen and tells the framework which sprites are
 * served, tapped, hinted at and given bars. Both sides are set up in one order: sprites with
 * tagged layers, then a batch machine with its hooks, then the stations that start it. During a
 * run, onStart sets the machine's parts moving, fillDish fills a holder and onDone puts the
 * machine back at rest. The part tags join these steps, since filling picks layers by tag and the
 * recipe rules name the same tags. A side whose recipe is not owned is not built.
 */
#include "trucks/t14_salmonfish/t14_salmon_fish.h"

#include <string>

#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t14_salmonfish/t14_cfg.h"
#include "trucks/t14_salmonfish/t14_item_ids.h"
#include "trucks/t14_salmonfish/t14_kitchen_parts.h"
#include "trucks/t14_salmonfish/t14_looks.h"
#include "trucks/t14_salmonfish/t14_station_ids.h"

using namespace engine;
using namespace t14parts;
using namespace t14looks;

namespace {

// Every 0.1 s, in 0.05 s, a small random offset and turn from where it rests.
void jitter(Node* part, int dx, int dy, int turn) {
    // The resting place and turn are read once, here, and each round is measured from them, so the
    // offsets never add up to a drift. The caller has to put the part at rest first, or a chance
    // offset becomes its new centre.
    const Vec2 at = part->getPosition();
    const float r0 = part->getRotation();
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([part, at, r0, dx, dy, turn] {
                             Random& rnd = Random::get();
                             // The cast drops the fraction, so targets are whole units: a rest of
                             // 10.5 with an offset of 1 gives 11.5 and moves to 11.
                             const float x = float(int(at.x + float(rnd.uniformInt(-dx, dx))));
                             const float y = float(int(at.y + float(rnd.uniformInt(-dy, dy))));
                             const float r = r0 + float(rnd.uniformInt(-turn, turn));
                             // With both offsets zero there is no move at all, only a turn, so the
                             // part's position stays untouched, even a fractional one.
                             if (dx || dy)
                                 part->runAction(Spawn::create(MoveTo::create(0.05f, Vec2(x, y)),
                                                               RotateTo::create(0.05f, r)));
                             else
                                 part->runAction(RotateTo::create(0.05f, r));
                         }),
                         DelayTime::create(0.1f)));
    // Only the loop carries the tag. The 0.05 s moves it launches are untagged, and they end well
    // before the next round at 0.1 s, so two of them do not pull at the part together.
    a->setTag(kEndless);
    part->runAction(a);
}

// The glasses and the bowls, front to back.
const SpriteRowSpec kGlasses{.picture = "QorT14_JuiceGlass0.png",
                             .at = {Vec2(137, 141), Vec2(173, 217), Vec2(213, 294)},
                             .scale = {1.0f, 1.0f, 1.0f},
                             .firstIdentity = t14station::kGlass1,
                             .z = {5, 4, 3},
                             .item = t14item::kMixture,
                             .firstSlot = 1,
                             .anchor = {0.5f, 0}};
// Same layout as the glasses: the front bowl comes first and has the highest z, so it is drawn
// over those behind it. The item is the maker's own, kIce; the cendol that fills a bowl is matched
// to kCendolBowl by its part tag.
const SpriteRowSpec kBowls{.picture = "QorT14_CandolBowl0.png",
                           .at = {Vec2(1022, 194), Vec2(982, 259), Vec2(945, 325)},
                           .scale = {1.0f, 1.0f, 1.0f},
                           .firstIdentity = t14station::kBowl1,
                           .z = {5, 4, 3},
                           .item = t14item::kIce};

}  // namespace

// The mixer's running sound and the pick-up sounds for glasses and bowls are named again where
// they are played, so a renamed file has to change in both places.
std::vector<std::string> QorT14_SalmonFish::truckSounds() const {
    return {"extra item add.mp3", "mixer run_truck 1.mp3", "dustbin throw.mp3",
            "bbq_truck 3.mp3",    "pick 4_common.mp3",     "pick 2_common.mp3",
            "pick 1_common.mp3",  "pick 5_common.mp3",     "meat fry_truck 12.mp3",
            "cream add.mp3"};
}

std::vector<std::string> QorT14_SalmonFish::truckTextures() const {
    return numberedNames({{"CommonProgressFire", 1, 10}, {"QorT14_FFOilAnim", 0, 15}});
}

// Keyed by station identity, not by slot number: the mixer and the cendol maker are given these
// same identities when their sprites are made.
std::vector<std::pair<int, Vec2>> QorT14_SalmonFish::barPositions() const {
    using namespace t14station;
    return {{kPan1, {844, 168}},     {kPan2, {814, 249}},        {kPan3, {783, 327}},
            {kFryer, {526, 55}},     {kGriller1, {197, 162}},    {kGriller2, {231, 246}},
            {kGriller3, {273, 326}}, {kCendolMaker, {1005, 48}}, {kJuiceMixer, {150, 87}}};
}

// The shakes and the nasi kandar in the bars' frame; the salmon and the
// cendol in a frame of their own.
void QorT14_SalmonFish::buildStations() {
    setUpJuice();
    setUpNasiKandar();
    buildPart([this] {
        setUpSalmonFish();
        setUpCendol();
    });
}

// Glasses and bowls serve their first full one, whichever is tapped.
std::vector<std::vector<MSSprite*>> QorT14_SalmonFish::serveRows() const {
    // The bowl array holds null pointers until the cendol side is built, so the maker stands in as
    // the test for that. The glasses need no test, because their vector is simply empty when no
    // shake side exists.
    std::vector<MSSprite*> bowlRow;
    if (cendolMaker) bowlRow = rowOf(cendolBowls);
    return {juiceTapItems, bowlRow};
}

// The shake mixer is left out because its runs are asked for by its glasses, not by a tap. The
// cendol maker is started by a tap, so it joins the list once it exists.
std::vector<std::vector<MSSprite*>> QorT14_SalmonFish::tapOrder() const {
    std::vector<MSSprite*> maker;
    if (cendolMaker) maker = {cendolMaker};
    return {nasiKandarTapItems, salmonTapItems, maker};
}

// --- Strawberry shakes -------------------------------------------------------------

void QorT14_SalmonFish::setUpJuice() {
    // Leaving here keeps juiceMixer null and juiceTapItems empty, which serveRows passes on as an
    // empty row.
    if (!owned(t14recipe::kStrawberryShake)) return;
    juiceMixer = stationSprite(playArea, "QorT14_JuiceMixer0.png",
                               {.at = Vec2(102, 62), .z = 6, .identity = t14station::kJuiceMixer});
    // The anchor is the point the running throb scales about, so the mixer swells from 30% of its
    // height and not from its middle.
    juiceMixer->setAnchorPoint(Vec2(0.5f, 0.3f));
    for (int k = 1; k <= 12; ++k) {
        MSSprite* part = MSSprite::create(numbered("QorT14_JuiceMixer", k));
        // With the anchor ignored for placing, position (0, 0) puts the picture's corner on the
        // mixer's corner. Part 12 can then be given another anchor below, which changes only the
        // point it turns about.
        part->setIgnoreAnchorPointForPosition(true);
        part->setPosition(Vec2(0, 0));
        juiceMixer->addChild(part, 1, slot::kKeep);
        // The tag decides what a run does with a part: 2 to 9 shake, 12 only turns, and 1 and 11
        // keep the plain tag and stay still.
        if (k >= 2 && k <= 9) part->setTag(kJitter);
        if (k == 10) {
            // The shake rises in the jug from its bottom edge while it mixes.
            juiceProgress = barFill(juiceMixer, "QorT14_JuiceMixer10.png", Vec2(0.7f, 0), 1, 0);
            juiceProgress->setPosition(Vec2(51, 103));
            // The progress timer draws this picture in the part's stead, so the part itself is
            // shrunk to nothing and would otherwise show a full jug all the time.
            part->setTag(kUnseen);
            part->setScale(0);
        }
        if (k == 12) {
            part->setAnchorPoint(Vec2(0.35f, 0.85f));
            part->setTag(kSwing);
        }
    }
    juiceGlasses = spriteRow(kGlasses);
    // Indexed by picture number less one: pictures 2, 4 and 5 are the shake that hops in and
    // counts for the recipe, while 1 and 3 are only shown with it.
    const int layerTags[5] = {kShakeLook, kShake, kShakeLook, kShake, kShake};
    for (MSSprite* glass : juiceGlasses)
        for (int n = 1; n <= 5; ++n)
            layerOn(glass, numbered("QorT14_JuiceGlass", n),
                    {.tag = layerTags[n - 1], .visible = false});
    juiceTapItems = rowOf(juiceGlasses);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        juiceMixer->stopAllActions();
        throb(juiceMixer, 0.07f, Vec2(1.04f, 1.04f));
        // Parts are stopped and put back at zero before jitter is called, as it takes the current
        // place and turn for the resting ones. A run started in the middle of an old shake would
        // otherwise centre on a shifted part.
        for (Node* c : juiceMixer->getChildren()) {
            if (c->getTag() != kJitter && c->getTag() != kSwing) continue;
            c->stopAllActions();
            c->setVisible(true);
            c->setRotation(0);
            if (c->getTag() == kJitter) {
                c->setPosition(Vec2(0, 0));
                jitter(c, 1, 3, 2);
            } else {
                jitter(c, 0, 0, 3);
            }
        }
        juiceProgress->stopAllActions();
        // ProgressTo climbs from the present percentage, so the bar is emptied first. It then
        // fills over t, the duration handed to this hook.
        juiceProgress->setPercentage(0);
        juiceProgress->runAction(ProgressTo::create(t, 100));
        // The id is kept because onDone needs it to stop this very sound.
        juiceSoundId = playSound("mixer run_truck 1.mp3", true);
    };
    hooks.fillDish = [this](MSSprite* glass) { fillHolder(glass, kShake); };
    hooks.onDone = [this] {
        stopEffect(juiceSoundId);
        juiceProgress->stopAllActions();
        juiceProgress->setPercentage(0);
        resetItem(juiceMixer);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    juiceLine =
        BatchMachine(this, cfg(), t14item::kMixture, juiceMixer, juiceTapItems, hooks, options);
    // The stations come before the resets below, and the machine before both: a glass's reset asks
    // for a run through its station, which calls juiceLine.start().
    registerJuiceStations();
    // Each glass is reset as it is built, then those above the level's count
    // are locked: the reset of the first starts the mixer's first run while
    // the kitchen is built, so the start of play finds it busy.
    for (MSSprite* glass : juiceGlasses) resetItem(glass);
    lockRow(kGlasses, juiceGlasses, cfg());
}

// The filling layers hop in 0.02 s after one another, the others show at once.
void QorT14_SalmonFish::fillHolder(MSSprite* holder, int fillTag) {
    hopIntoHolder(this, holder, {.part = fillTag, .stagger = 0.02f, .showsTheRest = true});
}

void QorT14_SalmonFish::registerJuiceStations() {
    // At rest the handle hangs still and shows. A served glass asks the mixer
    // for the next run, and so does each reset as the kitchen is built.
    addGlassMachine(
        this, stations,
        {.machines = {juiceMixer},
         .glasses = rowOf(juiceGlasses),
         .item = t14item::kMixture,
         .machineReset = {.after =
                              [](MSSprite* m) {
                                  // The handle is found by its tag, not by its place among the
                                  // children. A run can leave it turned by up to 3 degrees, so it
                                  // is set straight again.
                                  forChildren(m, kSwing, [](Node* handle) {
                                      handle->setRotation(0);
                                      handle->setVisible(true);
                                  });
                              }},
         .machineCooking = {.barScale = 1.0f},
         .glass = {.pickUpSound = "pick 4_common.mp3",
                   .throwable = false,
                   .rules = &kShakeRules,
                   .partItems = {{kShake, t14item::kStrawberryShakeGlass}}},
         .filling = {.start = [this] { return juiceLine.start(); }, .refills = Refill::Always}});
}

// --- Cendol --------------------------------------------------------------------------

void QorT14_SalmonFish::setUpCendol() {
    if (!owned(t14recipe::kCendol)) return;
    cendolMaker =
        stationSprite(playArea, "QorT14_CendolMaker0.png",
                      {.at = Vec2(1031, 79), .z = 2, .identity = t14station::kCendolMaker});
    // The lid and the cutter share the keep tag with other layers, so they get names, and the
    // start hook and the rest pose look them up by these.
    layerOn(cendolMaker, "QorT14_CendolMaker1.png", {.tag = slot::kKeep})->setName("Lid");
    MSSprite* cutter = layerOn(cendolMaker, "QorT14_CendolMaker2.png", {.tag = slot::kKeep});
    cutter->setName("Cutter");
    // The ice is optional: when no particle system comes back, the cutter is built without it and
    // later lookups of "Ice" find nothing and skip it. It hangs on the cutter and so travels with
    // it.
    if (ParticleSystem* ice = kitchenParticles("T14IceCutting.plist")) {
        ice->setPosition(Vec2(106, 63));
        ice->setPositionType(ParticleSystem::PositionType::GROUPED);
        ice->stopSystem();
        ice->setName("Ice");
        cutter->addChild(ice, 2);
    }
    layerOn(cendolMaker, "QorT14_CendolMaker3.png", {.tag = slot::kKeep});

    cendolBowls = spriteRow(kBowls);
    // Layers 1 to 5 are the cendol and start hidden. Layer 6 is marked visible and kept, so it
    // appears with the bowl as soon as the bowl itself is shown.
    for (MSSprite* bowl : cendolBowls)
        for (int n = 1; n <= 6; ++n)
            layerOn(bowl, numbered("QorT14_CandolBowl", n),
                    {.z = 1, .tag = n <= 5 ? kCendol : slot::kKeep, .visible = n == 6});
    lockRow(kBowls, cendolBowls, cfg());
    cendolTapItems = {cendolBowls[0], cendolBowls[1], cendolBowls[2], cendolMaker};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float) {
        if (Node* lid = cendolMaker->getChildByName("Lid")) {
            lid->stopAllActions();
            // Stopping a throb can leave the lid between 1 and 1.05, so its scale is put back
            // before the next one starts.
            lid->setScale(1);
            throb(lid, 0.25f, Vec2(1.05f, 1.05f));
        }
        if (Node* cutter = cendolMaker->getChildByName("Cutter")) {
            cutter->stopAllActions();
            // The first move starts from wherever the cutter is, so it is placed at the top of its
            // stroke. From there it goes down in 0.25 s and back in 0.25 s.
            cutter->setPosition(Vec2(49, 98));
            cutter->runAction(RepeatForever::create(Sequence::create(
                MoveTo::create(0.25f, Vec2(67, 62)), MoveTo::create(0.25f, Vec2(49, 98)))));
            // A sideways sway on the same half-second beat as the stroke. It goes 3 left and 3
            // right, so a full round adds nothing.
            cutter->runAction(RepeatForever::create(Sequence::create(
                MoveBy::create(0.25f, Vec2(-3, 0)), MoveBy::create(0.25f, Vec2(3, 0)))));
            if (auto* ice = dynamic_cast<ParticleSystem*>(cutter->getChildByName("Ice"))) {
                ice->stopAllActions();
                ice->resetSystem();
                // Shown for 0.25 s and hidden for 0.25 s, in step with the cutter: the ice is seen
                // on the way down and not on the way back.
                ice->runAction(RepeatForever::create(
                    Sequence::create(Show::create(), DelayTime::create(0.25f), Hide::create(),
                                     DelayTime::create(0.25f))));
            }
        }
    };
    hooks.fillDish = [this](MSSprite* bowl) { fillBowl(bowl); };
    hooks.onDone = [this] { resetItem(cendolMaker); };
    BatchOptions options;
    options.unlockedHoldersOnly = true;  // an empty bowl waits hidden for its cendol
    options.runWhenFull = true;          // a run with every bowl full makes cendol for nothing
    cendolLine = BatchMachine(this, cfg(), t14item::kIce, cendolMaker, cendolBowls, hooks, options);
    registerCendolStations();
    // The bowls start out empty, so they are hidden until fillBowl shows them.
    for (MSSprite* bowl : cendolBowls) bowl->setVisible(false);
}

// An empty bowl is hidden; a filled one shows with its cendol hopping in.
void QorT14_SalmonFish::fillBowl(MSSprite* bowl) {
    // The bowl has to be shown first, since its layers cannot be seen while their parent is
    // hidden.
    bowl->setVisible(true);
    fillHolder(bowl, kCendol);
}

namespace {

// At rest: the lid still, the cutter back up, no ice flying.
void cendolMakerAtRest(MSSprite* m) {
    m->setVisible(true);
    m->setScale(1);
    if (Node* lid = m->getChildByName("Lid")) {
        lid->stopAllActions();
        lid->setScale(1);
    }
    if (Node* cutter = m->getChildByName("Cutter")) {
        cutter->stopAllActions();
        // The same point the run starts its stroke from, so the cutter does not jump when the next
        // run begins.
        cutter->setPosition(Vec2(49, 98));
        if (auto* ice = dynamic_cast<ParticleSystem*>(cutter->getChildByName("Ice"))) {
            // This may stop the blinking while the ice is hidden. That does no harm, as the next
            // run's loop begins with Show.
            ice->stopAllActions();
            ice->stopSystem();
        }
    }
}

}  // namespace

void QorT14_SalmonFish::registerCendolStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {cendolMaker},
                  .item = t14item::kIce,
                  .tap =
                      [this](MSSprite* item) {
                          // The hint moves on after the call to start, whatever start did with the
                          // tap.
                          cendolLine.start();
                          nextHintStep(item);
                      },
                  .reset = {.kind = SlotReset::StateOnly, .after = cendolMakerAtRest},
                  .output = {.targets = rowOf(cendolBowls)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = cendolBowls,
                                .item = t14item::kIce,
                                .reset = {.hiddenWhenEmpty = true},  // an empty bowl is not shown
                                .dish = {.pickUpSound = "pick 5_common.mp3",
                                         .throwable = false,
                                         .rules = &kCendolRules,
                                         .partItems = {{kCendol, t14item::kCendolBowl}}}}));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT14_SalmonFish::unlockHints() const {
    // The sprite pointers are read at the time of the call and are null until their stations are
    // built, so this belongs after the build.
    return {{t14item::kRice, chickenRice},
            {t14item::kDip, chickenDip},
            {t14item::kGreenBeans, beans},
            {t14item::kFryer, fryer}};
}
