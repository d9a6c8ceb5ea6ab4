// The spiral kitchen's cooking stations: the spiral-fries stove and its
// plates and the soup pot that fills every free soup plate, each set up and
// registered; the fryer lines the confit pans share (t16_confit.cpp); and the
// looks the groups share.
#include <array>
#include <initializer_list>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t16_spiral/t16_cfg.h"
#include "trucks/t16_spiral/t16_item_ids.h"
#include "trucks/t16_spiral/t16_kitchen_parts.h"
#include "trucks/t16_spiral/t16_spiral.h"
#include "trucks/t16_spiral/t16_station_ids.h"
#include "trucks/t16_spiral/t16_station_parts.h"

using namespace engine;
using namespace t16parts;
using namespace t16looks;

namespace t16looks {

// Each slot of a row its food pictures (raw, cooked and burnt, under tags of
// their own; none without a `raw` picture) and its steam and smoke,
// `steamOffset` from the slot's centre.
void slotFood(const std::array<MSSprite*, 3>& row, const Vec2& steamOffset, const char* raw,
              const char* cooked, const char* burnt) {
    for (MSSprite* slot : row) {
        if (raw) {
            layerOn(slot, raw, {.z = 1, .tag = slot::kRaw, .visible = false});
            layerOn(slot, cooked, {.z = 1, .tag = slot::kCooked, .visible = false});
            layerOn(slot, burnt, {.z = 1, .tag = slot::kBurnt, .visible = false});
        }
        const Vec2 steamAt = centreOf(slot) + steamOffset;
        emitter(slot, SteamPlistData, {.at = steamAt, .z = 2, .tag = slot::kSteam});
        emitter(slot, BurnPlistData, {.at = steamAt, .z = 2, .tag = slot::kSmoke});
    }
}

// Each plate of a row its part pictures (numbered from 1), centred on it; a
// part tagged slot::kKeep is the plate's own top, shown above the food.
void plateParts(const std::array<MSSprite*, 3>& row, const char* stem,
                std::initializer_list<int> parts) {
    for (MSSprite* plate : row) {
        int n = 1;
        for (int tag : parts) {
            const bool top = tag == slot::kKeep;
            layerOn(plate, numbered(stem, n++), {.z = top ? 2 : 0, .tag = tag, .visible = top});
        }
    }
}

// The part grows onto its plate from scale 0 over 0.2 s, eased back in and
// out, and counts as present.
void growsOn(MSSprite* plate, int part) {
    enterPart(
        plate, part,
        {.grow = {.time = 0.2f, .ease = Easing::BackInOut}, .place = {.at = centreOf(plate)}});
}

Station startedMachine(TruckLayer* layer, StartedMachineOptions o) {
    return {.role = StationRole::Machine,
            .slots = {o.machine},
            .item = o.item,
            .tap =
                [layer, line = o.line](MSSprite* sprite) {
                    layer->nextHintStep(sprite);
                    line->start();
                },
            .reset = std::move(o.reset),
            .output = std::move(o.output),
            .cooking = {.barScale = 1.0f},
            .stock = o.stock};
}

// A fryer slot at rest: its food hidden, no steam, no smoke.
void emptySlot(MSSprite* slot) {
    stopParticles(slot, slot::kSteam);
    stopParticles(slot, slot::kSmoke);
}

}  // namespace t16looks

