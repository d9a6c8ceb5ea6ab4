// The easter kitchen's ham pans and egg pan with their meat plates, and the
// churros fryer with its plates.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t22_eastermeat/t22_cfg.h"
#include "trucks/t22_eastermeat/t22_easter_meat.h"
#include "trucks/t22_eastermeat/t22_item_ids.h"
#include "trucks/t22_eastermeat/t22_kitchen_parts.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"

using namespace engine;
using namespace t22parts;
using namespace t22station;

// The squash and the part's entry wait the same delay, so the plate gives way as the food arrives;
// a delay of 0 starts both at once. The callback copies plate and scale because it runs after this
// function has returned.
void t22parts::landOn(MSSprite* plate, int tag, float scale, float delay) {
    plate->runAction(Sequence::create(DelayTime::create(delay),
                                      CallFunc::create([plate, scale] { squash(plate, scale); })));
    PartEntry lands = arrives(Easing::Plain).after(delay);
    lands.swing = landingTurns(20);
    enterPart(plate, tag, lands);
}

namespace {

// registerMeatStations looks the ham pans' oil up as slot::kKeepShown, so the two names must keep
// the same value.
constexpr int kOil = slot::kKeepShown;  // the oil in a ham pan or the fryer
// The same number as kChurrosPiece. The two do not meet, because this one is looked up under the
// fryer and the other under a plate.
constexpr int kFryOverlay = 1025;       // the fryer's overlay while a batch fries
// Each tag marks both a clip and the emitter inside it. restChurrosFryer uses the small one by its
// number, so a change here has to be made there too.
constexpr int kSmallBubbles = 1212, kBigBubbles = 1211;
// Set on the endless loop itself, not on the short moves that the loop starts.
constexpr int kEndless = 7001;  // the action tag of a jitter or wobble
// Must equal the scales of plateRow in setupMeat, or a plate would settle at another size once
// food lands on it.
const float kMeatPlateScales[3] = {1.0f, 0.9f, 0.8f};
constexpr float kChurrosPlateScales[3] = {1.0f, 0.9f, 0.8f};
// The churros plates, front to back, slots numbered 0..2: the churros
// pictures first and last, the pieces between.
constexpr SpriteRowSpec kChurrosRow{
    .picture = "QorT22_ChurrosPlate1.png",
    .at = {Vec2(615, 163), Vec2(610, 245), Vec2(605, 319)},
    .scale = {kChurrosPlateScales[0], kChurrosPlateScales[1], kChurrosPlateScales[2]},
    .firstIdentity = kChurrosPlate1,
    .z = {11, 10, 9},
    .item = t22item::kFryer,
    .firstSlot = 0};
// Pictures 2 and 8 share the tag of the whole dish and frame the five pieces, pictures 3 to 7.
// fillChurrosPlate turns the two in place and slides the five in.
constexpr DishLayer kChurrosLayers[] = {
    {2, kChurros, 1, kCentrePivot},      {3, kChurrosPiece, 1, kCentrePivot},
    {4, kChurrosPiece, 1, kCentrePivot}, {5, kChurrosPiece, 1, kCentrePivot},
    {6, kChurrosPiece, 1, kCentrePivot}, {7, kChurrosPiece, 1, kCentrePivot},
    {8, kChurros, 1, kCentrePivot}};

// Every 0.08 s a glide of 0.08 s to a point within half a unit of `at`.
void jitter(Node* n, const Vec2& at) {
    // The glide lasts as long as the pause, so one ends as the next begins. The loop runs until
    // the node's actions are stopped.
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([n, at] {
                             Random& rnd = Random::get();
                             const float dx = float(rnd.uniformReal(0, 1) - 0.5);
                             const float dy = float(rnd.uniformReal(0, 1) - 0.5);
                             // The goal is measured from `at`, not from where the node is now, so
                             // the shifts never add up. Rolls of 0.9 and 0.2 send it to `at` plus
                             // (0.4, -0.3).
                             n->runAction(MoveTo::create(0.08f, at + Vec2(dx, dy)));
                         }),
                         DelayTime::create(0.08f)));
    a->setTag(kEndless);
    n->runAction(a);
}

