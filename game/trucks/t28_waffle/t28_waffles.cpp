// The waffle station: the batter feeds the waffle machines, whose waffles go
// onto plates that take strawberry, blueberry and the chocolate the pan melts
// into the chocolate storage's bowls.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t28_waffle/t28_cfg.h"
#include "trucks/t28_waffle/t28_item_ids.h"
#include "trucks/t28_waffle/t28_kitchen_parts.h"
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t28_waffle/t28_waffle.h"

using namespace engine;
using namespace t28parts;

namespace {

constexpr int kClosed = 1023;  // a waffle machine's closed look, while it cooks
constexpr int kOpen = 1022;    // its open look, at rest

// The row runs from front to back: as y rises from 192 to 334, scale and z fall, so a nearer
// machine is drawn over the one behind it. The cooking pulse reads its rest scale from this table,
// so a changed scale carries over to it.
const SpriteRowSpec kMachines{.picture = "T28_Waffle_Machine1.png",
                              .at = {Vec2(1016, 192), Vec2(975, 264), Vec2(934, 334)},
                              .scale = {1.0f, 0.92f, 0.85f},
                              .firstIdentity = t28station::kWaffleMachine1,
                              .z = {9, 8, 7},
                              .item = t28item::kWaffleMachine,
                              .firstSlot = 0};
const SpriteRowSpec kWafflePlates{.picture = "T28_Waffle_Plate1.png",
                                  .at = {Vec2(716, 171), Vec2(702, 254), Vec2(688, 330)},
                                  .scale = {1.0f, 0.92f, 0.86f},
                                  .firstIdentity = t28station::kWafflePlate1,
                                  .z = {9, 8, 7},
                                  .item = t28item::kWafflePlate,
                                  .firstSlot = 0};
// The batter, the machine's own pictures, the waffle toasted and burnt, and
// its closed and open lids (picture 8, the open one, shown at rest).
constexpr DishLayer kMachineLayers[] = {
    {2, slot::kRaw, 3, kCentrePivot},    {3, slot::kKeep, 4, kCentrePivot},
    {4, slot::kCooked, 5, kCentrePivot}, {5, slot::kBurnt, 6, kCentrePivot},
    {6, slot::kKeep, 7, kCentrePivot},   {7, kClosed, 8, kCentrePivot},
    {8, slot::kKeep, 9, kCentrePivot}};
// Pictures with the same tag make up one part: the waffle is 3, 4 and 8, the strawberry 5 and 10,
// the chocolate 6 and 9, the blueberry 7 and 11. With z 1 throughout, the table's order decides
// what covers what: toppings 5 to 7 lie over pictures 3 and 4 but under 8, and 9 to 11 lie over 8.
// Reordering the rows changes the dish's look.
constexpr DishLayer kWafflePlateLayers[] = {
    {2, slot::kKeep, 1, kCentrePivot},  {3, kWaffle, 1, kCentrePivot},
    {4, kWaffle, 1, kCentrePivot},      {5, kStrawberry, 1, kCentrePivot},
    {6, kChocolate, 1, kCentrePivot},   {7, kBlueberry, 1, kCentrePivot},
    {8, kWaffle, 1, kCentrePivot},      {9, kChocolate, 1, kCentrePivot},
    {10, kStrawberry, 1, kCentrePivot}, {11, kBlueberry, 1, kCentrePivot}};

}  // namespace

