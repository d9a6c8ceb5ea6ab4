// The shrimp kitchen's mix plates: raw avocado, fish, corn and shrimp, each
// cooked on its own station into its holding storage, whose portions go onto
// the one mix plate in any set.
#include <initializer_list>
#include <memory>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/holding_storage.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t31_shrimp/t31_cfg.h"
#include "trucks/t31_shrimp/t31_item_ids.h"
#include "trucks/t31_shrimp/t31_kitchen_parts.h"
#include "trucks/t31_shrimp/t31_looks.h"
#include "trucks/t31_shrimp/t31_shrimp.h"
#include "trucks/t31_shrimp/t31_station_ids.h"

using namespace engine;
using namespace t31parts;
using namespace t31looks;

namespace {

// The values index kLines, kPortionAnchors, kCookPiece and the scene's per-line arrays such as
// cookers and cookedStocks, so a reordered value needs those tables reordered with it. unlockHints
// also reaches into rawStorages with plain numbers 0 to 3 that follow this order.
enum Ingredient { kAvocadoLine, kFishLine, kCornLine, kShrimpLine };

// One ingredient's line: its raw storage, cooking station and cooked-food
// storage, the items that lock them and the part it puts on the plate.
struct MixLine {
    // kLines fills these fields by name, and C++ requires such initialisers to follow the
    // declaration order, so a field moved here must be moved in all four rows too.
    const char* raw;
    int rawLast;
    Vec2 rawAt;
    int rawId;
    const char* station;
    Vec2 stationAt;
    int stationId;
    int stationItem;
    const char* cooked;
    // Picture 1 is the box itself and pictures 2 up to this number become its portion layers: 4
    // gives three portions, 7 gives the shrimp's six.
    int cookedLast;
    Vec2 cookedAt;
    int cookedId;
    int item;  // the ingredient: locks its storages
    // One tag serves twice: it marks the portions inside the cooked storage and the matching
    // pieces on the mix plate, where portionsLand looks them up.
    int part;
    int perMove;  // portions one cooking makes
    const ToppingRule* rule;
    const char* mixSound;
    const char* cookSound;
    Vec2 steamAt;
    float steamScale;
};

// clang-format off
const MixLine kLines[4] = {
    {.raw = "QorT31SCHAvocado", .rawLast = 10, .rawAt = {285, 57}, .rawId = t31station::kRawAvocado,
     .station = "QorT31SCHAvocadoPan", .stationAt = {303, 142}, .stationId = t31station::kAvocadoPan, .stationItem = t31item::kAvocadoFryer,
     .cooked = "QorT31SCHAvocadoStorage", .cookedLast = 4, .cookedAt = {349, 249}, .cookedId = t31station::kAvocadoStorage,
     .item = t31item::kAvocado, .part = kAvocado, .perMove = 1, .rule = &kAvocadoRule,
     .mixSound = "extra item add.mp3", .cookSound = "crab fry_truck 3.mp3", .steamAt = {87, 80}, .steamScale = 0.9f},
    {.raw = "QorT31SCHFishRaw", .rawLast = 7, .rawAt = {427, 53}, .rawId = t31station::kRawFish,
     .station = "QorT31SCHFishGrill", .stationAt = {439, 149}, .stationId = t31station::kFishGrill, .stationItem = t31item::kFishGrill,
     .cooked = "QorT31SCHFishStorage", .cookedLast = 4, .cookedAt = {655, 324}, .cookedId = t31station::kFishStorage,
     .item = t31item::kFish, .part = kFish, .perMove = 1, .rule = &kFishRule,
     .mixSound = "cream add.mp3", .cookSound = "bbq_truck 3.mp3", .steamAt = {73, 48}, .steamScale = 0.9f},
    {.raw = "QorT31SCHCornRaw", .rawLast = 9, .rawAt = {554, 59}, .rawId = t31station::kRawCorn,
     .station = "QorT31SCHCornGrill", .stationAt = {562, 148}, .stationId = t31station::kCornGrill, .stationItem = t31item::kCornGrill,
     .cooked = "QorT31SCHStorage", .cookedLast = 4, .cookedAt = {361, 330}, .cookedId = t31station::kCornStorage,
     .item = t31item::kCorn, .part = kCorn, .perMove = 1, .rule = &kCornRule,
     .mixSound = "cream add.mp3", .cookSound = "bbq_truck 3.mp3", .steamAt = {65, 52}, .steamScale = 0.85f},
    {.raw = "QorT31SCHShrimpRaw", .rawLast = 12, .rawAt = {687, 42}, .rawId = t31station::kRawShrimp,
     .station = "QorT31SCHShrimpFryer", .stationAt = {697, 141}, .stationId = t31station::kShrimpFryer, .stationItem = t31item::kShrimpFryer,
     .cooked = "QorT31SCHShrimpStorage", .cookedLast = 7, .cookedAt = {666, 245}, .cookedId = t31station::kShrimpStorage,
     .item = t31item::kShrimp, .part = kShrimp, .perMove = 2, .rule = &kShrimpRule,
     .mixSound = "cream add.mp3", .cookSound = "deep fry_truck 1.mp3", .steamAt = {62, 82}, .steamScale = 0.9f},
};
// The pivots of the cooked portions in their storages.
const std::vector<Vec2> kPortionAnchors[4] = {
    {{0.75f, 0.5f}, {0.3f, 0.47f}, {0.55f, 0.1f}},
    {{0.8f, 0.3f}, {0.55f, 0.3f}, {0.3f, 0.3f}},
    {{0.25f, 0.55f}, {0.45f, 0.45f}, {0.7f, 0.45f}},
    {{0.8f, 0.5f}, {0.7f, 0.5f}, {0.55f, 0.5f}, {0.45f, 0.5f}, {0.3f, 0.5f}, {0.2f, 0.4f}},
};
// clang-format on

bool locked(QorT31_Cfg* cfg, int item) { return cfg->getItemDetails(item).level < 1; }

// A portion lands on the mix plate: from scale 0 and upright it jumps 60
// high in place over 0.3 s (sine-eased) while it wobbles into place, turning
// to -20 as it grows to 1.05, to 10 as it settles and upright again.
const PartEntry kLandsOnPlate{.motion = [](MSSprite* portion) {
    portion->setRotation(0);
    // The wobble slightly outlasts the jump: each pair runs as long as its longer half, so the
    // steps take 0.11, 0.13 and 0.1 s, 0.34 s against 0.3. The jump's offset is zero, so the
    // portion comes down where it started.
    return Spawn::create(
        EaseSineInOut::create(JumpBy::create(0.3f, Vec2(0, 0), 60, 1)),
        Sequence::create(Spawn::create(EaseSineOut::create(RotateTo::create(0.11f, -20)),
                                       ScaleTo::create(0.09f, 1.05f)),
                         Spawn::create(RotateTo::create(0.11f, 10), ScaleTo::create(0.13f, 1.0f)),
                         EaseSineOut::create(RotateTo::create(0.1f, 0))));
}};

void squashPlate(Node* plate) {
    // The scales read below are taken as the plate's rest size, which holds only while nothing
    // animates it. Starting again at 1.15 of the width, say, would make that stretch permanent, so
    // a squash asked for during a running action is dropped.
    if (plate->getNumberOfRunningActions() > 0) return;
    const float sx = plate->getScaleX(), sy = plate->getScaleY();
    plate->runAction(
        Sequence::create(EaseSineOut::create(ScaleTo::create(0.15f, 1.15f * sx, 0.85f * sy)),
                         EaseSineOut::create(ScaleTo::create(0.15f, 0.85f * sx, 1.15f * sy)),
                         EaseSineOut::create(ScaleTo::create(0.15f, sx, sy))));
}

// The line's portions not yet on the plate land on it, and the plate squashes.
void portionsLand(MSSprite* plate, int part) {
    // Step 0 marks a piece that has not entered yet, so pieces already lying on the plate do not
    // jump again. Both shrimp layers carry the same tag, so one call lands the pair together.
    forChildren(plate, part, [](Node* c) {
        auto* portion = dynamic_cast<MSSprite*>(c);
        if (portion && portion->getActionStep() == 0) enterPart(portion, kLandsOnPlate);
    });
    squashPlate(plate);
}

}  // namespace

