/*
 * Builds the kitchen's smoothie mixer and combo plate, and calls the set-up of the meat and waffle
 * stations alongside them. Set-up creates the sprites first, tagging their layers, then registers
 * stations that work on those sprites. For smoothies, mixerLine drives the cycle: a run calls
 * mixerLook with its duration, and each glass that fills comes back through fillGlass. The layer
 * tags are the shared link, since the looks and the serving tables find layers by tag and not by
 * picture. The smoothie and combo plate set-ups do nothing when their recipe is not owned, which
 * leaves their sprite members null.
 */
#include "trucks/t27_breakfastmeat/t27_breakfast_meat.h"

#include <string>

#include "core/custom_actions.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/staged_build.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t27_breakfastmeat/t27_cfg.h"
#include "trucks/t27_breakfastmeat/t27_item_ids.h"
#include "trucks/t27_breakfastmeat/t27_kitchen_parts.h"
#include "trucks/t27_breakfastmeat/t27_station_ids.h"

using namespace engine;
using namespace t27parts;
using namespace t27station;

namespace {

constexpr int kMixerLid = 1022;  // the mixer's lid, which wobbles while it runs
// Glasses front to back: where they stand and their scale; their bases.
const SpriteRowSpec kGlassRow{.picture = "QorT27_SmoothieGlass2.png",
                              .at = {Vec2(105, 195), Vec2(151, 274), Vec2(190, 342)},
                              .scale = {1.0f, 0.84f, 0.76f},
                              .firstIdentity = kGlass1,
                              .z = {9, 8, 7},
                              .firstSlot = 0};
const Vec2 kGlassBaseAt[3] = {Vec2(112, 188), Vec2(157, 266), Vec2(195, 336)};
// The same three scales as in kGlassRow. The bases are sized from this array, and fillGlass hands
// it to squash for glass and base alike, so both lists must be changed together.
const float kGlassScale[3] = {1.0f, 0.84f, 0.76f};

}  // namespace

std::vector<std::string> QorT27_BreakfastMeat::truckSounds() const {
    return {"mixer run_truck 1.mp3", "ICE CREAM SCOOP 2_W8_T27.mp3",
            "extra item add.mp3",    "crab fry_truck 3.mp3",
            "cream add.mp3",         "toaster run_truck 9.mp3",
            "topping add.mp3",       "pick 4_common.mp3",
            "pick 6_common.mp3",     "pick 1_common.mp3",
            "pick 2_common.mp3"};
}

// Positions are absolute, not relative to the stations, so moving a station means moving its bar
// here too. The first glass stands at (105, 195) and its bar at (128, 229), an offset of (23, 34);
// for the smaller third glass the offset is only (14, 15).
std::vector<std::pair<int, Vec2>> QorT27_BreakfastMeat::barPositions() const {
    return {{kGlass1, {128, 229}},         {kGlass2, {169, 295}},
            {kGlass3, {204, 357}},         {kMeatPan1, {298, 218}},
            {kMeatPan2, {323, 285}},       {kMeatPan3, {342, 344}},
            {kWaffleMachine1, {844, 187}}, {kWaffleMachine2, {825, 265}},
            {kWaffleMachine3, {806, 335}}};
}

// The smoothie first; the cookers and the combo plate in a frame of their own.
void QorT27_BreakfastMeat::buildStations() {
    // The frying pans' bubbles play from the kitchen's cache.
    cacheBubbleSplash(this);
    setupSmoothie();
    buildPart([this] {
        setupMeat();
        setupWaffle();
        setupCupCake();
    });
}

// A tap on any glass serves the first full one.
std::vector<MSSprite*> QorT27_BreakfastMeat::directServe() const { return rowOf(smoothieGlasses); }

// Glasses are left out because directServe hands them over. The cupcake list stays empty when
// setupCupCake returns early.
std::vector<std::vector<MSSprite*>> QorT27_BreakfastMeat::tapOrder() const {
    return {meatTapList, waffleTapList, cupCakeTapList};
}

// --- Smoothie ------------------------------------------------------------------------