// Every 0.2 s a turn over 0.2 s to a whole angle from -10 to 10 degrees.
void wobble(Node* n) {
    Action* a = RepeatForever::create(Sequence::create(
        CallFunc::create([n] {
            // RotateTo goes to an absolute angle, so however long the loop runs, the node is never
            // sent beyond 10 degrees either way.
            n->runAction(RotateTo::create(0.2f, float(Random::get().uniformInt(-10, 10))));
        }),
        DelayTime::create(0.2f)));
    a->setTag(kEndless);
    n->runAction(a);
}

// A pan tosses its food halfway: it rises by 50 turning 10 degrees and comes
// back; the raw food flies up `lift` turning over and goes, the cooked food
// comes down from where the raw went, turned over, onto `cookedAt`.
void tossLook(MSSprite* pan, float t, float lift, const Vec2& cookedFrom, const Vec2& cookedAt) {
    // The present position is taken as home, so the pan has to be at rest when this is called.
    const Vec2 home = pan->getPosition();
    // With t = 4 the pan starts up at 2.0 s, is highest at 2.2 s and is home again at 2.4 s.
    pan->runAction(Sequence::create(
        DelayTime::create(0.5f * t),
        Spawn::create(MoveTo::create(0.2f, home + Vec2(0, 50)), RotateTo::create(0.2f, 10)),
        Spawn::create(MoveTo::create(0.2f, home), RotateTo::create(0.2f, 0))));
    for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) {
        // The last round left the raw food transparent and turned, so every property is set back.
        // Stopping the actions also ends a jitter or frame loop, which is why callers start theirs
        // after this function.
        raw->stopAllActions();
        raw->setPosition(Vec2(0, 0));
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setScale(1);
        raw->setRotation(0);
        // The food goes transparent at the top, 0.5t + 0.2 s in, and makes the way back to the
        // origin unseen.
        raw->runAction(Sequence::create(
            DelayTime::create(0.5f * t),
            Spawn::create(MoveTo::create(0.2f, Vec2(0, lift)), RotateTo::create(0.2f, 100)),
            CallFunc::create([raw] { raw->setOpacity(0); }),
            Spawn::create(MoveTo::create(0.2f, Vec2(0, 0)), RotateTo::create(0.2f, 360))));
    }
    for (MSSprite* cooked : childrenTagged(pan, slot::kCooked)) {
        cooked->stopAllActions();
        cooked->setPosition(cookedFrom);
        // Hidden by opacity rather than by the visible flag; the callback below turns it opaque
        // when the raw food goes.
        cooked->setOpacity(0);
        cooked->setScale(1);
        // The angle at which the raw food vanishes, so that the change of picture passes for one
        // turning piece.
        cooked->setRotation(100);
        cooked->setVisible(true);
        // Flipping both ways equals a half turn, so the picture looks upright again once the fall
        // ends at 180 degrees.
        cooked->setFlippedX(true);
        cooked->setFlippedY(true);
        // The wait ends at the moment the raw food goes transparent, and the fall ends as the pan
        // gets home: with t = 4, from 2.2 s to 2.4 s.
        cooked->runAction(Sequence::create(
            DelayTime::create(0.5f * t + 0.2f),
            CallFunc::create([cooked] { cooked->setOpacity(255); }),
            Spawn::create(MoveTo::create(0.2f, cookedAt), RotateTo::create(0.2f, 180))));
    }
}

// Once cooked food may burn: the cooked piece, still moving as it did,
// fades into the burnt one over the second half of the burn time, both at
// full size.
void burnsAsItLies(MSSprite* pan, float b) {
    // Both pieces get the same scale before the fade, so the food does not change size as it turns
    // burnt.
    for (int tag : {slot::kCooked, slot::kBurnt})
        forChildren(pan, tag, [](Node* c) { c->setScale(1); });
    fadeToBurnt(pan, slot::kCooked, slot::kBurnt, b);
}

// A stove is scenery: it gets no station identity and goes into no tap list.
MSSprite* stove(Node* parent, const char* picture, const Vec2& at, int z) {
    return createTPSprite(parent, picture, at, z);
}

}  // namespace

// --- Ham meat with egg ---------------------------------------------------------------