namespace {

// The rows, front to back, each smaller than the one before it.
constexpr std::array<float, 3> kSlotScale{1.0f, 0.9f, 0.8f};
constexpr std::array<int, 3> kSlotZ{4, 3, 2};
// clang-format off
// picture, where, scale, first identity, z, upgrade item
const SpriteRowSpec kStoves{.picture = "QorT16_SpiralFriesStove0.png", .at = {Vec2(218, 171), Vec2(253, 255), Vec2(283, 329)}, .scale = kSlotScale, .firstIdentity = t16station::kStove1, .z = kSlotZ, .item = t16item::kSpiralFryer};
const SpriteRowSpec kFriesPlates{.picture = "QorT16_SpiralFriesPlate0.png", .at = {Vec2(364, 168), Vec2(384, 254), Vec2(401, 331)}, .scale = kSlotScale, .firstIdentity = t16station::kFriesPlate1, .z = kSlotZ, .item = t16item::kSpiralPlate};
const SpriteRowSpec kSoupPlates{.picture = "QorT16_SoupPlate0.png", .at = {Vec2(506, 173), Vec2(513, 261), Vec2(518, 340)}, .scale = kSlotScale, .firstIdentity = t16station::kSoupPlate1, .z = kSlotZ, .item = t16item::kSoupPot};
// clang-format on

// The ladle at rest sways in the soup for ever: small moves of 0.2 s each
// while it tilts to -3 and 3 degrees over 1 s each way.
void ladleIdles(Node* ladle) {
    ladle->stopAllActions();
    ladle->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(0.2f, Vec2(-1, -1)), MoveTo::create(0.2f, Vec2(0, -1)),
                         MoveTo::create(0.2f, Vec2(-1, 1)), MoveTo::create(0.2f, Vec2(0, -1)),
                         MoveTo::create(0.2f, Vec2(0, 0)))));
    ladle->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(1.0f, -3), RotateTo::create(1.0f, 3))));
}

// The ladle stirs for 4 s whatever the cook time: twice a curve out to
// (80, 0) and a curve back, 1 s each, eased in and out; then it idles.
void ladleStirs(Node* ladle) {
    ladle->stopAllActions();
    ladle->setPosition(Vec2(0, 0));
    auto pass = [] {
        return Sequence::create(
            EaseSineInOut::create(BezierTo::create(1.0f, {Vec2(0, 0), Vec2(50, 70), Vec2(80, 0)})),
            EaseSineInOut::create(
                BezierTo::create(1.0f, {Vec2(80, 0), Vec2(50, -40), Vec2(0, 0)})));
    };
    ladle->runAction(
        Sequence::create(pass(), pass(), CallFunc::create([ladle] { ladleIdles(ladle); })));
}

// A topping's storage swells while its pieces not moving hop one after
// another, the first 0.1 s after the tap.
const StorageHop kPiecesHop{.stagger = 0.1f};

}  // namespace