void QorT27_BreakfastMeat::setupSmoothie() {
    // Without the recipe the mixer, glasses and bases stay null, no run is set up and no station
    // is added.
    if (!owned(t27recipe::kChocoSmoothie)) return;
    smoothieMixer = stationSprite(playArea, "QorT27_SmoothieMixture1.png",
                                  {.at = Vec2(45, 29), .z = 10, .identity = kSmoothieMixer});
    // The tags decide what a run does to each layer: 2 is the stream that fades out, 3 starts
    // hidden and fades in, 6 is the lid, and 4, 5 and 7 are left alone by mixerLook. The lid's
    // anchor at 0.9 of its height sets the point it turns about when it wobbles. The stream's
    // place (58, 209) is repeated in atRest below and must match it.
    for (int k = 2; k <= 7; ++k) {
        const int tag = k == 2   ? slot::kRaw
                        : k == 3 ? slot::kCooked
                        : k == 6 ? kMixerLid
                                 : slot::kKeep;
        cornerLayer(smoothieMixer, numbered("QorT27_SmoothieMixture", k),
                    {.at = k == 2 ? Vec2(58, 209) : Vec2(0, 0),
                     .z = 1,
                     .tag = tag,
                     .visible = k != 3,
                     .anchor = k == 6 ? Vec2(0.5f, 0.9f) : Vec2(0.5f, 0.5f)});
    }
    for (int i = 0; i < 3; ++i) {
        // 9 - i gives 9, 8 and 7, the same z values as the glasses in kGlassRow, so z alone does
        // not order a glass against its base; the base is created first.
        MSSprite* base =
            createTPSprite(playArea, "QorT27_SmoothieGlass1.png", kGlassBaseAt[i], 9 - i);
        base->setScale(kGlassScale[i]);
        base->setAnchorPoint(Vec2(0.7f, 0.25f));
        smoothieGlassBases[i] = base;
        MSSprite* glass = rowSprite(playArea, kGlassRow, i);
        glass->setAnchorPoint(Vec2(0.65f, 0.3f));
        // Layers 3 to 5 are the smoothie, hidden until fillGlass shows them by their tag; 6 and 7
        // belong to the glass itself and show from the start.
        for (int k = 3; k <= 7; ++k)
            cornerLayer(glass, numbered("QorT27_SmoothieGlass", k),
                        {.z = 1, .tag = k <= 5 ? kSmoothie : slot::kKeep, .visible = k > 5});
        smoothieGlasses[i] = glass;
    }
    // Locking has to come before the bases are looked at: a base shows only if its glass is at
    // full opacity at that moment. The check is made once, here, so a base does not follow later
    // changes to its glass's opacity.
    lockSlotsAbove(smoothieGlasses, cfg(), t27item::kMixture);
    for (int i = 0; i < 3; ++i)
        smoothieGlassBases[i]->setVisible(smoothieGlasses[i]->getOpacity() == 255);

    // Every call is a run of its own: the mixer starts afresh and every free
    // glass fills beside it on its own bar, while glasses already filling go
    // on with theirs.
    GlassLine::Hooks hooks;
    hooks.machineStart = [this](float t) { mixerLook(t); };
    hooks.full = [this](MSSprite* glass) { fillGlass(glass); };
    mixerLine = GlassLine(this, cfg(), t27item::kMixture, smoothieMixer, smoothieGlasses, hooks,
                          GlassLine::MachineRun::RestartsEachRun);

    // At rest the jug is empty, the stream stands full at its place and the
    // lid is still.
    auto atRest = [](MSSprite* m) {
        // Undoes what mixerLook leaves behind. A shake can be cut off below full scale, the stream
        // has faded towards 0, and its frame loop can stop on any of its 16 pictures, so the first
        // one is put back.
        m->setScale(1);
        forChildren(m, slot::kRaw, [](Node* c) {
            restartLayer(c, Vec2(58, 209), 255);
            static_cast<MSSprite*>(c)->setTexture("QorT27_SmoothieRaw1.png");
        });
        // The wobble can stop in mid turn. restartLayer is given only a place and an opacity, so
        // the rotation is cleared separately.
        forChildren(m, kMixerLid, [](Node* c) {
            restartLayer(c, Vec2(0, 0), 255);
            c->setRotation(0);
        });
    };
    // Play's start and an emptied glass send the mixer round again.
    addGlassMachine(this, stations,
                    {.machines = {smoothieMixer},
                     .glasses = rowOf(smoothieGlasses),
                     .item = t27item::kMixture,
                     .machineReset = {.after = atRest},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .throwable = false,
                               .rules = &kSmoothieRules,
                               .partItems = {{kSmoothie, t27item::kSmoothieGlass}}},
                     .glassCooking = {.barScales = {1.0f, 0.9f, 0.8f}},
                     // The first run comes 2 s after the kitchen is built,
                     // before the level starts.
                     .filling = {.start = [this] { return mixerLine.start(); }, .atSetUp = true},
                     .setUpDelay = 2.0f});
}