void QorT22_EasterMeat::setupMeat() {
    // Leaves meatTapList empty and rawMeatStorage null, so tapEffectTarget hands a tapped sprite
    // straight back.
    if (!owned(t22recipe::kHamMeatWithEgg)) return;
    stove(playArea, "QorT22_MeatStove.png", Vec2(337, 232), 5);
    // Unlike kChurrosRow, this row and the next name no item. Their slots are locked further down,
    // the pans by one upgrade item and the plates by another.
    const SpriteRowSpec panRow{.picture = "QorT22_MeatPan1.png",
                               .at = {Vec2(358, 122), Vec2(377, 212), Vec2(396, 295)},
                               .scale = {1.0f, 0.9f, 0.8f},
                               .firstIdentity = kMeatPan1,
                               .z = {12, 11, 10},
                               .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "QorT22_MeatPlate1.png",
                                 .at = {Vec2(464, 165), Vec2(473, 248), Vec2(482, 321)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kMeatPlate1,
                                 .z = {12, 11, 10},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        // The toss turns the pan about its anchor, so this point near the lower right corner is
        // the pivot of the 10 degree tilt.
        pan->setAnchorPoint(Vec2(0.85f, 0.15f));
        // Hidden until the pan starts to fry, and hidden again by the reset in
        // registerMeatStations.
        cornerLayer(pan, "QorT22_MeatPan2.png",
                    {.at = Vec2(18, 45), .z = 1, .tag = kOil, .visible = false});
        // The raw, cooked and burnt ham share one anchor, so that they turn about the same point
        // of the pan.
        for (auto [n, tag] :
             {std::pair{3, slot::kRaw}, std::pair{4, slot::kCooked}, std::pair{5, slot::kBurnt}})
            cornerLayer(pan, numbered("QorT22_MeatPan", n),
                        {.z = 1, .tag = tag, .visible = false, .anchor = Vec2(0.5f, 0.65f)});
        emitter(pan, SteamPlistData,
                {.at = Vec2(65, 75), .z = 5, .scale = 0.8f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData,
                {.at = Vec2(65, 75), .z = 5, .scale = 0.8f, .tag = slot::kSmoke});
        meatPans[i] = pan;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // The egg is added before the ham with the same z, so the ham draws over it whichever of
        // them lands first.
        cornerLayer(plate, "QorT22_MeatPlate2.png",
                    {.z = 1, .tag = kEgg, .visible = false, .anchor = Vec2(0.3f, 0.4f)});
        cornerLayer(plate, "QorT22_MeatPlate3.png",
                    {.z = 1, .tag = kHam, .visible = false, .anchor = Vec2(0.6f, 0.6f)});
        meatPlates[i] = plate;
    }
    // Comes after the loop, since both arrays have to be filled before their slots can be locked.
    lockSlotsAbove(meatPans, cfg(), t22item::kMeatPan);
    lockSlotsAbove(meatPlates, cfg(), t22item::kMeatPlate);

    rawMeatStorage = stationSprite(playArea, "QorT22_MeatRaw1.png",
                                   {.at = Vec2(338, 58), .z = 10, .identity = kRawMeat});
    rawMeatStorage->setIsItemReady(true);
    // squashHop goes by name: pictures 2, 4 and 5 hop and picture 3 stays where it is.
    for (int n = 2; n <= 5; ++n)
        cornerLayer(rawMeatStorage, numbered("QorT22_MeatRaw", n), {.z = 1, .tag = slot::kKeep})
            ->setName(n == 3 ? "NotJump" : "Jump");
    if (cfg()->getItemDetails(t22item::kHamMeatRaw).level < 1) lockStation(rawMeatStorage);

    stove(playArea, "QorT22_EggStove.png", Vec2(479, 46), 15);
    eggPan = stationSprite(playArea, "QorT22_EggPan1.png",
                           {.at = Vec2(491, 48), .z = 16, .identity = kEggPan});
    for (auto [n, tag] :
         {std::pair{2, slot::kRaw}, std::pair{3, slot::kCooked}, std::pair{4, slot::kBurnt}})
        cornerLayer(eggPan, numbered("QorT22_EggPan", n),
                    {.z = 1, .tag = tag, .visible = false, .anchor = Vec2(0.45f, 0.6f)});
    emitter(eggPan, SteamPlistData,
            {.at = Vec2(65, 80), .z = 5, .scale = 0.9f, .tag = slot::kSteam});
    emitter(eggPan, BurnPlistData,
            {.at = Vec2(65, 80), .z = 5, .scale = 0.9f, .tag = slot::kSmoke});
    if (cfg()->getItemDetails(t22item::kEggPan).level < 1) lockStation(eggPan);
    // Taps are tested in this order. The list copies the pointers, so it is made once all the
    // sprites exist.
    meatTapList = {rawMeatStorage, meatPans[0],   meatPans[1],   meatPans[2],
                   meatPlates[0],  meatPlates[1], meatPlates[2], eggPan};
    // Both lines are made before the stations are registered, because the rows take the addresses
    // of panLine, hamPlating and eggLine.
    setupHamLine();
    setupEggLine();
    registerMeatStations();
}

// The pans fry the ham; the plating puts it on any plate without ham.
void QorT22_EasterMeat::setupHamLine() {
    SlotCooker::Hooks ham;
    ham.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        // The steam stops at half the frying time, just as the toss begins.
        pan->runAction(Sequence::create(DelayTime::create(0.5f * t), CallFunc::create([pan] {
                                            stopParticles(pan, slot::kSteam);
                                        })));
        tossLook(pan, t, 100, Vec2(35, 100), Vec2(0, -38));
        // Has to follow tossLook, which stops the raw ham's actions and would end a jitter started
        // earlier.
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw)) jitter(raw, Vec2(0, 0));
        // The wait is the length of the toss, so the jitter begins once the ham has landed: at 2.4
        // s with t = 4. Its centre is the landing point given to tossLook; another point would
        // make the ham jump.
        for (MSSprite* cooked : childrenTagged(pan, slot::kCooked))
            cooked->runAction(
                Sequence::create(DelayTime::create(0.5f * t + 0.4f),
                                 CallFunc::create([cooked] { jitter(cooked, Vec2(0, -38)); })));
        for (MSSprite* oil : childrenTagged(pan, kOil)) {
            oil->stopAllActions();
            oil->runAction(frameLoop("QorT22_MeatOil", 1, 11));
            oil->setPosition(Vec2(18, 45));
            oil->setOpacity(255);
            oil->setScale(1);
            oil->setRotation(0);
            oil->setVisible(true);
            // The oil shrinks to half its size from 0.4t to the end of the frying, as 0.4t + 0.6t
            // = t. The scale is set back to 1 above, because the last round left it at half.
            oil->runAction(
                Sequence::create(DelayTime::create(0.4f * t), ScaleTo::create(0.6f * t, 0.5f)));
        }
    };
    // The burnt slice trembles in the pan as the cooked one did.
    ham.onCooked = [](MSSprite* pan, float b, bool burning) {
        // Ham that cannot burn keeps the jitter it got at the start.
        if (!burning) return;
        burnsAsItLies(pan, b);
        // The burnt picture is not turned over as the cooked one is, so it lies at the origin and
        // needs no offset of -38.
        for (MSSprite* burnt : childrenTagged(pan, slot::kBurnt)) jitter(burnt, Vec2(0, 0));
    };
    panLine = SlotCooker(this, cfg(), t22item::kMeatPan, meatPans, ham);

    Plating::Params hamMove;
    hamMove.targets = rowOf(meatPlates);
    // A plate qualifies when it is not busy and kHamRule takes it. The rule ignores an egg, so ham
    // and egg may come in either order.
    hamMove.accepts = [](MSSprite* plate) {
        return !plate->getIsBusy() && kHamRule.accepts(plate);
    };
    hamMove.show = [](MSSprite* plate, MSSprite*) {
        landOn(plate, kHam, kMeatPlateScales[plate->getIndex()], 0);
    };
    hamPlating = Plating(this, hamMove);
}