namespace {

// The spirals' basket of a fryer slot; the three raw spirals stand on it,
// each with its fried and burnt looks on itself.
MSSprite* basketOf(MSSprite* slot) {
    return dynamic_cast<MSSprite*>(slot->getChildByName("ItemBack"));
}

std::vector<MSSprite*> spiralsOf(MSSprite* slot) {
    MSSprite* basket = basketOf(slot);
    return basket ? childrenTagged(basket, slot::kRaw) : std::vector<MSSprite*>{};
}

// The basket grows in from 0.7 and fades in from opacity 150 over half the
// cook time, and its spirals with it: they fade in from opacity 150 over the
// same time and shake in the oil for ever, to (2, -1) off the slot's centre
// and back, each move's length drawn once a spiral from [0.15, 0.30) s; their
// fried looks fade in over the cook time.
void spiralsStart(MSSprite* slot, float t) {
    const Vec2 centre = centreOf(slot);
    if (MSSprite* basket = basketOf(slot)) {
        basket->stopAllActions();
        basket->setVisible(true);
        basket->setOpacity(150);
        basket->setPosition(centre);
        basket->setScale(0.7f);
        basket->runAction(
            Spawn::create(ScaleTo::create(0.5f * t, 1.0f), FadeTo::create(0.5f * t, 255)));
    }
    for (MSSprite* raw : spiralsOf(slot)) {
        raw->stopAllActions();
        raw->setOpacity(150);
        raw->setScale(1);
        raw->setVisible(true);
        raw->runAction(FadeTo::create(0.5f * t, 255));
        Random& rnd = Random::get();
        const float there = float(rnd.uniformReal(0.15, 0.30));
        const float back = float(rnd.uniformReal(0.15, 0.30));
        Action* shake = RepeatForever::create(Sequence::create(
            MoveTo::create(there, centre + Vec2(2, -1)), MoveTo::create(back, centre)));
        shake->setTag(kEndlessLook);
        raw->runAction(shake);
        for (MSSprite* cooked : childrenTagged(raw, slot::kCooked)) {
            fadeInOver(cooked, t);
            cooked->setScale(1);
        }
    }
}

// Fried, where they may burn: each spiral turns burnt.
void spiralsFried(MSSprite* slot, float b, bool burning) {
    if (!burning) return;
    for (MSSprite* raw : spiralsOf(slot)) rawTurnsBurnt(raw, b);
}

// The confit drops from 30 above the slot's centre over a hundredth of the
// cook time, then sways to (3, -1) off the centre and back, 0.2 s each way,
// for ever; its fried and burnt looks and the oil over it move with it.
void confitStart(MSSprite* slot, float t) {
    const Vec2 centre = centreOf(slot);
    for (MSSprite* food : childrenTagged(slot, slot::kRaw)) {
        food->stopAllActions();
        food->setOpacity(255);
        food->setPosition(centre + Vec2(0, 30));
        food->setVisible(true);
        for (MSSprite* oil : childrenTagged(food, kOilUp)) {
            oil->setOpacity(255);
            oil->setVisible(true);
        }
        food->runAction(Sequence::create(
            MoveTo::create(0.01f * t, centre), CallFunc::create([food, centre] {
                Action* sway = RepeatForever::create(Sequence::create(
                    MoveTo::create(0.2f, centre + Vec2(3, -1)), MoveTo::create(0.2f, centre)));
                sway->setTag(kEndlessLook);
                food->runAction(sway);
            })));
        for (MSSprite* cooked : childrenTagged(food, slot::kCooked)) {
            fadeInOver(cooked, t);
            cooked->setScale(1);
        }
    }
}

// Each slot's front, its oil boiling for ever and bubbling while the slot
// is in use, and the basket that holds the three frying spirals, each
// spiral holding its fried and burnt looks: they grow and fade in with
// the basket, and burnt they fly to the dustbin in it.
void dressStove(MSSprite* stove) {
    layerOn(stove, "QorT16_SpiralFriesStove1.png", {.z = 3, .tag = slot::kKeep});
    // Picture 2 carries no slot tag: the slot's reset at set-up hides it,
    // and nothing shows it again.
    layerOn(stove, "QorT16_SpiralFriesStove2.png", {.z = 3, .visible = false});
    layerOn(stove, "QorT16_SpiralStove_OilAnim0.png", {.tag = slot::kKeepShown})
        ->runAction(frameLoop("QorT16_SpiralStove_OilAnim", 0, 15, 0.08f));
    MSSprite* basket = layerOn(stove, "QorT16_SpiralFriesInStove_ItemBack.png",
                               {.z = 1, .tag = slot::kBurnt, .visible = false});
    basket->setName("ItemBack");
    for (int k = 1; k <= 3; ++k) {
        MSSprite* raw = layerOn(basket, numbered("QorT16_SpiralFriesInStove_Raw", k),
                                {.tag = slot::kRaw, .visible = false});
        layerOn(raw, numbered("QorT16_SpiralFriesInStove_Ready", k),
                {.tag = slot::kCooked, .visible = false});
        layerOn(raw, numbered("QorT16_SpiralFriesInStove_Burn", k),
                {.tag = slot::kBurnt, .visible = false});
    }
    emitter(stove, "QorT16_SpiralFriesOilBubble.plist",
            {.at = centreOf(stove) - Vec2(0, 5), .z = 1, .tag = kOilBubbles, .running = true});
}

// The six spirals drop onto the plate's centre from 40 above over 0.1 s,
// 0.05 s apart, each hidden until it starts; the heap under them, the part's
// first picture, shows at the centre 0.25 s in. The spirals count on the
// plate; the heap only shows.
void spiralsDrop(MSSprite* plate, MSSprite*) {
    const Vec2 centre = centreOf(plate);
    const std::vector<MSSprite*> fries = childrenTagged(plate, kFries);
    if (fries.empty()) return;
    PartEntry heap = appearsAfter(0.25f);
    heap.place.at = centre;
    heap.mark = EntryMark::KeepsStep;
    enterPart(fries.front(), heap);
    const PartEntry spiral{.slide = {.from = Vec2(0, 40), .time = 0.1f}, .place = {.at = centre}};
    for (std::size_t n = 1; n < fries.size(); ++n)
        enterPart(fries[n], spiral.after(0.05f * float(n - 1)));
}

}  // namespace

