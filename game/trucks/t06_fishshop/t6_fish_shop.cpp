/*
 * Builds the cookie and juice halves of the kitchen and gives the framework the lists it asks for:
 * sounds, textures, bar places, tap rows and unlock hints. Each set-up here returns at once when
 * its recipe is not owned, which leaves its pointers null; otherwise it builds the sprites, ties a
 * BatchMachine to them through hooks and registers the stations last. A tap on the oven goes
 * through CookieAction to the cookie line, while the juice line's start is handed to the glass
 * machine. When a batch is ready the fill hooks mark plates or glasses with action step 1 and
 * refresh their recipe. Hooks find the pieces they change by tag or name, so those given at build
 * time must match those the hooks look for.
 */
#include "trucks/t06_fishshop/t6_fish_shop.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/skeleton.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t06_fishshop/t6_cfg.h"
#include "trucks/t06_fishshop/t6_item_ids.h"
#include "trucks/t06_fishshop/t6_kitchen_parts.h"
#include "trucks/t06_fishshop/t6_station_ids.h"

using namespace engine;
using namespace t6parts;
using namespace t6station;

namespace {

constexpr int kPulse = 7;  // the action tag of the juice machine's pulse

// A juice-machine piece that jitters: every second it turns to a whole
// angle within 1 degree over 1 s and moves to within 2 of where it stands
// over 0.6 s.
void jitter(Node* n) {
    // Home is read once, before the loop starts, so the offsets never add up: a piece built at x =
    // 100 always aims between 98 and 102. The piece must therefore already stand in its place when
    // this is called.
    const Vec2 home = n->getPosition();
    n->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), CallFunc::create([n, home] {
            // The sequence lasts only its 1 s delay, as starting the new motion takes no time in
            // it. The turn also takes 1 s, so it ends about when the next one is drawn. The angle
            // is absolute and does not drift either.
            Random& rnd = Random::get();
            const int angle = rnd.uniformInt(-1, 1);
            const int x = rnd.uniformInt(-2, 2);
            const int y = rnd.uniformInt(-2, 2);
            n->runAction(Spawn::create(RotateTo::create(1.0f, float(angle)),
                                       MoveTo::create(0.6f, home + Vec2(float(x), float(y)))));
        }))));
}

// A piece that bobs round a small triangle, each of its three rests 2 or 3 s.
void bob(Node* n) {
    Random& rnd = Random::get();
    std::array<float, 3> rests{};
    // A draw of 0 gives 2 s and 1 gives 3 s. The rests are drawn once per call, so pieces built
    // one after another can bob out of step.
    for (float& rest : rests) rest = rnd.uniformInt(0, 1) ? 3.0f : 2.0f;
    lookAround(n, rests, 0);
}

// The cookie plates and the juice glasses, from slot 0.
const SpriteRowSpec kCookiePlates{.picture = "T6_JellyPlate1.png",
                                  .at = {Vec2(1006, 188), Vec2(973, 265), Vec2(937, 330)},
                                  .scale = {1.0f, 0.95f, 0.9f},
                                  .firstIdentity = t6station::kCookiePlate1,
                                  .z = {8, 7, 6},
                                  .item = t6item::kCookieOven,
                                  .firstSlot = 0};
// Places and scales are read again by fillGlass, which lands each glass here, so a change moves
// both the built row and the end of the jump.
const SpriteRowSpec kJuiceGlasses{.picture = "T6_JCGlass1.png",
                                  .at = {Vec2(248, 47), Vec2(330, 47), Vec2(415, 47)},
                                  .scale = {1.0f, 1.0f, 1.0f},
                                  .firstIdentity = t6station::kJuiceGlass1,
                                  .z = {9, 8, 7},
                                  .item = t6item::kJuiceMaker,
                                  .firstSlot = 0};

}  // namespace

// The two "truck 6" names are those the cookie oven plays when a batch starts and ends, and "pick
// 3" and "pick 4" belong to cookie plates and juice glasses. A renamed sound has to change in both
// places.
std::vector<std::string> T6_FishShop::truckSounds() const {
    return {"dustbin throw.mp3",       "oven run_truck 2.mp3",   "oven door_truck 2.mp3",
            "extra item add.mp3",      "cream add.mp3",          "pick 1_common.mp3",
            "pick 2_common.mp3",       "pick 3_common.mp3",      "pick 4_common.mp3",
            "oven door 2_truck 6.mp3", "oven run 2_truck 6.mp3", "liquid boil_truck 3.mp3",
            "bbq_truck 3.mp3"};
}

std::vector<std::string> T6_FishShop::truckTextures() const {
    return numberedNames(
        {{"CLBGBackLight", 1, 3}, {"CLMCOilFrm", 1, 17}, {"CommonProgressFire", 1, 10}});
}