// The egg pan fries one egg for every plate that takes one.
void QorT22_EasterMeat::setupEggLine() {
    SlotCooker::Hooks egg;
    egg.onStart = [this](MSSprite* pan, float t, float, bool) {
        nextHintStep();
        runAction(SoundAction::create("impact fry_truck 7.mp3", t, 0));
        // The egg's steam fades out over half the frying, then stops.
        restartParticles(pan, slot::kSteam);
        // The opacity is set back to 255 first, because the fade of the last round left it at 0.
        // The emitter is told to stop only after the fade, at t / 2.
        forChildren(pan, slot::kSteam, [t](Node* steam) {
            // The cast holds because the layer given this tag in the egg pan is the emitter made
            // in setupMeat.
            auto* p = static_cast<ParticleSystem*>(steam);
            steam->stopAllActions();
            steam->setOpacity(255);
            steam->runAction(Sequence::create(FadeOut::create(t / 2),
                                              CallFunc::create([p] { p->stopSystem(); })));
        });
        tossLook(pan, t, 120, Vec2(40, 120), Vec2(14, -26));
        // Follows tossLook for the same reason as the ham's jitter: started before it, the loop
        // would be stopped.
        for (MSSprite* raw : childrenTagged(pan, slot::kRaw))
            raw->runAction(frameLoop("QorT22_EggRaw", 1, 16));
    };
    egg.onCooked = [](MSSprite* pan, float b, bool burning) {
        stopParticles(pan, slot::kSteam);
        if (burning) burnsAsItLies(pan, b);
    };
    Plating::Params eggMove;
    // Only the look is given here. The plates and the rule that decides which of them take an egg
    // go to SpreadingPan directly.
    eggMove.show = [](MSSprite* plate, MSSprite*) {
        landOn(plate, kEgg, kMeatPlateScales[plate->getIndex()], 0);
    };
    eggMove.soundEach = true;
    eggLine =
        SpreadingPan(this, cfg(), t22item::kEggPan, eggPan, meatPlates, kEggRule, egg, eggMove);
    // Set after the assignment above, which replaces the whole object together with any setting
    // made on it earlier.
    eggLine.setHintCook(HintCook::HalfItemTime);
}