// A fryer line: the food shows raw, cooks in over the cook time, then turns
// burnt over the burn time when it may burn.
SlotCooker QorT16_Spiral::fryLine(int item, const std::array<MSSprite*, 3>& slots,
                                  const char* sound, FryLook look) {
    SlotCooker::Hooks hooks;
    hooks.cookSound = sound;
    const bool spirals = look == FryLook::Spirals;
    hooks.onStart = [spirals](MSSprite* slot, float t, float, bool) {
        restartParticles(slot, slot::kSteam);
        // The spirals' oil bubbles all the while; the confit's only as it fries.
        if (spirals) return spiralsStart(slot, t);
        restartParticles(slot, kOilBubbles);
        confitStart(slot, t);
    };
    // Done: the frying sound stops, and the steam too where the food cannot
    // burn; the confit's oil stops bubbling, and where it may burn its raw
    // look goes while it turns.
    hooks.onCooked = [spirals](MSSprite* slot, float b, bool burning) {
        if (!burning) stopParticles(slot, slot::kSteam);
        if (spirals) return spiralsFried(slot, b, burning);
        stopParticles(slot, kOilBubbles);
        if (!burning) return;
        for (MSSprite* raw : childrenTagged(slot, slot::kRaw)) rawTurnsBurnt(raw, b);
    };
    return SlotCooker(this, cfg(), item, slots, hooks);
}

void QorT16_Spiral::emptyBasket(MSSprite* slot) {
    MSSprite* basket = basketOf(slot);
    if (!basket) return;
    basket->stopAllActions();
    basket->setOpacity(255);
    basket->setPosition(Vec2::ZERO);
    resetNode(basket, false, true);
    for (MSSprite* raw : childrenTagged(basket, slot::kRaw))
        for (int tag : {slot::kCooked, slot::kBurnt})
            for (MSSprite* look : childrenTagged(raw, tag)) {
                look->stopAllActions();
                look->setOpacity(0);
                look->setVisible(false);
            }
}

void QorT16_Spiral::setUpSpiralFries() {
    if (!owned(t16recipe::kSpiralFries)) return;
    setUpFriesStorages();
    buildFryStoves();
    buildFriesPlates();
    spiralItems = {
        friesRawStorage, tamarindSauceStorage, greenSauceStorage, stoves[0],     stoves[1],
        stoves[2],       friesPlates[0],       friesPlates[1],    friesPlates[2]};
    stoveLine = fryLine(9, stoves, "deep fry_truck 1.mp3", FryLook::Spirals);
    stovePlating = Plating(this, platingOnto(friesPlates, spiralsDrop));
}

void QorT16_Spiral::setUpFriesStorages() {
    friesRawStorage = storageOf(
        cfg(), "QorT16_SpiralFries_Raw", 2,
        {.at = Vec2(261, 44), .z = 6, .identity = t16station::kFriesRawStorage, .first = 0});
    greenSauceStorage = storageOf(cfg(), "QorT16_SpiralFries_GSauce", 3,
                                  {.at = Vec2(385, 29),
                                   .z = 5,
                                   .identity = t16station::kGreenSauceStorage,
                                   .lockItem = t16item::kGreenSauce,
                                   .first = 0});
    tamarindSauceStorage = storageOf(cfg(), "QorT16_SpiralFries_RSauce", 2,
                                     {.at = Vec2(524, 34),
                                      .z = 5,
                                      .identity = t16station::kTamarindSauceStorage,
                                      .lockItem = t16item::kTamarindSauce,
                                      .first = 0});
}

