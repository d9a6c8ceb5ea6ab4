// The surf and turf kitchen's grillers: a sausage and a meat storage feed
// four grillers, whose tacos or surf and turf go onto the food plates, with
// four toppings for them.
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t12_surfturf/t12_cfg.h"
#include "trucks/t12_surfturf/t12_item_ids.h"
#include "trucks/t12_surfturf/t12_kitchen_parts.h"
#include "trucks/t12_surfturf/t12_station_ids.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

using namespace engine;
using namespace t12parts;
using namespace t12station;

namespace {

// Raw and cooked food tremble by the same amount, so the movement stays alike when one picture
// takes over from the other.
constexpr float kJitter = 0.04f;
// forChildren looks the glow up by this tag, so it must differ from the food pictures' tags (1029
// to 1034) and the flames' (1049), or they would be animated along with it.
constexpr int kGlow = 1208;

// Food laid over its griller: a picture of the griller's own size, its
// corner on the griller's; it turns and grows about its centre.
MSSprite* food(MSSprite* griller, const char* picture, int tag) {
    // Created hidden. startGrilling and grilled find the picture again by its tag, and a griller's
    // six food pictures share one spot, so the tag alone decides which of them is worked on.
    return cornerLayer(griller, picture, {.z = 1, .tag = tag, .visible = false});
}

// It pops up on the griller, then trembles.
void popThenTremble(Node* piece) {
    // The tremble starts from a callback once the 0.1 s pop has ended, so the two do not run over
    // each other. The caller has to stop older actions and set the scale to 0 first, as
    // startGrilling does, or there is nothing left to grow.
    piece->runAction(
        Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 1)),
                         CallFunc::create([piece] { wobble(piece, 1, kJitter, false); })));
}

// A grill topping grows in over 0.2 s while it hops once in place; its
// storage's pieces hop one after another by the topping's own stagger.
ToppingMotion grillTopping(float stagger) {
    // The jump outlasts the growth by 0.1 s, so a topping has its full size before it lands.
    return {.hop = restartHop(stagger, 0.11f, 25),
            .entry = {.grow = {.time = 0.2f}, .jump = {.time = 0.3f, .height = 20}}};
}

}  // namespace