void QorT22_EasterMeat::registerMeatStations() {
    // The storage's own squash and hop play as it is tapped (tapEffectTarget).
    stations.add(feedStorageLessonWhenFed(this, {.storage = rawMeatStorage,
                                                 .feeds = {.station = kMeatPan1, .oneSlot = true},
                                                 .line = &panLine,
                                                 .hop = kNoHop}));
    stations.add(cookerRow(
        this, {.slots = rowOf(meatPans),
               .item = t22item::kMeatPan,
               .plating = &hamPlating,
               .reset = {.after =
                             [](MSSprite* pan) {
                                 // The oil is in view only while a pan is in use; the next start
                                 // shows it again.
                                 forChildren(pan, slot::kKeepShown,
                                             [](Node* oil) { oil->setVisible(false); });
                                 burntUnseen(pan);
                             }},
               // The ham goes onto any plate without ham, an egg already on it or not.
               .output = {.targets = rowOf(meatPlates), .part = kHam, .topping = &kHamRule},
               .cooking = {.barScales = {1.0f, 0.9f, 0.8f}}}));
    // The rule and the plates are the same ones that eggLine was built with. They have to stay the
    // same, or the station and its line would judge plates differently.
    stations.add(spreadingPanRow(this, {.pan = &eggLine,
                                        .item = t22item::kEggPan,
                                        .dishes = rowOf(meatPlates),
                                        .rule = kEggRule,
                                        .reset = {.after = burntUnseen},
                                        .cooking = {.barScale = 1.0f}}));
    // kMeatRules holds one recipe, 501, which needs both parts, so a plate with only ham or only
    // an egg matches none.
    stations.add(dishRow(
        this, {.dishes = rowOf(meatPlates),
               .item = t22item::kMeatPlate,
               .dish = {.pickUpSound = "pick 1_common.mp3",
                        .rules = &kMeatRules,
                        .partItems = {{kHam, t22item::kHamMeatRaw}, {kEgg, t22item::kFriedEgg}}}}));
}

// Returns the sprite that is to show the plain tap effect, or null when the answer has been played
// here.
MSSprite* QorT22_EasterMeat::tapEffectTarget(MSSprite* tapped) {
    // While it still wobbles the storage takes the plain tap effect (which
    // then does nothing).
    if (tapped != rawMeatStorage || tapped->getNumberOfRunningActions() > 0) return tapped;
    // The three "Jump" pieces set off 0.02 s apart, at 0, 0.02 and 0.04 s, if none of them is
    // still moving.
    hopStorage(rawMeatStorage, squashHop(0.02f));
    return nullptr;
}

// --- Churros ---------------------------------------------------------------------------

