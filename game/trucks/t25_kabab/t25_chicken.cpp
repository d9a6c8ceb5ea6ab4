// The kabab kitchen's chicken station: raw chicken or raw cheeseballs start
// the one chicken pan, whose batch goes by itself onto every free plate of
// its own kind (lost when none is free), and koboos goes on a korma.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t25_kabab/t25_cfg.h"
#include "trucks/t25_kabab/t25_item_ids.h"
#include "trucks/t25_kabab/t25_kabab.h"
#include "trucks/t25_kabab/t25_kitchen_parts.h"
#include "trucks/t25_kabab/t25_looks.h"
#include "trucks/t25_kabab/t25_station_ids.h"

using namespace engine;
using namespace t25parts;
using namespace t25station;
using namespace t25looks;

namespace {

// The values serve as indexes: they pick the entry in kRouteRecipe and in routeStorage, and they
// must match the order of the pairs given to RoutedPan.
enum Route { kChickenRoute, kCheeseballRoute };
// Recipe ids in Route order: 508 is the chicken korma and 510 the chicken cheeseball.
constexpr int kRouteRecipe[2] = {508, 510};

}  // namespace

// Builds the station's sprites first and registers their behaviour last, because the rows take the
// sprite pointers as they stand at that moment. Without the korma recipe it returns at once, so
// neither the sprites nor the station rows are made.
void QorT25_Kabab::setupChicken() {
    if (!owned(t25recipe::kChickenKorma)) return;
    chickenStorage = storageOf(cfg(), "QorT25CKChicken", 7,
                               {.at = Vec2(1002, 140), .z = 3, .identity = kChickenStorage});
    stayStill(chickenStorage, {6, 7}, "NoJump");
    cheeseballStorage = storageOf(cfg(), "QorT25CKCheeseball", 7,
                                  {.at = Vec2(979, 34),
                                   .z = 2,
                                   .identity = kCheeseballStorage,
                                   .lockItem = t25item::kRawCheeseball});
    stayStill(cheeseballStorage, {7}, "NoJump");
    koboosStorage = storageOf(
        cfg(), "QorT25CKKoboos", 6,
        {.at = Vec2(871, 165), .z = 10, .identity = kKoboosStorage, .lockItem = t25item::kKoboos});
    stayStill(koboosStorage, {6}, "NoJump");

    chickenPan = stationSprite(playArea, "QorT25CKPan1.png",
                               {.at = Vec2(803, 68), .z = 10, .identity = kChickenPan});
    // The pan's numbered pictures are sorted into tagged groups by the first limit they fit.
    // Picture 21, for example, is past 7, 13 and 19 but within 22, so it is a raw ball. Later code
    // finds the layers by these tags, so a new picture in the middle means moving every limit
    // after it.
    for (int n = 2; n <= 30; ++n) {
        const int tag = n <= 7    ? slot::kRaw
                        : n <= 13 ? slot::kCooked
                        : n <= 19 ? slot::kBurnt
                        : n <= 22 ? kRawBalls
                        : n <= 25 ? kCookedBalls
                        : n <= 28 ? kPanExtra
                        : n == 29 ? slot::kKeep
                                  : kTop;
        // At rest just picture 29 shows. Picture 30, the lid, gets z 10 so that it covers the food
        // at z 1 as well as the steam and smoke at z 5.
        MSSprite* layer =
            cornerLayer(chickenPan, numbered("QorT25CKPan", n),
                        {.z = n == 30 ? 10 : 1, .tag = tag, .visible = tag == slot::kKeep});
        // panRun reads this name: a layer that carries it plays a frame loop in place instead of
        // jittering, and it also runs in a cheeseball batch. Pictures 2 and 8 keep the position
        // set here, as panRun does not move them.
        if (n == 2 || n == 8 || n == 14) layer->setName("NotMovement");
        if (n == 2 || n == 8) layer->setPosition(Vec2(23, 52));
    }
    emitter(chickenPan, SteamPlistData,
            {.at = Vec2(79, 78), .z = 5, .scale = 0.7f, .tag = slot::kSteam});
    emitter(chickenPan, BurnPlistData,
            {.at = Vec2(79, 78), .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
    // The locked pan is still built, since the rows and hooks below need its pointer.
    if (cfg()->getItemDetails(t25item::kChickenPan).level < 1) lockStation(chickenPan);

    // Slot 1 of each pair sits higher on the screen, is drawn at 0.9 and gets z 8 against slot 0's
    // z 9, so the nearer plate overlaps the farther one.
    const Vec2 chickenAt[2] = {Vec2(847, 266), Vec2(819, 349)};
    const Vec2 ballsAt[2] = {Vec2(993, 246), Vec2(947, 326)};
    const float scale[2] = {1.0f, 0.9f};
    for (int i = 0; i < 2; ++i) {
        MSSprite* plate = stationSprite(playArea, "QorT25CKChickenPlate1.png",
                                        {.at = chickenAt[i],
                                         .z = 9 - i,
                                         .index = i,
                                         .identity = kChickenPlate1 + i,
                                         .scale = scale[i]});
        // The three korma pictures share one tag, so a single popParts call by tag addresses the
        // whole serving.
        for (int n = 2; n <= 4; ++n)
            cornerLayer(plate, numbered("QorT25CKChickenPlate", n),
                        {.z = 1, .tag = kKorma, .visible = false})
                ->setName("NoJump");
        cornerLayer(plate, "QorT25CKChickenPlate5.png",
                    {.z = 1, .tag = kKoboos, .visible = false, .anchor = Vec2(0.75f, 0.3f)});
        chickenPlates[i] = plate;
        MSSprite* balls = stationSprite(playArea, "QorT25CKChesseballPlate1.png",
                                        {.at = ballsAt[i],
                                         .z = 9 - i,
                                         .index = i,
                                         .identity = kCheeseballPlate1 + i,
                                         .scale = scale[i]});
        for (int n = 2; n <= 4; ++n)
            cornerLayer(balls, numbered("QorT25CKChesseballPlate", n),
                        {.z = 1, .tag = kCheeseball, .visible = false});
        cheeseballPlates[i] = balls;
    }
    // tapOrder passes this list on. The pan is not in it, and its station row has no tap handler
    // either: the two storages start it.
    chickenItems = {chickenPlates[0], chickenPlates[1],  cheeseballPlates[0], cheeseballPlates[1],
                    chickenStorage,   cheeseballStorage, koboosStorage};
    registerChickenStations();
}

void QorT25_Kabab::registerChickenStations() {
    // One pan, two routes: the storage tapped picks which plates the batch
    // fills; the pan empties itself when it is done.
    RoutedPan::Hooks hooks;
    hooks.onStart = [this](int route, float t) { panRun(route, t); };
    // Serves one plate. The route picks the tag to show, and the part is shown and the step
    // counted before updateRecipe runs, so that the recipe is brought up to date on a plate that
    // already holds its food.
    hooks.fillDish = [this](int route, MSSprite* plate) {
        popParts(plate, route == kChickenRoute ? kKorma : kCheeseball);
        TapEffect(plate);
        playSound("extra item add.mp3", false);
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    // The route does not matter here, as one reset clears the pan after either kind of batch.
    hooks.onDone = [this](int) { resetItem(chickenPan); };
    // The pairs stand in Route order, because the hooks compare the route number they receive with
    // kChickenRoute and kCheeseballRoute.
    pan = RoutedPan(
        this, cfg(), t25item::kChickenPan, chickenPan,
        {{chickenStorage, rowOf(chickenPlates)}, {cheeseballStorage, rowOf(cheeseballPlates)}},
        hooks);
    // The outputs name the plates of both kinds, since this one machine feeds either pair; the
    // storage rows below narrow them to their own pair.
    stations.add(
        {.role = StationRole::Machine,
         .slots = {chickenPan},
         .item = t25item::kChickenPan,
         // Emptied, the pan sounds its release.
         .reset = {.after = [](MSSprite*) { playSound("boil release_truck 25.mp3", false); }},
         .output = {.targets = {chickenPlates[0], chickenPlates[1], cheeseballPlates[0],
                                cheeseballPlates[1]}},
         .cooking = {.barScale = 1.0f}});
    MSSprite* const routeStorage[2] = {chickenStorage, cheeseballStorage};
    // One storage row for each route. The handler captures r by value, so each storage keeps its
    // own route after the loop has ended.
    for (int r : {kChickenRoute, kCheeseballRoute}) {
        stations.add({.role = StationRole::Storage,
                      .slots = {routeStorage[r]},
                      .tap =
                          [this, r](MSSprite* storage) {
                              // A refused start leaves before the hop, the recipe and the hint, so
                              // a tap that cooks nothing changes neither the pan's recipe nor the
                              // lesson.
                              if (!pan.start(storage)) {
                                  showNoSpace(storage, 2, Vec2(0, 0));
                                  return;
                              }
                              hopStorage(storage, squashingHop(0.03f, "NoJump"));
                              // The pan carries the recipe of the batch now cooking: r = 0 gives
                              // 508, r = 1 gives 510. It has to be set at each start, because the
                              // previous batch may have been of the other kind.
                              chickenPan->setReceipe(kRouteRecipe[r]);
                              nextHintStep(storage);
                          },
                      .feeds = {.station = kChickenPan},
                      .output = {.targets = r == kChickenRoute ? rowOf(chickenPlates)
                                                               : rowOf(cheeseballPlates)}});
    }
    // Koboos is offered to the chicken plates alone, and kKoboosRule decides which of them may
    // take it.
    stations.add(toppingTapRow(this, {.storage = koboosStorage,
                                      .dishes = chickenPlates,
                                      .rule = kKoboosRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kHoppingLayerMotion,
                                      .lesson = ToppingLesson::Tapped}));
    // partItems ties each layer tag to its item id, so a plate with both layers stands for raw
    // chicken and koboos.
    stations.add(dishRow(this, {.dishes = chickenPlates,
                                .item = t25item::kChickenPan,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kKormaRules,
                                         .partItems = {{kKorma, t25item::kRawChicken},
                                                       {kKoboos, t25item::kKoboos}}}}));
    stations.add(dishRow(this, {.dishes = cheeseballPlates,
                                .item = t25item::kChickenPan,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .rules = &kCheeseballRules,
                                         .partItems = {{kCheeseball, t25item::kRawCheeseball}}}}));
    lockSlotsAbove(chickenPlates, cfg(), t25item::kChickenPan);
    lockSlotsAbove(cheeseballPlates, cfg(), t25item::kChickenPan);
    // The cheeseball plates have a second condition besides the pan's level: while the raw
    // cheeseball is below level 1 both are locked, however far the pan is upgraded.
    if (cfg()->getItemDetails(t25item::kRawCheeseball).level < 1)
        for (MSSprite* plate : cheeseballPlates) lockStation(plate);
}

// The pan cooks: the raw food fades into the cooked one, its pieces
// jittering, the lid swinging down, the pan shaking.
void QorT25_Kabab::panRun(int route, float t) {
    runAction(SoundAction::create("drink boil_truck 11.mp3", t, 0));
    restartParticles(chickenPan, slot::kSteam);
    const bool balls = route == kCheeseballRoute;
    // Children that are not MSSprites, such as particle emitters, fail the cast and are passed
    // over. Burnt, extra and permanent layers match no branch and stay as they are.
    for (Node* n : chickenPan->getChildren()) {
        auto* c = dynamic_cast<MSSprite*>(n);
        if (!c) continue;
        const int tag = c->getTag();
        const bool still = c->getName() == "NotMovement";
        if (tag == kTop) {
            // A swing left over from the last batch is stopped first, or it would pull against the
            // new one. The lid then starts 30 higher and turned by 40, and closes within 0.1
            // seconds.
            c->stopAllActions();
            c->setRotation(40);
            c->setPosition(Vec2(0, 30));
            c->setVisible(true);
            c->runAction(
                Spawn::create(RotateTo::create(0.1f, 0), MoveTo::create(0.1f, Vec2(0, 0))));
        } else if ((tag == slot::kRaw || tag == slot::kCooked) && (still || !balls)) {
            // With chicken, all raw and cooked layers come here. With cheeseballs just the two
            // still ones do, pictures 2 and 8, so the moving chicken pieces are left out of that
            // batch. Raw starts at 255 and fades out while cooked starts at 0 and fades in, both
            // over t.
            const bool raw = tag == slot::kRaw;
            prepare(c, raw ? 255 : 0);
            c->setScale(1);
            // The cast gives the two branches a common type, since FadeOut and FadeIn pointers do
            // not convert to each other.
            c->runAction(raw ? static_cast<ActionInterval*>(FadeOut::create(t))
                             : FadeIn::create(t));
            if (still) {
                c->runAction(
                    frameLoop(raw ? "QorT25CKPan2_" : "QorT25CKPan8_", 1, raw ? 9 : 8, 0.05f));
            } else {
                // The piece goes back to its home corner before it jitters, so that offsets do not
                // add up from batch to batch.
                c->setPosition(Vec2(0, 0));
                jitter(c, 1, 0.3f);
            }
        } else if (balls && (tag == kRawBalls || tag == kCookedBalls)) {
            const bool raw = tag == kRawBalls;
            prepare(c, raw ? 255 : 0);
            c->setPosition(Vec2(0, 0));
            // Raw balls swell from 0.8 to full size in the first half of the cooking: with t = 4
            // they are full size at 2 seconds, while the fade goes on to 4. Cooked balls have full
            // size from the start.
            c->setScale(raw ? 0.8f : 1.0f);
            if (raw) c->runAction(ScaleTo::create(0.5f * t, 1));
            c->runAction(raw ? static_cast<ActionInterval*>(FadeOut::create(t))
                             : FadeIn::create(t));
            jitter(c, 1, 0.3f);
        }
    }
    shake(chickenPan, 0.12f, 1.04f, 0.96f);
}