// Old actions are stopped first, so a run that begins during another replaces its shake and sound
// instead of stacking a second set on top. The shake and the wobble repeat without an end of their
// own and last until something stops the actions; only the sound and the fades are given t.
void QorT27_BreakfastMeat::mixerLook(float t) {
    Random& rnd = Random::get();
    MSSprite* m = smoothieMixer;
    m->stopAllActions();
    m->setScale(1);
    // One shake takes d1 + d2, between 0.008 and 0.01 s, and shrinks the mixer by 1 to 1.5
    // percent. The values are drawn once a run, so the rhythm stays the same within a run but
    // differs between runs.
    const float d1 = float(rnd.uniformReal(0.004, 0.005));
    const float s = float(rnd.uniformReal(0.985, 0.99));
    const float d2 = float(rnd.uniformReal(0.004, 0.005));
    m->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(d1, s), ScaleTo::create(d2, 1.0f))));
    if (Node* lid = m->getChildByTag(kMixerLid)) {
        lid->stopAllActions();
        lid->setRotation(0);
        lid->setPosition(Vec2(0, 0));
        const float t1 = float(rnd.uniformReal(0.001, 0.002));
        // The angle can come out as 0, in which case the lid stays still for the whole run.
        const int a = rnd.uniformInt(-8, 8);
        const float t2 = float(rnd.uniformReal(0.001, 0.002));
        lid->runAction(RepeatForever::create(
            Sequence::create(RotateTo::create(t1, float(a)), RotateTo::create(t2, 0.0f))));
    }
    // On the mixer, so that a new run's restart stops it with the rest.
    m->runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
    // The layer is put back to full opacity before its fade is added, since an earlier run has
    // left it partly or wholly faded. The two times add up to t, so with t = 4 the stream is gone
    // at 2 + 2 = 4 s. Its 16 frames of 0.05 s loop every 0.8 s meanwhile.
    forChildren(m, slot::kRaw, [t](Node* c) {
        restartLayer(c, c->getPosition(), 255);
        fadeAfter(c, 0.5f * t, 0.5f * t, 0);
        c->runAction(frameLoop("QorT27_SmoothieRaw", 1, 16, 0.05f));
    });
    // The counterpart of the stream: it starts from 0 and reaches full opacity at t as well, since
    // 0.3 and 0.7 of t add up to the whole run.
    forChildren(m, slot::kCooked, [t](Node* c) {
        restartLayer(c, c->getPosition(), 0);
        fadeAfter(c, 0.3f * t, 0.7f * t, 255);
    });
}

// The glass shows its smoothie and pops in from nothing, its base squashing
// beside it; the glasses further back pop a little later.
void QorT27_BreakfastMeat::fillGlass(MSSprite* glass) {
    // The slot index picks both the base and the scale, so it must stay within 0 to 2.
    const int i = glass->getIndex();
    for (MSSprite* fill : childrenTagged(glass, kSmoothie)) {
        fill->setActionStep(1);
        fill->setScale(1);
        fill->setPosition(Vec2(0, 0));
        fill->setVisible(true);
        fill->setOpacity(255);
    }
    // Scale 0 keeps the glass out of sight until its own squash begins; for slot 2 that is 0.1 * 2
    // = 0.2 s later. The base is not zeroed and stays in view during the wait.
    glass->setScale(0);
    squash(smoothieGlassBases[i], kGlassScale[i], 0.1f * i);
    squash(glass, kGlassScale[i], 0.1f * i);
}

// --- Cupcake ------------------------------------------------------------------------

