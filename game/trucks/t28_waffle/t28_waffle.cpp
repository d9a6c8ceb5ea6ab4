#include "trucks/t28_waffle/t28_waffle.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t28_waffle/t28_cfg.h"
#include "trucks/t28_waffle/t28_kitchen_parts.h"

using namespace engine;
using namespace t28parts;

namespace {

constexpr int kClosed = 1023;  // a waffle machine's closed look, while it cooks
constexpr int kOpen = 1022;    // its open look, at rest
constexpr int kSmallGlass = 1010;
constexpr int kGlow = 1012;       // the roll oven's red glow
constexpr int kPanEffect = 1024;  // the bread pan's splash pictures
constexpr int kPour = 1025;       // the juice machine's pouring stream

// clang-format off
const SpriteRowSpec kMachines{"T28_Waffle_Machine1.png", {Vec2(1016, 192), Vec2(975, 264), Vec2(934, 334)}, {1.0f, 0.92f, 0.85f}, 15, {9, 8, 7}, 1, 0};
const SpriteRowSpec kWafflePlates{"T28_Waffle_Plate1.png", {Vec2(716, 171), Vec2(702, 254), Vec2(688, 330)}, {1.0f, 0.92f, 0.86f}, 18, {9, 8, 7}, 0, 0};
const SpriteRowSpec kRollPlates{"T28_Roll_Plate1.png", {Vec2(563, 181), Vec2(563, 259), Vec2(565, 329)}, {1.0f, 0.9f, 0.86f}, 26, {9, 8, 7}, 7, 0};
const SpriteRowSpec kBreadPlates{"T28_Bread_Plate1.png", {Vec2(411, 175), Vec2(429, 261), Vec2(442, 339)}, {1.0f, 0.9f, 0.85f}, 7, {9, 8, 7}, 4, 0};
const SpriteRowSpec kGlasses{"T28_StrawberryMojito_Glass1.png", {Vec2(125, 193), Vec2(172, 268), Vec2(213, 337)}, {1.0f, 0.95f, 0.91f}, 30, {7, 6, 5}, 3, 0, {0.7f, 0.22f}};
// clang-format on
// The batter, the machine's own pictures, the waffle toasted and burnt, and
// its closed and open lids (picture 8, the open one, shown at rest).
constexpr DishLayer kMachineLayers[] = {
    {2, slot::kRaw, 3, kCentrePivot},    {3, slot::kKeep, 4, kCentrePivot},
    {4, slot::kCooked, 5, kCentrePivot}, {5, slot::kBurnt, 6, kCentrePivot},
    {6, slot::kKeep, 7, kCentrePivot},   {7, kClosed, 8, kCentrePivot},
    {8, slot::kKeep, 9, kCentrePivot}};
constexpr DishLayer kWafflePlateLayers[] = {
    {2, slot::kKeep, 1, kCentrePivot},  {3, kWaffle, 1, kCentrePivot},
    {4, kWaffle, 1, kCentrePivot},      {5, kStrawberry, 1, kCentrePivot},
    {6, kChocolate, 1, kCentrePivot},   {7, kBlueberry, 1, kCentrePivot},
    {8, kWaffle, 1, kCentrePivot},      {9, kChocolate, 1, kCentrePivot},
    {10, kStrawberry, 1, kCentrePivot}, {11, kBlueberry, 1, kCentrePivot}};
constexpr DishLayer kRollPlateLayers[] = {{2, slot::kKeep, 1, kCentrePivot},
                                          {3, kRoll, 1, kCentrePivot},
                                          {4, kRollChocolate, 1, kCentrePivot},
                                          {5, kRollChocolate, 1, kCentrePivot},
                                          {6, kRollChocolate, 1, kCentrePivot}};
// The avocado slice of picture 2 drops in; picture 5 grows in place.
constexpr DishLayer kBreadPlateLayers[] = {{2, kAvocado, 1, kCentrePivot},
                                           {3, kBread, 1, kCentrePivot},
                                           {4, kBreadChocolate, 1, kCentrePivot},
                                           {5, kAvocado, 1, kCentrePivot}};
// Seven juice pictures, the straw and a last drop of juice.
constexpr DishLayer kGlassLayers[] = {
    {2, kJuice, 1, kCentrePivot}, {3, kJuice, 1, kCentrePivot}, {4, kJuice, 1, kCentrePivot},
    {5, kJuice, 1, kCentrePivot}, {6, kJuice, 1, kCentrePivot}, {7, kJuice, 1, kCentrePivot},
    {8, kJuice, 1, kCentrePivot}, {9, kStraw, 1, kCentrePivot}, {10, kJuice, 1, kCentrePivot}};

// Food trembling in the hot pan, for ever: about its place by 0.6 each way,
// round the same four corners (the framework's jitter draws its offsets).
void jitter(Node* n) {
    n->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.1f, Vec2(-0.6f, -0.6f)), MoveTo::create(0.1f, Vec2(0.6f, 0.6f)),
        MoveTo::create(0.1f, Vec2(0.6f, -0.6f)), MoveTo::create(0.1f, Vec2(-0.6f, 0.6f)))));
}

