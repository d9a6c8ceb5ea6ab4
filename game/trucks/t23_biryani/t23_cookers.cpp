// The biryani kitchen's pans: biryani pans over the grill with their plates,
// beans, chicken and eggs; maamoul pans in hot oil with their plates,
// chocolate and kiwi.
#include <vector>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/hit_rects.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t23_biryani/t23_biryani.h"
#include "trucks/t23_biryani/t23_cfg.h"
#include "trucks/t23_biryani/t23_item_ids.h"
#include "trucks/t23_biryani/t23_kitchen_parts.h"
#include "trucks/t23_biryani/t23_station_ids.h"

using namespace engine;
using namespace t23parts;
using namespace t23station;

namespace {

constexpr int kDoughTurn = 1010;  // the action tag of the dough's kneading
constexpr int kBubbles = 1207;    // a maamoul pan's calm oil bubbles
constexpr int kBoil = 1208;       // and its fierce ones while it fries
// The rest point of both the water and the rice in a biryani pan. The rice drops to it from 20
// above when cooking starts, so moving it moves both, while the steam and smoke have their own
// point at (82, 77).
const Vec2 kPanContent(85, 85);

// A layer centred on its parent that pivots on `anchor`: its grows and
// turns start there (a picture of the parent's size lies on the parent's
// origin, so it stands where a corner layer would).
MSSprite* pivotedLayer(MSSprite* parent, const std::string& picture, int z, int tag, bool shown,
                       Vec2 anchor) {
    MSSprite* layer = layerOn(parent, picture, {.z = z, .tag = tag, .visible = shown});
    pivotAt(layer, anchor);
    return layer;
}

// Cooked food grows onto the plate; burnt food flies as the burnt picture
// its raw food carries.
Plating::Params growOnto(SpriteRow plates, int part) {
    // The food swells to 1.2 times its size in 0.24 s and settles in 0.06 s, 0.3 s in all. The
    // parameters come back by value, so a caller can still change them before it builds its
    // Plating, as the maamoul line does with its show step.
    Plating::Params p = platingOnto(plates, part, 0, [](MSSprite* food, float) {
        enterPart(
            food,
            {.grow = {
                 .time = 0.24f, .ease = Easing::Plain, .peak = Vec2(1.2f, 1.2f), .settle = 0.06f}});
    });
    // The burnt picture is a child of the raw one and not of the pan, so the search names both
    // tags, the outer one first.
    p.burntFood = [](MSSprite* pan) -> ThrownFood {
        return burntPieceIn(pan, slot::kRaw, slot::kBurnt);
    };
    return p;
}

// A pan's food: the raw picture at `at`, carrying the cooked and burnt ones
// at its centre, so that they drop, grow and shake with it.
void panFood(MSSprite* pan, const char* raw, const char* cooked, const char* burnt,
             const Vec2& at) {
    // The nesting is pan, then raw, then cooked and burnt. Code that wants a cooked or burnt look
    // has to go through the raw picture, as carriedCooked and carriedBurntUnseen do. The three
    // start hidden; a line's onStart shows the raw and cooked ones.
    MSSprite* food = layerOn(pan, raw, {.z = 1, .tag = slot::kRaw, .visible = false});
    food->setPosition(at);
    layerOn(food, cooked, {.tag = slot::kCooked, .visible = false});
    layerOn(food, burnt, {.tag = slot::kBurnt, .visible = false});
}

// The cooked looks the pan's raw food carries.
std::vector<MSSprite*> carriedCooked(MSSprite* pan) {
    // Both onStart hooks take the looks from here to fade them in. A pan without raw food gives an
    // empty list, and their loops then do nothing.
    std::vector<MSSprite*> looks;
    for (MSSprite* raw : childrenTagged(pan, slot::kRaw))
        for (MSSprite* cooked : childrenTagged(raw, slot::kCooked)) looks.push_back(cooked);
    return looks;
}

// An emptied pan: the burnt look its raw food carries stands still, unseen.
void carriedBurntUnseen(MSSprite* pan) {
    // Both kinds of pan call this after a reset. The burnt look's actions stop before it is
    // hidden, so that a fade still running on it cannot go on changing its opacity afterwards.
    forChildren(pan, slot::kRaw, [](Node* raw) {
        forChildren(raw, slot::kBurnt, [](Node* burnt) { burnt->stopAllActions(); });
        burntUnseen(raw);
    });
}

// The water or oil of every open pan moves for ever; a locked pan's stays still.
void simmerOpenPans(SpriteRow pans, const char* stem, int last) {
    // Full opacity is the sign of an open pan here, so the locks have to be set before this call;
    // both callers run lockSlotsAbove first. The liquid is found by its kKeepShown tag, and
    // another layer of the pan with that tag would be given the same frames.
    for (MSSprite* pan : pans)
        if (pan->getOpacity() == 255)
            forChildren(pan, slot::kKeepShown, [stem, last](Node* liquid) {
                liquid->runAction(frameLoop(stem, 0, last, 0.08f));
            });
}

}  // namespace

