// The shrimp kitchen's meat grill: three grill slots fed from the raw meat,
// whose steaks go onto the meat plates, with fries and spinach on top.
#include <cstdio>
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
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

// Where the steak lies in slot k. Setup, reset, cooking and burning all read this table, so the
// steak's layers stay on one spot through a whole run.
const Vec2 kGrillItemAt[3] = {Vec2(26, 10), Vec2(21, 5), Vec2(13, 1)};
// Slots higher on the screen have smaller food: slot 0 at y 182 uses 1.0, slot 2 at y 325 uses
// 0.8.
const float kGrillItemScale[3] = {1.0f, 0.9f, 0.8f};

// Slot k's picture while it is not in use.
std::string lockPicture(int k) {
    // Slots count from 0 and pictures from 1: k = 0 gives QorT31Grill1Lock.png, 20 characters and
    // a terminator, within the 32.
    char name[32];
    std::snprintf(name, sizeof name, "QorT31Grill%dLock.png", k + 1);
    return name;
}

// A slot at rest: its food and spatula back at their places, its steam and
// smoke left as they are.
void grillSlotAtRest(MSSprite* slot) {
    // The index picks from tables of three without a check, so it must be 0 to 2.
    const int k = slot->getIndex();
    for (Node* c : slot->getChildren()) {
        // Without this skip the emitters would lose the place (84, 33) and scale 0.9 that
        // setupMeat gives them.
        if (c->getTag() == slot::kSteam || c->getTag() == slot::kSmoke) continue;
        c->setPosition(c->getTag() == kSpatula ? Vec2(-23, -26) : kGrillItemAt[k]);
        c->setScale(kGrillItemScale[k]);
    }
}

}  // namespace