// Keyed by station identity, not by row index. The list is fixed, so it names the cookie oven and
// the juice machine even when their recipes are not owned and they were not built.
std::vector<std::pair<int, Vec2>> T6_FishShop::barPositions() const {
    return {{kSandwichOven1, {76, 242}}, {kSandwichOven2, {123, 314}}, {kSandwichOven3, {165, 384}},
            {kRiceMaker, {512, 93}},     {kGriller1, {903, 205}},      {kGriller2, {879, 281}},
            {kGriller3, {854, 347}},     {kCookieOven, {1095, 115}},   {kJuiceMachine, {57, 91}}};
}

// Every set-up in the bars' frame: the juice machine's bubbles run from the
// frame it is built in.
void T6_FishShop::buildStations() {
    setupCookie();
    setupFish();
    setupJuice();
    setupSandwich();
}

// Juice glasses and cookie plates serve their first full one, whichever is tapped.
std::vector<std::vector<MSSprite*>> T6_FishShop::serveRows() const {
    // Without the cookie recipe the plate array still holds three null pointers, so the row is
    // left empty instead. Both rows are returned in every case because serveRowPlaces pairs them
    // by index: juice with place 0, cookies with place 3.
    std::vector<MSSprite*> cookieRow;
    if (cookieOven) cookieRow = rowOf(cookiePlates);
    return {juiceTapSprites, cookieRow};
}

std::vector<std::vector<MSSprite*>> T6_FishShop::tapOrder() const {
    // There are three rows whatever is owned, so place 3 for the cookie plates falls after the
    // last of them.
    return {fishTapSprites, sandwichTapSprites, {cookieOven}};
}

// --- Spider cookies ------------------------------------------------------------

void T6_FishShop::setupCookie() {
    // Leaving here keeps cookieOven null, which is what serveRows and CookieAction test.
    if (!owned(t6recipe::kSpiderCookie)) return;
    cookieOven = stationSprite(playArea, "T6_Oven1.png",
                               {.at = Vec2(1037, 76), .z = 9, .identity = kCookieOven});
    // The cookie seen inside the oven has the same tag as the one on a plate. The hooks below
    // search only the oven's children, so the two do not mix.
    layerOn(cookieOven, "T6_Oven2.png", {.z = 1, .tag = kCookie, .visible = false});
    // The hooks tell the two doors apart by these names, not by their tags. The oven starts with
    // the open door showing and the closed one hidden.
    layerOn(cookieOven, "T6_Oven3.png", {.z = 1, .tag = slot::kKeep})->setName("Open");
    layerOn(cookieOven, "T6_Oven4.png", {.z = 1, .tag = kDoorClosed, .visible = false})
        ->setName("Close");
    emitter(cookieOven, SteamPlistData,
            {.at = Vec2(98, 35), .z = 1, .scale = 0.5f, .tag = slot::kSteam});
    cookieOvenGlow = cornerLayer(cookieOven, "T6_OvenEffect.png",
                                 {.at = Vec2(32, 12), .z = 1, .tag = kLid, .visible = false});

    cookiePlates = spriteRow(kCookiePlates);
    for (MSSprite* plate : cookiePlates) {
        layerOn(plate, "T6_JellyPlate2.png", {.z = 1, .tag = slot::kKeep});
        MSSprite* cookie =
            layerOn(plate, "T6_JellyPlate3.png", {.z = 1, .tag = kCookie, .visible = false});
        // The spider is a child of the cookie, so it is hidden, shown and moved together with it
        // and needs no handling of its own when a plate fills.
        auto* spider = SkeletonAnimation::createWithFile("T6Spider.skel", "T6Spider.atlas", 1.0f);
        spider->setPosition(Vec2(72, 29));
        cookie->addChild(spider, 1);
        // Plays the clip once and queues the same clip looping on the same track, so the loop
        // takes over when the first pass ends.
        spider->setAnimation(1, "animation", false);
        spider->addAnimation(1, "animation", true, 0);
    }
    lockRow(kCookiePlates, cookiePlates, cfg());
    cookieTapSprites = {cookieOven, cookiePlates[0], cookiePlates[1], cookiePlates[2]};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
        playSound("oven door 2_truck 6.mp3", false);
        // The cookie grows from nothing in 0.2 s and the doors swap after a 0.2 s delay, so the
        // oven shuts just as the cookie reaches full size. Old actions are stopped first so that
        // none left from an earlier batch works against the new ones.
        for (Node* c : cookieOven->getChildren()) {
            if (c->getTag() == kCookie) {
                c->stopAllActions();
                c->setScale(0);
                c->setVisible(true);
                c->runAction(ScaleTo::create(0.2f, 1));
            } else if (c->getName() == "Open" || c->getName() == "Close") {
                c->stopAllActions();
                const bool open = c->getName() == "Open";
                // Hide and Show are different types, so one branch is cast to their common base to
                // let the conditional expression compile.
                c->runAction(Sequence::create(
                    DelayTime::create(0.2f),
                    open ? static_cast<FiniteTimeAction*>(Hide::create()) : Show::create()));
            }
        }
        restartParticles(cookieOven, slot::kSteam);
        // Stopping the old fade first keeps loops from piling up on the glow when batches follow
        // each other.
        cookieOvenGlow->stopAllActions();
        cookieOvenGlow->setVisible(true);
        fadeLoop(cookieOvenGlow, 0.5f, 60, 0.5f, 255);
    };
    hooks.fillDish = [this](MSSprite* plate) { fillCookiePlate(plate); };
    hooks.onDone = [this] {
        playSound("oven door 2_truck 6.mp3", false);
        cookieOvenGlow->stopAllActions();
        cookieOvenGlow->setVisible(false);
        cookieOven->setScale(1);
        cookieOven->setRotation(0);
        // Puts back what onStart changed, this time without delays. Stopping the children's
        // actions first also cancels a door swap still waiting in its 0.2 s, which would otherwise
        // shut the oven after the batch had ended.
        for (Node* c : cookieOven->getChildren()) {
            if (c->getTag() == kCookie) {
                c->stopAllActions();
                c->setScale(0);
                c->setVisible(false);
            } else if (c->getName() == "Open" || c->getName() == "Close") {
                c->stopAllActions();
                c->setVisible(c->getName() == "Open");
            }
        }
        stopParticles(cookieOven, slot::kSteam);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with every plate full bakes for nothing
    cookieLine =
        BatchMachine(this, cfg(), t6item::kCookieOven, cookieOven, cookiePlates, hooks, options);
    // Comes last because the stations copy the oven and plate pointers, which have to be set by
    // then.
    registerCookieStations();
}

