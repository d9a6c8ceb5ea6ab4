/*
 * Assembles the burger truck's kitchen and runs two of its four lines, the mocktail pot and the
 * churros fryer. Both lines are built in the same order: sprites first, then a BatchMachine over
 * them, then the station rows, and last the resets that put everything at rest. During play the
 * machine calls back into its hooks: onStart for the looks, fillDish for a dish it fills, onDone
 * to stop the sound and reset the machine. Sprites, machines and sound ids are members that hooks
 * and rows share. A line whose recipe is not owned is skipped, leaving its sprites null and its
 * tap list empty.
 */
#include "trucks/t34_burger/t34_burger.h"

#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t34_burger/t34_cfg.h"
#include "trucks/t34_burger/t34_item_ids.h"
#include "trucks/t34_burger/t34_kitchen_parts.h"
#include "trucks/t34_burger/t34_station_ids.h"

using namespace engine;
using namespace t34parts;

namespace {

constexpr int kEndless = 112;           // the action tag of a part's endless jiggle
// setUpChurros gives the emitter this name and restartIdleOil looks it up by the same name, so the
// two must agree.
constexpr char kIdleOil[] = "IdleOil";  // the fryer's slow bubbling

// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT34_BG.png", kOnScene, {568, 320}, 0},
    {"QorT34_Base1.png", kOnPlayArea, {568, 320}, 1},
    {"QorT34_Base2.png", kOnPlayArea, {568, 320}, 2},
};

// Index 0 is the front bowl and has the highest z. The bowls name the pot's item rather than one
// of their own, and registerSoup gives their dish row the same item.
const SpriteRowSpec kBowls{.picture = "QorT34_SoupGlass0.png",
                           .at = {Vec2(107, 298), Vec2(210, 317), Vec2(154, 375)},
                           .scale = {0.95f, 0.95f, 0.9f},
                           .firstIdentity = t34station::kBowl1,
                           .z = {4, 3, 2},
                           .item = t34item::kMocktailPot};
// Two pictures share each part: 1 and 2 are the mocktail, 3 and 4 the lemon. The hooks and rules
// name the part, not the picture.
constexpr DishLayer kBowlLayers[] = {{1, kMocktail}, {2, kMocktail}, {3, kLemon}, {4, kLemon}};
const SpriteRowSpec kChurrosPlates{.picture = "QorT34_ChurrosPlate0.png",
                                   .at = {Vec2(948, 243), Vec2(993, 315), Vec2(904, 342)},
                                   .scale = {1.0f, 0.95f, 0.9f},
                                   .firstIdentity = t34station::kChurrosPlate1,
                                   .z = {4, 3, 2},
                                   .item = t34item::kFryer};
// From picture 2 to 7 churros and cream take turns, so one helping of either is spread over
// several layers; the chatni comes last, as picture 8.
constexpr DishLayer kChurrosLayers[] = {{1, kChurros},
                                        {2, kChurros},
                                        {3, kCream, 0, {0.9f, 0.9f}},
                                        {4, kChurros},
                                        {5, kCream, 0, {0.9f, 0.9f}},
                                        {6, kChurros},
                                        {7, kCream, 0, {0.9f, 0.9f}},
                                        {8, kChatni}};

// For ever: a move and turn over `every` s by a few units from where it
// started, then a wait of `wait` s.
void jiggle(Node* n, int by, int turn, float every, float wait) {
    // The rest position and turn are read once, here. Each later move is measured from them, so
    // the part cannot wander off, but the caller must place the node before calling.
    const Vec2 at = n->getPosition();
    const float r0 = n->getRotation();
    // The callback takes no time itself and starts the move beside the wait, so a new move begins
    // every `wait` seconds, not `every` plus `wait`. With 0.2 and 0.3 the part moves for 0.2 s and
    // stands still for 0.1 s; with 0.5 and 0.5 it keeps moving.
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([n, at, r0, by, turn, every] {
                             Random& rnd = Random::get();
                             // The cast drops the fraction of the rest position before the offset
                             // is added: a rest x of 77.5 with an offset of -2 gives 75.
                             const float x = float(int(at.x) + rnd.uniformInt(-by, by));
                             const float y = float(int(at.y) + rnd.uniformInt(-by, by));
                             // With a turn of 0 no number is drawn and the node keeps the angle it
                             // started with.
                             const float r = r0 + float(turn ? rnd.uniformInt(-turn, turn) : 0);
                             n->runAction(Spawn::create(MoveTo::create(every, Vec2(x, y)),
                                                        RotateTo::create(every, r)));
                         }),
                         DelayTime::create(wait)));
    // The loop has no end of its own. A caller that jiggles a node again must stop its actions
    // first, or two loops pull at it together.
    a->setTag(kEndless);
    n->runAction(a);
}

