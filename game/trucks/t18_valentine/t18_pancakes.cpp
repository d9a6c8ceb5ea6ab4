// The valentine kitchen's pancakes: the batter storage that pours into the
// pans, the pans with their plates, and the kiwi, cherry and chocolate
// toppings, set up and registered.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_item_ids.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_looks.h"
#include "trucks/t18_valentine/t18_station_ids.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;
using namespace t18parts;
using namespace t18looks;

namespace {

// Over a pan that cooks long enough, the bowl pours the batter in three
// drops in 2.1 s (each drop swells one of the pours Raw1 to Raw3); the raw
// batter starts to fade at 1.8 s as the pancake fries in.
constexpr float kPourLasts = 1.8f;

void pourBatter(MSSprite* pan, float t) {
    forChildren(pan, slot::kRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setScale(0);
        raw->setPosition(Vec2(0, 0));
        raw->runAction(
            Sequence::create(DelayTime::create(kPourLasts), FadeOut::create(t - kPourLasts)));
    });
    forChildren(pan, slot::kCooked, [t](Node* cooked) {
        cooked->stopAllActions();
        cooked->setOpacity(0);
        cooked->setVisible(true);
        cooked->setScale(1);
        cooked->setPosition(Vec2(0, 0));
        cooked->runAction(
            Sequence::create(DelayTime::create(kPourLasts), FadeIn::create(t - kPourLasts)));
    });
    Node* bowl = pan->getChildByName("PourBowl");
    if (!bowl) return;
    Node* drop = bowl->getChildByName("Drop");
    Node* stream = bowl->getChildByName("Stream");
    auto dropOf = [pan, drop, stream](int k) {
        return CallFunc::create([pan, drop, stream, k] {
            if (k == 1) {
                drop->setScale(1);
                drop->setPosition(Vec2(84, 54));
                stream->setPosition(Vec2(83, 38));
            }
            stream->setVisible(true);
            const float size[3] = {0.75f, 0.5f, 0};
            drop->runAction(Spawn::create(ScaleTo::create(0.3f, size[k - 1]),
                                          MoveBy::create(0.3f, Vec2(-1, -4))));
            if (Node* pour = pan->getChildByName("Raw" + std::to_string(k))) {
                pour->setVisible(true);
                pour->setScale(0);
                pour->runAction(ScaleTo::create(0.3f, 1));
            }
        });
    };
    auto hideStream = [stream] {
        return CallFunc::create([stream] { stream->setVisible(false); });
    };
    bowl->stopAllActions();
    bowl->setPosition(Vec2(47, 100));
    bowl->runAction(Sequence::create(
        {Show::create(), MoveTo::create(0.2f, Vec2(75, 131)), dropOf(1), RotateTo::create(0.3f, 0),
         hideStream(), RotateTo::create(0.2f, 15), MoveTo::create(0.2f, Vec2(30, 132)), dropOf(2),
         RotateTo::create(0.3f, 0), hideStream(), RotateTo::create(0.2f, 15),
         MoveTo::create(0.2f, Vec2(53, 102)), dropOf(3), RotateTo::create(0.3f, 0), hideStream(),
         RotateTo::create(0.2f, 15), Hide::create()}));
}

// A pancake rises 50 from the plate's origin while it grows in (0.12 s)
// and drops back in 0.08 s, each picture 0.015 s after the one before.
const PartEntry kPancakeLanding{.grow = {.time = 0.12f, .ease = Easing::Plain},
                                .rise = {.height = 50, .time = 0.12f, .drop = 0.08f},
                                .pace = {.stagger = 0.015f},
                                .place = {.at = Vec2(0, 0)}};