// Runs as the cookie line's fillDish hook. For a plate centred at (c, d) the cookie appears at (c,
// d + 30) and drops to the centre in 0.12 s. Plate and cookie both go to step 1.
void T6_FishShop::fillCookiePlate(MSSprite* plate) {
    plate->setActionStep(1);
    TapEffect(plate);
    forChildren(plate, kCookie, [plate](Node* c) {
        auto* cookie = dynamic_cast<MSSprite*>(c);
        const Vec2 home = centreOf(plate);
        // A drop still running from before would pull against the new one, so it is stopped before
        // scale and position are set.
        cookie->stopAllActions();
        cookie->setActionStep(1);
        cookie->setScale(1);
        cookie->setPosition(home + Vec2(0, 30));
        cookie->setVisible(true);
        cookie->runAction(Sequence::create(CallFunc::create([cookie] { TapEffect(cookie); }),
                                           MoveTo::create(0.12f, home)));
    });
    // Called once the cookie is shown and at step 1, so the recipe is worked out from the filled
    // plate. With kCookieRules one cookie makes recipe 506.
    updateRecipe(plate);
}

void T6_FishShop::CookieAction() {
    if (cookieOven) cookieLine.start();
}

// Oven and plates are both registered under the cookie oven's item, 11; only the cookie lying on a
// plate has an item of its own, 13.
void T6_FishShop::registerCookieStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {cookieOven},
                  .item = t6item::kCookieOven,
                  .tap = [this](MSSprite*) { CookieAction(); },
                  .reset = {.kind = SlotReset::StateOnly},
                  .output = {.targets = rowOf(cookiePlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = cookiePlates,
                                .item = t6item::kCookieOven,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .throwable = false,
                                         .rules = &kCookieRules,
                                         .partItems = {{kCookie, t6item::kCookiePlate}}}}));
}

// --- Juice -----------------------------------------------------------------------