// The fryer's slow bubbling starts afresh.
void restartIdleOil(Node* fryer) {
    // A fryer without this child, or with another kind of node under the name, is left as it is,
    // since the cast then gives null.
    if (auto* idle = dynamic_cast<ParticleSystem*>(fryer->getChildByName(kIdleOil)))
        idle->resetSystem();
}

// At rest the ladle is put away and the pot's cover is on.
void potAtRest(MSSprite* pot) {
    pot->setVisible(true);
    pot->setScale(1);
    // Stopping the ladle also drops a pour that has not begun yet, because the pour is a step in
    // the ladle's own sequence. The drop and the stream run their own actions; they are just
    // hidden here, and the next brew stops them before showing them.
    if (Node* ladle = pot->getChildByName("Ladle")) {
        ladle->stopAllActions();
        ladle->setVisible(false);
        for (Node* piece : ladle->getChildren()) piece->setVisible(false);
    }
    if (Node* cover = pot->getChildByName("Cover")) cover->setVisible(true);
}

// At rest the oil bubbles slowly, its bubbling started afresh, and holds
// no churros.
void fryerAtRest(MSSprite* fryer) {
    fryer->setVisible(true);
    fryer->setScale(1);
    // The churros' jiggle repeats for ever, so it has to be stopped here. The fried look is a
    // child of the raw picture and disappears with it.
    forChildren(fryer, slot::kRaw, [](Node* c) {
        c->stopAllActions();
        c->setVisible(false);
        c->setScale(1);
        c->setOpacity(255);
    });
    restartIdleOil(fryer);
    stopParticles(fryer, slot::kSteam);
}

// A topping bottle pours: its bottle shows the pouring picture, wiggles, hops
// and swells, and shows its own picture again.
void pourBottle(MSSprite* storage, const char* pouring, const char* resting) {
    // The bottle is taken by position, as the second sprite among the storage's children. Other
    // kinds of children are skipped in the count, but a new sprite put before the bottle would be
    // animated in its place.
    std::vector<MSSprite*> pieces;
    for (Node* c : storage->getChildren())
        if (auto* s = dynamic_cast<MSSprite*>(c)) pieces.push_back(s);
    // With fewer than two sprites there is no bottle to pour, and nothing happens.
    if (pieces.size() < 2) return;
    MSSprite* bottle = pieces[1];
    bottle->setSpriteFrame(getSpriteFrame(pouring));
    // Three turns of 1/15 s make 0.2 s, the same as the hop and the delay below, so the bottle is
    // upright and down again when its own picture returns.
    const float third = 1.0f / 15;
    bottle->runAction(Sequence::create(RotateTo::create(third, 40), RotateTo::create(third, -40),
                                       RotateTo::create(third, 0)));
    bottle->runAction(JumpBy::create(0.2f, Vec2(0, 0), 40, 1));
    bottle->runAction(EaseBackOut::create(ScaleTo::create(0.24f, 1.0f)));
    // The name of the resting picture is kept as a bare pointer and read 0.2 s later, so it must
    // outlive this call; the callers pass string literals.
    bottle->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([bottle, resting] {
                                           bottle->setSpriteFrame(getSpriteFrame(resting));
                                       })));
}

}  // namespace

// These are file names as playSound gets them, spaces and extension included. A name changed in a
// hook or a row has to be changed here as well.
std::vector<std::string> QorT34_Burger::truckSounds() const {
    // The steamer lid's sound is not among them: it loads on its first play.
    return {"liquid pour_truck 4.mp3", "extra item add.mp3",      "meat fry_truck 12.mp3",
            "oven door 2_truck 6.mp3", "halva boil_truck 25.mp3", "oven run 2_truck 6.mp3",
            "crab fry_truck 3.mp3",    "cream add.mp3",           "dustbin throw.mp3",
            "pick 6_common.mp3",       "pick 5_common.mp3",       "pick 4_common.mp3",
            "pick 3_common.mp3",       "pick 2_common.mp3",       "pick 1_common.mp3"};
}