// A pan's pictures: its raw, cooked and burnt batter, its steam and smoke,
// and the pouring bowl.
void dressPan(MSSprite* pan) {
    // Pictures 2 to 4 are the three pours of raw batter, each swelling
    // about its own point as it lands.
    const char* pours[3] = {"Raw3", "Raw2", "Raw1"};
    const Vec2 pourAnchors[3] = {Vec2(0.52f, 0.52f), Vec2(0.34f, 0.75f), Vec2(0.7f, 0.74f)};
    for (int n = 2; n <= 10; ++n) {
        const int tag = n <= 4 ? slot::kRaw : n <= 7 ? slot::kCooked : slot::kBurnt;
        MSSprite* layer = cornerLayer(pan, numbered("T18_PanCakePan", n),
                                      {.z = n + 1,
                                       .tag = tag,
                                       .visible = false,
                                       .anchor = n <= 4 ? pourAnchors[n - 2] : Vec2(0.5f, 0.5f)});
        if (n <= 4) layer->setName(pours[n - 2]);
    }
    emitter(pan, SteamPlistData,
            {.at = Vec2(70, 85), .z = 22, .scale = 0.85f, .tag = slot::kSteam});
    emitter(pan, BurnPlistData, {.at = Vec2(70, 85), .z = 22, .scale = 0.85f, .tag = slot::kSmoke});
    // The bowl waits hidden; every pour moves it to its start (47, 100)
    // before showing it.
    MSSprite* bowl = createTPSprite(pan, "T18_PanCakeStorage6.png", Vec2(791, 365), 23);
    bowl->setRotation(15);
    bowl->setTag(slot::kKeepShown);
    bowl->setVisible(false);
    bowl->setName("PourBowl");
    MSSprite* drop = createTPSprite(bowl, "T18_PanCakeStorage6_1.png", Vec2(84, 54), 23);
    drop->setRotation(-12);
    drop->setScale(0);
    drop->setName("Drop");
    MSSprite* stream = createTPSprite(bowl, "T18_PanCakeStorage6_2.png", Vec2(83, 38), 23);
    stream->setRotation(-12);
    stream->setVisible(false);
    stream->setName("Stream");
}

// The batter storage's spoon stirring and the batter's bubbles.
void stirBatter(MSSprite* batterStorage) {
    if (auto* stir = dynamic_cast<MSSprite*>(batterStorage->getChildren().back())) {
        const Vec2 p(3, -10);
        stir->setPosition(p);
        // Six strokes on curves, out and back, then a rest.
        const BezierConfig out{p, p + Vec2(-40, 14), p + Vec2(-10, 28)};
        const BezierConfig back{p + Vec2(10, 28), p + Vec2(20, 14), p};
        stir->runAction(RepeatForever::create(Sequence::create(
            Repeat::create(
                Sequence::create(
                    Spawn::create(BezierTo::create(0.5f, out), RotateTo::create(0.5f, -10)),
                    Spawn::create(BezierTo::create(0.5f, back), RotateTo::create(0.5f, 10))),
                6),
            RotateTo::create(0.3f, 0), DelayTime::create(5))));
    }
    MSSprite* batter = static_cast<MSSprite*>(batterStorage->getChildren().at(1));
    // The batter's bubbles lie by their corner at (12, 26) on it.
    MSSprite* bubbles = cornerLayer(batter, "T18_PanCakeStorage3_1.png",
                                    {.at = Vec2(12, 26), .z = 1, .tag = slot::kKeep});
    bubbles->runAction(frameLoop("T18_PanCakeStorage3_", 1, 16, 0.1f));
}

// The pans and their plates, front to back, numbered from slot 0.
const SpriteRowSpec kPans{.picture = "T18_PanCakePan1.png",
                          .at = {Vec2(874, 168), Vec2(842, 251), Vec2(812, 328)},
                          .scale = {1.0f, 0.9f, 0.8f},
                          .firstIdentity = t18station::kPan1,
                          .z = {9, 8, 7},
                          .item = t18item::kPancakePan,
                          .firstSlot = 0};
const SpriteRowSpec kPanCakePlates{.picture = "T18_PanCakePlate1.png",
                                   .at = {Vec2(730, 169), Vec2(715, 253), Vec2(700, 333)},
                                   .scale = {1.0f, 0.9f, 0.8f},
                                   .firstIdentity = t18station::kPanCakePlate1,
                                   .z = {9, 8, 7},
                                   .item = t18item::kPancakePlate,
                                   .firstSlot = 0};
// The pancakes, which land about their own point, with their chocolate
// syrup, kiwis and cherries.
constexpr Vec2 kPancakePivot{0.4f, 0.4f};
// clang-format off
constexpr DishLayer kPanCakePlateLayers[] = {
    {2, kPancake, 1, kPancakePivot},
    {3, kPancake, 1, kPancakePivot},
    {4, kChocolateSyrup, 1, kCentrePivot},
    {5, kPancake, 1, kPancakePivot},
    {6, kChocolateSyrup, 1, kCentrePivot},
    {7, kPancake, 1, kPancakePivot},
    {8, kChocolateSyrup, 1, kCentrePivot},
    {9, kKiwi, 1, kCentrePivot},
    {10, kKiwi, 1, kCentrePivot},
    {11, kKiwi, 1, kCentrePivot},
    {12, kCherry, 1, kCentrePivot},
    {13, kCherry, 1, kCentrePivot},
    {14, kCherry, 1, kCentrePivot},
    {15, kCherry, 1, kCentrePivot},
    {16, kCherry, 1, kCentrePivot},
};
// clang-format on

}  // namespace