// Both pans: a lesson waiting for the pan moves on once the food is cooked;
// cooked food turns burnt over the burn time, and burnt food hides the raw
// picture beneath it and smokes.
void QorT23_Biryani::burnLooks(SlotCooker::Hooks& hooks) {
    // This fills in onCooked and onBurnt and leaves the caller's onStart alone. Both lines call it
    // before they hand the hooks to their SlotCooker, so that the cooker receives the three
    // together.
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) cookedTurnsBurnt(raw, b, burning);
    };
    hooks.onBurnt = [](MSSprite* pan) {
        // The raw picture goes by its opacity and not by setVisible(false): the burnt look is its
        // child and would vanish with it. The next onStart has to bring the opacity back to 255.
        forChildren(pan, slot::kRaw, [](Node* raw) { raw->setOpacity(0); });
        burntStartsSmoke(pan);
    };
}

// --- Biryani ----------------------------------------------------------------------

void QorT23_Biryani::setUpBiryani() {
    // Without the recipe nothing is built: the sprite pointers stay null and the tap list stays
    // empty. With it the order matters, as the tap list, the cooking line and the stations all
    // take the sprites that the three create steps make.
    if (!owned(t23recipe::kBiryani)) return;
    createBiryaniStorages();
    createBiryaniPans();
    createBiryaniPlates();
    biryaniTapList = {riceStorage,      beansStorage,    chickenStorage, eggStorage,
                      biryaniPans[0],   biryaniPans[1],  biryaniPans[2], biryaniPlates[0],
                      biryaniPlates[1], biryaniPlates[2]};
    setUpBiryaniLine();
    registerBiryaniStations();
}

// The rice storage and the three toppings' storages.
void QorT23_Biryani::createBiryaniStorages() {
    // The rice names no lockItem, unlike the three toppings, so owning the recipe is enough to
    // have it. The layer counts given to these storages (4, 2, 4 and 5) belong with the hop ranges
    // in registerBiryaniStations: the eggs' 5 layers go with pieces 2 to 5.
    riceStorage = storageOf(
        cfg(), "QorT23_BiryaniRice", 4,
        {.at = Vec2(302, 34), .z = 2, .identity = kRiceStorage, .first = 0, .plain = true});
    beansStorage = storageOf(cfg(), "QorT23_BiryaniBeans", 2,
                             {.at = Vec2(397, 161),
                              .z = 4,
                              .identity = kBeansStorage,
                              .lockItem = t23item::kBeans,
                              .first = 0,
                              .plain = true});
    chickenStorage = storageOf(cfg(), "QorT23_BiryaniChicken", 4,
                               {.at = Vec2(422, 257),
                                .z = 3,
                                .identity = kChickenStorage,
                                .lockItem = t23item::kChicken,
                                .first = 0,
                                .plain = true,
                                .firstZ = 1});
    eggStorage = storageOf(cfg(), "QorT23_BiryaniEgg", 5,
                           {.at = Vec2(441, 335),
                            .z = 2,
                            .identity = kEggStorage,
                            .lockItem = t23item::kEggs,
                            .first = 0,
                            .plain = true});
}