QorT34_Burger::QorT34_Burger() : KitchenScene(34) {}

std::span<const DecorRow> QorT34_Burger::decorations() const { return kDecorations; }

std::vector<std::pair<int, Vec2>> QorT34_Burger::barPositions() const {
    using namespace t34station;
    // A bar's place is written out by hand and does not follow its station. Pan 1, for example, is
    // placed at (836, 133) by kPans and has its bar at (908, 164), so moving the pan means moving
    // this pair too.
    return {{kSoupPot, {157, 123}},  {kBreadOven, {834, 31}}, {kPan1, {908, 164}},
            {kPan2, {870, 261}},     {kPan3, {837, 342}},     {kSteamer1, {326, 172}},
            {kSteamer2, {355, 261}}, {kSteamer3, {381, 332}}, {kChurrosFryer, {1002, 53}}};
}

// The lines do not depend on one another: each setup checks its own recipe and returns before
// building anything if that is not owned.
void QorT34_Burger::buildStations() {
    setUpSoup();
    setUpTB();
    setUpChurros();
    setUpSS();
}

std::vector<std::vector<MSSprite*>> QorT34_Burger::tapOrder() const {
    // The lists are filled at the end of each line's registration, so they are empty before
    // buildStations has run and stay empty for a recipe that is not owned.
    return {soupTapList, tbTapList, churrosTapList, ssTapList};
}

// --- Mocktail ------------------------------------------------------------------------

void QorT34_Burger::setUpSoup() {
    if (!owned(t34recipe::kMocktail)) return;
    soupPot = stationSprite(playArea, "QorT34_SoupPot0.png",
                            {.at = Vec2(90, 97), .z = 6, .identity = t34station::kSoupPot});
    // Picture n lands in overlays[n - 1]: 0 is the animated soup, 1 and 2 are the jiggling parts
    // with the cover as 2, and 3 is the ladle. They start with the kKeep tag, and the first three
    // are then retagged kKeepShown.
    std::array<MSSprite*, 5> overlays{};
    for (int n = 1; n <= 5; ++n)
        overlays[n - 1] =
            layerOn(soupPot, numbered("QorT34_SoupPot", n), {.z = 2, .tag = slot::kKeep});
    overlays[0]->setPosition(Vec2(77, 86));
    overlays[0]->runAction(frameLoop("QorT34_Pot_SoupAnim", 0, 15, 0.06f));
    overlays[0]->setTag(slot::kKeepShown);
    jiggle(overlays[1], 3, 3, 0.5f, 0.5f);
    jiggle(overlays[2], 3, 3, 0.5f, 0.5f);
    overlays[1]->setTag(slot::kKeepShown);
    overlays[2]->setTag(slot::kKeepShown);
    overlays[2]->setName("Cover");
    MSSprite* ladle = overlays[3];
    // The names given here are how startSoupPot and potAtRest find the cover, the ladle and its
    // pieces again; no member points to them.
    ladle->setName("Ladle");
    // The drop and the stream are children of the ladle, so they travel and tilt with it.
    MSSprite* drop =
        cornerLayer(ladle, "QorT34_Soup_SpoonPart1.png",
                    {.at = Vec2(47, 64), .z = 1, .visible = false, .anchor = Vec2(0.5f, 0.1f)});
    // The anchor is at the stream's top edge, so when the pour scales it down it shrinks towards
    // the ladle.
    MSSprite* stream =
        cornerLayer(ladle, "QorT34_Soup_SpoonPart2.png",
                    {.at = Vec2(57, 2), .z = 1, .visible = false, .anchor = Vec2(0.5f, 1.0f)});
    // Both pieces are turned 35 degrees against the ladle. While pouring the ladle stands at -35,
    // and the two cancel out: 35 - 35 = 0, so they hang straight down.
    drop->setRotation(35);
    stream->setRotation(35);
    drop->setName("Drop");
    stream->setName("Stream");

    bowls = spriteRow(kBowls, "QorT34_SoupGlass", kBowlLayers);
    lemonStorage = storageOf(cfg(), "QorT34_SoupLemon", 8,
                             {.at = Vec2(137, 215),
                              .z = 5,
                              .identity = t34station::kLemon,
                              .lockItem = t34item::kLemon,
                              .first = 0});

    // The pot and the bowls must exist by now, since the machine is built over them.
    startSoupPot();
    registerSoup();
}