// Builds the grill side in order of dependence: storages, grillers and plates first, then the tap
// list and the cooker that take their pointers, then the stations that refer to both, and the
// locks last.
void QorT12_SurfTurf::setupSurfTurfTacos() {
    // The tacos recipe opens the whole grill side, the meat and its toppings included; without it
    // nothing below is created and no griller station is registered.
    if (!owned(t12recipe::kTacos)) return;
    // The sausage storage's pictures 6 and 7 and the cabbage's 4 stay still
    // while their storage hops.
    sausageStorage = storageOf(cfg(), "QorT12_TacosRaw", 7,
                               {.at = Vec2(1014, 65),
                                .z = 1,
                                .identity = kSausageStorage,
                                .lockItem = t12item::kSausage,
                                .still = {6, 7}});
    meatStorage = storageOf(
        cfg(), "QorT12_SurfTurfRaw", 5,
        {.at = Vec2(861, 61), .z = 1, .identity = kMeatStorage, .lockItem = t12item::kMeat});
    shrimpTopping = storageOf(
        cfg(), "QorT12_ST_Shrimp", 3,
        {.at = Vec2(732, 56), .z = 10, .identity = kShrimpTopping, .lockItem = t12item::kShrimp});
    asparagusTopping = storageOf(cfg(), "QorT12_ST_Asparagus", 4,
                                 {.at = Vec2(599, 57),
                                  .z = 10,
                                  .identity = kAsparagusTopping,
                                  .lockItem = t12item::kAsparagus});
    cabbageTopping = storageOf(cfg(), "QorT12_TC_Cabbage", 5,
                               {.at = Vec2(466, 61),
                                .z = 10,
                                .identity = kCabbageTopping,
                                .lockItem = t12item::kCabbage,
                                .still = {4}});
    onionTopping = storageOf(
        cfg(), "QorT12_TC_Onion", 9,
        {.at = Vec2(325, 59), .z = 10, .identity = kOnionTopping, .lockItem = t12item::kOnion});

    // Has to run before the tap list and grillLine are filled, since both take the pointers it
    // stores in grillers.
    buildGrillers();

    // The last two plates stand higher up the picture, further back, so they are drawn at 0.88 and
    // get a lower z than the front two.
    const Vec2 plateAt[4] = {Vec2(483, 199), Vec2(659, 199), Vec2(496, 319), Vec2(646, 319)};
    const float plateScale[4] = {1, 1, 0.88f, 0.88f};
    // pictures 2..14 of a plate, by what they show
    const int layerTags[13] = {kSurfTurf, kAsparagus, kShrimp, kTaco,  kTaco,  kCabbage, kTaco,
                               kCabbage,  kTaco,      kOnion,  kOnion, kOnion, kOnion};
    for (int j = 0; j < 4; ++j) {
        // The identity counts up from kFoodPlate1, so the four plate values must stay next to each
        // other in the enum: j = 2 gives 23 + 2 = 25, which is kFoodPlate3.
        MSSprite* plate = stationSprite(playArea, "QorT12_TacoSurfTurfPlate1.png",
                                        {.at = plateAt[j],
                                         .z = 9 - j,
                                         .index = j,
                                         .identity = kFoodPlate1 + j,
                                         .scale = plateScale[j]});
        // Picture n takes entry n - 2 of layerTags: picture 5 reads entry 3, kTaco. Pictures 5, 6,
        // 8 and 10 carry that same tag, so together they make up the one taco part. They start
        // hidden, as the plate starts empty.
        for (int n = 2; n <= 14; ++n)
            layerOn(plate, numbered("QorT12_TacoSurfTurfPlate", n),
                    {.z = 1, .tag = layerTags[n - 2], .visible = false});
        foodPlates[j] = plate;
    }
    // tapOrder passes this list on as it stands: the plates come first, then the storages, and the
    // grillers last.
    grillerTapList = {foodPlates[0],  foodPlates[1], foodPlates[2], foodPlates[3],
                      sausageStorage, meatStorage,   shrimpTopping, asparagusTopping,
                      cabbageTopping, onionTopping,  grillers[0],   grillers[1],
                      grillers[2],    grillers[3]};

    // One set of hooks serves both foods; startGrilling and grilled tell sausage from meat by the
    // recipe the griller carries.
    SlotCooker::Hooks hooks;
    hooks.cookSound = "bbq_truck 3.mp3";
    hooks.onStart = [this](MSSprite* griller, float t, float, bool) { startGrilling(griller, t); };
    hooks.onCooked = [this](MSSprite* griller, float b, bool burning) {
        grilled(griller, b, burning);
    };
    // The griller's food: its part on a plate, its burnt piece to the dustbin.
    auto input = [&hooks](MSSprite* storage, int marker, int part, int burnt) {
        // hooks is borrowed by reference, which holds because input is called only within this
        // function.
        InputCooker::Input in{storage, marker, part, hooks, {}};
        in.plating.burntTag = burnt;
        // part is captured by value because this callback is used after input has returned, when a
        // reference to the parameter would no longer hold.
        in.plating.show = [part](MSSprite* plate, MSSprite*) {
            enterPart(plate, part, hopsToCentre());
        };
        return in;
    };
    // Sausage is marked 501 on the griller and lands on the plate as kTaco; meat is marked 507 and
    // lands as kSurfTurf. The storages, grillers and plates must all exist by now.
    grillLine = InputCooker(this, cfg(), t12item::kGriller, grillers, foodPlates,
                            {input(sausageStorage, kTacoFood, kTaco, kSausageBurnt),
                             input(meatStorage, kSurfTurfFood, kSurfTurf, kMeatBurnt)});
    // Comes after the cooker and the storages are set, because the stations are handed pointers to
    // them.
    registerGrillerStations();
    // Grillers and plates are locked by the same griller item, so its upgrade governs both rows.
    lockSlotsAbove(grillers, cfg(), t12item::kGriller);
    lockSlotsAbove(foodPlates, cfg(), t12item::kGriller);
}