// Sprites come first and logic last: startMixLines reads the storages, the cookers and the plate,
// so they must all exist by then. Without the shrimp recipe nothing is built here and mixSprites
// is not filled.
void QorT31_Shrimp::setupMixPlate() {
    if (!owned(t31recipe::kShrimp)) return;
    // Raw storages, avocado, fish, shrimp, corn; then the cooked ones.
    auto raw = [this](int i, std::initializer_list<int> still) {
        const MixLine& l = kLines[i];
        rawStorages[i] = storageOf(cfg(), l.raw, l.rawLast,
                                   {.at = l.rawAt,
                                    .z = 1,
                                    .identity = l.rawId,
                                    .lockItem = l.item,
                                    .still = still,
                                    .hop = kBounce});
    };
    raw(kAvocadoLine, {10});
    raw(kFishLine, {2, 6, 7});
    raw(kShrimpLine, {12});
    raw(kCornLine, {8, 9});
    for (int i : {kCornLine, kFishLine, kAvocadoLine, kShrimpLine}) {
        const MixLine& l = kLines[i];
        MSSprite* box = stationSprite(playArea, numbered(l.cooked, 1),
                                      {.at = l.cookedAt, .z = 6, .identity = l.cookedId});
        const std::vector<MSSprite*> layers = stackLayers(box, l.cooked, 2, l.cookedLast);
        // The anchor table decides how many layers become portions, so a row of anchors must not
        // be longer than its storage's run of layers. The avocado has three of each, from pictures
        // 2 to 4.
        for (std::size_t k = 0; k < kPortionAnchors[i].size(); ++k) {
            // startMixLines gathers the places of the stock by this tag, so a layer without it
            // holds no portion.
            tagged(layers[k], l.part)->setAnchorPoint(kPortionAnchors[i][k]);
        }
        // Picture 5 lies beyond cookedLast, so it gets no portion tag here and is not counted as
        // stock; a name marks it instead.
        if (i == kAvocadoLine) stackLayers(box, l.cooked, 5, 5).front()->setName("NoJump");
        if (locked(cfg(), l.item)) lockStation(box);
        cookedStorages[i] = box;
    }

    placeMixCookers();

    mainPlate = stationSprite(playArea, "QorT31SCHMainPlate1.png",
                              {.at = Vec2(503, 286), .z = 9, .identity = t31station::kMixPlate});
    {
        // Pictures 2 to 6 give five layers, matched by position with the two tables below.
        // Pictures 4 and 5 are both tagged as shrimp, in step with that line's perMove of 2.
        const auto layers = stackLayers(mainPlate, "QorT31SCHMainPlate", 2, 6);
        const int tags[5] = {kFish, kAvocado, kShrimp, kShrimp, kCorn};
        const Vec2 anchors[5] = {
            {0.3f, 0.6f}, {0.9f, 0.55f}, {0.8f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.3f}};
        for (int k = 0; k < 5; ++k) tagged(layers[k], tags[k])->setAnchorPoint(anchors[k]);
    }
    mixSprites = {mainPlate,
                  cookedStorages[kAvocadoLine],
                  cookedStorages[kCornLine],
                  cookedStorages[kFishLine],
                  cookedStorages[kShrimpLine],
                  rawStorages[kAvocadoLine],
                  rawStorages[kCornLine],
                  rawStorages[kFishLine],
                  rawStorages[kShrimpLine],
                  cookers[kCornLine],
                  cookers[kFishLine],
                  cookers[kAvocadoLine],
                  cookers[kShrimpLine]};

    startMixLines();
}