// The grill and its three pans, their water simmering while they are open.
void QorT23_Biryani::createBiryaniPans() {
    // The grill stands at z 1, beneath the pans at 4, 3 and 2. It is kept in no member, since
    // nothing changes it once it is built.
    MSSprite* grill = createTPSprite(playArea, "QorT23_BiryaniPanGrill0.png", Vec2(272, 173), 1);
    for (int k = 1; k <= 4; ++k) {
        MSSprite* layer = layerOn(grill, numbered("QorT23_BiryaniPanGrill", k));
        // The second picture glows: its opacity swings between 150 and 255, half a second each
        // way.
        if (k == 2) fadeLoop(layer, 0.5f, 150, 0.5f, 255);
    }

    // The pans recede up the screen: the higher a pan stands, the smaller its scale and the lower
    // its z, so a nearer pan covers the one behind it. The first is at y 160 with scale 1.0 and z
    // 4, the last at y 326 with 0.8 and 2.
    const SpriteRowSpec panRow{.picture = "QorT23_BiryaniPan0.png",
                               .at = {Vec2(246, 160), Vec2(280, 250), Vec2(309, 326)},
                               .scale = {1.0f, 0.9f, 0.8f},
                               .firstIdentity = kBiryaniPan1,
                               .z = {4, 3, 2}};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        // Depth inside the pan: the water at 0, the rice and then the steam at 1, this picture at
        // 2 in front of them. The smoke shares z 2 but is added later, so it is drawn over this
        // picture.
        layerOn(pan, "QorT23_BiryaniPan1.png", {.z = 2, .tag = slot::kKeep});
        // Kept shown, not shown again (101), a fault's mend: a reset stops
        // a shown-again child's actions, so the water would stand frozen
        // from the pan's first dish on, not move for the whole level.
        MSSprite* water =
            layerOn(pan, "QorT23_BiryaniPanWaterAnim0.png", {.tag = slot::kKeepShown});
        water->setPosition(kPanContent);
        panFood(pan, "QorT23_BiryaniRiceRawAnim0.png", "QorT23_BiryaniRiceReadyAnim0.png",
                "QorT23_BiryaniRiceInPan_Burn.png", kPanContent);
        emitter(pan, SteamPlistData, {.at = Vec2(82, 77), .z = 1, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = Vec2(82, 77), .z = 2, .tag = slot::kSmoke});
        biryaniPans[i] = pan;
    }
    // The locks come before the simmer, which tells open pans from locked ones by the opacity they
    // have at that moment.
    lockSlotsAbove(biryaniPans, cfg(), t23item::kBiryaniPan);
    simmerOpenPans(biryaniPans, "QorT23_BiryaniPanWaterAnim", 15);
}

// The three plates with a layer for each part.
void QorT23_Biryani::createBiryaniPlates() {
    const SpriteRowSpec plateRow{.picture = "QorT23_BiryaniPlate0.png",
                                 .at = {Vec2(561, 170), Vec2(566, 260), Vec2(567, 339)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kBiryaniPlate1,
                                 .z = {4, 3, 2}};
    // Plate picture k takes the tag at k - 1: picture 1 is the biryani, 2 the beans, 3 the
    // chicken, 4 the egg. The topping rules and the dish row's partItems go by these tags, so a
    // changed order here would show one topping's picture for another.
    const int layerTags[4] = {kBiryani, kBeans, kChicken, kEgg};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        for (int k = 1; k <= 4; ++k)
            pivotedLayer(plate, numbered("QorT23_BiryaniPlate", k), 0, layerTags[k - 1], false,
                         Vec2(0.5f, 0));
        // Only the lower four fifths of a plate answer a tap, measured on its
        // unscaled picture from its place (a far plate's a little beyond
        // its smaller drawing).
        setHitRect(plate, ownRectOf(plate, pictureRectInParent(plate, 0.5f, 0.5f, 1.0f, 0.8f)),
                   true);
        biryaniPlates[i] = plate;
    }
    lockSlotsAbove(biryaniPlates, cfg(), t23item::kBiryaniPlate);
}

// The pans cook the rice; the plating grows it onto the first plate free.
void QorT23_Biryani::setUpBiryaniLine() {
    SlotCooker::Hooks hooks;
    // The time t sets the pace of the whole start. With t = 10 s the rice drops for 0.5 s, while
    // the cooked look fades in over the full 10 s and the boiling sound is given the same length.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        restartParticles(pan, slot::kSteam);
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
            // The frame loop of the last dish does not end by itself, so it is stopped before a
            // new one starts; otherwise the two would run on the same sprite. Full opacity is set
            // again because burnt rice leaves the raw picture at 0.
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setPosition(kPanContent + Vec2(0, 20));
            raw->setVisible(true);
            raw->runAction(MoveTo::create(0.05f * t, kPanContent));
            raw->runAction(frameLoop("QorT23_BiryaniRiceRawAnim", 0, 15, 0.08f));
        }
        for (MSSprite* ready : carriedCooked(pan)) {
            // The cooked look lies over the raw rice from the start and is made visible at opacity
            // 0, so that the fade alone brings it out.
            ready->stopAllActions();
            ready->setOpacity(0);
            ready->setScale(1);
            ready->setVisible(true);
            ready->runAction(FadeIn::create(t));
            ready->runAction(frameLoop("QorT23_BiryaniRiceReadyAnim", 0, 15, 0.08f));
        }
        // The sound runs on the kitchen and not on the pan or its food, so stopping their actions
        // does not touch it.
        runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
    };
    burnLooks(hooks);
    biryaniLine = SlotCooker(this, cfg(), t23item::kBiryaniPan, biryaniPans, hooks);
    biryaniPlating = Plating(this, growOnto(biryaniPlates, kBiryani));
}