// What a brew of the pot does: its looks and the mocktail it pours into
// every free bowl.
void QorT34_Burger::startSoupPot() {
    // In a brew of t seconds the ladle takes 0.1 t to lift, 0.8 t to pour and 0.1 t to go back,
    // which adds up to t. A brew of 5 s pours from 0.5 s to 4.5 s.
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        auto* ladle = dynamic_cast<MSSprite*>(soupPot->getChildByName("Ladle"));
        // The cover comes off before the check for the ladle, so a pot without a ladle still shows
        // as open while it brews.
        if (Node* cover = soupPot->getChildByName("Cover")) cover->setVisible(false);
        if (!ladle) return;
        ladle->stopAllActions();
        // The last brew ended with the ladle turned to 35, so it is set straight before it starts
        // again.
        ladle->setRotation(0);
        ladle->setPosition(centreOf(soupPot));
        ladle->setVisible(true);
        Node* drop = ladle->getChildByName("Drop");
        Node* stream = ladle->getChildByName("Stream");
        // The drop stands on the ladle from the start; the stream joins it
        // when the pour begins, and both run dry over the pour.
        auto show = [](Node* piece) {
            // A piece may still be shrinking, or stand at scale 0, from the brew before; it needs
            // both its actions stopped and its size restored.
            piece->stopAllActions();
            piece->setVisible(true);
            piece->setScale(1);
        };
        if (drop) show(drop);
        ladle->runAction(Sequence::create(
            Spawn::create(RotateTo::create(0.1f * t, -35), MoveTo::create(0.1f * t, Vec2(83, 165))),
            CallFunc::create([this, t, drop, stream, show] {
                // The sound's id is kept in a member because a different hook, onDone, has to stop
                // it.
                pourSoundId = playSound("liquid pour_truck 4.mp3", true);
                if (stream) show(stream);
                for (Node* piece : {drop, stream}) {
                    if (!piece) continue;
                    // The pieces shrink over the 0.8 t of the pour, the drop to 0.2 and the stream
                    // to 0.8, and then vanish at scale 0 while the ladle swings back.
                    piece->runAction(
                        Sequence::create(ScaleTo::create(0.8f * t, piece == drop ? 0.2f : 0.8f),
                                         CallFunc::create([piece] { piece->setScale(0); })));
                }
            }),
            MoveTo::create(0.8f * t, Vec2(83, 150)),
            Spawn::create(RotateTo::create(0.1f * t, 35),
                          MoveTo::create(0.1f * t, centreOf(soupPot)))));
    };
    hooks.fillDish = [this](MSSprite* bowl) {
        enterPart(bowl, kMocktail, hopsOn({.stagger = 0.01f, .peak = 1.2f}));
        TapEffect(bowl);
        playSound("extra item add.mp3", false);
        // The step is set to 1 outright, where the churros plate adds one to its own.
        bowl->setActionStep(1);
        bowl->setVisible(true);
        updateRecipe(bowl);
    };
    hooks.onDone = [this] {
        stopEffect(pourSoundId);
        // The reset runs potAtRest, given in the pot's row, which hides the ladle and puts the
        // cover back.
        resetItem(soupPot);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with every bowl full is lost
    soupLine = BatchMachine(this, cfg(), t34item::kMocktailPot, soupPot, bowls, hooks, options);
}