void QorT22_EasterMeat::setupChurros() {
    if (!owned(t22recipe::kChurros)) return;
    churrosFryer = stationSprite(playArea, "QorT22_ChurrosFryer1.png",
                                 {.at = Vec2(624, 64), .z = 15, .identity = kChurrosFryer});
    // Raw pictures 4 to 6 and cooked pictures 7 to 9 take these in turn by (n - 4) % 3. Pictures 4
    // and 7 both get the first, so a cooked piece shows up where its raw one lay.
    const Vec2 pieceAnchor[3] = {Vec2(0.5f, 0.7f), Vec2(0.55f, 0.6f), Vec2(0.65f, 0.55f)};
    // The layers share z 1, so the order of creation is the order of drawing. That is why the
    // bubbles and steam are made in the middle of the loop: they come over the churros and under
    // pictures 11 and 12.
    for (int n = 2; n <= 12; ++n) {
        const std::string picture = numbered("QorT22_ChurrosFryer", n);
        if (n == 3) {
            MSSprite* oil =
                cornerLayer(churrosFryer, picture, {.at = Vec2(20, 46), .z = 1, .tag = kOil});
            // The oil moves from the start and goes on between batches, since no hook stops it.
            oil->runAction(frameLoop("QorT22_ChurrosOil", 1, 11));
        } else if (n >= 4 && n <= 9) {
            cornerLayer(churrosFryer, picture,
                        {.z = 1,
                         .tag = n <= 6 ? slot::kRaw : slot::kCooked,
                         .visible = false,
                         .anchor = pieceAnchor[(n - 4) % 3]});
        } else if (n == 10) {
            cornerLayer(churrosFryer, picture, {.z = 1, .tag = kFryOverlay, .visible = false});
            // The bubbles show only inside the oil, the small and the big
            // ones each in a clip of their own.
            for (auto [tag, file, running] :
                 {std::tuple{kSmallBubbles, "CMNBubbleMin.plist", true},
                  std::tuple{kBigBubbles, "CMNBubbleMax.plist", false}}) {
                // Clips to the shape of picture 3, the same one that shows the oil.
                ClippingNode* oil =
                    pictureClip(churrosFryer, "QorT22_ChurrosFryer3.png", Vec2(69, 81), 1);
                // The clip is the fryer's own child and the emitter lies one level deeper. The
                // hooks name the fryer and this tag, so the clip has to carry it too.
                oil->setTag(tag);
                // The small bubbles run from the beginning; the big ones wait for a batch.
                emitter(oil, file, {.z = 1, .tag = tag, .running = running});
            }
            emitter(churrosFryer, SteamPlistData,
                    {.at = Vec2(70, 75), .z = 1, .scale = 0.8f, .tag = slot::kSteam});
        } else {
            cornerLayer(churrosFryer, picture, {.z = 1, .tag = slot::kKeep});
        }
    }
    if (cfg()->getItemDetails(t22item::kFryer).level < 1) lockStation(churrosFryer);
    // The row spec names kFryer as its item, so the plates open with the fryer's upgrade and have
    // none of their own.
    churrosPlates = spriteRow(kChurrosRow, "QorT22_ChurrosPlate", kChurrosLayers);
    lockRow(kChurrosRow, churrosPlates, cfg());
    churrosTapList = {churrosFryer, churrosPlates[0], churrosPlates[1], churrosPlates[2]};
    // fryerLine has to be made before the stations are registered, as its row takes the line's
    // address.
    setupChurrosLine();
    registerChurrosStations();
}