// The stations get biryaniLine and biryaniPlating by address, so both must be members that outlast
// this call, and setUpBiryaniLine fills them first.
void QorT23_Biryani::registerBiryaniStations() {
    // The rice storage makes no move of its own beyond the tap's squash.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = riceStorage,
                                        .feeds = {.station = kBiryaniPan1, .oneSlot = true},
                                        .line = &biryaniLine,
                                        .hop = kNoHop}));
    stations.add(toppingTapRow(
        this, {.storage = beansStorage,
               .dishes = rowOf(biryaniPlates),
               .rule = kBeansRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesHop(1, 2, 30, 0.1f),
                          .entry = growsHopping(
                              {.grow = 0.15f, .height = 40, .time = 0.2f, .delay = 0.1f})}}));
    // The hop starts at piece 2: the chicken's first picture stands in front with z 1 and keeps
    // still. On the plate the piece grows for 0.15 s and hops after 0.1 s, so the hop begins
    // before the growth has ended.
    stations.add(toppingTapRow(
        this, {.storage = chickenStorage,
               .dishes = rowOf(biryaniPlates),
               .rule = kChickenRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesHop(2, 4, 30, 0.1f),
                          .entry = growsHopping(
                              {.grow = 0.15f, .height = 20, .time = 0.2f, .delay = 0.1f})}}));
    stations.add(toppingTapRow(
        this, {.storage = eggStorage,
               .dishes = rowOf(biryaniPlates),
               .rule = kEggRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesHop(2, 5, 30, 0.1f),
                          .entry = growsHopping(
                              {.grow = 0.15f, .height = 20, .time = 0.2f, .delay = 0.1f})}}));
    stations.add(cookerRow(this, {.slots = rowOf(biryaniPans),
                                  .item = t23item::kBiryaniPan,
                                  .plating = &biryaniPlating,
                                  .reset = {.after =
                                                [](MSSprite* pan) {
                                                    // The burnt look is a child of the raw food, so this
                                                    // hook puts it away itself, and it stops the smoke
                                                    // that burntStartsSmoke set going.
                                                    carriedBurntUnseen(pan);
                                                    stopParticles(pan, slot::kSmoke);
                                                }},
                                  .output = {.targets = rowOf(biryaniPlates), .part = kBiryani},
                                  .cooking = {.barScale = 1.0f}}));
    // The tags on the left are those of the plate's layers from createBiryaniPlates; each is
    // matched with its item. A new topping needs its layer, its rule and its entry here.
    stations.add(dishRow(this, {.dishes = rowOf(biryaniPlates),
                                .item = t23item::kBiryaniPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kBiryaniRules,
                                         .partItems = {{kBiryani, t23item::kBiryaniRaw},
                                                       {kBeans, t23item::kBeans},
                                                       {kChicken, t23item::kChicken},
                                                       {kEgg, t23item::kEggs}}}}));
}

// --- Maamoul ----------------------------------------------------------------------