// The cooking stations, corn grill, shrimp fryer, fish grill, avocado pan,
// each with its layers, steam and smoke.
void QorT31_Shrimp::placeMixCookers() {
    for (int i : {kCornLine, kShrimpLine, kFishLine, kAvocadoLine}) {
        const MixLine& l = kLines[i];
        MSSprite* s = stationSprite(playArea, numbered(l.station, 1),
                                    {.at = l.stationAt, .z = 8, .identity = l.stationId});
        cookers[i] = s;
    }
    {
        MSSprite* grill = cookers[kCornLine];
        // The layers begin at picture 2, so picture n sits at index n - 2, here and in the other
        // cookers. Pictures 5 to 8 are layers[3] to layers[6], and the tool, picture 9, is
        // layers[7].
        const auto layers = stackLayers(grill, "QorT31SCHCornGrill", 2, 9);
        emitter(grill, "T23_ParticleGrill1.plist",
                {.at = Vec2(63, 50), .z = 1, .scale = 0.75f, .tag = kGrillFire, .running = true});
        const int tags[4] = {kLaid, slot::kRaw, slot::kCooked, slot::kBurnt};
        for (int n = 5; n <= 8; ++n) tagged(layers[n - 2], tags[n - 5])->setPosition(Vec2(6, 27));
        tagged(layers[7], kCornTool);
    }
    {
        MSSprite* fryer = cookers[kShrimpLine];
        const auto layers = stackLayers(fryer, "QorT31SCHShrimpFryer", 2, 13);
        MSSprite* oil = layers[1];
        oil->setSpriteFrame(getSpriteFrame("QorT31SCHShrimpFryOil1.png"));
        // This tag is none of those cookShrimp handles, so a new cooking leaves the oil's frame
        // loop and opacity alone.
        oil->setTag(slot::kKeepShown);
        oil->setPosition(Vec2(9, 44));
        oil->runAction(frameLoop("QorT31SCHShrimpFryOil", 1, 11));
        const int tags[4] = {slot::kRaw, slot::kCooked, slot::kBurnt, kLaid};
        // The eight pictures are two sets of the same four tags. Picture 4 gives index 0, raw, and
        // picture 7 gives 3, laid; picture 8 wraps back to 0 and starts the second set.
        for (int n = 4; n <= 11; ++n) tagged(layers[n - 2], tags[(n - 4) % 4]);
        layers[10]->setLocalZOrder(10);
        layers[11]->setLocalZOrder(10);
        for (auto [file, tag] : {std::pair{"CMNBubbleMax.plist", kBubblesMax},
                                 std::pair{"CMNBubbleMin.plist", kBubblesMin}})
            if (ParticleSystem* p = emitter(fryer, file, {.at = Vec2(67, 87), .z = 3, .tag = tag}))
                p->setPosVar(p->getPosVar() - Vec2(20, 10));
    }
    {
        MSSprite* grill = cookers[kFishLine];
        const auto layers = stackLayers(grill, "QorT31SCHFishGrill", 2, 7);
        emitter(grill, "T23_ParticleGrill1.plist",
                {.at = Vec2(65, 50), .z = 1, .scale = 0.7f, .tag = kGrillFire, .running = true});
        tagged(layers[3], slot::kRaw);
        tagged(layers[4], slot::kCooked);
        tagged(layers[5], slot::kBurnt);
    }
    {
        MSSprite* pan = cookers[kAvocadoLine];
        const auto layers = stackLayers(pan, "QorT31SCHAvocadoPan", 2, 13);
        MSSprite* water = tagged(layers[1], kWater);
        water->setSpriteFrame(getSpriteFrame("QorT31SCHAvoWaterFrm1.png"));
        water->setPosition(Vec2(30, 37));
        // Seven pictures, 4 to 10, all count as raw, so cookAvocado nudges and fades each of them
        // separately, while picture 11 alone stands for the cooked food.
        for (int n = 4; n <= 10; ++n) tagged(layers[n - 2], slot::kRaw);
        tagged(layers[9], slot::kCooked)->setPosition(Vec2(30, 37));
        tagged(layers[10], slot::kBurnt);
        layers[11]->setLocalZOrder(10);
    }
    for (int i = 0; i < 4; ++i) {
        const MixLine& l = kLines[i];
        // Steam and smoke share one place and scale, and only the tag tells them apart: mixCooking
        // restarts the steam alone.
        emitter(cookers[i], SteamPlistData,
                {.at = l.steamAt, .z = 5, .scale = l.steamScale, .tag = slot::kSteam});
        emitter(cookers[i], BurnPlistData,
                {.at = l.steamAt, .z = 5, .scale = l.steamScale, .tag = slot::kSmoke});
    }
}

