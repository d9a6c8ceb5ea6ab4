// The tart kitchen's confit pan on its grill: one batch fills every empty
// confit plate, topped with spinach or mustard sauce.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t11_tartshop/t11_cfg.h"
#include "trucks/t11_tartshop/t11_item_ids.h"
#include "trucks/t11_tartshop/t11_kitchen_parts.h"
#include "trucks/t11_tartshop/t11_looks.h"
#include "trucks/t11_tartshop/t11_station_ids.h"
#include "trucks/t11_tartshop/t11_tart_shop.h"

using namespace engine;
using namespace t11parts;
using namespace t11looks;

namespace {

// A pan part shakes on the grill: every `wait` seconds a move of 0.2 s to
// within a unit of where it rests.
constexpr int kShaking = 113;
// Where the pan's oil and its confit stand, by their corners.
const Vec2 kPanOilAt(30, 135);
const Vec2 kPanPieceAt(0, 140);

// The plates, numbered from slot 0.
const SpriteRowSpec kConfitPlates{.picture = "QorT11_ConfitPlate1.png",
                                  .at = {Vec2(439, 177), Vec2(451, 263), Vec2(464, 338)},
                                  .scale = {1.0f, 0.9f, 0.8f},
                                  .firstIdentity = t11station::kConfitPlate1,
                                  .z = {9, 8, 7},
                                  .item = t11item::kPan,
                                  .firstSlot = 0};

// The dish's pictures turn and grow about their centres.
constexpr Vec2 kMid = kCentrePivot;
// clang-format off
constexpr DishLayer kConfitPlateLayers[] = {
    {2, kSpinach, 1, kMid}, {3, kSpinach, 1, kMid}, {4, kSpinach, 1, kMid},
    {5, kSpinach, 1, kMid}, {6, kSpinach, 1, kMid}, {7, kConfit, 1, kMid},
    {8, kConfit, 1, kMid},  {9, kConfit, 1, kMid},  {10, kMustard, 1, kMid}};
// clang-format on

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

// The parts' looks as a topping puts them on.
void popAndHop(MSSprite* piece, int) {
    atRest(piece);
    enterPart(piece, growsHopping({.grow = 0.08f, .height = 20}));
}

// The storages' own feedback.
void jumpFast(MSSprite* s) { JumpAllChild(s, 0.005f); }
void tapSquash(MSSprite* s) { TapEffect(s); }

}  // namespace