// A station sprite's state children: stem<first>..stem<last> placed by
// their lower-left corner on it, each at z `z` (0: its number + 1) with the
// tag the list gives (kKeep where none), hidden unless kept; in order.
std::vector<MSSprite*> layers(MSSprite* s, const char* stem, int first, int last,
                              std::initializer_list<std::pair<int, int>> tags, int z = 1) {
    std::vector<MSSprite*> out;
    for (int n = first; n <= last; ++n) {
        int tag = slot::kKeep;
        for (auto [number, t] : tags)
            if (number == n) tag = t;
        out.push_back(
            cornerLayer(s, numbered(stem, n), Vec2(0, 0), z ? z : n + 1, tag, tag == slot::kKeep));
    }
    return out;
}

// A bread or roll tossed onto its plate: up by `lift` over 0.12 s while it
// tips back and swells to 1.05 over `grow`, down over 0.12 s while it tips
// forward and settles, then upright.
void tossOn(MSSprite* plate, int tag, float lift, float grow) {
    for (MSSprite* part : childrenTagged(plate, tag)) {
        part->stopAllActions();
        part->setScale(0);
        part->setRotation(0);
        part->setPosition(Vec2(0, 0));
        part->setVisible(true);
        part->setActionStep(1);
        part->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.12f, Vec2(0, lift)), RotateTo::create(0.08f, -20),
                          ScaleTo::create(grow, 1.05f)),
            Spawn::create(MoveTo::create(0.12f, Vec2(0, 0)), RotateTo::create(0.08f, 10),
                          ScaleTo::create(0.1f, 1)),
            RotateTo::create(0.07f, 0)));
    }
}

}  // namespace

std::vector<std::string> QorT28_Waffle::truckSounds() const {
    return {"dustbin throw.mp3",       "extra item add.mp3",     "pick 1_common.mp3",
            "pick 2_common.mp3",       "pick 3_common.mp3",      "pick 4_common.mp3",
            "cream add.mp3",           "drink pour_truck 2.mp3", "impact fry_truck 7.mp3",
            "toaster run_truck 9.mp3", "bbq fire_truck 13.mp3"};
}

std::vector<std::pair<int, Vec2>> QorT28_Waffle::barPositions() const {
    return {{6, {293, 46}},   {14, {869, 46}},  {15, {1031, 228}}, {16, {991, 307}},
            {17, {952, 372}}, {24, {521, 106}}, {29, {41, 94}}};
}

// The sprites first, then every station registered at once.
void QorT28_Waffle::buildStations() {
    setupWaffle();
    setupRoll();
    setupEggBread();
    setupStrawberryMojito();
    registerStations();
}

std::vector<std::vector<MSSprite*>> QorT28_Waffle::tapOrder() const {
    return {juiceTapItems, breadTapItems, waffleTapItems, rollTapItems};
}

// --- Waffles -------------------------------------------------------------------------