// Each ingredient's line with its stations, and the mix plate's.
void QorT31_Shrimp::startMixLines() {
    // The lines: a raw storage starts its station, whose cooked food goes
    // into its storage, whose portions go onto the mix plate.
    for (int i = 0; i < 4; ++i) {
        const MixLine& l = kLines[i];
        // The portions one move brings pop in 0.05 s apart (the fryer's two).
        auto popDelay = std::make_shared<float>(0.0f);
        // Two callbacks that outlive this pass of the loop use the delay, so it lives on the heap
        // and each holds a share of it. Every line has its own, so one line's move does not shift
        // another's timing.
        StockBuffer::Hooks look;
        look.show = [popDelay](MSSprite* place) {
            // Each portion takes the current delay and then raises it: the shrimp's two start at 0
            // and 0.05 s, leaving 0.1 until the plating zeroes it for the next move.
            PartEntry pops = portionPops().after(*popDelay);
            pops.mark = EntryMark::KeepsStep;  // a storage's place, not a dish's part
            enterPart(place, pops);
            *popDelay += 0.05f;
        };
        look.clear = [](MSSprite* place) {
            // A portion may be cleared while it is still popping in; stopping its actions first
            // keeps the pop from changing the emptied place afterwards.
            place->stopAllActions();
            place->setVisible(false);
            place->setPosition(Vec2(0, 0));
        };
        cookedStocks[i] =
            StockBuffer(cfg(), l.item, childrenTagged(cookedStorages[i], l.part), look);
        cookedStocks[i].takeFirst = true;

        SlotCooker::Hooks hooks;
        hooks.onStart = [this, i](MSSprite* s, float t, float, bool) { mixCooking(i, s, t); };
        hooks.onCooked = cookedFadesToBurnt;
        mixLines[i] = SlotCooker(this, cfg(), l.stationItem, {cookers[i]}, hooks);
        Plating::Params into = intoHoldingStorage(cookedStorages[i], &cookedStocks[i], l.perMove);
        // The original show is copied into the new one before it is replaced, since calling
        // into.show from inside would call itself. The delay is zeroed before the fill, so a
        // move's first portion has no wait left over from earlier moves.
        into.show = [popDelay, fill = into.show](MSSprite* box, MSSprite* slot) {
            *popDelay = 0;
            fill(box, slot);
        };
        mixPlatings[i] = Plating(this, into);

        stations.add(feedStorageLessonWhenFed(this, {.storage = rawStorages[i],
                                                     .feeds = {.station = l.stationId},
                                                     .line = &mixLines[i],
                                                     .hop = kBounce}));
        // The grills' fire burns on once the station is empty again.
        stations.add(cookerRow(
            this, {.slots = {cookers[i]},
                   .item = l.stationItem,
                   .plating = &mixPlatings[i],
                   .reset = {.after = [](MSSprite* s) { restartParticles(s, kGrillFire); }},
                   .output = {.targets = {cookedStorages[i]}, .part = l.part},
                   .cooking = {.barScale = 1.0f},
                   .stock = {.portions = &cookedStocks[i]}}));
        stations.add(holdingSpriteRow(
            this, {.storage = cookedStorages[i],
                   .stock = &cookedStocks[i],
                   .perMove = l.perMove,
                   .plates = {mainPlate},
                   .rule = *l.rule,
                   .show = [part = l.part](MSSprite* plate) { portionsLand(plate, part); },
                   .sound = l.mixSound,
                   .hop = kBounce}));
        // This tests the station's own item, while the storages are tested on the ingredient's, so
        // one can be locked without the other.
        if (locked(cfg(), l.stationItem)) lockStation(cookers[i]);
    }
    // Registered once, after the loop, because the four lines share a single plate. partItems
    // links the tags on its layers to item ids, so a new ingredient needs an entry here as well as
    // a row in kLines.
    stations.add(dishRow(this, {.dishes = {mainPlate},
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kMixRules,
                                         .partItems = {{kAvocado, t31item::kAvocado},
                                                       {kFish, t31item::kFish},
                                                       {kCorn, t31item::kCorn},
                                                       {kShrimp, t31item::kShrimp}}}}));
}