// Builds the sprites and locks them, then the tap list, and last the cooker and the plating that
// work on the finished rows. Without the waffle recipe it leaves waffleRawStorage and chocolatePan
// null, which registerWaffles and registerChocolate take as their sign to add nothing.
void QorT28_Waffle::setupWaffle() {
    if (!owned(t28recipe::kWaffle)) return;
    waffleMachine = spriteRow(kMachines, "T28_Waffle_Machine", kMachineLayers);
    for (MSSprite* m : waffleMachine) {
        emitter(m, SteamPlistData,
                {.at = Vec2(58, 52), .z = 8, .scale = 0.65f, .tag = slot::kSteam});
        emitter(m, BurnPlistData,
                {.at = Vec2(58, 52), .z = 8, .scale = 0.65f, .tag = slot::kSmoke});
        // The layers begin with picture 2, so picture 8 is child 8 - 2 = 6. This counts on the
        // children standing in the order they were added: the two emitters have z 8 and picture 8
        // has z 9, so a sort by z would put them ahead of it and index 6 would be another node.
        m->getChildren().at(8 - 2)->setTag(kOpen);  // the open look, shown at rest
    }
    wafflePlate = spriteRow(kWafflePlates, "T28_Waffle_Plate", kWafflePlateLayers);
    lockRow(kMachines, waffleMachine, cfg());
    lockRow(kWafflePlates, wafflePlate, cfg());
    waffleRawStorage = storageOf(
        cfg(), "T28_Waffle_Raw", 4,
        {.at = Vec2(1005, 58), .z = 1, .identity = t28station::kBatter, .byCorner = true});
    // Its picture 12 stays put when the berries hop.
    blueberryStorage = storageOf(cfg(), "T28_Waffle_Blueberry", 12,
                                 {.at = Vec2(836, 262),
                                  .z = 8,
                                  .identity = t28station::kBlueberry,
                                  .lockItem = t28item::kBlueberry,
                                  .still = {12},
                                  .byCorner = true});
    strawberryStorage = storageOf(cfg(), "T28_Waffle_Strawberry", 9,
                                  {.at = Vec2(809, 340),
                                   .z = 7,
                                   .identity = t28station::kStrawberry,
                                   .lockItem = t28item::kStrawberry,
                                   .byCorner = true});
    if (owned(t28recipe::kWaffleWithChocolate)) setupChocolate();
    // The list copies the pointers as they stand, so it has to come after setupChocolate; built
    // earlier, it would hold null for the chocolate storage and the pan even with that recipe
    // owned. Without the recipe those two entries are null.
    waffleTapItems = {wafflePlate[0],   wafflePlate[1],   wafflePlate[2],   waffleRawStorage,
                      waffleMachine[0], waffleMachine[1], waffleMachine[2], waffleChocolateStorage,
                      chocolatePan,     blueberryStorage, strawberryStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* m, float t, float, bool) {
        runAction(SoundAction::create("toaster run_truck 9.mp3", t, 0));
        restartParticles(m, slot::kSteam);
        rawFadesToCooked(m, t);
        // Both lid looks change after the same 0.1 s, so the machine goes from open to closed in
        // one step. Stopping a layer's actions first drops a change still waiting from an earlier
        // start.
        forChildren(m, kClosed, [](Node* c) {
            c->stopAllActions();
            c->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
        });
        forChildren(m, kOpen, [](Node* c) {
            c->stopAllActions();
            c->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
        });
        const float s = kMachines.scale[std::size_t(m->getIndex())];
        // One pulse takes 0.1 + 0.1 s, and the division rounds down so that the pulsing does not
        // outlast the cooking: 3.5 s gives 17 pulses, or 3.4 s. Below 0.2 s the count is 0 and no
        // pulse is started. The machine in slot 1 swings between 0.92 and 0.88; its index must
        // stay within the three scales of kMachines.
        const int pulses = int(t / 0.2f);
        if (pulses > 0)
            m->runAction(Repeat::create(
                Sequence::create(ScaleTo::create(0.1f, s - 0.04f), ScaleTo::create(0.1f, s)),
                pulses));
    };
    hooks.onCooked = [this](MSSprite* m, float b, bool burning) {
        // The machine squashes as it opens; where nothing can burn its
        // actions stop at once, the squash with them.
        if (burning) squashFromNow(m);
        for (int tag : {kClosed, kOpen})
            forChildren(m, tag, [tag](Node* c) {
                // A cook shorter than 0.1 s ends before the lid change that onStart put off.
                // Without this stop the waiting Show and Hide would close the machine again after
                // it has opened.
                c->stopAllActions();
                c->setVisible(tag == kOpen);
            });
        cookedTurnsBurnt(m, b, burning);
    };
    machineLine = SlotCooker(this, cfg(), t28item::kWaffleMachine, waffleMachine, hooks);
    Plating::Params moves;
    moves.targets = rowOf(wafflePlate);
    // The second sprite handed in is left unused, so the waffle's entry depends on nothing but the
    // plate it lands on.
    moves.show = [](MSSprite* plate, MSSprite*) {
        enterPart(
            plate, kWaffle,
            springsOn({.height = 30, .up = 0.1f, .grow = 0.045f, .drop = 0.1f, .stagger = 0.025f}));
    };
    wafflePlating = Plating(this, moves);
}