void QorT28_Waffle::setupWaffle() {
    if (!owned(501)) return;
    waffleMachine = spriteRow(kMachines, "T28_Waffle_Machine", kMachineLayers);
    for (MSSprite* m : waffleMachine) {
        emitter(m, SteamPlistData, Vec2(58, 52), 8, 0.65f, slot::kSteam, false);
        emitter(m, BurnPlistData, Vec2(58, 52), 8, 0.65f, slot::kSmoke, false);
        m->getChildren().at(8 - 2)->setTag(kOpen);  // the open look, shown at rest
    }
    wafflePlate = spriteRow(kWafflePlates, "T28_Waffle_Plate", kWafflePlateLayers);
    lockRow(kMachines, waffleMachine, cfg());
    lockRow(kWafflePlates, wafflePlate, cfg());
    waffleRawStorage = storageOf(cfg(), "T28_Waffle_Raw", 4, Vec2(1005, 58), 1, 10, -1, {}, 1);
    // Its picture 12 stays put when the berries hop.
    blueberryStorage =
        storageOf(cfg(), "T28_Waffle_Blueberry", 12, Vec2(836, 262), 8, 12, 10, {12}, 1);
    strawberryStorage =
        storageOf(cfg(), "T28_Waffle_Strawberry", 9, Vec2(809, 340), 7, 11, 13, {}, 1);
    if (owned(502)) setupChocolate();
    waffleTapItems = {wafflePlate[0],   wafflePlate[1],   wafflePlate[2],   waffleRawStorage,
                      waffleMachine[0], waffleMachine[1], waffleMachine[2], waffleChocolateStorage,
                      chocolatePan,     blueberryStorage, strawberryStorage};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* m, float t, float, bool) {
        runAction(SoundAction::create("toaster run_truck 9.mp3", t, 0));
        restartParticles(m, slot::kSteam);
        rawFadesToCooked(m, t);
        forChildren(m, kClosed, [](Node* c) {
            c->stopAllActions();
            c->runAction(Sequence::create(DelayTime::create(0.1f), Show::create()));
        });
        forChildren(m, kOpen, [](Node* c) {
            c->stopAllActions();
            c->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create()));
        });
        const float s = kMachines.scale[std::size_t(m->getIndex())];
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
                c->stopAllActions();
                c->setVisible(tag == kOpen);
            });
        cookedTurnsBurnt(m, b, burning);
    };
    machineLine = SlotCooker(this, cfg(), 1, waffleMachine, false, hooks);
    Plating::Params moves;
    moves.targets = rowOf(wafflePlate);
    moves.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kWaffle, springsOn(0.025f, 30, 0.1f, 0.045f, 0.1f));
    };
    wafflePlating = Plating(this, moves);
}