// A batch fries the churros for every free open plate.
void QorT22_EasterMeat::setupChurrosLine() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
        MSSprite* fryer = churrosFryer;
        restartParticles(fryer, kBigBubbles);
        restartParticles(fryer, slot::kSteam);
        for (MSSprite* overlay : childrenTagged(fryer, kFryOverlay)) {
            overlay->stopAllActions();
            overlay->setOpacity(255);
            overlay->setVisible(true);
            // This fade is also the timer for the big bubbles and the steam: both stop when it
            // ends, at half the batch.
            overlay->runAction(
                Sequence::create(FadeOut::create(0.5f * t), CallFunc::create([fryer] {
                                     stopParticles(fryer, kBigBubbles);
                                     stopParticles(fryer, slot::kSteam);
                                 })));
        }
        for (MSSprite* raw : childrenTagged(fryer, slot::kRaw)) {
            raw->stopAllActions();
            raw->setPosition(Vec2(0, 0));
            raw->setRotation(0);
            // The raw churros grow from 0.3 to full size by 0.4t and then give way to the cooked
            // ones. With t = 5 they are full at 2 s, the two cross-fade from 2 s to 3.5 s, and the
            // cooked ones fry alone to the end.
            raw->setScale(0.3f);
            raw->setOpacity(255);
            raw->setVisible(true);
            raw->runAction(ScaleTo::create(0.4f * t, 1));
            fadeAfter(raw, 0.4f * t, 0.3f * t, 0);
            // Started after stopAllActions, or it would be stopped with the rest.
            wobble(raw);
        }
        for (MSSprite* cooked : childrenTagged(fryer, slot::kCooked)) {
            cooked->stopAllActions();
            cooked->setPosition(Vec2(0, 0));
            cooked->setScale(1);
            // Visible but transparent, so that the fade alone brings the cooked piece in.
            cooked->setOpacity(0);
            cooked->setVisible(true);
            fadeAfter(cooked, 0.4f * t, 0.3f * t, 255);
            wobble(cooked);
        }
    };
    hooks.fillDish = [this](MSSprite* plate) { fillChurrosPlate(plate); };
    // The reset ends in restChurrosFryer, which registerChurrosStations names as its last step.
    hooks.onDone = [this] { resetItem(churrosFryer); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a batch with no plate free is lost
    fryerLine =
        BatchMachine(this, cfg(), t22item::kFryer, churrosFryer, churrosPlates, hooks, options);
    fryerLine.hintCook = HintCook::HalfItemTime;
}

void QorT22_EasterMeat::registerChurrosStations() {
    // restChurrosFryer is static and is handed the fryer, so it can be passed by name without a
    // lambda.
    stations.add(startedMachineRow(
        this, {.machine = churrosFryer,
               .item = t22item::kFryer,
               .dishes = churrosPlates,
               .line = &fryerLine,
               .reset = {.kind = SlotReset::StateOnly, .after = restChurrosFryer}}));
    // Three constants are called kChurros: the bare one is the part tag 1013, the one in t22item
    // is item 14, and the one in t22recipe is recipe 509.
    stations.add(dishRow(this, {.dishes = rowOf(churrosPlates),
                                .item = t22item::kFryer,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .rules = &kChurrosRules,
                                         .partItems = {{kChurros, t22item::kChurros}}}}));
}

// The churros leave the oil; the small bubbles go on.
void QorT22_EasterMeat::restChurrosFryer(MSSprite* f) {
    f->setScale(1);
    for (int tag : {slot::kRaw, slot::kCooked})
        forChildren(f, tag, [](Node* c) {
            // The wobble has no end of its own, so hiding a piece without this would leave it
            // turning unseen.
            c->stopAllActions();
            c->setVisible(false);
        });
    // 1212 is the value of kSmallBubbles.
    restartParticles(f, 1212);
}

void QorT22_EasterMeat::fillChurrosPlate(MSSprite* plate) {
    plate->setActionStep(1);
    squash(plate, kChurrosPlateScales[plate->getIndex()]);
    // Extra wait before a piece slides in; it grows from piece to piece so that they arrive one
    // after another.
    float slide = 0;
    for (int tag : {kChurros, kChurrosPiece})
        for (MSSprite* piece : childrenTagged(plate, tag)) {
            piece->stopAllActions();
            piece->setScale(1);
            // Hidden until the plate's squash is under way; Show brings the piece in after 0.1 s,
            // still tilted by 110 degrees.
            piece->setVisible(false);
            piece->setOpacity(255);
            piece->setActionStep(1);
            piece->setRotation(110);
            if (tag == kChurros) {
                piece->setPosition(Vec2(0, 0));
                piece->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(),
                                                  RotateTo::create(0.1f, 0)));
            } else {
                piece->setPosition(Vec2(20, 0));
                // The wait is read as the sequence is built, so each piece keeps its own. The five
                // wait 0 to 0.04 s, and the last, shown at 0.1 s and upright at 0.2 s, slides from
                // 0.24 s to 0.34 s.
                piece->runAction(Sequence::create(
                    DelayTime::create(0.1f), Show::create(), RotateTo::create(0.1f, 0),
                    DelayTime::create(slide), MoveTo::create(0.1f, Vec2(0, 0))));
                slide += 0.01f;
            }
        }
    // Runs at once and does not wait for the landing to end. Recipe 509 asks only for kChurros, so
    // the five pieces do not count towards it.
    updateRecipe(plate);
}