void QorT23_Biryani::setUpMaamoul() {
    // Without the recipe maamoulDough stays null, which maamoulRawEffect checks for itself.
    if (!owned(t23recipe::kMaamoul)) return;
    maamoulStorage = stationSprite(playArea, "QorT23_MaamoulStorage0.png",
                                   {.at = Vec2(746, 40), .z = 3, .identity = kMaamoulStorage});
    layerOn(maamoulStorage, "QorT23_MaamoulStorage1.png", {.tag = slot::kKeep});
    layerOn(maamoulStorage, "QorT23_MaamoulStorage2.png", {.z = 1, .tag = slot::kKeep});
    // The layer turns about a point right of and above its middle. maamoulRawEffect finds it by
    // the name "Dough"; under another name it would just stand still, as a failed search is passed
    // over without a word.
    pivotedLayer(maamoulStorage, "QorT23_MaamoulStorage3.png", 1, slot::kKeep, true,
                 Vec2(0.59f, 0.62f))
        ->setName("Dough");
    maamoulDough = layerOn(maamoulStorage, "QorT23_MaamoulRawAnim0.png", {.tag = slot::kKeep});
    maamoulDough->setPosition(centreOf(maamoulStorage) + Vec2(2, 15));
    maamoulDough->setName("NotJump");
    // The dough kneads once as the kitchen is built. The call has to follow both dough layers,
    // since it uses the member and looks up the name.
    maamoulRawEffect();

    chocoStorage = storageOf(cfg(), "QorT23_MaamoulChoco", 2,
                             {.at = Vec2(634, 46),
                              .z = 3,
                              .identity = kChocoStorage,
                              .lockItem = t23item::kChocolateCream,
                              .first = 0,
                              .plain = true,
                              .firstZ = 1});
    // The layers are added as two bowl pictures, four kiwis and four more bowl pictures. Counted
    // in that order, the hop of pieces 3 to 5 moves the first three kiwis and that of 7 to 10 the
    // last four bowl pictures. A layer put in between would shift both ranges.
    kiwiStorage = stationSprite(playArea, "QorT23_MaamoulKiwi0.png",
                                {.at = Vec2(478, 38), .z = 3, .identity = kKiwiStorage});
    layerOn(kiwiStorage, "QorT23_MaamoulKiwiBowl0.png", {.tag = slot::kKeep});
    layerOn(kiwiStorage, "QorT23_MaamoulKiwiBowl1.png", {.z = 1, .tag = slot::kKeep});
    for (int k = 1; k <= 4; ++k)
        layerOn(kiwiStorage, numbered("QorT23_MaamoulKiwi", k),
                {.z = k == 4 ? 2 : 0, .tag = slot::kKeep});
    for (int k = 2; k <= 5; ++k)
        layerOn(kiwiStorage, numbered("QorT23_MaamoulKiwiBowl", k), {.tag = slot::kKeep});
    // This storage is built by hand without a lockItem, so it is locked here while its item's
    // level is below 1.
    if (cfg()->getItemDetails(t23item::kKiwi).level < 1) lockStation(kiwiStorage);
    setUpMaamoulPans();
    setUpMaamoulLine();
    registerMaamoulStations();
}

// The stove with its two pans, and the plates.
void QorT23_Biryani::setUpMaamoulPans() {
    createTPSprite(playArea, "QorT23_MaamoulPanStove.png", Vec2(843, 249), 2);
    const Vec2 panAt[2] = {Vec2(851, 223), Vec2(814, 338)};
    const float panScale[2] = {1.0f, 0.9f};
    // The identities are counted up from kMaamoulPan1, so the second pan's must be the next
    // number. The index starts at 1 while the array starts at 0: the pan at i = 1 has index 2 and
    // z 3.
    for (int i = 0; i < 2; ++i) {
        MSSprite* pan = stationSprite(playArea, "QorT23_MaamoulPan0.png",
                                      {.at = panAt[i],
                                       .z = 4 - i,
                                       .index = i + 1,
                                       .identity = kMaamoulPan1 + i,
                                       .scale = panScale[i]});
        layerOn(pan, "QorT23_MaamoulPan1.png", {.z = 2, .tag = slot::kKeep});
        MSSprite* oil = layerOn(pan, "QorT23_MaamoulPanOilAnim0.png", {.tag = slot::kKeepShown});
        oil->setPosition(Vec2(78, 62));
        // The food rests at the pan's centre, not at the oil's point (78, 62). onStart works out
        // the same centre again, so a new place has to be set in both.
        panFood(pan, "QorT23_MaamoulInPan_Raw.png", "QorT23_MaamoulInPan_Ready.png",
                "QorT23_MaamoulInPan_Burn.png", centreOf(pan));
        // The calm bubbles run from the start, as after every reset.
        emitter(pan, "QorT23_MaamoulPanOilBubbleLess.plist",
                {.at = Vec2(78, 62), .z = 1, .tag = kBubbles, .running = true});
        // The fierce bubbles are not set running here; onStart starts them and restMaamoulPan
        // stops them. The calm ones are left alone when frying starts.
        emitter(pan, "QorT23_MaamoulPanOilBubble.plist",
                {.at = Vec2(78, 62), .z = 1, .tag = kBoil});
        const Vec2 smokeAt = centreOf(pan) - Vec2(0, 10);
        emitter(pan, SteamPlistData, {.at = smokeAt, .z = 2, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = smokeAt, .z = 2, .tag = slot::kSmoke});
        maamoulPans[i] = pan;
    }
    lockSlotsAbove(maamoulPans, cfg(), t23item::kMaamoulPan);
    simmerOpenPans(maamoulPans, "QorT23_MaamoulPanOilAnim", 10);

    const SpriteRowSpec plateRow{.picture = "QorT23_MaamoulPlate0.png",
                                 .at = {Vec2(726, 154), Vec2(707, 249), Vec2(691, 335)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kMaamoulPlate1,
                                 .z = {4, 3, 2}};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // This layer is given no tag, and the plating's show step finds it as a child with tag -1.
        // Another untagged layer on the plate would appear together with it.
        layerOn(plate, "QorT23_MaamoulPlate1.png", {.visible = false});
        pivotedLayer(plate, "QorT23_MaamoulPlate2.png", 0, kMaamoul, false, Vec2(0.5f, 0));
        // The pivots decide how a part grows: the maamoul upwards from its foot, the chocolate
        // downwards from its top edge, the kiwi about a point four fifths of the way up.
        pivotedLayer(plate, "QorT23_MaamoulPlate3.png", 0, kChoco, false, Vec2(0.5f, 1.0f));
        pivotedLayer(plate, "QorT23_MaamoulPlate4.png", 0, kKiwi, false, Vec2(0.5f, 0.8f));
        maamoulPlates[i] = plate;
    }
    lockSlotsAbove(maamoulPlates, cfg(), t23item::kMaamoulPlate);
    maamoulTapList = {maamoulStorage, chocoStorage,     kiwiStorage,      maamoulPans[0],
                      maamoulPans[1], maamoulPlates[0], maamoulPlates[1], maamoulPlates[2]};
}