void T6_FishShop::setupJuice() {
    // Leaving here keeps juiceTapSprites empty, so serveRows needs no test of its own for juice.
    if (!owned(t6recipe::kJuice)) return;
    juiceMachine = stationSprite(playArea, "T6_JCMC1.png",
                                 {.at = Vec2(127, 82), .z = 1, .identity = kJuiceMachine});
    for (int n = 2; n <= 23; ++n) {
        MSSprite* part =
            layerOn(juiceMachine, numbered("T6_JCMC", n), {.z = 1, .tag = slot::kKeep});
        // Has to follow layerOn, as jitter and its kind take the piece's present position as home.
        if (n >= 5 && n <= 10) jitter(part);
        if (n == 13) bob(part);
    }
    emitter(juiceMachine, "WaterBubble1.plist", {.at = Vec2(74, 37), .z = 1, .running = true});
    // A glass shows only once the machine has filled it. Pictures 3 and 4
    // only say that it holds juice.
    juiceGlasses = spriteRow(kJuiceGlasses);
    for (MSSprite* glass : juiceGlasses) {
        // Pictures 3 and 4 are built hidden and stay so: fillGlass changes only their action step.
        // The moving pieces keep their places relative to the glass, so its jump does not disturb
        // their homes.
        for (int n = 2; n <= 9; ++n) {
            MSSprite* part = layerOn(glass, numbered("T6_JCGlass", n),
                                     {.z = 1,
                                      .tag = n == 3 || n == 4 ? kJuice : slot::kKeep,
                                      .visible = n != 3 && n != 4});
            if (n == 6) bob(part);
            if (n == 8) jitter(part);
        }
        emitter(glass, "WaterBubble1.plist",
                {.at = Vec2(46, 25), .z = 1, .scale = 0.7f, .running = true});
    }
    lockRow(kJuiceGlasses, juiceGlasses, cfg());
    // Hiding comes after lockRow, so whatever that does to a glass, all three start out hidden.
    // fillGlass is what shows them.
    for (MSSprite* glass : juiceGlasses) glass->setVisible(false);
    juiceTapSprites = rowOf(juiceGlasses);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float) {
        TapEffect(juiceMachine);
        // The tag lets onDone stop this pulse alone and leave other actions on the machine
        // running.
        throb(juiceMachine, 0.1f, Vec2(0.99f, 0.99f))->setTag(kPulse);
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    hooks.onDone = [this] {
        juiceMachine->stopActionByTag(kPulse);
        // The pulse can be stopped partway, with the machine anywhere down to 0.99 of its size, so
        // the scale is set back by hand.
        juiceMachine->setScale(1);
        juiceMachine->setRotation(0);
    };
    // Every empty glass that is not locked fills, hidden as it stands.
    BatchOptions options;
    options.unlockedHoldersOnly = true;
    juiceLine = BatchMachine(this, cfg(), t6item::kJuiceMaker, juiceMachine, juiceTapSprites, hooks,
                             options);
    registerJuiceStations();
}

// Runs as the juice line's fillDish hook. The glass pops up from 20 below its place and lands
// after one hop 30 high: the glass of slot 0 starts at (248, 27) and ends at (248, 47) 0.2 s
// later.
void T6_FishShop::fillGlass(MSSprite* glass) {
    glass->setActionStep(1);
    forChildren(glass, kJuice, [](Node* c) { dynamic_cast<MSSprite*>(c)->setActionStep(1); });
    // Home comes from the row's table and not from the glass, which may be caught off its place
    // when its actions are stopped. The glass's index must be 0 to 2 to stay inside the table.
    const Vec2 home = kJuiceGlasses.at[glass->getIndex()];
    glass->stopAllActions();
    glass->setVisible(true);
    glass->setScale(kJuiceGlasses.scale[glass->getIndex()]);
    glass->setPosition(home - Vec2(0, 20));
    glass->runAction(JumpTo::create(0.2f, home, 30, 1));
    updateRecipe(glass);
}

// The machine is given no tap of its own here; filling starts through the callback at the end,
// which passes on what juiceLine.start returns. Must run after the machine and the glasses are
// built, as their pointers are copied.
void T6_FishShop::registerJuiceStations() {
    addGlassMachine(this, stations,
                    {.machines = {juiceMachine},
                     .glasses = rowOf(juiceGlasses),
                     .item = t6item::kJuiceMaker,
                     .machineReset = {.kind = SlotReset::StateOnly},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t6item::kJuiceGlass}}},
                     .glassReset = {.kind = SlotReset::NoChildren,
                                    .hiddenWhenEmpty = true,
                                    .after =
                                        [](MSSprite* glass) {
                                            // Undoes the step 1 that fillGlass set on the tagged
                                            // pieces, so an emptied glass is no longer marked as
                                            // holding juice.
                                            forChildren(glass, kJuice, [](Node* c) {
                                                dynamic_cast<MSSprite*>(c)->setActionStep(0);
                                            });
                                        }},
                     .filling = {.start = [this] { return juiceLine.start(); }}});
}

// --- Shared ------------------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> T6_FishShop::unlockHints() const {
    // The storage pointers are read at the time of the call, so this is of use only after
    // buildStations has run; before that they are still null.
    return {{t6item::kSalmon, salmonStorage},
            {t6item::kSandwichCheese, cheeseStorage},
            {t6item::kVegetable, vegetableStorage}};
}