// The four grillers: their pictures, glow and flames, the sausage and meat
// each can grill, raw, cooked and burnt, and their steam and smoke.
void QorT12_SurfTurf::buildGrillers() {
    const Vec2 grillAt[4] = {Vec2(850, 187), Vec2(1021, 195), Vec2(807, 309), Vec2(951, 316)};
    const float grillScale[4] = {1, 1, 0.87f, 0.87f};
    for (int i = 0; i < 4; ++i) {
        // z falls from 10 to 7, so the front grillers cover those behind. The identities count up
        // from kGriller1 and are the ones barPositions uses to place each griller's bar.
        MSSprite* griller = stationSprite(playArea, "QorT12_Griller1.png",
                                          {.at = grillAt[i],
                                           .z = 10 - i,
                                           .index = i,
                                           .identity = kGriller1 + i,
                                           .scale = grillScale[i]});
        layerOn(griller, "QorT12_Griller2.png", {.z = 1, .tag = slot::kKeep});
        // Its glow: hidden with the food at a reset, pulsing while it grills.
        MSSprite* glow = createTPSprite(griller, "QorT12_Griller4.png", Vec2(100, 90), 1);
        glow->setTag(kGlow);
        // Opacity 0 keeps the glow unseen until startGrilling begins its fade between 50 and 255.
        glow->setOpacity(0);
        layerOn(griller, "QorT12_Griller3.png", {.z = 1, .tag = slot::kKeep});
        // The flames burn from the moment the griller is built, not from the first cooking.
        emitter(griller, "T23_ParticleGrill2.plist",
                {.at = centreOf(griller) + Vec2(0, 10),
                 .z = 1,
                 .scale = 0.9f,
                 .tag = kGrillFlames,
                 .running = true});
        food(griller, "QorT12_TC_SausageRaw.png", kSausageRaw);
        food(griller, "QorT12_TC_SausageReady.png", kSausageCooked);
        food(griller, "QorT12_TC_SausageBurn.png", kSausageBurnt);
        food(griller, "QorT12_ST_MeatRaw.png", kMeatRaw);
        food(griller, "QorT12_ST_MeatReady.png", kMeatCooked);
        food(griller, "QorT12_ST_MeatBurn.png", kMeatBurnt);
        // Steam and smoke lie at z 5, above the food at z 1; startGrilling sets off the steam.
        emitter(griller, SteamPlistData, {.at = centreOf(griller), .z = 5, .tag = slot::kSteam});
        emitter(griller, BurnPlistData, {.at = centreOf(griller), .z = 5, .tag = slot::kSmoke});
        grillers[i] = griller;
    }
}

// The grill sizzles and glows; a sausage browns where it lies, a piece of
// meat turns over halfway: its raw side rises and goes, the cooked side comes
// down in its place.
void QorT12_SurfTurf::startGrilling(MSSprite* griller, float t) {
    // A fade from an earlier round is stopped first so that loops do not pile up, and the glow is
    // made visible again because a reset hides it.
    forChildren(griller, kGlow, [](Node* glow) {
        glow->stopAllActions();
        glow->setVisible(true);
        fadeLoop(glow, 0.5f, 50, 0.5f, 255);
    });
    // The food marker has to be on the griller before this hook runs; a value other than 501 is
    // treated as meat.
    const bool sausage = griller->getReceipe() == kTacoFood;
    const Vec2 home(0, 0);
    // The last round leaves the raw sausage at opacity 0 and the raw meat hidden and turned, so
    // scale, opacity, angle, place and visibility are all put back before new actions start.
    forChildren(griller, sausage ? kSausageRaw : kMeatRaw, [t, sausage, home](Node* raw) {
        raw->stopAllActions();
        raw->setScale(0);
        raw->setOpacity(255);
        raw->setRotation(0);
        raw->setPosition(home);
        raw->setVisible(true);
        // Runs side by side with the action started below, so stopAllActions has to stay ahead of
        // both.
        popThenTremble(raw);
        using K = TimelineStep::Kind;
        // The raw sausage stays opaque for the whole of t while the cooked one fades in over it,
        // then vanishes at once, so the griller does not show through in between. For meat the
        // steps are shares of t: with t = 10 s the raw side rises from 5 s to 5.5 s, is hidden
        // there and travels back unseen.
        if (sausage)
            raw->runAction(Sequence::create(DelayTime::create(t), FadeTo::create(0, 0)));
        else
            raw->runAction(timelineAction({{K::Wait, 0.5f},
                                           {K::MoveAndTurn, 0.05f, home + Vec2(0, 80), 90},
                                           {K::Hide},
                                           {K::MoveAndTurn, 0.05f, home, 360}},
                                          t));
    });
    // The cooked picture starts at full scale with no pop, since it takes the place of food that
    // already lies there.
    forChildren(griller, sausage ? kSausageCooked : kMeatCooked, [t, sausage, home](Node* cooked) {
        cooked->stopAllActions();
        cooked->setScale(1);
        cooked->setRotation(0);
        cooked->setPosition(home);
        wobble(cooked, 1, kJitter, false);
        if (sausage) {
            cooked->setOpacity(0);
            cooked->setVisible(true);
            cooked->runAction(FadeIn::create(t));
            return;
        }
        using K = TimelineStep::Kind;
        // The cooked meat waits hidden where the raw side's rise ends, 80 up and turned by 90
        // degrees. Its wait of 0.55 is the raw side's 0.5 + 0.05, so with t = 10 s it appears at
        // 5.5 s and is down at 6 s. Change the numbers of both timelines together, or the piece
        // jumps or is missing for a moment.
        cooked->setOpacity(255);
        cooked->setVisible(false);
        cooked->setRotation(90);
        cooked->setPosition(home + Vec2(0, 80));
        cooked->runAction(
            timelineAction({{K::Wait, 0.55f}, {K::Show}, {K::MoveAndTurn, 0.05f, home, 360}}, t));
    });
    restartParticles(griller, slot::kSteam);
}