// The chocolate storage with its three bowls, and the pan that melts the
// chocolate into every empty bowl.
void QorT28_Waffle::setupChocolate() {
    waffleChocolateStorage =
        stationSprite(playArea, "T28_Waffle_Chocolate1.png", Vec2(862, 186), 9, 0, 13);
    waffleChocolateStorage->setIsItemReady(true);
    for (int k = 0; k < 3; ++k) {
        MSSprite* bowl =
            cornerLayer(waffleChocolateStorage, numbered("T28_Waffle_Chocolate", k + 2), Vec2(0, 0),
                        1, slot::kKeep, false);
        bowl->setAll(k, 21 + k, false, false, false, 0, -1);
        chocolateBowl[k] = bowl;
    }
    lockSlotsAbove(chocolateBowl, cfg(), 5, true);
    for (MSSprite* bowl : chocolateBowl) bowl->setVisible(false);

    chocolatePan = stationSprite(playArea, "T28_Waffle_ChocolatePan1.png", Vec2(881, 85), 2, 0, 14);
    chocolatePan->setIsItemReady(true);
    cornerLayer(chocolatePan, "T28_Waffle_ChocolatePan2.png", 1, slot::kKeep);
    cornerLayer(chocolatePan, "T28_Waffle_ChocolatePan3.png", 1, slot::kKeep);
    MSSprite* pan =
        cornerLayer(chocolatePan, "T28_Waffle_ChocolatePan4.png", 1, slot::kKeep, Vec2(0.4f, 0.5f));
    pan->setName("Pan");
    chocolatePanAnim =
        cornerLayer(pan, "T28_Waffle_ChocolatePan5_1.png", Vec2(10, 48), 1, slot::kKeep, true);
    chocolatePanAnim->setScale(0.82f);
    chocolatePanAnim->runAction(frameLoop("T28_Waffle_ChocolatePan5_", 1, 11, 0.08f));
    for (int k = 0; k < 2; ++k) {
        // The melting pieces wait out of sight until a melt brings them in.
        ProgressTimer* bar =
            barFill(pan, numbered("T28_Waffle_ChocolatePan", 7 + k), Vec2(0.5f, 1), 1, 100);
        bar->setIgnoreAnchorPointForPosition(true);
        bar->setPosition(k == 0 ? Vec2(2047, 77) : Vec2(2055, 67));
        bar->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.15f), CallFunc::create([bar] {
                                 bar->runAction(ScaleTo::create(
                                     0.15f, float(Random::get().uniformReal(0.97, 1.02))));
                             }))));
        chocolateMeltBar[k] = bar;
    }
    emitter(pan, "T28_ChocolateParticle.plist", Vec2(51, 87), 1, 1, slot::kSteam, false);
    cornerLayer(pan, "T28_Waffle_ChocolatePan6.png", 1, slot::kKeep);
    if (cfg()->getItemDetails(5).level < 1) {
        lockStation(waffleChocolateStorage);
        lockStation(chocolatePan);
    }

    StockBuffer::Hooks look;
    look.show = [this](MSSprite* bowl) { fillBowl(bowl); };
    look.clear = [](MSSprite* bowl) { bowl->setVisible(false); };
    chocolateStock = StockBuffer(cfg(), 5, chocolateBowl, look);
    chocolateStock.takeFirst = true;
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { chocolateRun(t); };
    hooks.onDone = [this] {
        stopMelting();
        stopParticles(chocolatePan->getChildByName("Pan"), slot::kSteam);
        resetItem(chocolatePan);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a melt with every bowl full fills nothing
    options.stock = &chocolateStock;
    chocolateLine = BatchMachine(this, cfg(), 5, chocolatePan, {}, hooks, options);
}