// The chocolate storage with its three bowls, and the pan that melts the
// chocolate into every empty bowl.
void QorT28_Waffle::setupChocolate() {
    waffleChocolateStorage =
        stationSprite(playArea, "T28_Waffle_Chocolate1.png",
                      {.at = Vec2(862, 186), .z = 9, .identity = t28station::kWaffleChocolate});
    waffleChocolateStorage->setIsItemReady(true);
    // Picture 1 is the storage itself, so bowl k shows picture k + 2: bowl 2 is picture 4. The
    // identities are counted up from kChocolateBowl1 and therefore have to stay consecutive.
    for (int k = 0; k < 3; ++k) {
        MSSprite* bowl =
            cornerLayer(waffleChocolateStorage, numbered("T28_Waffle_Chocolate", k + 2),
                        {.z = 1, .tag = slot::kKeep, .visible = false});
        bowl->setAll(k, t28station::kChocolateBowl1 + k, false, false, false, 0, -1);
        chocolateBowl[k] = bowl;
    }
    lockSlotsAbove(chocolateBowl, cfg(), t28item::kWaffleChocolatePan, true);
    // A visible bowl is a full one: the stock's clear hook hides it and fillBowl brings it in.
    // Hiding the three once more after the locking makes sure that none looks full at the start.
    for (MSSprite* bowl : chocolateBowl) bowl->setVisible(false);

    chocolatePan =
        stationSprite(playArea, "T28_Waffle_ChocolatePan1.png",
                      {.at = Vec2(881, 85), .z = 2, .identity = t28station::kChocolatePan});
    chocolatePan->setIsItemReady(true);
    cornerLayer(chocolatePan, "T28_Waffle_ChocolatePan2.png", {.z = 1, .tag = slot::kKeep});
    cornerLayer(chocolatePan, "T28_Waffle_ChocolatePan3.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* pan = cornerLayer(chocolatePan, "T28_Waffle_ChocolatePan4.png",
                                {.z = 1, .tag = slot::kKeep, .anchor = Vec2(0.4f, 0.5f)});
    // chocolateRun, stopMelting and the onDone hook find this layer by its name. Under another
    // name chocolateRun would return before the wobble and the melting pieces start, and
    // stopMelting would do nothing.
    pan->setName("Pan");
    chocolatePanAnim = cornerLayer(pan, "T28_Waffle_ChocolatePan5_1.png",
                                   {.at = Vec2(10, 48), .z = 1, .tag = slot::kKeep});
    chocolatePanAnim->setScale(0.82f);
    chocolatePanAnim->runAction(frameLoop("T28_Waffle_ChocolatePan5_", 1, 11, 0.08f));
    for (int k = 0; k < 2; ++k) {
        // The melting pieces wait out of sight until a melt brings them in.
        ProgressTimer* bar =
            barFill(pan, numbered("T28_Waffle_ChocolatePan", 7 + k), Vec2(0.5f, 1), 1, 100);
        bar->setIgnoreAnchorPointForPosition(true);
        // These are the starting places from chocolateRun moved 2000 to the right: 47 + 2000 =
        // 2047 and 55 + 2000 = 2055, with y unchanged.
        bar->setPosition(k == 0 ? Vec2(2047, 77) : Vec2(2055, 67));
        // Gives the piece an endless uneven pulse. The ScaleTo is made inside the callback so that
        // each round draws a new size between 0.97 and 1.02; made once outside, it would repeat a
        // single size. It lasts 0.15 s, as long as the next wait, so one change ends about when
        // the next begins.
        bar->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.15f), CallFunc::create([bar] {
                                 bar->runAction(ScaleTo::create(
                                     0.15f, float(Random::get().uniformReal(0.97, 1.02))));
                             }))));
        chocolateMeltBar[k] = bar;
    }
    emitter(pan, "T28_ChocolateParticle.plist", {.at = Vec2(51, 87), .z = 1, .tag = slot::kSteam});
    // Added after the splash with the same z, so this picture is drawn over it.
    cornerLayer(pan, "T28_Waffle_ChocolatePan6.png", {.z = 1, .tag = slot::kKeep});
    // The pan's level decides for both stations, since the storage gets its chocolate from the
    // pan's melts.
    if (cfg()->getItemDetails(t28item::kWaffleChocolatePan).level < 1) {
        lockStation(waffleChocolateStorage);
        lockStation(chocolatePan);
    }

    StockBuffer::Hooks look;
    look.show = [this](MSSprite* bowl) { fillBowl(bowl); };
    look.clear = [](MSSprite* bowl) { bowl->setVisible(false); };
    chocolateStock = StockBuffer(cfg(), t28item::kWaffleChocolatePan, chocolateBowl, look);
    chocolateStock.takeFirst = true;
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { chocolateRun(t); };
    hooks.onDone = [this] {
        // The splash may still have restarts waiting when a short melt ends. Unless they are
        // dropped here, the next one would set the particles going again after the stop below.
        stopMelting();
        stopParticles(chocolatePan->getChildByName("Pan"), slot::kSteam);
        resetItem(chocolatePan);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a melt with every bowl full fills nothing
    // The stock takes the place of a dish list, which is passed empty below. registerChocolate
    // gives this same address to the topping station and to the pan's station, so the melts and
    // the toppings share one count of full bowls.
    options.stock = &chocolateStock;
    chocolateLine =
        BatchMachine(this, cfg(), t28item::kWaffleChocolatePan, chocolatePan, {}, hooks, options);
}

