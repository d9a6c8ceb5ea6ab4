/*
 * Lays out the lamb truck's scenery and runs its juice line from start to finish. buildStations
 * calls one set-up per station; setUpJuice makes the mixer and glasses, then gives juiceLine its
 * hooks. A run starts through JuiceMixerProcess, animates the mixer in onStart, fills glasses
 * through fillGlass, and ends in onDone, which silences the mixer and resets it. The hooks share
 * the mixer sprite and the sound id, and find the mixer's moving parts by child name.
 */
#include "trucks/t33_lamb/t33_lamb.h"

#include <string_view>

#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t33_lamb/t33_cfg.h"
#include "trucks/t33_lamb/t33_item_ids.h"
#include "trucks/t33_lamb/t33_kitchen_parts.h"
#include "trucks/t33_lamb/t33_station_ids.h"

using namespace engine;
using namespace t33parts;

namespace {

// The two pictures of a side light blink in turn: one fades out while the
// other, which starts unseen, fades in.
void lightOut(Node* n) {
    // One round lasts 0.7 s: 0.3 out, 0.1 dark, 0.3 back. lightIn has the same times, so a pair
    // started together stays opposite; change both or they drift apart.
    n->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(0.3f, 0), DelayTime::create(0.1f), FadeTo::create(0.3f, 255))));
}
void lightIn(Node* n) {
    // The fade runs from the present opacity, so without this the first fade to 255 would show
    // nothing.
    n->setOpacity(0);
    n->runAction(RepeatForever::create(Sequence::create(
        FadeTo::create(0.3f, 255), DelayTime::create(0.1f), FadeTo::create(0.3f, 0))));
}

// Indexes into kDecorations, counted from 0, that the blinking rows use to find their parent. A
// row inserted above a light shifts them; the asserts below the table then stop the build.
constexpr int kLeftLight = 3, kRightLight = 6;

// clang-format off
// picture, parent, position, z, anchor, flip, idle
constexpr DecorRow kDecorations[] = {
    {"QorT33_MainBG.png", kOnScene, {568, 489}, 0},
    {"QorT33_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT33_BasePart1.png", kOnPlayArea, {554, 227}, 2},
    {"QorT33_BGDecor_LeftLight0.png", kOnPlayArea, {-24, 226}, 2},
    {"QorT33_BGDecor_LeftLight1.png", centredOn(kLeftLight), {0, 0}, -1, kCentred, Flip::None, lightOut},
    {"QorT33_BGDecor_LeftLight2.png", centredOn(kLeftLight), {0, 0}, -1, kCentred, Flip::None, lightIn},
    {"QorT33_BGDecor_RightLight0.png", kOnPlayArea, {1172, 228}, 2},
    {"QorT33_BGDecor_RightLight1.png", centredOn(kRightLight), {0, 0}, -1, kCentred, Flip::None, lightOut},
    {"QorT33_BGDecor_RightLight2.png", centredOn(kRightLight), {0, 0}, -1, kCentred, Flip::None, lightIn},
};
// clang-format on
static_assert(std::string_view(kDecorations[kLeftLight].picture) ==
              "QorT33_BGDecor_LeftLight0.png");
static_assert(std::string_view(kDecorations[kRightLight].picture) ==
              "QorT33_BGDecor_RightLight0.png");

constexpr int kMixerZ = 5;  // the play area's base z (2) + 3
// The glasses recede: each one further back stands higher, is smaller and has a lower z, so the
// nearer glass draws over it. The row is tied to the mixer's item, not to the glass's.
const SpriteRowSpec kGlasses{.picture = "QorT33_JCGlass0.png",
                             .at = {Vec2(127, 243), Vec2(163, 306), Vec2(198, 360)},
                             .scale = {1.0f, 0.9f, 0.8f},
                             .firstIdentity = t33station::kGlass1,
                             .z = {4, 3, 2},
                             .item = t33item::kMixer};
// The four layers share one tag, so fillGlass can tell them apart by their order alone.
constexpr DishLayer kGlassLayers[] = {{1, kJuice, 0, {0.59f, 0.25f}},
                                      {2, kJuice, 0, {0.59f, 0.25f}},
                                      {3, kJuice, 0, {0.59f, 0.25f}},
                                      {4, kJuice, 0, {0.59f, 0.25f}}};

}  // namespace