// Cooked (the sound stopped, a lesson moved on): food that may burn stops
// trembling and browns into its burnt look over the burn time.
void QorT12_SurfTurf::grilled(MSSprite* griller, float b, bool burning) {
    // Food that cannot burn is left just as startGrilling set it going.
    if (!burning) return;
    const bool sausage = griller->getReceipe() == kTacoFood;
    const int cooked = sausage ? kSausageCooked : kMeatCooked;
    const int burnt = sausage ? kSausageBurnt : kMeatBurnt;
    // The burnt picture is squared up along with the cooked one, so the two lie exactly on each
    // other while one turns into the other.
    for (int tag : {cooked, burnt})
        forChildren(griller, tag, [](Node* c) {
            c->stopAllActions();
            c->setScale(1);
            c->setRotation(0);
            c->setPosition(Vec2(0, 0));
        });
    // Has to follow the loop above, whose stopAllActions would otherwise cancel the fade.
    fadeToBurnt(griller, cooked, burnt, b);
}

// Both storages feed the one grillLine, and the griller row works on it too, so the three must be
// given the same cooker.
void QorT12_SurfTurf::registerGrillerStations() {
    // A stagger of 0 lets the sausages hop together, while the meat's pieces below start 0.04 s
    // apart.
    stations.add(inputStorage(
        this, {.cooker = &grillLine, .storage = sausageStorage, .hop = restartHop(0, 0.11f, 25)}));
    stations.add(inputStorage(
        this, {.cooker = &grillLine, .storage = meatStorage, .hop = restartHop(0.04f, 0.11f, 25)}));
    // Each topping row is given all four plates, and its rule picks among them: shrimp and
    // asparagus ask for surf and turf on the plate, cabbage and onion for a taco.
    stations.add(toppingTapRow(this, {.storage = shrimpTopping,
                                      .dishes = foodPlates,
                                      .rule = kShrimpRule,
                                      .sound = "extra item add.mp3",
                                      .motion = grillTopping(0.06f)}));
    stations.add(toppingTapRow(this, {.storage = asparagusTopping,
                                      .dishes = foodPlates,
                                      .rule = kAsparagusRule,
                                      .sound = "extra item add.mp3",
                                      .motion = grillTopping(0.05f)}));
    stations.add(toppingTapRow(this, {.storage = cabbageTopping,
                                      .dishes = foodPlates,
                                      .rule = kCabbageRule,
                                      .sound = "extra item add.mp3",
                                      .motion = grillTopping(0.04f)}));
    // The stagger shrinks as a storage's pictures grow in number, from 0.06 s for the shrimp's 3
    // to 0.03 s for the onion's 9.
    stations.add(toppingTapRow(this, {.storage = onionTopping,
                                      .dishes = foodPlates,
                                      .rule = kOnionRule,
                                      .sound = "extra item add.mp3",
                                      .motion = grillTopping(0.03f)}));
    stations.add(inputCookerRow(
        this,
        {.cooker = &grillLine,
         .item = t12item::kGriller,
         // The grill's flames burn on at rest.
         .reset = {.after = [](MSSprite* griller) { restartParticles(griller, kGrillFlames); }},
         .cooking = {.barScale = 1.0f}}));
    // The rules name what must be on the plate and what must not, so one row fits. A taco with
    // cabbage makes 502: 504 also needs onion, and 501 allows no cabbage. A new topping has to be
    // added to the forbidden parts of the other rows as well.
    stations.add(dishRow(this, {.dishes = foodPlates,
                                .item = t12item::kGriller,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kGrillRules,
                                         .partItems = {{kTaco, t12item::kSausage},
                                                       {kCabbage, t12item::kCabbage},
                                                       {kOnion, t12item::kOnion},
                                                       {kSurfTurf, t12item::kMeat},
                                                       {kShrimp, t12item::kShrimp},
                                                       {kAsparagus, t12item::kAsparagus}}}}));
}