// The pan wobbles while the two pieces melt down into it.
void QorT28_Waffle::chocolateRun(float t) {
    // The hint moves on from the start hook, not from the tap, so a tap that starts no melt leaves
    // it alone. It stands before the early return so that a melt which skips the looks still
    // counts.
    nextHintStep();
    TapEffect(chocolatePan);
    Node* pan = chocolatePan->getChildByName("Pan");
    // Actions still running here are the wobble of a melt that has not been wound down. Returning
    // keeps a second wobble and a second fall of the pieces from being laid over the first.
    if (!pan || pan->getNumberOfRunningActions() > 0) return;
    pan->runAction(RepeatForever::create(Sequence::create(
        Spawn::create(ScaleTo::create(0.06f, 0.99f, 1), RotateTo::create(0.06f, -1)),
        Spawn::create(ScaleTo::create(0.06f, 1.01f, 1), RotateTo::create(0.06f, 1)))));
    const Vec2 at[2] = {Vec2(47, 77), Vec2(55, 67)};
    for (int k = 0; k < 2; ++k) {
        ProgressTimer* bar = chocolateMeltBar[k];
        // The last melt left the piece at 0 percent and away from its start, so both are set anew.
        // The first piece moves from (47, 77) to (27, 39) while its percentage runs from 100 to 0
        // in the same t seconds. Its other actions are left alone because the endless pulse from
        // setupChocolate is among them.
        bar->setPercentage(100);
        bar->setPosition(at[k]);
        bar->runAction(ProgressTo::create(t, 0));
        bar->runAction(MoveBy::create(t, Vec2(-20, -38)));
    }
    // The chocolate splashes again and again while it melts: twelve times a
    // restart half a second apart.
    if (auto* splash = dynamic_cast<ParticleSystem*>(pan->getChildByTag(slot::kSteam))) {
        // Drops restarts left from an earlier melt, which would otherwise mix with the new ones.
        // The new ones come at 0.25 s, 0.75 s and so on up to 5.75 s, whatever the length of the
        // melt.
        splash->stopAllActions();
        splash->runAction(
            Repeat::create(Sequence::create(DelayTime::create(0.25f),
                                            CallFunc::create([splash] { splash->resetSystem(); }),
                                            DelayTime::create(0.25f)),
                           12));
    }
    // The melt's frame loop runs on from the set-up. The rise ends by
    // stopping the wobble and the splashes 0.05 s after the melt is done:
    // a melt started again within that time goes on without them.
    chocolatePanAnim->setScale(0.82f);
    chocolatePanAnim->setPosition(Vec2(10, 48));
    // Runs beside the frame loop, which setupChocolate starts once. Stopping this layer's actions
    // first would end that loop, and nothing here would start it again.
    chocolatePanAnim->runAction(
        Sequence::create(Spawn::create(MoveTo::create(t, Vec2(11, 58)), ScaleTo::create(t, 1)),
                         DelayTime::create(0.05f), CallFunc::create([this] { stopMelting(); })));
}

// The "Pan" child stops its wobble and its splash its restarts.
void QorT28_Waffle::stopMelting() {
    Node* pan = chocolatePan->getChildByName("Pan");
    if (!pan) return;
    // This stops the node's own actions but not those of its children, so the splash needs a stop
    // of its own, while the frame loop and the pieces' pulse go on. Both onDone and the end of the
    // rise call this method, so it must also work when nothing is left to stop.
    pan->stopAllActions();
    if (Node* splash = pan->getChildByTag(slot::kSteam)) splash->stopAllActions();
}

void QorT28_Waffle::fillBowl(MSSprite* bowl) {
    TapEffect(waffleChocolateStorage);
    // A bowl springs into its place, each 0.03 s after the one before; the
    // stock counts it, not its action step.
    PartEntry springs = springsOn({.height = 45, .up = 0.12f, .grow = 0.03f, .drop = 0.12f});
    springs.mark = EntryMark::KeepsStep;
    // The wait goes by the bowl's place, not by how many are being filled: bowls 0, 1 and 2 wait
    // 0, 0.03 and 0.06 s, and bowl 2 filled alone still waits 0.06 s.
    enterPart(bowl, springs.after(0.03f * float(bowl->getIndex())));
}

