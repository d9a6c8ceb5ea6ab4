// The tart kitchen's three stations: the drink machine with its tang glasses
// and the lemon, the confit pan with its plates and toppings, and the tart
// plates with their toppings and the ovens they are baked and served in.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/random.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/served_cooker.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_kitchen_parts.h"
#include "trucks/t11_tartshop/t11_looks.h"
#include "trucks/t11_tartshop/t11_station_ids.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

using namespace engine;
using namespace t11parts;
using namespace t11looks;

namespace {

// An oven bakes in half its time while a lesson shows.
constexpr HintCook kOvenHintCook = HintCook::HalfItemTime;
// A pan part shakes on the grill: every `wait` seconds a move of 0.2 s to
// within a unit of where it rests.
constexpr int kShaking = 113;
// Where the pan's oil and its confit stand, by their corners.
const Vec2 kPanOilAt(30, 135);
// The raw and the cooked layer share this corner, and confitStart shakes both around it, so the
// cooked picture comes up over the raw one.
const Vec2 kPanPieceAt(0, 140);

// The rows, numbered from slot 0; the glasses stand on their bottom edges.
const SpriteRowSpec kTangGlasses{.picture = "QorT11_DrinkGlass1.png",
                                 .at = {Vec2(95, 190), Vec2(162, 245), Vec2(224, 300)},
                                 .scale = {1.0f, 0.94f, 0.9f},
                                 .firstIdentity = t11station::kGlass1,
                                 .z = {9, 8, 7},
                                 .item = 1,
                                 .firstSlot = 0,
                                 .anchor = {0.5f, 0}};
// Scale and z fall together from slot to slot as the plates stand higher on the screen, so a
// nearer plate is larger and draws over the one behind it.
const SpriteRowSpec kConfitPlates{.picture = "QorT11_ConfitPlate1.png",
                                  .at = {Vec2(439, 177), Vec2(451, 263), Vec2(464, 338)},
                                  .scale = {1.0f, 0.9f, 0.8f},
                                  .firstIdentity = t11station::kConfitPlate1,
                                  .z = {9, 8, 7},
                                  .item = 4,
                                  .firstSlot = 0};
// The ovens above the item's count stay in sight behind a lock (setupTart).
const SpriteRowSpec kOvens{.picture = "QorT11_Oven1.png",
                           .at = {Vec2(989, 231), Vec2(965, 136), Vec2(944, 46)},
                           .scale = {1.0f, 0.95f, 0.9f},
                           .firstIdentity = t11station::kOven1,
                           .z = {3, 2, 1},
                           .item = 3,
                           .firstSlot = 0};
// Slots map to consecutive identities from kTartPlate1, so the order of the three enumerators in
// t11_station_ids.h has to match the order of these positions.
const SpriteRowSpec kTartPlates{.picture = "QorT11_TartPlate1.png",
                                .at = {Vec2(617, 170), Vec2(610, 262), Vec2(606, 343)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = t11station::kTartPlate1,
                                .z = {9, 8, 7},
                                .item = 2,
                                .firstSlot = 0};

// The dishes' pictures, each turning and growing about its centre unless
// it names its own point (paneer and marshmallow pieces).
constexpr Vec2 kMid = kCentrePivot;
// clang-format off
constexpr DishLayer kGlassLayers[] = {
    {2, kTang, 1, kMid}, {3, kLemon, 1, kMid}, {4, kLemon, 1, kMid}, {5, kTang, 1, kMid}};
// The confit is three pictures and the spinach five, each group under one tag. fillConfitPlate
// walks the kConfit group in this order to stagger its hops.
constexpr DishLayer kConfitPlateLayers[] = {
    {2, kSpinach, 1, kMid}, {3, kSpinach, 1, kMid}, {4, kSpinach, 1, kMid},
    {5, kSpinach, 1, kMid}, {6, kSpinach, 1, kMid}, {7, kConfit, 1, kMid},
    {8, kConfit, 1, kMid},  {9, kConfit, 1, kMid},  {10, kMustard, 1, kMid}};
// A paneer or marshmallow picture grows about the spot where its piece lies, so pieces swell in
// place instead of sliding out from the middle. The last layer carries slot::kKeep rather than a
// part tag, so no recipe or topping rule names it.
constexpr DishLayer kTartPlateLayers[] = {
    {2, kTart, 1, kMid},
    {3, kSyrup, 1, kMid},
    {4, kPaneer, 1, {0.5f, 0.8f}},
    {5, kPaneer, 1, {0.3f, 0.75f}},
    {6, kPaneer, 1, {0.7f, 0.6f}},
    {7, kPaneer, 1, {0.55f, 0.3f}},
    {8, kPaneer, 1, {0.25f, 0.45f}},
    {9, kMint, 1, kMid},
    {10, kMarsh, 1, {0.5f, 0.85f}},
    {11, kMarsh, 1, {0.35f, 0.8f}},
    {12, kMarsh, 1, {0.3f, 0.7f}},
    {13, kMarsh, 1, {0.15f, 0.55f}},
    {14, kMarsh, 1, {0.2f, 0.4f}},
    {15, slot::kKeep, 1, kMid}};
// clang-format on

Action* forEver(const char* animation) {
    // The result can be null, so callers test it before runAction; the sprite then simply shows
    // its still picture.
    Animation* a = AnimationCache::getInstance()->getAnimation(animation);
    return a ? RepeatForever::create(Animate::create(a)) : nullptr;
}

// Each target is drawn afresh around home, not around the current position, so the part never
// wanders off. With a wait of 0.2 s one move ends just as the next is drawn; a shorter wait would
// let two moves overlap. Home is captured by value because the callback runs long after this
// function has returned.
void shake(Node* part, const Vec2& home, float wait) {
    Action* a = RepeatForever::create(Sequence::create(
        DelayTime::create(wait), CallFunc::create([part, home] {
            Random& rnd = Random::get();
            const Vec2 to = home + Vec2(float(rnd.uniformInt(-1, 1)), float(rnd.uniformInt(-1, 1)));
            part->runAction(MoveTo::create(0.2f, to));
        })));
    a->setTag(kShaking);
    part->runAction(a);
}

// Where a part rests on its dish: centred, or by its corner at the dish's
// origin; a hop cut short by a reset starts from there again.
void atRest(MSSprite* piece) {
    // The centred case reads the parent, so the piece must already hang on its dish.
    piece->setPosition(piece->isIgnoreAnchorPointForPosition() ? Vec2(0, 0)
                                                               : centreOf(piece->getParent()));
}

// The parts' looks as a topping puts them on.
void lemonSlice(MSSprite* piece, int) {
    // Comes before home is read. A slice halted 12 above its place would otherwise take that
    // height as its new home and end each later drop too high.
    atRest(piece);
    const Vec2 home = piece->getPosition();
    piece->setScale(1);
    piece->setPosition(home + Vec2(0, 30));
    piece->setVisible(false);
    // Hidden for 0.1 s, then down 30 in another 0.1 s, so the slice lies in place 0.2 s after the
    // tap.
    piece->runAction(
        Sequence::create(DelayTime::create(0.1f), Show::create(), MoveTo::create(0.1f, home)));
}
void popAndHop(MSSprite* piece, int) {
    atRest(piece);
    piece->setScale(0);
    // Growing and hopping run side by side, so the piece is at full size after 0.08 s whatever the
    // hop still has to do.
    piece->runAction(Spawn::create(ScaleTo::create(0.08f, 1), hop()));
}
void laidFlat(MSSprite* piece, int) { piece->setScale(1); }
// The syrup changes its scale and not its position, so unlike the hopping looks it needs no
// atRest.
void pouredIn(MSSprite* piece, int) {
    piece->setScale(0);
    piece->runAction(ScaleTo::create(0.1f, 1));
}
// The piece number sets the wait: piece 0 starts at once, piece 4 starts after 0.32 s and has its
// full size at 0.40 s. Scale 0 keeps a waiting piece out of sight, so it need not be hidden.
void oneByOne(MSSprite* piece, int n) {
    atRest(piece);
    piece->setScale(0);
    piece->runAction(Sequence::create(DelayTime::create(0.08f * float(n)),
                                      Spawn::create(ScaleTo::create(0.08f, 1), hop())));
}

// The storages' own feedback.
void jumpFast(MSSprite* s) { JumpAllChild(s, 0.005f); }
void jumpSlow(MSSprite* s) { JumpAllChild(s, 0.02f); }
void tapSquash(MSSprite* s) { TapEffect(s); }
// A syrup bottle squashes while its pieces not moving all hop at once, 20
// high over 0.2 s.
const StorageHop kBottleHop{.stagger = 0,
                            .time = 0.2f,
                            .height = 20,
                            .firstAtOnce = true,
                            .body = StorageHop::Body::Squash};
void squashAndHop(MSSprite* s) { hopStorage(s, kBottleHop); }
// Children tagged kStill are passed over; setupTart gives the marshmallow storage those tags. The
// step of 0.001 s makes the hops look simultaneous: the tenth starts 0.009 s after the first.
void squashAndHopLoose(MSSprite* s) {
    squash(s, 1);
    hopChildren(s, 0.001f, kStill);
}

// The horizontal scale stands for both directions, which holds while a sprite rests at its even
// row scale. Call it before a squash, a pop or a shrink to 0 has touched the row.
std::vector<float> scalesOf(const std::array<MSSprite*, 3>& row) {
    std::vector<float> out;
    for (MSSprite* s : row) out.push_back(s->getScaleX());
    return out;
}

}  // namespace

// --- Drinks ---------------------------------------------------------------------

void QorT11_TartShop::setupDrink() {
    // An unowned recipe 510 leaves the whole drink corner unbuilt, its stations unregistered as
    // well.
    if (!owned(510)) return;
    drinkMachine =
        stationSprite(playArea, "QorT11TA_DrinkMachine1.png",
                      {.at = Vec2(110, -17), .z = 10, .identity = t11station::kDrinkMachine});
    // Position and scaling now refer to the machine's foot, so the running wobble does not lift it
    // off the counter.
    drinkMachine->setAnchorPoint(Vec2(0.5f, 0));
    cornerLayer(drinkMachine, "QorT11TA_DrinkMachine2.png",
                {.at = Vec2(39, 67), .z = 1, .tag = slot::kRaw, .visible = false});
    // Kept as a member because three places drive it: the start of a run fills it, and the
    // machine's rest callback hides and empties it for the next one.
    fillBar = barFill(drinkMachine, "QorT11TA_DrinkMachine4.png", Vec2(0.5f, 0), 1, 0);
    fillBar->setPosition(Vec2(81, 123));
    fillBar->setTag(slot::kKeepShown);
    layerOn(drinkMachine, "QorT11TA_DrinkMachine3.png", {.z = 1, .tag = slot::kKeep});

    lemon = storageOf(
        cfg(), "QorT11_Lemon", 9,
        {.at = Vec2(270, 54), .z = 10, .identity = t11station::kLemonStorage, .lockItem = 6});
    createTPSprite(playArea, "QorT11_DrinkGlassTray.png", Vec2(180, 267), 5);
    tangGlasses = spriteRow(kTangGlasses, "QorT11_DrinkGlass", kGlassLayers);
    // The row's own scales, 1, 0.94 and 0.9, are saved while the glasses still have them; the last
    // line of this method sets them to 0.
    glassScales = scalesOf(tangGlasses);
    // The machine itself is not listed: its runs begin through the fill callback in
    // registerDrinkStations, not through a tap from this list.
    drinkTapList = {tangGlasses[0], tangGlasses[1], tangGlasses[2], lemon};

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    // The argument t is the length of the run in seconds, and the sound and the bar are both timed
    // by it.
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
        drinkMachine->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.05f, 0.99f), ScaleTo::create(0.05f, 1.01f))));
        forChildren(drinkMachine, slot::kRaw, [](Node* mixture) {
            // Ends the frame loop of an earlier run first; otherwise a second endless animation
            // would play on top of it.
            mixture->stopAllActions();
            mixture->setOpacity(255);
            mixture->setVisible(true);
            mixture->setScale(1);
            if (Action* a = forEver("mixtureFrm")) mixture->runAction(a);
        });
        fillBar->stopAllActions();
        fillBar->setPercentage(0);
        fillBar->setOpacity(255);
        fillBar->setVisible(true);
        // A tenth of the run passes before the bar moves: for t = 4 it starts at 0.4 s and reaches
        // 100 at 4 s.
        fillBar->runAction(Sequence::create(DelayTime::create(0.1f * t),
                                            ProgressFromTo::create(0.9f * t, 0, 100)));
    };
    hooks.fillDish = [this](MSSprite* glass) { fillGlass(glass); };
    // Resetting the machine leads to the rest callback in registerDrinkStations, which puts scale
    // 1 back and hides the bar.
    hooks.onDone = [this] { resetItem(drinkMachine); };
    BatchOptions options;
    options.openHoldersOnly = true;
    drinkLine = BatchMachine(this, cfg(), 1, drinkMachine, tangGlasses, hooks, options);
    // Follows the assignment of drinkLine, since the fill callback registered here starts runs on
    // that member.
    registerDrinkStations();
    lockRow(kTangGlasses, tangGlasses, cfg());
    // The glasses begin as if just emptied; fillGlass is what makes them visible.
    for (MSSprite* glass : tangGlasses) glass->setScale(0);
}