// Builds the grill first, then, if the plain steak dish is owned, the storages, the plates and the
// logic behind them. The slots must be filled before the ownership check, because the locked look
// walks them. The storages, plates and meatSprites are set only past that check.
void QorT31_Shrimp::setupMeat() {
    MSSprite* base = createTPSprite(playArea, "QorT31GrillBase.png", Vec2(984, 210), 1);
    for (int n = 1; n <= 5; ++n)
        layerOn(base, numbered("QorT31GrillBase", n), {.z = 1, .tag = slot::kKeep});
    const Vec2 fireAt[3] = {Vec2(160, 114), Vec2(111, 195), Vec2(82, 254)};
    const float fireScale[3] = {0.7f, 0.6f, 0.5f};
    for (int k = 0; k < 3; ++k)
        emitter(base, "T23_ParticleGrill1.plist",
                {.at = fireAt[k], .z = 1, .scale = fireScale[k], .running = true});

    // The z order falls as the slots go up the screen, so a nearer slot is drawn over the one
    // behind it.
    const SpriteRowSpec slotRow{
        .at = {Vec2(1017, 182), Vec2(974, 257), Vec2(936, 325)},
        .scale = {1.0f, 1.0f, 1.0f},
        .firstIdentity = t31station::kGrill1,
        .z = {5, 4, 3},
        .firstSlot = 0,
        .pictures = {"QorT31Grill1.png", "QorT31Grill2.png", "QorT31Grill3.png"}};
    for (int k = 0; k < 3; ++k) {
        MSSprite* slot = rowSprite(playArea, slotRow, k);
        const std::vector<MSSprite*> food = stackLayers(slot, "QorT31GrillItem", 1, 6);
        // The tags follow the picture numbers. Pictures 2 and 6 share the spatula tag, so code
        // that goes by tag moves both together.
        const int tags[6] = {kLaid, kSpatula, slot::kRaw, slot::kCooked, slot::kBurnt, kSpatula};
        for (int n = 0; n < 6; ++n) {
            tagged(food[n], tags[n]);
            food[n]->setPosition(tags[n] == kSpatula ? Vec2(-23, -26) : kGrillItemAt[k]);
            food[n]->setScale(kGrillItemScale[k]);
        }
        emitter(slot, SteamPlistData,
                {.at = Vec2(84, 33), .z = 5, .scale = 0.9f, .tag = slot::kSteam});
        emitter(slot, BurnPlistData,
                {.at = Vec2(84, 33), .z = 5, .scale = 0.9f, .tag = slot::kSmoke});
        grillSlots[k] = slot;
    }
    if (!owned(t31recipe::kBistoPellacqFrites)) {
        // The grill stands there, not yet in use: its slots show their locks.
        for (MSSprite* slot : grillSlots)
            slot->setSpriteFrame(getSpriteFrame(lockPicture(slot->getIndex())));
        // Leaving here skips startMeatGrill and registerMeat, so these slots join no station:
        // there are no plates yet for them to feed.
        return;
    }

    // Raw meat has no lock item, unlike the fries and spinach: reaching this line already means
    // the plain steak dish is owned.
    meatStorage = storageOf(
        cfg(), "QorT31MTRaw", 6,
        {.at = Vec2(1046, 57), .z = 10, .identity = t31station::kRawMeat, .hop = kBounce});
    friesStorage = storageOf(cfg(), "QorT31MTFries", 14,
                             {.at = Vec2(807, 62),
                              .z = 11,
                              .identity = t31station::kFries,
                              .lockItem = t31item::kFrenchFries,
                              .still = {13, 14},
                              .hop = kBounce});
    spinachStorage = storageOf(cfg(), "QorT31MTSpinach", 8,
                               {.at = Vec2(913, 54),
                                .z = 10,
                                .identity = t31station::kSpinach,
                                .lockItem = t31item::kSpinach,
                                .hop = kBounce});

    const SpriteRowSpec plateRow{.picture = "QorT31MTPlate1.png",
                                 .at = {Vec2(857, 174), Vec2(826, 264), Vec2(801, 345)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = t31station::kMeatPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int k = 0; k < 3; ++k) {
        MSSprite* plate = rowSprite(playArea, plateRow, k);
        const std::vector<MSSprite*> parts = stackLayers(plate, "QorT31MTPlate", 2, 18);
        // The first part is picture 2, hence n - 2: n = 16 tags parts[14] as meat. Pictures 2 to 6
        // are spinach, 7 to 15 fries, 16 and 17 meat.
        for (int n = 2; n <= 17; ++n)
            tagged(parts[n - 2], n <= 6 ? kSpinach : n <= 15 ? kFries : kMeat);
        meatPlates[k] = plate;
    }
    // Filled last, as the list takes the sprites these members hold at this moment.
    meatSprites = {meatPlates[2], meatPlates[1], meatPlates[0], friesStorage, spinachStorage,
                   meatStorage,   grillSlots[0], grillSlots[1], grillSlots[2]};

    // This must come before registerMeat, which hands out the addresses of grillLine and
    // grillPlating: until they are assigned here they know neither slots nor plates.
    startMeatGrill();
    registerMeat();
}

// What the grill slots do as the meat cooks, and how it goes onto a plate.
void QorT31_Shrimp::startMeatGrill() {
    SlotCooker::Hooks hooks;
    // The hooks hold a pointer to the kitchen, so it must outlive the cooker that keeps them.
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) { meatOnGrill(slot, t); };
    hooks.onCooked = [this](MSSprite* slot, float b, bool burning) {
        // Meat that does not go on to burn needs nothing here: meatOnGrill has already queued the
        // change from raw to cooked.
        if (!burning) return;
        const int k = slot->getIndex();
        // The cooked side keeps its pulse while it fades into the burnt one.
        for (int tag : {slot::kCooked, slot::kBurnt})
            forChildren(slot, tag, [k](Node* c) {
                // The cooked side was lifted and lowered by turnOver; putting both sides on the
                // same spot lets the burnt one appear exactly over it.
                c->setPosition(kGrillItemAt[k]);
                c->setScale(kGrillItemScale[k]);
            });
        fadeToBurnt(slot, slot::kCooked, slot::kBurnt, b);
    };
    grillLine = SlotCooker(this, cfg(), t31item::kMeatGrill, grillSlots, hooks);

    Plating::Params plating;
    plating.targets = rowOf(meatPlates);
    // The source slot is ignored, so a steak enters a plate the same way from any slot.
    plating.show = [](MSSprite* plate, MSSprite*) { enterPart(plate, kMeat, portionPops(0.05f)); };
    grillPlating = Plating(this, plating);
}

// The meat line's stations, as the registry keeps them.
void QorT31_Shrimp::registerMeat() {
    // The feed gets the address of grillLine, not a copy, so that member must stay in place while
    // the station is in use.
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = meatStorage,
                                        .feeds = {.station = t31station::kGrill1, .oneSlot = true},
                                        .line = &grillLine,
                                        .hop = kBounce}));
    // The part kMeat must be the same here, in the plating's show and in the rules: each recipe in
    // kMeatRules needs it, so a steak under another tag would make no dish.
    stations.add(cookerRow(this, {.slots = grillSlots,
                                  .item = t31item::kMeatGrill,
                                  .plating = &grillPlating,
                                  .reset = {.after = grillSlotAtRest},
                                  .output = {.targets = rowOf(meatPlates), .part = kMeat}}));
    // The fries rule asks for meat on the plate and allows one portion, so an empty plate or one
    // that has fries already does not qualify.
    stations.add(toppingTapRow(this, {.storage = friesStorage,
                                      .dishes = meatPlates,
                                      .rule = kFriesRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kToppingIn,
                                      .lesson = ToppingLesson::Tapped}));
    // Spinach does not depend on fries, so either can go on first: meat with spinach is 521, and
    // fries on top of that make it 523.
    stations.add(toppingTapRow(this, {.storage = spinachStorage,
                                      .dishes = meatPlates,
                                      .rule = kSpinachRule,
                                      .sound = "extra item add.mp3",
                                      .motion = kToppingIn,
                                      .lesson = ToppingLesson::Tapped}));
    // Each part that kMeatRules can name has its item listed here; a new part in those rules needs
    // an entry too.
    stations.add(dishRow(this, {.dishes = meatPlates,
                                .item = t31item::kMeatPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kMeatRules,
                                         .partItems = {{kMeat, t31item::kMeat},
                                                       {kFries, t31item::kFrenchFries},
                                                       {kSpinach, t31item::kSpinach}}}}));
    lockSlotsAbove(meatPlates, cfg(), t31item::kMeatPlate);
    // Grill slots above the grill's count keep showing, with their locks.
    lockSlotsAbove(grillSlots, cfg(), t31item::kMeatGrill, true);
    // Opacity 254 marks a slot that is locked but still showing, which the eye cannot tell from
    // 255. The test therefore has to follow the lockSlotsAbove call for the grill slots.
    for (MSSprite* slot : grillSlots)
        if (slot->getOpacity() == 254)
            slot->setSpriteFrame(getSpriteFrame(lockPicture(slot->getIndex())));
}