// The soup pot's and bowls' stations, as the registry keeps them.
void QorT34_Burger::registerSoup() {
    // A tap on the pot starts a brew directly, unlike the fryer, whose row has no tap.
    stations.add({.role = StationRole::Machine,
                  .slots = {soupPot},
                  .item = t34item::kMocktailPot,
                  .tap = [this](MSSprite*) { soupLine.start(); },
                  .reset = {.kind = SlotReset::StateOnly, .after = potAtRest},
                  .output = {.targets = rowOf(bowls)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(dishRow(this, {.dishes = bowls,
                                .item = t34item::kMocktailPot,
                                .dish = {.pickUpSound = "pick 5_common.mp3",
                                         .rules = &kMocktailRules,
                                         .partItems = {{kMocktail, t34item::kMocktailBowl},
                                                       {kLemon, t34item::kLemon}}}}));
    stations.add(toppingTapRow(
        this, {.storage = lemonStorage,
               .dishes = bowls,
               .rule = kLemonRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesJump(0.015f), .entry = hopsOn({.stagger = 0.03f})}}));
    // The resets follow the rows because the pot's rest look, potAtRest, is part of its row.
    resetItem(soupPot);
    for (MSSprite* bowl : bowls) resetItem(bowl);
    lockRow(kBowls, bowls, cfg());
    // The third bowl comes before the second here, so a place in this list is not a bowl's index.
    soupTapList = {soupPot, bowls[0], bowls[2], bowls[1], lemonStorage};
}

// --- Churros -------------------------------------------------------------------------

void QorT34_Burger::setUpChurros() {
    if (!owned(t34recipe::kChurros)) return;
    churrosFryer =
        stationSprite(playArea, "QorT34_ChurrosFryer0.png",
                      {.at = Vec2(1060, 60), .z = 7, .identity = t34station::kChurrosFryer});
    layerOn(churrosFryer, "QorT34_ChurrosFryer2.png", {.z = 2, .tag = slot::kKeep});
    MSSprite* oil = createTPSprite(churrosFryer, "QorT34_ChurrosFryer1.png", Vec2(72, 85), 0);
    oil->setTag(slot::kKeepShown);
    oil->runAction(frameLoop("QorT34_Churros_OilAnim", 0, 10, 0.08f));
    // The fried look hangs on the raw picture, so it moves, grows and hides with it;
    // startChurrosFryer then has to fade it in and nothing more.
    MSSprite* raw =
        layerOn(churrosFryer, "QorT34_Churros_Raw.png", {.tag = slot::kRaw, .visible = false});
    layerOn(raw, "QorT34_Churros_Ready.png", {.tag = slot::kCooked});
    if (ParticleSystem* idle =
            emitter(churrosFryer, "PJFFOilConti.plist",
                    {.at = Vec2(65, 86), .z = 1, .tag = slot::kKeepShown, .running = true}))
        idle->setName(kIdleOil);
    // This emitter carries the kSmoke tag but is the lively bubbling of a batch at work.
    // startChurrosFryer restarts it through that tag.
    emitter(churrosFryer, "PJFFOilOnAction.plist",
            {.at = Vec2(70, 90), .z = 1, .tag = slot::kSmoke});
    emitter(churrosFryer, SteamPlistData, {.at = Vec2(78, 85), .z = 1, .tag = slot::kSteam});
    chatniStorage = storageOf(cfg(), "QorT34_ChurrosSauce", 2,
                              {.at = Vec2(980, 175),
                               .z = 6,
                               .identity = t34station::kChatni,
                               .lockItem = t34item::kRedChatni,
                               .first = 0});
    creamStorage = storageOf(cfg(), "QorT34_ChurrosCream", 2,
                             {.at = Vec2(1087, 173),
                              .z = 6,
                              .identity = t34station::kCream,
                              .lockItem = t34item::kCream,
                              .first = 0});
    churrosPlates = spriteRow(kChurrosPlates, "QorT34_ChurrosPlate", kChurrosLayers);

    startChurrosFryer();
    registerChurros();
}

// What a batch of the fryer does: its looks and the churros it puts on every
// free plate.
void QorT34_Burger::startChurrosFryer() {
    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float c) {
        // Cleared at the start of each batch and set by fillDish, this tells onDone whether a
        // plate got anything.
        churrosPlated = false;
        restartParticles(churrosFryer, slot::kSteam);
        restartIdleOil(churrosFryer);
        restartParticles(churrosFryer, slot::kSmoke);
        const Vec2 centre = centreOf(churrosFryer);
        forChildren(churrosFryer, slot::kRaw, [c, centre](Node* raw) {
            raw->stopAllActions();
            // The position is set before jiggle is called, because jiggle takes the current
            // position as its centre.
            raw->setPosition(centre);
            raw->setVisible(true);
            raw->setOpacity(150);
            raw->setScale(0.7f);
            // Over the whole batch the churros grow from 0.7 to full size and go from an opacity
            // of 150 to 255.
            raw->runAction(Spawn::create(ScaleTo::create(c, 1.0f), FadeTo::create(c, 255)));
            jiggle(raw, 1, 0, 0.2f, 0.3f);
            // The fried look browns on the churros, shaking with it.
            forChildren(raw, slot::kCooked, [c](Node* fried) {
                fadeInOver(fried, c);
                fried->setScale(1);
            });
        });
        churrosSoundId = playSound("crab fry_truck 3.mp3", false);
    };
    hooks.fillDish = [this](MSSprite* plate) {
        enterPart(plate, kChurros, hopsOn({.stagger = 0.05f}));
        TapEffect(plate);
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
        churrosPlated = true;
    };
    hooks.onDone = [this] {
        stopEffect(churrosSoundId);
        // The sound plays once for the batch however many plates it filled, and not at all for a
        // lost batch. The mocktail plays its own for each bowl.
        if (churrosPlated) playSound("extra item add.mp3", false);
        resetItem(churrosFryer);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with every plate full is lost
    churrosLine =
        BatchMachine(this, cfg(), t34item::kFryer, churrosFryer, churrosPlates, hooks, options);
}

// The churros line's stations, as the registry keeps them.
void QorT34_Burger::registerChurros() {
    // No tap is given: the batches are started by the plates' filling below.
    stations.add({.role = StationRole::Machine,
                  .slots = {churrosFryer},
                  .item = t34item::kFryer,
                  .reset = {.kind = SlotReset::StateOnly, .after = fryerAtRest},
                  .cooking = {.barScale = 1.0f}});
    // An emptied plate asks the fryer for the next batch.
    stations.add(dishRow(
        this, {.dishes = churrosPlates,
               .item = t34item::kFryer,
               .dish = {.pickUpSound = "pick 3_common.mp3",
                        .rules = &kChurrosRules,
                        .partItems = {{kChurros, t34item::kChurrosPlate},
                                      {kChatni, t34item::kRedChatni},
                                      {kCream, t34item::kCream}}},
               .filling = {.byMachine = true, .start = [this] { return churrosLine.start(); }}}));
    stations.add(
        toppingTapRow(this, {.storage = chatniStorage,
                             .dishes = churrosPlates,
                             .rule = kChatniRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = piecesJump(0.1f), .look = [this](MSSprite* plate) {
                                            // The row has a look in place of an entry, so the look
                                            // brings in the chatni itself as well as moving the
                                            // bottle.
                                            enterPart(plate, kChatni, hopsOn({.stagger = 0.03f}));
                                            pourBottle(chatniStorage, "QorT34_ChurrosSauce3.png",
                                                       "QorT34_ChurrosSauce2.png");
                                        }}}));
    stations.add(toppingTapRow(
        this, {.storage = creamStorage,
               .dishes = churrosPlates,
               .rule = kCreamRule,
               .sound = "cream add.mp3",
               .motion = {.hop = piecesJump(0.15f), .look = [this](MSSprite* plate) {
                              // A peak of 1 and a height of 0 take the swell and the hop out of
                              // the cream's entry, leaving the bottle to do the moving.
                              enterPart(plate, kCream,
                                        hopsOn({.stagger = 0.03f, .peak = 1, .height = 0}));
                              pourBottle(creamStorage, "QorT34_ChurrosCream3.png",
                                         "QorT34_ChurrosCream2.png");
                          }}}));
    resetItem(churrosFryer);
    for (MSSprite* plate : churrosPlates) resetItem(plate);
    lockRow(kChurrosPlates, churrosPlates, cfg());
    // The fryer is left out, in line with its row, which has no tap.
    churrosTapList = {chatniStorage, creamStorage, churrosPlates[0], churrosPlates[1],
                      churrosPlates[2]};
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT34_Burger::unlockHints() const {
    // The storages are read at the time of the call. Before buildStations, or when a line's recipe
    // is not owned, its pointers here are null.
    return {{t34item::kLemon, lemonStorage},       {t34item::kTomato, tomatoStorage},
            {t34item::kCucumber, cucumberStorage}, {t34item::kRedChatni, chatniStorage},
            {t34item::kCream, creamStorage},       {t34item::kGrapes, grapesStorage},
            {t34item::kCabbage, cabbageStorage}};
}