void QorT11_TartShop::setupConfit() {
    if (!owned(t11recipe::kConfitSpinach)) return;
    // The grill and the pan are centred on the screen's bottom edge: their
    // lower halves lie below it, the fire, the oil and the confit in the
    // upper halves, placed by their corners.
    grill = createTPSprite(playArea, "QorT11_Grill1.png", Vec2(435, 2), 10);
    for (int n = 2; n <= 3; ++n)
        layerOn(grill, numbered("QorT11_Grill", n), {.z = 1, .tag = slot::kKeep});
    emitter(grill, "QorT11_GrillFire.plist",
            {.at = Vec2(80, 125), .z = 1, .tag = slot::kKeep, .running = true});

    confitPan = stationSprite(playArea, "QorT11_Pan1.png",
                              {.at = Vec2(435, 2), .z = 10, .identity = t11station::kConfitPan});
    cornerLayer(confitPan, "QorT11_Pan2.png",
                {.at = kPanOilAt, .z = 1, .tag = slot::kKeepShown, .visible = false});
    cornerLayer(confitPan, "QorT11_Pan3.png",
                {.at = kPanPieceAt, .z = 1, .tag = slot::kRaw, .visible = false});
    cornerLayer(confitPan, "QorT11_Pan4.png",
                {.at = kPanPieceAt, .z = 1, .tag = slot::kCooked, .visible = false});
    emitter(confitPan, SteamPlistData,
            {.at = Vec2(112, 36), .z = 5, .scale = 0.7f, .tag = slot::kSteam});

    spinach = storageOf(cfg(), "QorT11_Spinach", 23,
                        {.at = Vec2(282, 188),
                         .z = 7,
                         .identity = t11station::kSpinachStorage,
                         .lockItem = t11item::kSpinach});
    mustardSauce = storageOf(cfg(), "QorT11_MustardSauce", 1,
                             {.at = Vec2(326, 299),
                              .z = 6,
                              .identity = t11station::kMustardSauceStorage,
                              .lockItem = t11item::kMustardSauce});

    confitPlates = spriteRow(kConfitPlates, "QorT11_ConfitPlate", kConfitPlateLayers);
    confitPlateScales = scalesOf(confitPlates);
    confitTapList = {confitPan,       confitPlates[0], confitPlates[1],
                     confitPlates[2], spinach,         mustardSauce};

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { confitStart(t); };
    hooks.fillDish = [this](MSSprite* plate) { fillConfitPlate(plate); };
    hooks.onDone = [this] {
        stopItemProgress(confitPan);
        resetItem(confitPan);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch that finds no free plate is lost
    confitLine = BatchMachine(this, cfg(), t11item::kPan, confitPan, confitPlates, hooks, options);
    registerConfitStations();
    lockRow(kConfitPlates, confitPlates, cfg());
}

// The confit sizzles: its two layers grow and fade in and shake on the
// grill, the oil runs its frames and boils away.
void QorT11_TartShop::confitStart(float t) {
    runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
    const Vec2 home = kPanPieceAt;
    forChildren(confitPan, slot::kRaw, [home](Node* c) {
        c->stopAllActions();
        c->setPosition(home);
        c->setOpacity(255);
        c->setVisible(true);
        c->setScale(0);
        c->runAction(EaseBackOut::create(ScaleTo::create(0.1f, 1)));
        shake(c, home, 0.2f);
    });
    forChildren(confitPan, slot::kCooked, [home, t](Node* c) {
        c->stopAllActions();
        c->setPosition(home);
        c->setOpacity(0);
        c->setVisible(true);
        c->setScale(1);
        c->runAction(Sequence::create(DelayTime::create(0.5f * t), FadeIn::create(0.5f * t)));
        shake(c, home, 0.2f);
    });
    forChildren(confitPan, slot::kKeepShown, [t](Node* oil) {
        oil->stopAllActions();
        oil->setOpacity(255);
        oil->setVisible(true);
        oil->setScale(1);
        if (Action* a = forEver("panOil")) oil->runAction(a);
        oil->runAction(
            Sequence::create(DelayTime::create(0.4f * t), ScaleTo::create(0.6f * t, 0.3f)));
    });
    restartParticles(confitPan, slot::kSteam);
}

// Every empty plate takes confit from the batch: its pieces hop on one
// after the other.
void QorT11_TartShop::fillConfitPlate(MSSprite* plate) {
    for (MSSprite* piece : childrenTagged(plate, kConfit)) atRest(piece);
    PartEntry hops = growsHopping({.grow = 0.05f, .height = 20});
    hops.pace.stagger = 0.05f;
    hops.wait = EntryWait::Hidden;
    enterPart(plate, kConfit, hops);
    playSound("extra item add.mp3", false);
    plate->setActionStep(plate->getActionStep() + 1);
    squash(plate, confitPlateScales[plate->getIndex()]);
    updateRecipe(plate);
}

namespace {

// At rest the oil is gone and the steam has stopped.
void panAtRest(MSSprite* p) {
    p->setScale(1);
    forChildren(p, slot::kKeepShown, [](Node* oil) {
        oil->stopAllActions();
        oil->setVisible(false);
    });
}

}  // namespace

void QorT11_TartShop::confitPanTap(MSSprite* p) {
    if (p->getIsBusy()) {
        showNoSpace(p, 2, Vec2(0, 50));
        return;
    }
    nextHintStep(p);
    confitLine.start();
}

void QorT11_TartShop::registerConfitStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {confitPan},
                  .item = t11item::kPan,
                  .tap = [this](MSSprite* p) { confitPanTap(p); },
                  .reset = {.after = panAtRest},
                  .output = {.targets = rowOf(confitPlates)},
                  .cooking = {.barScale = 1.0f}});
    stations.add(
        dishRow(this, {.dishes = confitPlates,
                       .item = t11item::kPan,
                       .reset = {.after = [](MSSprite*) { playSound("pick 1_common.mp3", false); }},
                       .dish = {.rules = &kConfitRules}}));
    stations.add(toppingStation({spinach, rowOf(confitPlates), &confitPlateScales, &kSpinachRule,
                                 "extra item add.mp3", popAndHop, jumpFast}));
    stations.add(toppingStation({mustardSauce, rowOf(confitPlates), &confitPlateScales,
                                 &kMustardRule, "topping add.mp3", popAndHop, tapSquash}));
}