// The pans fry the maamoul; the plating stretches it onto a plate.
void QorT23_Biryani::setUpMaamoulLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        restartParticles(pan, slot::kSteam);
        restartParticles(pan, kBoil);
        const Vec2 centre = centreOf(pan);
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
            // The shaking below repeats for ever, so the last dish's has to be stopped before the
            // place and size are set again. The maamoul then grows from half to full size in the
            // first half of t: with t = 8 s, in 4 s.
            raw->stopAllActions();
            raw->setOpacity(255);
            raw->setPosition(centre);
            raw->setScale(0.5f);
            raw->setVisible(true);
            raw->runAction(ScaleTo::create(0.5f * t, 1.0f));
            // One shake takes 0.1 + 0.15 + 0.1 = 0.35 s. The moves go to fixed points around the
            // centre and end on it, so the food does not drift however long it fries.
            raw->runAction(RepeatForever::create(Sequence::create(
                MoveTo::create(0.1f, centre + Vec2(1, 1)),
                MoveTo::create(0.15f, centre - Vec2(0.5f, 0.5f)), MoveTo::create(0.1f, centre))));
        }
        for (MSSprite* ready : carriedCooked(pan)) {
            fadeInOver(ready, t);
            // The scale is relative to the raw food it hangs on: at 1 the cooked look grows along
            // with it from half size.
            ready->setScale(1);
        }
        runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
    };
    burnLooks(hooks);
    maamoulLine = SlotCooker(this, cfg(), t23item::kMaamoulPan, maamoulPans, hooks);
    Plating::Params plating = growOnto(maamoulPlates, kMaamoul);
    // The maamoul stretches as it lands; the plate's crumbs show after it.
    plating.show = [](MSSprite* plate, MSSprite*) {
        // The 0.15 s wait equals the time of the stretch below, so the crumbs appear as the
        // maamoul reaches its full height, before it settles. A change to one time calls for the
        // other.
        for (MSSprite* crumbs : childrenTagged(plate, -1))
            crumbs->runAction(Sequence::create(DelayTime::create(0.15f), Show::create()));
        // Only the height overshoots, to 1.4 times, and since the layer pivots on its foot it
        // stretches upwards from the plate.
        enterPart(
            plate, kMaamoul,
            {.grow = {
                 .time = 0.15f, .ease = Easing::Plain, .peak = Vec2(1, 1.4f), .settle = 0.15f}});
    };
    maamoulPlating = Plating(this, plating);
}