void QorT27_BreakfastMeat::setupCupCake() {
    // Without the recipe the three storages and the plate stay null, and unlockHints then passes
    // on null for the biscuit and chips storages.
    if (!owned(t27recipe::kCupCake)) return;
    cupCakeStorage = storageOf(cfg(), "QorT27_CupCake", 6,
                               {.at = Vec2(1002, 89),
                                .z = 11,
                                .identity = kCupCakeStorage,
                                .lockItem = t27item::kCupCake,
                                .byCorner = true});
    waffleBiscuitStorage = storageOf(cfg(), "QorT27_WaffleBiscuit", 6,
                                     {.at = Vec2(931, 197),
                                      .z = 10,
                                      .identity = kBiscuitStorage,
                                      .lockItem = t27item::kWaffleBiscuit,
                                      .byCorner = true});
    chipsStorage = storageOf(cfg(), "QorT27_Chips", 16,
                             {.at = Vec2(1029, 205),
                              .z = 10,
                              .identity = kChipsStorage,
                              .lockItem = t27item::kChips,
                              .byCorner = true});
    comboPlate = stationSprite(playArea, "QorT27_ComboPlate1.png",
                               {.at = Vec2(926, 318), .z = 9, .identity = kComboPlate});
    // One plate carries the layers of all three parts, hidden at first: 2 is the cupcake, 3 to 7
    // are five biscuit pieces and 8 to 11 are four chip pieces.
    for (int k = 2; k <= 11; ++k) {
        const int tag = k == 2 ? kCupCake : k <= 7 ? kBiscuit : kChips;
        cornerLayer(comboPlate, numbered("QorT27_ComboPlate", k),
                    {.z = 1, .tag = tag, .visible = false});
    }
    cupCakeTapList = {cupCakeStorage, waffleBiscuitStorage, chipsStorage, comboPlate};

    // Each storage puts its part on the plate once; a part that went on
    // moves the cupcake lesson on.
    // The cupcake pops in turning on its corner, the biscuit's middle
    // pieces a little after its ends, the chips slide down onto the plate.
    for (MSSprite* cake : childrenTagged(comboPlate, kCupCake)) cake->setAnchorPoint({0.3f, 0.3f});
    const PartEntry cakeIn{.grow = {.time = 0.08f, .ease = Easing::Plain},
                           .jump = {.time = 0.2f, .height = 30},
                           .pace = {.delay = 0.1f}};
    // There is one delay for each of the five biscuit layers, so adding or removing a piece in the
    // loop above means changing this list too.
    const PartEntry biscuitIn{.grow = {.time = 0.08f, .ease = Easing::Plain},
                              .jump = {.time = 0.2f, .height = 20},
                              .pace = {.delays = {0.1f, 0.17f, 0.19f, 0.21f, 0.18f}}};
    // With a stagger of 0.02 on top of the 0.2 delay, the four chip pieces start at 0.2, 0.22,
    // 0.24 and 0.26 s.
    const PartEntry chipsIn{.slide = {.from = Vec2(0, 30), .time = 0.2f},
                            .pace = {.delay = 0.2f, .stagger = 0.02f}};
    // Only the storage, its rule and its motion differ between the three; the loop below gives
    // them the same plate, sound and lesson setting.
    const std::tuple<MSSprite*, const ToppingRule*, ToppingMotion> storages[] = {
        {cupCakeStorage,
         &kCupCakeRule,
         {.hop = storageFeedback(25, 0.05f, 0, 0), .entry = cakeIn, .dish = kPulse}},
        {waffleBiscuitStorage,
         &kBiscuitRule,
         {.hop = storageFeedback(30, 0.02f, 1, 4), .entry = biscuitIn, .dish = kPulse}},
        {chipsStorage,
         &kChipsRule,
         {.hop = storageFeedback(30, 0.01f, 1, 14), .entry = chipsIn, .dish = kPulse}}};
    for (const auto& [storage, rule, motion] : storages)
        stations.add(toppingTapRow(this, {.storage = storage,
                                          .dishes = {comboPlate},
                                          .rule = *rule,
                                          .sound = "extra item add.mp3",
                                          .motion = motion,
                                          .lesson = ToppingLesson::PartOn}));
    // The tags listed here are the ones given to the plate's layers above, each paired with the
    // item it stands for, so a new kind of part needs an entry here as well as its layers and its
    // storage row.
    stations.add(dishRow(this, {.dishes = {comboPlate},
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kComboRules,
                                         .partItems = {{kCupCake, t27item::kCupCake},
                                                       {kBiscuit, t27item::kWaffleBiscuit},
                                                       {kChips, t27item::kChips}}}}));
}

// --- Start of play -----------------------------------------------------------------

std::vector<TruckLayer::UnlockHint> QorT27_BreakfastMeat::unlockHints() const {
    // The pointers are read at the time of the call, so the storages have to be built before this
    // is asked for.
    return {{t27item::kMustard, mustardDip},
            {t27item::kFrenchFries, frenchFriesStorage},
            {t27item::kCheese, cheeseStorage},
            {t27item::kIceCream, iceCreamStorage},
            {t27item::kStrawberry, strawberryStorage},
            {t27item::kWaffleBiscuit, waffleBiscuitStorage},
            {t27item::kChips, chipsStorage}};
}

// The batter gives its own squash (its station's tap) in place of the usual one.
MSSprite* QorT27_BreakfastMeat::tapEffectTarget(MSSprite* tapped) {
    // While waffleRawStorage is null, only a null tapped matches it, and the result is null either
    // way.
    return tapped == waffleRawStorage ? nullptr : tapped;
}