// Plays one cooking run of length t on a slot, started by the cooker's onStart hook. The steps are
// fractions of t, so laying, turning and pressing keep in step at any cooking time. With t = 10 a
// leg is 0.5 s, and the steak lifts at 5.5 s, shows its other side at 6 s and is down at 6.5 s.
void QorT31_Shrimp::meatOnGrill(MSSprite* slot, float t) {
    runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
    restartParticles(slot, slot::kSteam);
    const int k = slot->getIndex();
    const Vec2 at = kGrillItemAt[k];
    const float s = kGrillItemScale[k];
    const float leg = 0.05f * t;
    for (Node* c : slot->getChildren()) {
        // Children of other types are passed over, since the flips below need an MSSprite.
        auto* piece = dynamic_cast<MSSprite*>(c);
        if (!piece) continue;
        const int tag = piece->getTag();
        // This layer does not turn with the steak; with t = 10 its press goes down from 5.5 to 6.5
        // s and is back at 7.5 s.
        if (tag == kLaid) {
            prepare(piece, 255);
            piece->setPosition(at);
            piece->setScale(s);
            pulse(piece, s);
            // Pressed down and back while the steak turns over.
            piece->runAction(Sequence::create(DelayTime::create(0.5f * t + leg),
                                              ScaleTo::create(0.1f * t, s - 0.5f),
                                              ScaleTo::create(0.1f * t, s)));
        } else if (tag == slot::kRaw || tag == slot::kCooked) {
            // Both sides make the same moves together and differ in what shows: raw starts visible
            // and hides at the flip, cooked starts hidden and appears there.
            const bool raw = tag == slot::kRaw;
            prepare(piece, raw ? 255 : 0);
            // The raw side ends a run flipped both ways and turned to 180 degrees, because
            // turnOver restores only the side that shows. The flips and the rotation must be set
            // afresh before the next steak.
            piece->setFlippedX(false);
            piece->setFlippedY(false);
            piece->setPosition(at);
            piece->setScale(s);
            piece->setRotation(raw ? -40 : 0);
            // The raw steak swings flat round its near corner as it is laid.
            if (raw) piece->setAnchorPoint(Vec2(0.1f, 0.2f));
            // This swing takes 0.05 of t, so it is long over when turnOver moves the anchor to the
            // centre at half time.
            if (raw) piece->runAction(RotateTo::create(leg, 0));
            pulse(piece, s);
            // Turned over at half time: up while turning, the other side shows, down.
            turnOver(piece, 0.5f * t, leg, leg, 70, !raw);
        } else if (tag == kSpatula) {
            // Any earlier run is stopped first, so that its remaining moves do not mix with the
            // new ones.
            piece->stopAllActions();
            piece->setOpacity(255);
            // Hidden by visibility with opacity left at 255, so Show alone brings it back at half
            // time.
            piece->setVisible(false);
            piece->setPosition(Vec2(-23, -26));
            // With t = 10 the spatula appears at 5 s, reaches (-3, -16) at 5.5 s and rises with
            // the steak to (7, 64) at 6 s. There it jumps in no time to (37, 44), tilted to -20,
            // then returns to its place and hides at 6.5 s, as the steak lands.
            piece->runAction(Sequence::create(
                DelayTime::create(0.5f * t), Show::create(), MoveTo::create(leg, Vec2(-3, -16)),
                Spawn::create(MoveBy::create(leg, Vec2(10, 80)), RotateTo::create(leg, 60)),
                MoveBy::create(0, Vec2(30, -20)), RotateTo::create(0, -20),
                Spawn::create(MoveTo::create(leg, Vec2(-23, -26)), RotateTo::create(leg, 0)),
                Hide::create()));
        }
    }
}