// The tang shows in the glass, which pops up in turn, 0.1 s after the one before.
void QorT11_TartShop::fillGlass(MSSprite* glass) {
    // The part goes in ahead of updateRecipe, which would otherwise judge an empty glass.
    addPart(glass, kTang);
    const float s = glassScales[glass->getIndex()];
    // A pop still under way would go on changing the scale that the next line sets.
    glass->stopAllActions();
    glass->setScale(0);
    glass->setVisible(false);
    glass->setActionStep(glass->getActionStep() + 1);
    updateRecipe(glass);
    // Neighbouring slots are 0.1 s apart and a pop lasts 0.3 s, so all three are at rest 0.5 s
    // after the fill. The wide and the tall stretch are factors of the home scale, and the last
    // step lands exactly on it.
    glass->runAction(Sequence::create(DelayTime::create(0.1f * float(glass->getIndex())),
                                      Show::create(), ScaleTo::create(0.1f, 1.2f * s, 0.8f * s),
                                      ScaleTo::create(0.1f, 0.8f * s, 1.2f * s),
                                      ScaleTo::create(0.1f, s)));
}

// Needs the machine, the glasses, the lemon and glassScales in place. The part list pairs tang
// with item 0 and lemon with item 6, the numbers of kTangGlass and kLemon.
void QorT11_TartShop::registerDrinkStations() {
    // An emptied glass waits unseen and asks the machine for the next run.
    addGlassMachine(this, stations,
                    {.machines = {drinkMachine},
                     .glasses = rowOf(tangGlasses),
                     .item = 1,
                     .machineBarScale = 1.0f,
                     .machineAtRest =
                         [this](MSSprite* m) {
                             // A run can end in the middle of a wobble, so the scale is set
                             // outright.
                             m->setScale(1);
                             fillBar->setVisible(false);
                             fillBar->setPercentage(0);
                         },
                     .rules = &kTangRules,
                     .partItems = {{kTang, 0}, {kLemon, 6}},
                     .emptied =
                         [](MSSprite* glass) {
                             glass->setScale(0);
                             playSound("pick 6_common.mp3", false);
                         },
                     .fill = [this] { return drinkLine.start(); }});
    // kLemonRule requires tang and takes one lemon per glass, which lifts the recipe from 510 to
    // 511.
    stations.add(toppingStation({lemon, rowOf(tangGlasses), &glassScales, &kLemonRule,
                                 "extra item add.mp3", lemonSlice, jumpSlow}));
}