std::vector<std::string> QorT33_Lamb::truckSounds() const {
    // The grill's fire and the fryer's cooking sounds are not among them:
    // they load on their first play.
    return {"dustbin throw.mp3",      "oven run_truck 2.mp3",    "oven door_truck 2.mp3",
            "extra item add.mp3",     "cream add.mp3",           "pick 1_common.mp3",
            "pick 2_common.mp3",      "pick 3_common.mp3",       "pick 4_common.mp3",
            "pick 5_common.mp3",      "pick 6_common.mp3",       "oven door 2_truck 6.mp3",
            "oven run 2_truck 6.mp3", "liquid boil_truck 3.mp3", "bbq_truck 3.mp3",
            "mixer run_truck 1.mp3"};
}

QorT33_Lamb::QorT33_Lamb() : KitchenScene(33) {}

std::span<const DecorRow> QorT33_Lamb::decorations() const { return kDecorations; }

std::vector<std::pair<int, Vec2>> QorT33_Lamb::barPositions() const {
    using namespace t33station;
    // Keyed by station identity: each grill and fryer slot has a bar of its own, while the boiler,
    // oven and mixer have one each.
    return {{kFryer1, {815, 178}},    {kFryer2, {791, 256}},      {kFryer3, {770, 335}},
            {kEggBoiler, {435, 122}}, {kGrill1, {191, 180}},      {kGrill2, {221, 262}},
            {kGrill3, {252, 328}},    {kWaffleOven, {1008, 185}}, {kJuiceMixer, {60, 161}}};
}

void QorT33_Lamb::buildStations() {
    setUpJuice();
    setUpLamb();
    setUpWaffle();
    setUpCP();
}

// The juice glasses are absent here because directServe hands them over.
std::vector<std::vector<MSSprite*>> QorT33_Lamb::tapOrder() const {
    return {lambTapList, cpTapList, waffleTapList};
}

// --- Kiwi juice ----------------------------------------------------------------------

void QorT33_Lamb::setUpJuice() {
    // Without the recipe the mixer and glasses stay null and glassTapList stays empty, so code
    // outside this line must allow for that.
    if (!owned(t33recipe::kKiwiJuice)) return;
    juiceMixer =
        stationSprite(playArea, "QorT33_JCMixer0.png",
                      {.at = Vec2(85, 2), .z = kMixerZ, .identity = t33station::kJuiceMixer});
    // Anchored at its foot, the mixer stretches upwards in the throb and does not leave the
    // counter.
    juiceMixer->setAnchorPoint(Vec2(0.5f, 0));
    // Layer 1 lies at z 0 and layers 2 to 4 at z 2, so the liquid, added later at z 0, draws over
    // the first and behind the others.
    for (int n = 1; n <= 4; ++n)
        cornerLayer(juiceMixer, numbered("QorT33_JCMixer", n),
                    {.z = n >= 2 ? 2 : 0, .tag = slot::kKeep});
    MSSprite* rise = cornerLayer(juiceMixer, "QorT33_JCMixer5.png",
                                 {.visible = false, .anchor = Vec2(0.58f, 0.44f)});
    // onStart and atRest look this child up by name and skip it when it is not found, so a changed
    // name would stop the animation without an error.
    rise->setName("Rise");
    MSSprite* liquid = createTPSprite(juiceMixer, "QorT33_JCMixerLiqAnim0.png", Vec2(84, 125), 0);
    liquid->setName("Liquid");
    liquid->setVisible(false);

    juiceGlasses = spriteRow(kGlasses, "QorT33_JCGlass", kGlassLayers);
    glassTapList = rowOf(juiceGlasses);

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        // Actions left from an earlier run go first, or the throbs would pile up on the same
        // scale.
        juiceMixer->stopAllActions();
        throb(juiceMixer, 0.07f, Vec2(1.0f, 1.03f));
        if (auto* liquid = dynamic_cast<MSSprite*>(juiceMixer->getChildByName("Liquid"))) {
            liquid->stopAllActions();
            liquid->setVisible(true);
            liquid->setOpacity(255);
            liquid->runAction(frameLoop("QorT33_JCMixerLiqAnim", 0, 15, 0.08f));
            // The fade lasts the whole run while the frames loop beside it, so the liquid thins
            // out as the juice rises.
            liquid->runAction(FadeTo::create(t, 0));
        }
        if (Node* rise = juiceMixer->getChildByName("Rise")) {
            rise->stopAllActions();
            rise->setVisible(true);
            // Starts narrow and without height, then grows to full size. For t = 4 s it waits 0.4
            // s, grows for 2.4 s and stands full from 2.8 s on.
            rise->setScale(0.7f, 0);
            rise->runAction(
                Sequence::create(DelayTime::create(0.1f * t), ScaleTo::create(0.6f * t, 1.0f)));
        }
        // Kept so that onDone can stop this very sound.
        juiceSoundId = playSound("mixer run_truck 1.mp3", false);
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    hooks.onDone = [this] {
        stopEffect(juiceSoundId);
        resetItem(juiceMixer);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runsUnlessAllHeld = true;  // a locked glass keeps the mixer running
    // Built once the mixer and glasses exist, since it takes both. The filling callback below
    // reaches it through JuiceMixerProcess.
    juiceLine =
        BatchMachine(this, cfg(), t33item::kMixer, juiceMixer, juiceGlasses, hooks, options);

    // At rest the juice is down and the liquid back on its first frame, unseen.
    auto atRest = [](MSSprite* m) {
        if (Node* rise = m->getChildByName("Rise")) {
            rise->setVisible(false);
            rise->setScale(1.0f, 0);
        }
        if (auto* liquid = dynamic_cast<MSSprite*>(m->getChildByName("Liquid"))) {
            liquid->setSpriteFrame(getSpriteFrame("QorT33_JCMixerLiqAnim0.png"));
            // A run fades the liquid to 0, so its opacity has to be restored here.
            liquid->setOpacity(255);
            liquid->setVisible(false);
        }
    };
    // A served glass asks the mixer for the next run.
    addGlassMachine(this, stations,
                    {.machines = {juiceMixer},
                     .glasses = rowOf(juiceGlasses),
                     .item = t33item::kMixer,
                     .machineReset = {.after = atRest},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kJuiceRules,
                               .partItems = {{kJuice, t33item::kKiwiJuiceGlass}}},
                     .filling = {.start = [this] { return JuiceMixerProcess(); }}});
    // Comes after addGlassMachine, which receives atRest as the mixer's reset step, so play begins
    // in the same state that follows a run.
    resetItem(juiceMixer);
    lockRow(kGlasses, juiceGlasses, cfg());
}