// The pan wobbles while the two pieces melt down into it.
void QorT28_Waffle::chocolateRun(float t) {
    nextHintStep();
    TapEffect(chocolatePan);
    Node* pan = chocolatePan->getChildByName("Pan");
    if (!pan || pan->getNumberOfRunningActions() > 0) return;
    pan->runAction(RepeatForever::create(Sequence::create(
        Spawn::create(ScaleTo::create(0.06f, 0.99f, 1), RotateTo::create(0.06f, -1)),
        Spawn::create(ScaleTo::create(0.06f, 1.01f, 1), RotateTo::create(0.06f, 1)))));
    const Vec2 at[2] = {Vec2(47, 77), Vec2(55, 67)};
    for (int k = 0; k < 2; ++k) {
        ProgressTimer* bar = chocolateMeltBar[k];
        bar->setPercentage(100);
        bar->setPosition(at[k]);
        bar->runAction(ProgressTo::create(t, 0));
        bar->runAction(MoveBy::create(t, Vec2(-20, -38)));
    }
    // The chocolate splashes again and again while it melts: twelve times a
    // restart half a second apart.
    if (auto* splash = dynamic_cast<ParticleSystem*>(pan->getChildByTag(slot::kSteam))) {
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
    chocolatePanAnim->runAction(
        Sequence::create(Spawn::create(MoveTo::create(t, Vec2(11, 58)), ScaleTo::create(t, 1)),
                         DelayTime::create(0.05f), CallFunc::create([this] { stopMelting(); })));
}

// The "Pan" child stops its wobble and its splash its restarts.
void QorT28_Waffle::stopMelting() {
    Node* pan = chocolatePan->getChildByName("Pan");
    if (!pan) return;
    pan->stopAllActions();
    if (Node* splash = pan->getChildByTag(slot::kSteam)) splash->stopAllActions();
}

void QorT28_Waffle::fillBowl(MSSprite* bowl) {
    TapEffect(waffleChocolateStorage);
    bowl->stopAllActions();
    bowl->setScale(0);
    bowl->setPosition(Vec2(0, 0));
    bowl->setVisible(true);
    bowl->runAction(Sequence::create(
        DelayTime::create(0.03f * float(bowl->getIndex())),
        Spawn::create(MoveTo::create(0.12f, Vec2(0, 45)), ScaleTo::create(0.03f, 1)),
        MoveTo::create(0.12f, Vec2(0, 0))));
}

// --- Crescent rolls --------------------------------------------------------------------

void QorT28_Waffle::setupRoll() {
    if (!owned(512)) return;
    rollOven = stationSprite(playArea, "T28_Roll_Oven1.png", Vec2(567, 91), 2, 0, 24);
    layers(rollOven, "T28_Roll_Oven", 2, 4, {{3, slot::kRaw}, {4, slot::kCooked}});
    MSSprite* glow =
        cornerLayer(rollOven, "T28_Roll_OvenRedIMG.png", Vec2(-24, -20), 1, kGlow, true);
    glow->setOpacity(0);
    emitter(rollOven, SteamPlistData, Vec2(93, 210), 1, 1, slot::kSteam, false);
    rollPlate = spriteRow(kRollPlates, "T28_Roll_Plate", kRollPlateLayers);
    lockRow(kRollPlates, rollPlate, cfg());
    rollChocolateStorage =
        storageOf(cfg(), "T28_Roll_Chocolate", 7, Vec2(727, 78), 10, 25, 15, {}, 1);
    rollTapItems = {rollPlate[0], rollPlate[1], rollPlate[2], rollOven, rollChocolateStorage};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("bbq fire_truck 13.mp3", t, 0));
        restartParticles(rollOven, slot::kSteam);
        settleOven();
        for (int tag : {slot::kRaw, slot::kCooked})
            for (MSSprite* rolls : childrenTagged(rollOven, tag)) {
                rolls->stopAllActions();
                rolls->setVisible(true);
                rolls->setOpacity(tag == slot::kRaw ? 255 : 0);
                rolls->setAnchorPoint(Vec2(0.5f, 0.25f));  // they settle from their base
                rolls->setScale(1.3f);
                rolls->setRotation(0);
                rolls->setPosition(Vec2(0, -20));
                rolls->runAction(Sequence::create(
                    tag == slot::kRaw ? static_cast<FiniteTimeAction*>(FadeOut::create(t))
                                      : FadeIn::create(t),
                    Hide::create()));
                rolls->runAction(Spawn::create(ScaleTo::create(0.1f * t, 1),
                                               MoveTo::create(0.1f * t, Vec2(0, 0))));
            }
        Random& rnd = Random::get();
        const float u1 = float(rnd.uniformReal(0.6, 0.8));
        const float u2 = float(rnd.uniformReal(0.6, 0.8));
        forChildren(rollOven, kGlow, [t, u1, u2](Node* glow) {
            glow->stopAllActions();
            glow->runAction(
                Sequence::create(DelayTime::create(0.15f * t), CallFunc::create([glow, u1, u2] {
                                     glow->runAction(RepeatForever::create(Sequence::create(
                                         FadeTo::create(u1, 250), FadeTo::create(u2, 120))));
                                 })));
        });
    };
    hooks.fillDish = [this](MSSprite* plate) {
        plate->setActionStep(1);
        TapEffect(plate);
        tossOn(plate, kRoll, 45, 0.03f);
        plate->setActionStep(2);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopParticles(rollOven, slot::kSteam);
        settleOven();
        forChildren(rollOven, kGlow, [](Node* glow) {
            glow->stopAllActions();
            glow->setOpacity(0);
        });
        resetItem(rollOven);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a bake with no plate free is lost
    ovenLine = BatchMachine(this, cfg(), 7, rollOven, rollPlate, hooks, options);
}