// --- Confit ---------------------------------------------------------------------

void QorT11_TartShop::setupConfit() {
    // Recipe 508, confit with spinach, opens the whole confit corner; mustard has its own lock
    // further down.
    if (!owned(508)) return;
    // The grill and the pan are centred on the screen's bottom edge: their
    // lower halves lie below it, the fire, the oil and the confit in the
    // upper halves, placed by their corners.
    grill = createTPSprite(playArea, "QorT11_Grill1.png", Vec2(435, 2), 10);
    for (int n = 2; n <= 3; ++n)
        layerOn(grill, numbered("QorT11_Grill", n), {.z = 1, .tag = slot::kKeep});
    // The fire is running from the moment it is made and does not depend on a batch, whereas the
    // pan's steam is restarted by confitStart.
    emitter(grill, "QorT11_GrillFire.plist",
            {.at = Vec2(80, 125), .z = 1, .tag = slot::kKeep, .running = true});

    confitPan = stationSprite(playArea, "QorT11_Pan1.png",
                              {.at = Vec2(435, 2), .z = 10, .identity = t11station::kConfitPan});
    // Oil, raw and cooked confit start hidden, each under its own tag. confitStart finds them by
    // these tags, so a changed tag here needs the same change there.
    cornerLayer(confitPan, "QorT11_Pan2.png",
                {.at = kPanOilAt, .z = 1, .tag = slot::kKeepShown, .visible = false});
    cornerLayer(confitPan, "QorT11_Pan3.png",
                {.at = kPanPieceAt, .z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(confitPan, "QorT11_Pan4.png",
                {.at = kPanPieceAt, .z = 1, .tag = slot::kCooked, .visible = false});
    emitter(confitPan, SteamPlistData,
            {.at = Vec2(112, 36), .z = 5, .scale = 0.7f, .tag = slot::kSteam});

    spinach = storageOf(
        cfg(), "QorT11_Spinach", 23,
        {.at = Vec2(282, 188), .z = 7, .identity = t11station::kSpinachStorage, .lockItem = 9});
    mustardSauce = storageOf(cfg(), "QorT11_MustardSauce", 1,
                             {.at = Vec2(326, 299),
                              .z = 6,
                              .identity = t11station::kMustardSauceStorage,
                              .lockItem = 10});

    confitPlates = spriteRow(kConfitPlates, "QorT11_ConfitPlate", kConfitPlateLayers);
    // Saved before any squash; fillConfitPlate and both topping stations use these as the sizes a
    // plate returns to.
    confitPlateScales = scalesOf(confitPlates);
    // The pan is in this list, unlike the drink machine in its own, because a tap on it starts a
    // batch.
    confitTapList = {confitPan,       confitPlates[0], confitPlates[1],
                     confitPlates[2], spinach,         mustardSauce};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { confitStart(t); };
    hooks.fillDish = [this](MSSprite* plate) { fillConfitPlate(plate); };
    // The progress display is stopped before the reset brings the pan to rest, so the pan is idle
    // again for the next tap.
    hooks.onDone = [this] {
        stopItemProgress(confitPan);
        resetItem(confitPan);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch that finds no free plate is lost
    // Set before the stations are registered: the pan's tap callback calls start on this member.
    confitLine = BatchMachine(this, cfg(), 4, confitPan, confitPlates, hooks, options);
    registerConfitStations();
    lockRow(kConfitPlates, confitPlates, cfg());
}

// The confit sizzles: its two layers grow and fade in and shake on the
// grill, the oil runs its frames and boils away.
void QorT11_TartShop::confitStart(float t) {
    // Everything is timed by the batch length t. For t = 10 the raw confit pops up within 0.1 s,
    // the oil starts to shrink at 4 s, the cooked layer starts to show at 5 s, and both changes
    // end at 10 s.
    runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
    const Vec2 home = kPanPieceAt;
    forChildren(confitPan, slot::kRaw, [home](Node* c) {
        // The shake from the last batch never ends by itself. Without this stop a second one would
        // run beside it and the moves would fight.
        c->stopAllActions();
        // The last shake may have left the layer a unit off, so it starts from home again.
        c->setPosition(home);
        c->setOpacity(255);
        c->setVisible(true);
        c->setScale(0);
        // The back ease carries the scale a little past 1 before it settles, which gives the pop.
        c->runAction(EaseBackOut::create(ScaleTo::create(0.1f, 1)));
        shake(c, home, 0.2f);
    });
    // The raw layer stays opaque underneath while this one fades in, so the confit does not turn
    // see-through halfway.
    forChildren(confitPan, slot::kCooked, [home, t](Node* c) {
        c->stopAllActions();
        c->setPosition(home);
        c->setOpacity(0);
        c->setVisible(true);
        c->setScale(1);
        // Invisible for the first half of the batch, then fully cooked exactly at its end.
        c->runAction(Sequence::create(DelayTime::create(0.5f * t), FadeIn::create(0.5f * t)));
        shake(c, home, 0.2f);
    });
    forChildren(confitPan, slot::kKeepShown, [t](Node* oil) {
        oil->stopAllActions();
        oil->setOpacity(255);
        oil->setVisible(true);
        oil->setScale(1);
        if (Action* a = forEver("panOil")) oil->runAction(a);
        // Runs beside the frame loop as a separate action, so the oil bubbles while it shrinks to
        // 0.3 of its size.
        oil->runAction(
            Sequence::create(DelayTime::create(0.4f * t), ScaleTo::create(0.6f * t, 0.3f)));
    });
    restartParticles(confitPan, slot::kSteam);
}

// Every empty plate takes confit from the batch: its pieces hop on one
// after the other.
void QorT11_TartShop::fillConfitPlate(MSSprite* plate) {
    // The delay grows by 0.05 s per piece: the three confit pictures start at 0, 0.05 and 0.10 s.
    float d = 0;
    for (MSSprite* piece : childrenTagged(plate, kConfit)) {
        // Halts an old hop before atRest; a hop still running would move the piece away again.
        piece->stopAllActions();
        atRest(piece);
        piece->setActionStep(1);
        piece->setScale(0);
        piece->setOpacity(255);
        // A waiting piece is unseen until its turn; Show in the sequence below ends that.
        piece->setVisible(false);
        piece->runAction(Sequence::create(DelayTime::create(d), Show::create(),
                                          Spawn::create(ScaleTo::create(0.05f, 1), hop())));
        d += 0.05f;
    }
    playSound("extra item add.mp3", false);
    plate->setActionStep(plate->getActionStep() + 1);
    // Squashes about the plate's home scale; the slot index picks it from the three saved ones, so
    // it must lie in 0 to 2.
    squash(plate, confitPlateScales[plate->getIndex()]);
    // Confit alone fits neither of kConfitRules: 508 also needs spinach and 509 mustard. The plate
    // makes a dish once a topping lies on it.
    updateRecipe(plate);
}

// Joins the pan, its plates and the two toppings. The plates are the pan's targets, and the
// toppings get the same three plates together with the address of confitPlateScales, so that
// vector must stay in place.
void QorT11_TartShop::registerConfitStations() {
    Station pan{StationRole::Machine, {confitPan}, 4};
    pan.targets = rowOf(confitPlates);
    pan.barScale = 1.0f;
    pan.tap = [this](MSSprite* p) {
        // A busy pan answers with a notice and returns early, so a refused tap neither starts a
        // batch nor moves the lesson on.
        if (p->getIsBusy()) {
            showNoSpace(p, 2, Vec2(0, 50));
            return;
        }
        nextHintStep(p);
        confitLine.start();
    };
    // At rest the oil is gone and the steam has stopped.
    pan.afterReset = [](MSSprite* p) {
        p->setScale(1);
        // Both of the oil's actions are stopped: the frame loop would otherwise run on unseen.
        // Scale and opacity can stay as they are, since confitStart sets them anew.
        forChildren(p, slot::kKeepShown, [](Node* oil) {
            oil->stopAllActions();
            oil->setVisible(false);
        });
    };
    stations.add(pan);
    Station plates = dishRow(this, confitPlates, 4, true, "", kConfitRules);
    plates.afterReset = [](MSSprite*) { playSound("pick 1_common.mp3", false); };
    stations.add(plates);
    // Spinach and mustard shut each other out: both need confit, and each is refused where the
    // other lies. Whichever goes on first decides between 508 and 509.
    stations.add(toppingStation({spinach, rowOf(confitPlates), &confitPlateScales, &kSpinachRule,
                                 "extra item add.mp3", popAndHop, jumpFast}));
    stations.add(toppingStation({mustardSauce, rowOf(confitPlates), &confitPlateScales,
                                 &kMustardRule, "topping add.mp3", popAndHop, tapSquash}));
}

// --- Tarts ----------------------------------------------------------------------

void QorT11_TartShop::setupTart() {
    // The plain tart, 501, opens the whole corner, ovens included; the toppings are locked one by
    // one below.
    if (!owned(501)) return;
    createTPSprite(playArea, "QorT11_OvenBack.png", Vec2(959, 187), 1);
    ovens = spriteRow(kOvens);
    // The raw, cooked and burnt pictures share one place, so one can fade in over another. The z
    // values keep the order: tart and glow at 1, steam and smoke at 5, doors at 10, and the lock
    // added later at 11.
    for (MSSprite* oven : ovens) {
        // The tart's pictures stand 40 in from the oven's left edge.
        cornerLayer(oven, "QorT11_Oven2.png",
                    {.at = Vec2(40, 0), .z = 1, .tag = slot::kRaw, .visible = false});
        cornerLayer(oven, "QorT11_Oven3.png",
                    {.at = Vec2(40, 0), .z = 1, .tag = slot::kCooked, .visible = false});
        cornerLayer(oven, "QorT11_Oven4.png",
                    {.at = Vec2(40, 0), .z = 1, .tag = slot::kBurnt, .visible = false});
        layerOn(oven, "QorT11_Oven5.png", {.z = 1, .tag = kOvenGlow, .visible = false});
        layerOn(oven, "QorT11_Oven6.png", {.z = 10, .tag = kDoorShut, .visible = false});
        // The one oven layer of these that starts visible: an idle oven stands open.
        layerOn(oven, "QorT11_Oven7.png", {.z = 10, .tag = kDoorOpen});
        // The steam and smoke rise from the tart's place in the oven.
        const Vec2 smokeAt(107, 39);
        emitter(oven, SteamPlistData, {.at = smokeAt, .z = 5, .scale = 0.7f, .tag = slot::kSteam});
        emitter(oven, BurnPlistData, {.at = smokeAt, .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
    }
    // The dough names no lock item, unlike the four toppings after it: once the tart is owned its
    // base is there too.
    rawDough = storageOf(cfg(), "QorT11_TartRaw", 3,
                         {.at = Vec2(607, 52), .z = 3, .identity = t11station::kRawDoughStorage});
    sweetSyrup = storageOf(
        cfg(), "QorT11_SweetSyrup", 2,
        {.at = Vec2(756, 169), .z = 9, .identity = t11station::kSweetSyrupStorage, .lockItem = 8});
    paneer = storageOf(
        cfg(), "QorT11_Paneer", 8,
        {.at = Vec2(757, 55), .z = 8, .identity = t11station::kPaneerStorage, .lockItem = 11});
    mintSyrup = storageOf(
        cfg(), "QorT11_MintSyrup", 2,
        {.at = Vec2(739, 254), .z = 8, .identity = t11station::kMintSyrupStorage, .lockItem = 7});
    marshmallow = storageOf(
        cfg(), "QorT11_Marshmellow", 16,
        {.at = Vec2(721, 333), .z = 7, .identity = t11station::kMarshmallowStorage, .lockItem = 5});
    // The count begins at 2, so the tag goes to the first and the thirteenth child. Adding or
    // reordering the storage's pictures shifts which pieces stay still, and these numbers must
    // follow.
    int layer = 2;
    for (Node* c : marshmallow->getChildren()) {
        if (layer == 2 || layer == 14) c->setTag(kStill);
        ++layer;
    }

    tartPlates = spriteRow(kTartPlates, "QorT11_TartPlate", kTartPlateLayers);
    tartPlateScales = scalesOf(tartPlates);
    tartTapList = {tartPlates[0], tartPlates[1], tartPlates[2], sweetSyrup, paneer,  mintSyrup,
                   marshmallow,   rawDough,      ovens[0],      ovens[1],   ovens[2]};

    SlotCooker::Hooks hooks;
    // The cooker calls back with the oven concerned; the other values it passes are not used here,
    // as ovenStart needs just the baking time.
    hooks.onStart = [this](MSSprite* oven, float t, float, bool) { ovenStart(oven, t); };
    hooks.onCooked = [this](MSSprite* oven, float b, bool burning) { ovenBaked(oven, b, burning); };
    ovenLine = SlotCooker(this, cfg(), 3, ovens, false, hooks);
    ovenLine.hintCook = kOvenHintCook;
    // The transfer is given the address of ovenLine, so the cooker is assigned first and has to
    // stay at that address while plates load into it.
    tartTransfer = DishTransfer(this, &ovenLine);
    registerTartStations();
    lockRow(kTartPlates, tartPlates, cfg());
    // A locked oven stays in sight behind its lock.
    lockSlotsAbove(ovens, cfg(), kOvens.item, true);
    // A locked oven is told by an opacity other than 255, so this loop must come after
    // lockSlotsAbove. Such an oven loses both its doors and gets the lock picture in front.
    for (MSSprite* oven : ovens) {
        if (oven->getOpacity() == 255) continue;
        forChildren(oven, kDoorShut, [](Node* c) { c->setVisible(false); });
        forChildren(oven, kDoorOpen, [](Node* c) { c->setVisible(false); });
        layerOn(oven, "QorT11_OvenLock.png", {.z = 11, .tag = slot::kKeep});
    }
}

// The tart goes in: the door shuts, the raw tart of its recipe fades into
// the baked one, the glow pulses and the steam rises.
void QorT11_TartShop::ovenStart(MSSprite* oven, float t) {
    // Called when a tart starts baking; t is the baking time in seconds. The oven must already
    // carry the tart's recipe, since the pictures are chosen by it.
    playSound("oven door 2_truck 6.mp3", false);
    runAction(SoundAction::create("oven run_truck 2.mp3", t, 0));
    const int recipe = oven->getReceipe();
    forChildren(oven, slot::kRaw, [t, recipe](Node* c) {
        auto* raw = static_cast<MSSprite*>(c);
        raw->stopAllActions();
        // The recipe number is part of the file name: a tart with syrup and paneer, 504, loads
        // QorT11_TartOvenRaw_504.png. A new recipe in kTartRules therefore needs its own raw and
        // baked picture.
        raw->setTexture("QorT11_TartOvenRaw_" + std::to_string(recipe) + ".png");
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setScale(1);
        raw->runAction(FadeOut::create(t));
    });
    forChildren(oven, slot::kCooked, [t, recipe](Node* c) {
        auto* baked = static_cast<MSSprite*>(c);
        baked->stopAllActions();
        baked->setTexture("QorT11_TartOvenFry_" + std::to_string(recipe) + ".png");
        baked->setOpacity(0);
        baked->setVisible(true);
        baked->setScale(1);
        // Fades in over the same t in which the raw picture fades out: at t / 2 both are at half
        // strength, and at t just the baked one is left.
        baked->runAction(FadeIn::create(t));
    });
    forChildren(oven, kDoorOpen, [](Node* c) {
        c->stopAllActions();
        c->setVisible(false);
    });
    forChildren(oven, kDoorShut, [](Node* c) {
        c->stopAllActions();
        c->setVisible(true);
    });
    forChildren(oven, kOvenGlow, [](Node* c) {
        // Ends an earlier pulse before a new one begins; the loop itself stops in ovenBaked.
        c->stopAllActions();
        c->setVisible(true);
        fadeLoop(c, 0.5f, 100, 0.5f, 255);
    });
    restartParticles(oven, slot::kSteam);
}

// Baked: the door opens; food that may burn darkens over the burn time.
void QorT11_TartShop::ovenBaked(MSSprite* oven, float b, bool burning) {
    // Reverses the doors and the glow of ovenStart. The argument b is the burn time, which matters
    // if burning is true.
    forChildren(oven, kDoorOpen, [](Node* c) { c->setVisible(true); });
    forChildren(oven, kDoorShut, [](Node* c) { c->setVisible(false); });
    forChildren(oven, kOvenGlow, [](Node* c) {
        c->stopAllActions();
        c->setVisible(false);
    });
    playSound("oven door 2_truck 6.mp3", false);
    // A tart that cannot burn stays as the fade-in left it.
    if (!burning) return;
    // The baked picture is fixed at full strength, so it stays visible beneath the burnt one that
    // fades in over it.
    forChildren(oven, slot::kCooked, [](Node* c) {
        c->stopAllActions();
        c->setOpacity(255);
        c->setScale(1);
        c->setVisible(true);
    });
    forChildren(oven, slot::kBurnt, [b](Node* c) {
        c->stopAllActions();
        c->setOpacity(0);
        c->setScale(1);
        c->setVisible(true);
        // For b = 8 the tart looks good for 4 s, then darkens over the next 4 s and is fully burnt
        // at 8 s.
        c->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
    });
}

// Runs after the ovens, the plates, ovenLine and tartTransfer are set up, as the stations below
// are given all of these. The order of play is dough on a plate, toppings on the dough, then the
// plate's tart into an oven.
void QorT11_TartShop::registerTartStations() {
    const std::vector<MSSprite*> plates = rowOf(tartPlates);
    // kDoughRule needs no other part, so an empty plate will do, and it allows one base per plate.
    // The storage passes no feedback of its own.
    stations.add(toppingStation({rawDough, plates, &tartPlateScales, &kDoughRule,
                                 "extra item add.mp3", laidFlat, nullptr, true}));
    // Each topping below needs the base. Syrup or paneer bars mint and marshmallow, and the other
    // way round, so the first topping settles the family while its partner may still join.
    stations.add(toppingStation({sweetSyrup, plates, &tartPlateScales, &kSyrupRule, "cream add.mp3",
                                 pouredIn, squashAndHop}));
    stations.add(toppingStation({paneer, plates, &tartPlateScales, &kPaneerRule,
                                 "extra item add.mp3", oneByOne, jumpSlow}));
    stations.add(toppingStation({mintSyrup, plates, &tartPlateScales, &kMintRule, "cream add.mp3",
                                 pouredIn, squashAndHop}));
    // Shares oneByOne with the paneer, but its storage hops loosely so that the two layers tagged
    // in setupTart stay still.
    stations.add(toppingStation({marshmallow, plates, &tartPlateScales, &kMarshRule,
                                 "extra item add.mp3", oneByOne, squashAndHopLoose}));
    // The plates pass their tart on to the ovens, named by the first oven's identity, by way of
    // tartTransfer. The pairs tie each part to its item. Each rule in kTartRules excludes the
    // toppings it lacks, so exactly one can fit: base and syrup make 502, not 501.
    Station dishes =
        loadingDishRow(tartPlates, 2, kTartRules,
                       {{kTart, 12}, {kSyrup, 8}, {kPaneer, 11}, {kMint, 7}, {kMarsh, 5}},
                       ovens[0]->getIdentity(), &tartTransfer);
    dishes.afterReset = [](MSSprite*) { playSound("pick 2_common.mp3", false); };
    stations.add(dishes);
    // Takes the same lesson setting as ovenLine.hintCook in setupTart; the two have to agree.
    Station baking = servedCookerRow(this, ovens, 3, kOvenHintCook);
    baking.barScale = 1.0f;
    // An empty oven waits with its door open.
    baking.afterReset = [](MSSprite* oven) {
        // A locked oven keeps both doors hidden, as setupTart left them; without this test a reset
        // would draw an open door behind the lock.
        if (oven->getOpacity() != 255) return;
        forChildren(oven, kDoorOpen, [](Node* c) { c->setVisible(true); });
    };
    stations.add(baking);
}