bool QorT33_Lamb::JuiceMixerProcess() { return juiceLine.start(); }

// The juice rises in the glass: its first two layers grow in tall, the third
// shows, the fourth drops in from above.
void QorT33_Lamb::fillGlass(MSSprite* glass) {
    TapEffect(glass);
    // To 1.3 tall in 0.21 s and back in 0.09 s; shown whole after 0.21 s;
    // 0.225 s in, down 30 onto the glass's origin over 0.06 s.
    const PartEntry grows{
        .grow = {.time = 0.21f, .ease = Easing::Plain, .peak = Vec2(1, 1.3f), .settle = 0.09f}};
    const PartEntry shows{.grow = {.ease = Easing::Plain, .from = Vec2(1, 1), .snaps = true},
                          .pace = {.delay = 0.21f},
                          .wait = EntryWait::Hidden};
    const PartEntry drops{.slide = {.from = Vec2(0, 30), .time = 0.06f},
                          .pace = {.delay = 0.225f},
                          .place = {.at = Vec2(0, 0)}};
    // Layers 0 and 1 start at once and settle by 0.3 s, layer 2 appears at 0.21 s, and layer 3
    // starts at 0.225 s and lands at 0.285 s. A layer added to the table beyond the fourth would
    // drop in like the last.
    const std::vector<MSSprite*> layers = childrenTagged(glass, kJuice);
    for (std::size_t n = 0; n < layers.size(); ++n)
        enterPart(layers[n], n < 2 ? grows : n == 2 ? shows : drops);
    glass->setActionStep(glass->getActionStep() + 1);
    // Called once the juice parts are on the glass, whose kJuice tag matches the rule for recipe
    // 505.
    updateRecipe(glass);
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT33_Lamb::unlockHints() const {
    // The asparagus storage is null here when the lamb recipe is not owned, because setUpLamb then
    // returns before making it.
    return {{t33item::kSauce, cpSauce},
            {t33item::kCabbage, cpCabbage},
            {t33item::kAsparagus, lambVegStorage}};
}