// A bake starts and ends with the oven at rest at (567, 92), a unit below
// where the kitchen first draws it.
void QorT28_Waffle::settleOven() {
    rollOven->stopAllActions();
    rollOven->setPosition(Vec2(567, 92));
    rollOven->setScale(1);
    rollOven->setRotation(0);
}

// --- Egg bread ---------------------------------------------------------------------------

// The splash drops wait unseen where they start from.
void QorT28_Waffle::restSplash() {
    if (!breadPanEffect[0]) return;
    for (MSSprite* effect : breadPanEffect) {
        effect->stopAllActions();
        effect->setVisible(false);
        effect->setOpacity(255);
    }
    breadPanEffect[0]->setPosition(Vec2(9, 91));
    breadPanEffect[1]->setPosition(Vec2(20, 102));
    breadPanEffect[1]->setScale(0);
    breadPanEffect[2]->setPosition(Vec2(20, 102));
}

// The bread going in splashes: the first drop flies right, the second
// swells and goes, the third flies left.
void QorT28_Waffle::splashPan(float t) {
    restSplash();
    auto flies = [t](float dx) {
        return Sequence::create(
            Show::create(), MoveTo::create(0.1f * t, Vec2(20, 102)),
            Spawn::create(FadeTo::create(0.1f * t, 0), MoveBy::create(0.1f * t, Vec2(dx, 15))));
    };
    breadPanEffect[0]->runAction(flies(40));
    breadPanEffect[1]->runAction(Sequence::create(Show::create(), DelayTime::create(0.02f * t),
                                                  ScaleTo::create(0.12f * t, 1), Hide::create()));
    breadPanEffect[2]->runAction(flies(-40));
}