void QorT16_Spiral::buildFryStoves() {
    createTPSprite(playArea, "QorT16_SpiralFriesStoveBase.png", Vec2(241, 239), 2);
    stoves = spriteRow(kStoves);
    slotFood(stoves, Vec2(0, -10));
    for (MSSprite* stove : stoves) dressStove(stove);
}

void QorT16_Spiral::buildFriesPlates() {
    // Picture 1 is the plate's top, 2 to 8 the fries, 9 and 10 the sauces,
    // each placed by its corner and pivoting about its own point.
    friesPlates = spriteRow(kFriesPlates);
    plateParts(friesPlates, "QorT16_SpiralFriesPlate",
               {slot::kKeep, kFries, kFries, kFries, kFries, kFries, kFries, kFries});
    for (MSSprite* plate : friesPlates) {
        cornerLayer(plate, "QorT16_SpiralFriesPlate9.png",
                    {.tag = kGreenSauce, .visible = false, .anchor = Vec2(0.26f, 0.41f)});
        cornerLayer(plate, "QorT16_SpiralFriesPlate10.png",
                    {.tag = kTamarind, .visible = false, .anchor = Vec2(0.52f, 0.33f)});
    }
}

void QorT16_Spiral::registerFriesStations() {
    if (!friesRawStorage) return;
    // The raw spirals and the raw confit only take the tap's own squash.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = friesRawStorage,
                                        .feeds = {.station = t16station::kStove1, .oneSlot = true},
                                        .line = &stoveLine,
                                        .hop = kNoHop}));
    const ToppingMotion sauce{.hop = kPiecesHop,
                              .entry = {.grow = {.time = 0.15f, .ease = Easing::Plain},
                                        .jump = {.time = 0.3f, .height = 40}}};
    stations.add(toppingTapRow(this, {.storage = greenSauceStorage,
                                      .dishes = friesPlates,
                                      .rule = kGreenSauceRule,
                                      .sound = "cream add.mp3",
                                      .motion = sauce}));
    stations.add(toppingTapRow(this, {.storage = tamarindSauceStorage,
                                      .dishes = friesPlates,
                                      .rule = kTamarindRule,
                                      .sound = "cream add.mp3",
                                      .motion = sauce}));
    // A fryer slot's oil bubbles on while it stands empty.
    stations.add(cookerRow(this, {.slots = stoves,
                                  .item = t16item::kSpiralFryer,
                                  .plating = &stovePlating,
                                  .reset = {.after =
                                                [](MSSprite* slot) {
                                                    emptySlot(slot);
                                                    emptyBasket(slot);
                                                    restartParticles(slot, kOilBubbles);
                                                }},
                                  .output = {.targets = rowOf(friesPlates), .part = kFries},
                                  .cooking = {.barScale = 1.0f}}));
    stations.add(dishRow(this, {.dishes = friesPlates,
                                .item = t16item::kSpiralPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kFriesRules,
                                         .partItems = {{kFries, t16item::kSpiralFriesRaw},
                                                       {kGreenSauce, t16item::kGreenSauce},
                                                       {kTamarind, t16item::kTamarindSauce}}}}));
    lockSlotsAbove(stoves, cfg(), t16item::kSpiralFryer);
    lockSlotsAbove(friesPlates, cfg(), t16item::kSpiralPlate);
}