void QorT23_Biryani::registerMaamoulStations() {
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = maamoulStorage,
               .feeds = {.station = kMaamoulPan1, .oneSlot = true},
               // The dough's kneading is the storage's only move beyond the tap's squash.
               .tap = [this](MSSprite* item) {
                   // The dough kneads whether or not a pan takes the food. The lesson moves on
                   // only if feed reports more than 0, so a tap that fills no pan does not advance
                   // it.
                   maamoulRawEffect();
                   if (maamoulLine.feed(item, kNoHop) > 0) nextHintStep(item);
               }}));
    // The chocolate's storage keeps still while it grows on.
    stations.add(toppingTapRow(
        this,
        {.storage = chocoStorage,
         .dishes = rowOf(maamoulPlates),
         .rule = kChocoRule,
         .sound = "cream add.mp3",
         .motion = {.hop = kNoHop, .entry = {.grow = {.time = 0.3f, .ease = Easing::Plain}}}}));
    // The kiwi lands tilted, swells, hops and swings upright; the kiwis in
    // the bowl and the bowl's upper rim hop as two groups.
    stations.add(toppingTapRow(
        this, {.storage = kiwiStorage,
               .dishes = rowOf(maamoulPlates),
               .rule = kKiwiRule,
               .sound = "extra item add.mp3",
               .motion = {.hop = piecesHop(3, 5, 30, 0.03f),
                          .entry = {.grow = {.time = 0.24f,
                                             .ease = Easing::Plain,
                                             .peak = Vec2(1.1f, 1.1f),
                                             .settle = 0.06f},
                                    .jump = {.time = 0.15f, .height = 30, .delay = 0.15f},
                                    .turn = {.from = -40,
                                             .wait = 0.09f,
                                             .to = 20,
                                             .time = 0.12f,
                                             .end = 1,
                                             .endTime = 0.09f}},
                          .moreHops = {piecesHop(7, 10, 30, 0.03f)}}}));
    // The reset hook is a static method, so it works on the pan it is given and needs nothing from
    // the kitchen.
    stations.add(cookerRow(this, {.slots = rowOf(maamoulPans),
                                  .item = t23item::kMaamoulPan,
                                  .plating = &maamoulPlating,
                                  .reset = {.after = restMaamoulPan},
                                  .output = {.targets = rowOf(maamoulPlates), .part = kMaamoul},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = rowOf(maamoulPlates),
                                .item = t23item::kMaamoulPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kMaamoulRules,
                                         .partItems = {{kMaamoul, t23item::kMaamoulRaw},
                                                       {kChoco, t23item::kChocolateCream},
                                                       {kKiwi, t23item::kKiwi}}}}));
}

// The oil bubbles calmly again; the smoke and the fierce bubbles stop.
void QorT23_Biryani::restMaamoulPan(MSSprite* pan) {
    carriedBurntUnseen(pan);
    restartParticles(pan, kBubbles);
    stopParticles(pan, kBoil);
    stopParticles(pan, slot::kSmoke);
}

void QorT23_Biryani::maamoulRawEffect() {
    // The tagged loop doubles as the sign that the dough is kneading. The tag is set before the
    // loop starts, so a further tap within the 3 s finds it and returns instead of stacking a
    // second set of moves.
    if (!maamoulDough || maamoulDough->getActionByTag(kDoughTurn)) return;
    Action* knead = frameLoop("QorT23_MaamoulRawAnim", 0, 15, 0.08f);
    knead->setTag(kDoughTurn);
    maamoulDough->runAction(knead);
    if (Node* dough = maamoulStorage->getChildByName("Dough")) {
        const Vec2 home = dough->getPosition();
        // Three rounds of two half-second curves take 3 s, the same as the delay that ends the
        // kneading below. Change them together.
        dough->runAction(Repeat::create(
            Sequence::create(
                BezierTo::create(0.5f, {home, home + Vec2(-20, -15), home + Vec2(-40, 0)}),
                BezierTo::create(0.5f, {home + Vec2(-40, 0), home + Vec2(-20, 15), home})),
            3));
    }
    MSSprite* dough = maamoulDough;
    // The frame loop has no end of its own, so this timer stops it, which also removes the tagged
    // action and lets the next tap start again. The timer runs on the sprite it captures, so the
    // pointer is good when the call comes.
    dough->runAction(Sequence::create(DelayTime::create(3.0f),
                                      CallFunc::create([dough] { dough->stopAllActions(); })));
}