void QorT28_Waffle::registerWaffles() {
    if (!waffleRawStorage) return;
    // The stations receive the addresses of machineLine and wafflePlating, so these members have
    // to be set up before play and stay in place as long as the stations use them.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = waffleRawStorage,
               .feeds = {.station = t28station::kWaffleMachine1, .oneSlot = true},
               .line = &machineLine,
               .hop = restartHop(0, 0.15f, 35)}));
    // The plates are named here as the output and in setupWaffle as the plating's targets; the two
    // lists have to agree.
    stations.add(cookerRow(this, {.slots = rowOf(waffleMachine),
                                  .item = t28item::kWaffleMachine,
                                  .plating = &wafflePlating,
                                  .reset = {.after = restMachine},
                                  .output = {.targets = rowOf(wafflePlate), .part = kWaffle},
                                  .cooking = {.barScale = 1.0f}}));
    // partItems pairs the plate's four part tags with their items. A new topping needs its
    // pictures in kWafflePlateLayers, a rule and a pair here.
    stations.add(
        dishRow(this, {.dishes = rowOf(wafflePlate),
                       .item = t28item::kWafflePlate,
                       .dish = {.pickUpSound = "pick 1_common.mp3",
                                .pickUpOnReset = true,
                                .rules = &kWaffleRules,
                                .partItems = {{kWaffle, t28item::kWaffleRaw},
                                              {kStrawberry, t28item::kStrawberry},
                                              {kBlueberry, t28item::kBlueberry},
                                              {kChocolate, t28item::kWaffleChocolateStorage}}}}));
    const StorageHop berryHop = restartHop(0.01f, 0.16f, 35);
    stations.add(toppingTapRow(
        this,
        {.storage = strawberryStorage,
         .dishes = rowOf(wafflePlate),
         .rule = kStrawberryRule,
         .sound = "extra item add.mp3",
         .motion = {
             .hop = berryHop,
             .entry = risesIn(
                 {.height = 30, .up = 0.12f, .grow = 0.025f, .drop = 0.1f, .stagger = 0.04f})}}));
    stations.add(toppingTapRow(
        this,
        {.storage = blueberryStorage,
         .dishes = rowOf(wafflePlate),
         .rule = kBlueberryRule,
         .sound = "extra item add.mp3",
         .motion = {
             .hop = berryHop,
             .entry = risesIn(
                 {.height = 35, .up = 0.12f, .grow = 0.025f, .drop = 0.1f, .stagger = 0.05f})}}));
}

// At rest the machine stands open, with a squash as it empties.
void QorT28_Waffle::restMachine(MSSprite* m) {
    TapEffect(m);
    // The number has to match kOpen. onStart hid this look, and it is shown again here so that an
    // emptied machine stands open.
    forChildren(m, 1022, [](Node* open) { open->setVisible(true); });
    burntUnseen(m);
}

void QorT28_Waffle::registerChocolate() {
    // The pan is null when either the waffle recipe or the one with chocolate is not owned, as
    // setupWaffle calls setupChocolate only with both.
    if (!chocolatePan) return;
    // Chocolate comes from the bowls the pan filled; none melted, none given.
    // The chocolate swells in about its lower corner after a moment.
    stations.add(stockToppingRow(
        this,
        {.storage = waffleChocolateStorage,
         .dishes = rowOf(wafflePlate),
         .rule = kChocolateRule,
         .stock = &chocolateStock,
         .sound = "cream add.mp3",
         .motion = {
             .hop = restartHop(0.01f, 0.16f, 35),
             .entry = {.grow = {.time = 0.08f, .ease = Easing::Plain, .from = Vec2(0.7f, 0.7f)},
                       .pace = {.delay = 0.08f},
                       .place = {.at = Vec2(0, 0), .pivot = Vec2(0.75f, 0.82f)},
                       .wait = EntryWait::AtZero}}}));
    stations.add({.role = StationRole::Machine,
                  .slots = {chocolatePan},
                  .item = t28item::kWaffleChocolatePan,
                  .tap = [this](MSSprite*) { chocolateLine.start(); },
                  .reset = {.kind = SlotReset::StateOnly,
                            .after =
                                [](MSSprite* p) {
                                    // This straightens the station's own sprite; the melt's wobble
                                    // runs on its "Pan" child and is ended by stopMelting.
                                    p->setScale(1);
                                    p->setRotation(0);
                                }},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &chocolateStock}});
}