void QorT28_Waffle::setupEggBread() {
    if (!owned(510)) return;
    createTPSprite(playArea, "T28_Bread_PanStove.png", Vec2(363, 81), 9);
    breadPan = stationSprite(playArea, "T28_Bread_Pan1.png", Vec2(344, 81), 11, 0, 6);
    const auto parts = layers(breadPan, "T28_Bread_Pan", 2, 8,
                              {{2, slot::kRaw},
                               {3, slot::kCooked},
                               {4, slot::kCooked},
                               {5, slot::kCooked},
                               {6, slot::kCooked},
                               {7, slot::kRaw}},
                              0);
    parts[2 - 2]->setName("Oil");
    cornerLayer(parts[2 - 2], "T28_Bread_Pan2_1.png", Vec2(26, 62), 1, slot::kKeep, true)
        ->runAction(frameLoop("T28_Bread_Pan2_", 1, 8, 0.1f));
    parts[4 - 2]->setName("RawEgg");
    cornerLayer(parts[4 - 2], "T28_Bread_PanEggAni_1.png", Vec2(40, 81), 1, slot::kKeep, true)
        ->runAction(frameLoop("T28_Bread_PanEggAni_", 1, 8, 0.08f));
    parts[5 - 2]->setName("ReadyEgg");
    for (int k = 0; k < 3; ++k)
        breadPanEffect[k] = cornerLayer(breadPan, numbered("T28_EggBread_Pan", 14 + k),
                                        Vec2(10, 70), 23, kPanEffect, false);
    breadPanEffect[0]->setPosition(Vec2(-1, 59));
    breadPanEffect[1]->setScale(0);
    emitter(breadPan, SteamPlistData, Vec2(70, 98), 22, 0.7f, slot::kSteam, false);
    emitter(breadPan, BurnPlistData, Vec2(70, 98), 22, 0.7f, slot::kSmoke, false);
    breadPlate = spriteRow(kBreadPlates, "T28_Bread_Plate", kBreadPlateLayers);
    for (MSSprite* p : breadPlate) p->getChildren().front()->setName("Jump");
    lockRow(kBreadPlates, breadPlate, cfg());
    breadChocolateStorage =
        storageOf(cfg(), "T28_Bread_Chocolate", 6, Vec2(305, 321), 9, 5, 14, {}, 1);
    // Its pictures 2, 3 and 7 stay put when it hops.
    breadAvocadoStorage =
        storageOf(cfg(), "T28_Bread_Avacado", 7, Vec2(266, 211), 10, 4, 11, {2, 3, 7}, 1);
    breadTapItems = {breadPlate[0],         breadPlate[1],       breadPlate[2],
                     breadChocolateStorage, breadAvocadoStorage, breadPan};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        runAction(Sequence::create(DelayTime::create(0.12f * t),
                                   SoundAction::create("impact fry_truck 7.mp3", 0.88f * t, 0)));
        restartParticles(breadPan, slot::kSteam);
        splashPan(t);
        for (MSSprite* oil : childrenTagged(breadPan, slot::kRaw)) {
            oil->stopAllActions();
            oil->setOpacity(255);
            oil->setVisible(true);
            oil->setScale(1);
            oil->setPosition(Vec2(0, 0));
            oil->runAction(FadeOut::create(t));
            // The oil shrinks as it is taken up.
            if (oil->getName() == "Oil")
                oil->runAction(
                    Sequence::create(DelayTime::create(0.4f * t), ScaleTo::create(0.6f * t, 0.6f)));
            jitter(oil);
        }
        using K = TimelineStep::Kind;
        for (MSSprite* egg : childrenTagged(breadPan, slot::kCooked)) {
            egg->stopAllActions();
            egg->setOpacity(255);
            egg->setPosition(Vec2(0, 0));
            if (egg->getName() == "ReadyEgg") {
                egg->setVisible(false);
                egg->setOpacity(0);
                egg->runAction(timelineAction({{K::Wait, 0.5f}, {K::Show}}, t));
                egg->runAction(
                    Sequence::create(DelayTime::create(0.5f * t), FadeTo::create(0.5f * t, 255)));
            } else if (egg->getName() == "RawEgg") {
                // The raw egg grows in as it lands, then cooks away.
                egg->setScale(0);
                egg->runAction(Sequence::create(DelayTime::create(0.14f * t), Show::create(),
                                                ScaleTo::create(0.06f * t, 1),
                                                FadeTo::create(0.8f * t, 0)));
            } else {
                egg->setVisible(false);
                egg->runAction(timelineAction({{K::Wait, 0.14f}, {K::Show}}, t));
            }
            jitter(egg);
        }
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        tossOn(plate, kBread, 60, 0.06f);
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] { resetItem(breadPan); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // with no plate free that bread is lost
    panLine = BatchMachine(this, cfg(), 4, breadPan, breadPlate, hooks, options);
}

// --- Strawberry mojito ----------------------------------------------------------------