void QorT16_Spiral::setUpSoup() {
    if (!owned(t16recipe::kSoup)) return;
    MSSprite* stove = createTPSprite(playArea, "QorT16_SoupStove0.png", Vec2(690, 20), 6);
    layerOn(stove, "QorT16_SoupStove1.png");
    layerOn(stove, "QorT16_SoupStove2.png", {.z = 1});
    emitter(stove, "QorT16_PrtclSoupStoveFire.plist", {.at = Vec2(87, 95), .running = true});
    // The pot stands on the screen's bottom edge, its lower part below it.
    soupPot = stationSprite(playArea, "QorT16_SoupPot0.png",
                            {.at = Vec2(690, 20), .z = 6, .identity = t16station::kSoupPot});
    // The front is one of the pot's own layers, so a reset shows it again.
    layerOn(soupPot, "QorT16_SoupPot1.png", {.z = 1, .tag = slot::kKeep});
    MSSprite* ladle = cornerLayer(soupPot, "QorT16_SoupPot2.png",
                                  {.z = 1, .tag = slot::kKeep, .anchor = Vec2(0.37f, 0.7f)});
    ladleIdles(ladle);
    // The soup's surface boils and steams for ever.
    const Vec2 surface(93, 175);
    createTPSprite(soupPot, "QorT16_SoupLiquidAnim0.png", surface, 0)
        ->runAction(frameLoop("QorT16_SoupLiquidAnim", 0, 15, 0.08f));
    emitter(soupPot, SteamPlistData, {.at = surface - Vec2(0, 10), .running = true});
    sausageHintAnchor = createTPSprite(playArea, "", Vec2(5410, 8), 2);
    sausageStorage = storageOf(cfg(), "QorT16_SoupSausageStorage", 10,
                               {.at = Vec2(628, 185),
                                .z = 2,
                                .identity = t16station::kSausageStorage,
                                .lockItem = t16item::kSausage,
                                .first = 0});
    spiderStorage = storageOf(cfg(), "QorT16_SoupSpider", 1,
                              {.at = Vec2(619, 297),
                               .z = 2,
                               .identity = t16station::kSpiderStorage,
                               .lockItem = t16item::kSpider,
                               .first = 0});
    soupPlates = spriteRow(kSoupPlates);
    plateParts(soupPlates, "QorT16_SoupPlate",
               {kSoup, kSausage, kSausage, kSausage, kSausage, kSpider});
    soupItems = {spiderStorage, sausageStorage, soupPlates[0],
                 soupPlates[1], soupPlates[2],  soupPot};
    BatchMachine::Hooks hooks;
    hooks.onStart = [this, ladle](float) {
        ladleStirs(ladle);
        soupSoundId = playSound("drink boil_truck 11.mp3", false);
    };
    hooks.fillDish = [this](MSSprite* plate) {
        growsOn(plate, kSoup);
        plate->setActionStep(plate->getActionStep() + 1);
        TapEffect(plate);
        updateRecipe(plate);
        ++soupPlatesFilled;
    };
    // The boiling stops; a batch that filled plates says so once.
    hooks.onDone = [this] {
        stopEffect(soupSoundId);
        if (soupPlatesFilled > 0) playSound("extra item add.mp3", false);
        soupPlatesFilled = 0;
        resetItem(soupPot);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a pot with no free plate cooks for nothing
    soupLine = BatchMachine(this, cfg(), t16item::kSoupPot, soupPot, soupPlates, hooks, options);
    soupLine.hintCook = HintCook::HalfItemTime;
}

void QorT16_Spiral::registerSoupStations() {
    if (!soupPot) return;
    stations.add(startedMachine(this, {.machine = soupPot,
                                       .item = t16item::kSoupPot,
                                       .line = &soupLine,
                                       .output = {.targets = rowOf(soupPlates)}}));
    // The sausage's last piece comes in 0.1 s after the other three.
    const PartEntry piece{.grow = {.time = 0.1f, .ease = Easing::Plain},
                          .jump = {.time = 0.3f, .height = 20}};
    PartEntry sausage = piece;
    sausage.pace.delays = {0, 0, 0, 0.1f};
    stations.add(toppingTapRow(this, {.storage = sausageStorage,
                                      .dishes = soupPlates,
                                      .rule = kSausageRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = kPiecesHop, .entry = sausage}}));
    stations.add(toppingTapRow(this, {.storage = spiderStorage,
                                      .dishes = soupPlates,
                                      .rule = kSpiderRule,
                                      .sound = "extra item add.mp3",
                                      .motion = {.hop = kPiecesHop, .entry = piece}}));
    stations.add(dishRow(this, {.dishes = soupPlates,
                                .item = t16item::kSoupPot,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kSoupRules,
                                         .partItems = {{kSoup, t16item::kSoupPlate},
                                                       {kSausage, t16item::kSausage},
                                                       {kSpider, t16item::kSpider}}}}));
    lockSlotsAbove(soupPlates, cfg(), t16item::kSoupPot);
}