namespace {

// How each line's pieces cook over `t`, piece by piece.
// The avocado: its water and raw pieces fade out into the ready ones.
void cookAvocado(MSSprite* piece, float t) {
    // The halves make up the whole cooking time: with t at 4 s the raw food stays for 2 s, then
    // gives way to the cooked over the other 2. Tags not named here, such as the burnt piece's,
    // are left untouched.
    const int tag = piece->getTag();
    if (tag == kWater) {
        prepare(piece, 255);
        piece->runAction(frameLoop("QorT31SCHAvoWaterFrm", 1, 16));
        fadeAfter(piece, 0.5f * t, 0.5f * t, 0);
    } else if (tag == slot::kRaw) {
        prepare(piece, 255);
        piece->setPosition(Vec2(0, 0));
        nudge(piece, 3, 0.5f);
        fadeAfter(piece, 0.5f * t, 0.5f * t, 0);
    } else if (tag == slot::kCooked) {
        prepare(piece, 0);
        piece->runAction(frameLoop("QorT31SCHAvoReadyFrm", 1, 16));
        fadeAfter(piece, 0.5f * t, 0.5f * t, 255);
    }
}

// The fish: swung in raw, it pulses and turns over into the grilled one.
void cookFish(MSSprite* piece, float t) {
    const int tag = piece->getTag();
    if (tag != slot::kRaw && tag != slot::kCooked) return;
    const bool raw = tag == slot::kRaw;
    const float leg = 0.02f * t;
    prepare(piece, raw ? 255 : 0);
    piece->setFlippedX(false);
    piece->setFlippedY(false);
    if (raw) {
        piece->setPosition(Vec2(0, 0));
        piece->setAnchorPoint(Vec2(0.8f, 0.5f));
        piece->setRotation(40);
        piece->runAction(RotateTo::create(leg, 0));
    }
    pulse(piece, 1);
    turnOver(piece, 0.5f * t, 0, leg, 50, !raw);
}

// The corn: raw fades into grilled halfway while the tool rubs it twice.
void cookCorn(MSSprite* piece, float t) {
    const int tag = piece->getTag();
    if (tag == kLaid) {
        prepare(piece, 255);
    } else if (tag == slot::kRaw || tag == slot::kCooked) {
        const bool raw = tag == slot::kRaw;
        prepare(piece, raw ? 255 : 0);
        // One layer fades out while the other fades in: with t at 4 s both wait 2 s and then fade
        // for 2 s. The cast gives the two branches a common pointer type, which the conditional
        // expression needs.
        piece->runAction(
            Sequence::create(DelayTime::create(0.5f * t),
                             raw ? static_cast<ActionInterval*>(FadeOut::create(0.5f * t))
                                 : FadeIn::create(0.5f * t)));
    } else if (tag == kCornTool) {
        piece->stopAllActions();
        piece->setOpacity(255);
        piece->setVisible(false);
        piece->setPosition(Vec2(8, 32));
        // One leg of waiting and four strokes take half the cooking. With t at 4 s the tool
        // appears at 0.4 s and hides at 2 s, just as the raw corn begins to fade.
        const float leg = 0.1f * t;
        piece->runAction(Sequence::create(
            DelayTime::create(leg), Show::create(), MoveTo::create(leg, Vec2(56, 62)),
            MoveTo::create(leg, Vec2(8, 32)), MoveTo::create(leg, Vec2(56, 62)),
            MoveTo::create(leg, Vec2(8, 32)), Hide::create()));
    }
}

// The shrimp: the raw ones swell and fade into the fried ones, all nudged
// about in the oil.
void cookShrimp(MSSprite* piece, float t) {
    const int tag = piece->getTag();
    if (tag == slot::kRaw) {
        prepare(piece, 255);
        // An earlier cooking leaves the raw shrimp at full scale, so it is shrunk again here. It
        // grows from 0.8 to 1 over the first half and fades only in the second.
        piece->setScale(0.8f);
        piece->setPosition(Vec2(0, 0));
        nudge(piece, 2, 0.3f);
        piece->runAction(
            Sequence::create(ScaleTo::create(0.5f * t, 1.0f), FadeOut::create(0.5f * t)));
    } else if (tag == slot::kCooked) {
        prepare(piece, 0);
        piece->setPosition(Vec2(0, 0));
        nudge(piece, 2, 0.3f);
        fadeAfter(piece, 0.5f * t, 0.5f * t, 255);
    } else if (tag == kLaid) {
        prepare(piece, 255);
        piece->setPosition(Vec2(0, 0));
        nudge(piece, 2, 0.3f);
    }
}

// By line, in the order of Ingredient.
void (*const kCookPiece[4])(MSSprite*, float) = {cookAvocado, cookFish, cookCorn, cookShrimp};

}  // namespace

void QorT31_Shrimp::mixCooking(int i, MSSprite* s, float t) {
    runAction(SoundAction::create(kLines[i].cookSound, t, 0));
    restartParticles(s, slot::kSteam);
    // Each sprite child goes to the line's own function, which chooses by tag what to do with it.
    // The cast drops the emitters, which are children of the cooker too.
    for (Node* c : s->getChildren())
        if (auto* piece = dynamic_cast<MSSprite*>(c)) kCookPiece[i](piece, t);
    if (i == kShrimpLine) {
        restartParticles(s, kBubblesMin);
        restartParticles(s, kBubblesMax);
        // These bubbles stop at half the time, as the raw shrimps begin to fade, while nothing
        // here stops kBubblesMin. stopSystem ends only the emission, so bubbles already out live
        // their time.
        forChildren(s, kBubblesMax, [t](Node* c) {
            auto* bubbles = dynamic_cast<ParticleSystem*>(c);
            if (!bubbles) return;
            bubbles->runAction(
                Sequence::create(DelayTime::create(0.5f * t),
                                 CallFunc::create([bubbles] { bubbles->stopSystem(); })));
        });
    }
}