void QorT28_Waffle::setupStrawberryMojito() {
    if (!owned(508)) return;
    juiceMachine =
        stationSprite(playArea, "T28_StrawberryMojito_Machine1.png", Vec2(77, 106), 11, 0, 29);
    for (int n = 2; n <= 13; ++n) {
        MSSprite* part =
            cornerLayer(juiceMachine, numbered("T28_StrawberryMojito_Machine", n), 1, slot::kKeep);
        if (n == 3) emitter(part, "T28_JuiceMachneBubble.plist", Vec2(58, 72), 1, 1, -1, true);
        if (n == 4 || n == 6 || n == 7 || n == 8)
            part->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(0.4f), CallFunc::create([part] {
                                     Random& rnd = Random::get();
                                     const float x = float(rnd.uniformReal(-1.5, 1.5));
                                     const float y = float(rnd.uniformReal(-1.5, 1.5));
                                     part->runAction(MoveTo::create(0.4f, Vec2(x, y)));
                                 }))));
        if (n == 5)
            cornerLayer(part, "T28_StrawberryMojito_Machine5_1.png", Vec2(9, 101), 1, slot::kKeep,
                        true)
                ->runAction(frameLoop("T28_StrawberryMojito_Machine5_", 1, 8, 0.1f));
        if (n == 10)
            for (int g = 1; g <= 6; ++g) {
                const bool inside = g >= 2 && g <= 5;
                cornerLayer(juiceMachine, numbered("T28_StrawberryMojito_SmallGlass", g),
                            Vec2(89, 18), 1, inside ? kSmallGlass : slot::kKeep, !inside);
                if (g == 5)
                    emitter(juiceMachine, "T28_Juice_Pour.plist", Vec2(108, 80), 1, 1, kPour,
                            false);
            }
        if (n == 12) {
            part->setName("Valve");
            part->setAnchorPoint(Vec2(0.84f, 0.48f));
        }
    }
    juiceGlass = spriteRow(kGlasses, "T28_StrawberryMojito_Glass", kGlassLayers);
    for (MSSprite* g : juiceGlass)
        for (int n : {8, 10})  // the juice drops into the glass
            g->getChildren().at(std::size_t(n - 2))->setName("Effect");
    lockRow(kGlasses, juiceGlass, cfg());
    strawStorage =
        storageOf(cfg(), "T28_StrawberryMojito_Straw", 8, Vec2(190, 51), 10, 33, 12, {}, 1);
    strawStorage->setAnchorPoint(Vec2(0.5f, 0.2f));
    juiceTapItems = {juiceGlass[0], juiceGlass[1], juiceGlass[2], strawStorage};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        restartParticles(juiceMachine, kPour);
        if (Node* valve = juiceMachine->getChildByName("Valve")) valve->setRotation(90);
        for (MSSprite* glass : childrenTagged(juiceMachine, kSmallGlass)) {
            glass->stopAllActions();
            glass->setAnchorPoint(Vec2(0.42f, 0.28f));
            glass->setScale(0.85f, 0.45f);
            glass->setVisible(false);
            glass->runAction(Sequence::create(DelayTime::create(0.1f * t), Show::create(),
                                              ScaleTo::create(0.9f * t, 1), Hide::create()));
        }
        juiceMachine->runAction(
            Sequence::create(DelayTime::create(0.9f * t),
                             CallFunc::create([this] { stopParticles(juiceMachine, kPour); })));
    };
    hooks.fillDish = [this](MSSprite* glass) {
        glass->setActionStep(1);
        float w = 0;
        for (MSSprite* juice : childrenTagged(glass, kJuice)) {
            juice->stopAllActions();
            juice->setScale(0);
            juice->setVisible(true);
            juice->setActionStep(1);
            juice->setPosition(Vec2(0, 0));
            juice->setAnchorPoint(Vec2(0.7f, 0.22f));  // it grows from the glass's foot
            if (juice->getName() == "Effect") {
                juice->setPosition(Vec2(0, 40));
                juice->runAction(Sequence::create(DelayTime::create(w + 0.13f),
                                                  ScaleTo::create(0, 1),
                                                  MoveTo::create(0.12f, Vec2(0, 0))));
                w += 0.04f;
            } else {
                juice->runAction(ScaleTo::create(0.13f, 1));
            }
        }
        TapEffect(glass);
        updateRecipe(glass);
    };
    hooks.onDone = [this] {
        if (Node* valve = juiceMachine->getChildByName("Valve")) valve->setRotation(0);
        for (MSSprite* glass : childrenTagged(juiceMachine, kSmallGlass)) {
            glass->stopAllActions();
            glass->setScale(0);
            glass->setVisible(false);
        }
        resetItem(juiceMachine);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    juiceLine = BatchMachine(this, cfg(), 3, juiceMachine, juiceGlass, hooks, options);
}

// --- Start of play -------------------------------------------------------------------

void QorT28_Waffle::autoActions() {
    if (juiceMachine) juiceLine.start();
}

std::vector<TruckLayer::UnlockHint> QorT28_Waffle::unlockHints() const {
    return {{12, strawStorage},      {11, breadAvocadoStorage},  {14, breadChocolateStorage},
            {4, breadPan},           {15, rollChocolateStorage}, {7, rollOven},
            {13, strawberryStorage}, {10, blueberryStorage},     {5, chocolatePan}};
}