void QorT18_Valentine::setupPanCake() {
    if (!owned(t18recipe::kPancake)) return;
    // Each pan comes before its plate at one z.
    pans = spriteRow(kPans);
    panCakePlates = spriteRow(kPanCakePlates, "T18_PanCakePlate", kPanCakePlateLayers);
    for (MSSprite* pan : pans) dressPan(pan);
    lockRow(kPans, pans, cfg());
    lockRow(kPanCakePlates, panCakePlates, cfg());

    batterStorage = dressed(playArea, cfg(), "T18_PanCakeStorage", 5, Vec2(903, 69), 11,
                            t18station::kBatterStorage, -1);
    stirBatter(batterStorage);
    kiwiTopping = dressed(playArea, cfg(), "T18_PanCakeKivi", 8, Vec2(537, 56), 10,
                          t18station::kKiwiTopping, 12);
    cherryTopping = dressed(playArea, cfg(), "T18_PanCakeCherry", 8, Vec2(786, 59), 10,
                            t18station::kCherryTopping, 9);
    // The cherry box's front stays put while the cherries hop.
    stayStill(cherryTopping, {8});
    chocolateSyrup = dressed(playArea, cfg(), "T18_PanCakeChocolate", 6, Vec2(661, 60), 10,
                             t18station::kChocolateSyrup, 11);
    panCakeSprites = {panCakePlates[0], panCakePlates[1], panCakePlates[2], batterStorage,
                      chocolateSyrup,   kiwiTopping,      cherryTopping,    pans[0],
                      pans[1],          pans[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        if (t > kPourLasts)
            pourBatter(pan, t);
        else
            rawFadesToCooked(pan, t);
    };
    hooks.onCooked = cookedFadesToBurnt;
    panLine = SlotCooker(this, cfg(), t18item::kPancakePan, pans, hooks);
    Plating::Params plating;
    plating.targets = rowOf(panCakePlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kPancake, kPancakeLanding);
        TapEffect(plate);
    };
    panPlating = Plating(this, plating);
    registerPanCakeStations();
}

void QorT18_Valentine::registerPanCakeStations() {
    // The batter storage makes no move of its own.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = batterStorage,
                                        .feeds = {.station = t18station::kPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .hop = {.off = true}}));
    const ToppingMotion fruit{
        .hop = kToppingHop,
        .entry =
            risesIn({.height = 40, .up = 0.1f, .grow = 0.06f, .drop = 0.06f, .stagger = 0.01f})};
    stations.add(toppingTapRow(this, {.storage = kiwiTopping,
                                      .dishes = panCakePlates,
                                      .rule = kKiwiRule,
                                      .sound = "extra item add.mp3",
                                      .motion = fruit}));
    stations.add(toppingTapRow(this, {.storage = cherryTopping,
                                      .dishes = panCakePlates,
                                      .rule = kCherryRule,
                                      .sound = "extra item add.mp3",
                                      .motion = fruit}));
    // The syrup swells over its mark and settles; its bottle stays still.
    stations.add(toppingTapRow(
        this,
        {.storage = chocolateSyrup,
         .dishes = panCakePlates,
         .rule = kChocolateSyrupRule,
         .sound = "cream add.mp3",
         .motion = {.hop = {.off = true},
                    .entry = {.grow = {.time = 0.12f, .peak = Vec2(1.1f, 1.1f), .settle = 0.08f},
                              .pace = {.stagger = 0.005f}}}}));
    // An empty slot shows nothing burnt.
    stations.add(cookerRow(this, {.slots = pans,
                                  .item = t18item::kPancakePan,
                                  .plating = &panPlating,
                                  .reset = {.after = burntUnseen},
                                  .output = {.targets = rowOf(panCakePlates), .part = kPancake},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(
        dishRow(this, {.dishes = panCakePlates,
                       .item = t18item::kPancakePlate,
                       .dish = {.pickUpSound = "pick 2_common.mp3",
                                .rules = &kPancakeRules,
                                .partItems = {{kPancake, t18item::kBatter},
                                              {kKiwi, t18item::kKiwi},
                                              {kCherry, t18item::kCherry},
                                              {kChocolateSyrup, t18item::kChocolateSyrp}}}}));
}
