// The nachos station: the raw nachos feed the fry pans, fried chips go onto
// a nachos plate, which takes two of tomato sauce, salsa dip and olives; the
// sauce maker cooks the sauce in batches into the sauce bowl.
#include <memory>

#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t35_nachos/t35_cfg.h"
#include "trucks/t35_nachos/t35_item_ids.h"
#include "trucks/t35_nachos/t35_kitchen_parts.h"
#include "trucks/t35_nachos/t35_looks.h"
#include "trucks/t35_nachos/t35_nachos.h"
#include "trucks/t35_nachos/t35_station_ids.h"

using namespace engine;
using namespace t35parts;

namespace {

// The chip pictures are numbered 0 to 14 in three sets, raw, ready and burnt, so a higher count
// needs new pictures in each set.
constexpr int kChipCount = 15;
// Child tags of a fry pan: the oil emitter that runs at rest, the bubbles that run while chips
// fry, and the oil picture that fades as a fry begins.
constexpr int kOilFlow = 1207, kBubbles = 1208, kFade = 1021;
// Child tags of the sauce maker. The batch hooks look up the stirrer and the boiling pictures by
// them.
constexpr int kStirrer = 1012, kSauceFrames = 1013, kBoiling = 1014;
const SpriteRowSpec kPans{.picture = "QorT35_Nachos_Pan1.png",
                          .at = {Vec2(401, 159), Vec2(419, 252), Vec2(438, 333)},
                          .scale = {1.0f, 0.9f, 0.85f},
                          .firstIdentity = t35station::kNachosPan1,
                          .z = {9, 8, 7},
                          .item = t35item::kFryPan};
// This row goes by the plate's own item, where the pie plates go by the oven's.
const SpriteRowSpec kPlates{.picture = "QorT35_Nachos_Plate1.png",
                            .at = {Vec2(574, 153), Vec2(574, 248), Vec2(574, 332)},
                            .scale = {1.0f, 0.9f, 0.8f},
                            .firstIdentity = t35station::kNachosPlate1,
                            .z = {9, 8, 7},
                            .item = t35item::kNachosPlate};
// clang-format off
constexpr DishLayer kPlateLayers[] = {
    {2, kChips, 1}, {3, kChips, 1}, {4, kChips, 1}, {5, kChips, 1}, {6, kChips, 1},
    {7, kChips, 1}, {8, kChips, 1}, {9, kDip, 1}, {10, kOlives, 1}, {11, kOlives, 1},
    {12, kOlives, 1}, {13, kOlives, 1}, {14, kOlives, 1}, {15, kOlives, 1}, {16, kOlives, 1},
    {17, kOlives, 1}, {18, kOlives, 1}, {19, kSauce, 1}};
// clang-format on

// The 15 chips of a pan, its children of the raw tag.
template <class F>
void forChips(MSSprite* pan, F f) {
    for (MSSprite* chip : childrenTagged(pan, slot::kRaw)) f(chip);
}

// Each chip's fried and burnt overlays.
template <class F>
void forOverlays(MSSprite* chip, int tag, F f) {
    forChildren(chip, tag, f);
}

}  // namespace

void QorT35_Nachos::setUpNachos() {
    // The sauce maker goes with the nachos: setUpSauce is called from here, so without this recipe
    // neither it nor the sauce bowl is made, and nachosTapList stays empty.
    if (!owned(t35recipe::kNachos)) return;
    nachosPans = spriteRow(kPans);
    for (MSSprite* pan : nachosPans) {
        MSSprite* oil = cornerLayer(pan, "QorT35_Nachos_Pan2.png",
                                    {.at = Vec2(9, 39), .z = 1, .tag = slot::kKeepShown});
        oil->runAction(frameLoop("QorT35_Nachos_OilAnim", 0, 10, 0.08f));
        cornerLayer(pan, "QorT35_Nachos_Pan3.png", {.z = 2, .tag = slot::kKeep});
        // The ready and burnt looks are children of the raw chip, so they follow its growth and
        // jitter without actions of their own for it. They wait at opacity 0 while the chip itself
        // is hidden.
        for (int n = 0; n < kChipCount; ++n) {
            MSSprite* chip = cornerLayer(pan, numbered("QorT35_NachosInPanRaw", n),
                                         {.z = 1, .tag = slot::kRaw, .visible = false});
            cornerLayer(chip, numbered("QorT35_NachosInPanReady", n), {.tag = slot::kCooked})
                ->setOpacity(0);
            cornerLayer(chip, numbered("QorT35_NachosInPanBurn", n), {.tag = slot::kBurnt})
                ->setOpacity(0);
        }
        // Added after the chips at the same z, so it is drawn over them. onStart sets it to full
        // opacity and fades it out over the frying time, which uncovers the chips little by
        // little.
        cornerLayer(pan, "QorT35_Nachos_Pan2.png", {.z = 1, .tag = kFade})->setOpacity(0);
        const Vec2 centre = centreOf(pan);
        // The oil flow runs from the beginning and is restarted whenever the pan comes to rest;
        // the bubbles wait for onStart and stop in onCooked.
        emitter(pan, "PJFFOilConti.plist",
                {.at = centre + Vec2(0, 10), .z = 1, .tag = kOilFlow, .running = true});
        emitter(pan, "QorT35_NachosOilBubble.plist",
                {.at = centre + Vec2(0, 10), .z = 1, .tag = kBubbles});
        emitter(pan, SteamPlistData, {.at = centre, .z = 1, .scale = 0.9f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = centre, .z = 1, .scale = 0.9f, .tag = slot::kSmoke});
    }
    nachosPlates = spriteRow(kPlates, "QorT35_Nachos_Plate", kPlateLayers);
    rawNachos =
        storageOf(cfg(), "QorT35_Nachos_Raw_", 10,
                  {.at = Vec2(385, 48), .z = 9, .identity = t35station::kRawNachos, .still = {10}});
    // The sauce must be set up before registerNachos, which copies the pointers sauceBowl and
    // sauceMaker into the topping station and the tap list. Called later, it would leave nulls
    // there.
    setUpSauce();
    // The olives' and the dip's pieces lie by their corner: the jump a
    // topping laid from them plays puts each back at the origin.
    olives = storageOf(cfg(), "QorT35_Nachos_Olives", 11,
                       {.at = Vec2(698, 298),
                        .z = 6,
                        .identity = t35station::kOlives,
                        .lockItem = t35item::kOlives,
                        .still = {2, 3, 4, 11},
                        .byCorner = true});
    salsaDip = storageOf(cfg(), "QorT35_Nachos_Dip", 4,
                         {.at = Vec2(735, 198),
                          .z = 6,
                          .identity = t35station::kSalsaDip,
                          .lockItem = t35item::kSalsaDip,
                          .still = {3},
                          .byCorner = true});

    startFryLine();
    registerNachos();
}

// What the fry pans do as the chips fry, and how they go onto a plate.
void QorT35_Nachos::startFryLine() {
    SlotCooker::Hooks hooks;
    hooks.cookSound = "deep fry_truck 1.mp3";
    // t is the time the chips take to fry. The chip's growth, its fade to full opacity and the
    // fade of the oil picture end together at t.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        restartParticles(pan, slot::kSteam);
        restartParticles(pan, kBubbles);
        forChildren(pan, kFade, [t](Node* fade) {
            fade->stopAllActions();
            fade->setVisible(true);
            fade->setOpacity(255);
            fade->runAction(FadeOut::create(t));
        });
        // A chip starts at 0.7 of its size and opacity 150. Its position goes back to the origin
        // first because an earlier jitter may have left it nudged. The new jitter draws from whole
        // numbers in [-1, 1] about that origin, so the nudges do not add up, and it moves for 0.2
        // s of every 0.3 s.
        forChips(pan, [t](MSSprite* chip) {
            chip->stopAllActions();
            chip->setPosition(Vec2(0, 0));
            chip->setVisible(true);
            chip->setOpacity(150);
            chip->setScale(0.7f);
            chip->runAction(Spawn::create(ScaleTo::create(t, 1.0f), FadeTo::create(t, 255)));
            t35looks::jitter(chip, Vec2(0, 0), 1, 0.2f, 0.3f);
            forOverlays(chip, slot::kCooked, [t](Node* fried) {
                fadeInOver(fried, t);
                fried->setScale(1);
            });
            // panAtRest passes over a burnt picture that is still flying, so the burnt looks are
            // cleared here again before new chips fry.
            forOverlays(chip, slot::kBurnt, [](Node* burnt) {
                burnt->stopAllActions();
                burnt->setOpacity(0);
                burnt->setVisible(false);
            });
        });
    };
    // b is the time the chips take to burn. When they are not going to burn, they keep the fried
    // look and just the bubbles stop.
    hooks.onCooked = [](MSSprite* pan, float b, bool burning) {
        stopParticles(pan, kBubbles);
        if (!burning) return;
        forChips(pan, [b](MSSprite* chip) {
            // The raw picture is put out but the chip stays visible, because its overlays are its
            // children and would vanish with it. Each overlay has its own opacity.
            chip->setOpacity(0);
            // Sets a known start for the change to burnt: fried at 255, burnt at 0, with any
            // unfinished fade stopped. Only the overlays' actions are stopped, so the chip goes on
            // jittering while it burns.
            for (int tag : {slot::kCooked, slot::kBurnt})
                forOverlays(chip, tag, [tag](Node* look) {
                    look->stopAllActions();
                    look->setVisible(true);
                    look->setOpacity(tag == slot::kCooked ? 255 : 0);
                });
            fadeToBurnt(chip, slot::kCooked, slot::kBurnt, b);
        });
    };
    fryLine = SlotCooker(this, cfg(), t35item::kFryPan, nachosPans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(nachosPlates);
    // The plate has seven chip pictures, numbered 2 to 8; at 0.03 s apart the last one enters 0.18
    // s after the first.
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kChips, hopsOn({.stagger = 0.03f}));
    };
    // Each chip's burnt picture flies to the dustbin on its own: 15 throws.
    plating.burntFood = [](MSSprite* pan) {
        std::vector<MSSprite*> burnt;
        // Each chip gives at most one picture: its burnt looks are hidden, then the first is shown
        // again and put on the list.
        forChips(pan, [&burnt](MSSprite* chip) {
            const std::vector<MSSprite*> looks = childrenTagged(chip, slot::kBurnt);
            for (MSSprite* look : looks) look->setVisible(false);
            // front() on an empty list is undefined, so a chip without a burnt look has to be
            // passed over here.
            if (looks.empty()) return;
            looks.front()->setVisible(true);
            burnt.push_back(looks.front());
        });
        return burnt;
    };
    fryPlating = Plating(this, plating);
}

// The nachos line's stations, as the registry keeps them.
void QorT35_Nachos::registerNachos() {
    // The stations are given the addresses of fryLine, sauceStock and fryPlating and not copies,
    // so these have to be members that live as long as the stations do.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = rawNachos,
               .feeds = {.station = t35station::kNachosPan1, .oneSlot = true},
               .line = &fryLine,
               .hop = restartHop(0.01f, 0.11f, 25)}));
    // Sauce is the one topping here with a stock, the portions the sauce maker has cooked; dip and
    // olives come from storages without one. kSauceRule asks for chips on the plate and allows two
    // of the three toppings, so a plate with dip and olives takes no sauce.
    stations.add(stockToppingRow(
        this, {.storage = sauceBowl,
               .dishes = nachosPlates,
               .rule = kSauceRule,
               .stock = &sauceStock,
               .sound = "extra item add.mp3",
               .motion = {.hop = restartHop(0.04f, 0.11f, 25), .entry = hopsOn({.peak = 1.2f})}}));
    stations.add(
        toppingTapRow(this, {.storage = salsaDip,
                             .dishes = nachosPlates,
                             .rule = kDipRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = {.off = true}, .look = [this](MSSprite* plate) {
                                            // The station's own hop is off because this look moves
                                            // both sides: the dip enters the plate and the
                                            // storage's pieces jump.
                                            enterPart(plate, kDip, hopsOn({.stagger = 0.03f}));
                                            JumpAllChildWithEffect(salsaDip, 0.02f, 0.11f, 25);
                                        }}}));
    stations.add(
        toppingTapRow(this, {.storage = olives,
                             .dishes = nachosPlates,
                             .rule = kOlivesRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = {.off = true}, .look = [this](MSSprite* plate) {
                                            // Nine olive pictures, numbered 10 to 18, enter 0.02 s
                                            // apart, so the last starts 0.16 s after the first.
                                            enterPart(plate, kOlives, hopsOn({.stagger = 0.02f}));
                                            JumpAllChildWithEffect(olives, 0.015f, 0.11f, 25);
                                        }}}));
    // Joins the pans to the plates: fried chips go out as part kChips, and the plate's parts then
    // decide its recipe. Chips, dip and sauce match the rule for 509, which also demands that
    // there are no olives. Unlike the pie plates, this row does not set throwable to false.
    cookerLine(cookerRow(this, {.slots = nachosPans,
                                .item = t35item::kFryPan,
                                .plating = &fryPlating,
                                .reset = {.after = [this](MSSprite* pan) { panAtRest(pan); }},
                                .output = {.targets = rowOf(nachosPlates), .part = kChips}}),
               kPans, nachosPans,
               dishRow(this, {.dishes = nachosPlates,
                              .item = t35item::kNachosPlate,
                              .dish = {.pickUpSound = "pick 1_common.mp3",
                                       .rules = &kNachosRules,
                                       .partItems = {{kChips, t35item::kNachosRaw},
                                                     {kSauce, t35item::kSauceBowl},
                                                     {kDip, t35item::kSalsaDip},
                                                     {kOlives, t35item::kOlives}}}}),
               kPlates, nachosPlates, cfg());
    // Filled last because it copies the pointers, and its sprites have to exist by then. The sauce
    // bowl and sauce maker are listed even while locked; the maker's tap tests isUsable itself.
    nachosTapList = {nachosPlates[0], nachosPlates[1], nachosPlates[2], rawNachos,
                     olives,          salsaDip,        sauceBowl,       sauceMaker,
                     nachosPans[0],   nachosPans[1],   nachosPans[2]};
}

// At rest the pan is empty, its oil flowing again; the chips are unseen. A
// burnt picture still flying (the pan resets as each flight ends) is left to
// end its flight.
void QorT35_Nachos::panAtRest(MSSprite* pan) {
    restartParticles(pan, kOilFlow);
    forChips(pan, [this](MSSprite* chip) {
        // Ends the growth and the jitter wherever they are. The chip's position and scale are left
        // as they were, since onStart sets both when the chip is next shown.
        chip->stopAllActions();
        chip->setVisible(false);
        chip->setOpacity(255);
        for (int tag : {slot::kCooked, slot::kBurnt})
            forOverlays(chip, tag, [this](Node* look) {
                if (inDustbinFlight(look)) return;
                look->stopAllActions();
                look->setOpacity(0);
            });
    });
}

// The sauce maker cooks a batch of tomato sauce into the sauce bowl's empty
// portion places, as many as its level.
void QorT35_Nachos::setUpSauce() {
    sauceBowl = stationSprite(playArea, "QorT35_Nachos_Sauce0.png",
                              {.at = Vec2(546, 42), .z = 10, .identity = t35station::kSauceBowl});
    cornerLayer(sauceBowl, "QorT35_Nachos_Sauce4.png", {.z = 1, .tag = slot::kKeep})
        ->setName("NotJump");
    // Pictures 1 to 3 fill places 0 to 2. The first two lie below the Sauce4 layer at z 1; the
    // third has the same z as that layer but is added later, so it is drawn above it.
    for (int n = 1; n <= 3; ++n)
        saucePortions[n - 1] = cornerLayer(sauceBowl, numbered("QorT35_Nachos_Sauce", n),
                                           {.z = n == 3 ? 1 : 0, .visible = false});
    // The stove is a sprite of the play area and not a layer of the maker, so effects on the maker
    // leave it still, and the locked case below has to hide it separately.
    MSSprite* stove = createTPSprite(playArea, "QorT35_SauceMakerStove.png", Vec2(695, 49), 10);
    sauceMaker = stationSprite(playArea, "QorT35_SauceMaker0.png",
                               {.at = Vec2(695, 49), .z = 10, .identity = t35station::kSauceMaker});
    MSSprite* frames = cornerLayer(sauceMaker, "QorT35_SauceMaker1.png",
                                   {.at = Vec2(23, 37), .z = 1, .tag = kSauceFrames});
    frames->runAction(frameLoop("QorT35_Sauce_Anim", 0, 15, 0.08f));
    for (int n = 2; n <= 6; ++n)
        cornerLayer(sauceMaker, numbered("QorT35_SauceMaker", n),
                    {.z = 1, .tag = kBoiling, .visible = false});
    const Vec2 steamAt = centreOf(sauceMaker) + Vec2(0, 15);
    emitter(sauceMaker, SteamPlistData,
            {.at = steamAt, .z = 1, .scale = 0.9f, .tag = slot::kSteam});
    // This emitter goes by the smoke tag; the batch hooks start and stop it along with the steam.
    emitter(sauceMaker, "PJFFOilConti.plist",
            {.at = steamAt, .z = 1, .scale = 0.9f, .tag = slot::kSmoke});
    cornerLayer(sauceMaker, "QorT35_SauceMaker7.png", {.z = 1, .tag = slot::kKeep});
    // The anchor is the point the stirrer turns about, somewhat above its middle.
    cornerLayer(sauceMaker, "QorT35_SauceMaker8.png",
                {.z = 1, .tag = kStirrer, .anchor = Vec2(0.5f, 0.65f)});

    startSauceMaker();
    registerSauce();
    // The lock comes after registerSauce, whose reset makes the maker visible at full scale. Below
    // level 1 the station is still registered, but its tap does nothing on a maker that is not
    // usable.
    if (cfg()->getItemDetails(t35item::kSauceMaker).level < 1) {
        lockStation(sauceMaker);
        lockStation(sauceBowl);
        stove->setVisible(false);
    }
}

// What a batch of the sauce maker does: its looks and the portions it puts
// into the sauce bowl.
void QorT35_Nachos::startSauceMaker() {
    // A batch's portions hop into the bowl one after another.
    auto filled = std::make_shared<int>(0);
    // filled counts the portions shown since the batch began. It is a shared pointer because the
    // hooks keep using it after this function has returned, when a reference to a local would
    // dangle.
    StockBuffer::Hooks look;
    look.show = [this, filled](MSSprite* portion) {
        // A locked bowl shows no portion and counts none, so onDone stays silent for it.
        if (!isUsable(sauceBowl)) return;
        // The count is read before it is raised: the first portion enters at once, the second
        // after 0.03 s and the third after 0.06 s.
        enterPart(portion, hopsOn({.peak = 1.2f}).after(0.03f * float((*filled)++)));
        portion->setActionStep(0);
    };
    look.clear = [](MSSprite* portion) { portion->setVisible(false); };
    sauceStock = StockBuffer(cfg(), t35item::kSauceMaker, saucePortions, look);
    sauceStock.takeFirst = true;
    // Places above the maker's level are locked; at level 2 the bowl holds two portions.
    lockSlotsAbove(saucePortions, cfg(), t35item::kSauceMaker);

    BatchMachine::Hooks hooks;
    // The count goes back to 0 with each batch, otherwise the entry delays would grow from batch
    // to batch. t is the length of the batch.
    hooks.onStart = [this, filled](float t) {
        *filled = 0;
        TapEffect(sauceMaker);
        nextHintStep();
        sauceSoundId = playSound("liquid boil_truck 3.mp3", false);
        restartParticles(sauceMaker, slot::kSteam);
        restartParticles(sauceMaker, slot::kSmoke);
        // The stirrer may still be nudged by the jitter that onDone started. stir takes the
        // present position as its home, so the stirrer is first put back at the origin.
        forChildren(sauceMaker, kStirrer, [](Node* stirrer) {
            stirrer->stopAllActions();
            stirrer->setPosition(Vec2(0, 0));
            t35looks::stir(stirrer, Vec2(-40, -10), Vec2(0, 0), Vec2(-20, -20), Vec2(-40, -10),
                           Vec2(-20, 20));
        });
        // The five boiling pictures start at full opacity and thin out to nothing as the batch
        // ends. Each draws its own nudges of up to 3 each way, and with move and interval both 0.5
        // s it does not pause between them.
        forChildren(sauceMaker, kBoiling, [t](Node* boil) {
            boil->stopAllActions();
            boil->setVisible(true);
            boil->setOpacity(255);
            boil->runAction(FadeOut::create(t));
            t35looks::jitter(boil, Vec2(0, 0), 3, 0.5f, 0.5f);
        });
    };
    hooks.onDone = [this, filled] {
        stopParticles(sauceMaker, slot::kSteam);
        stopParticles(sauceMaker, slot::kSmoke);
        stopEffect(sauceSoundId);
        // The stir may end at any angle between -5 and 5 degrees, so place and rotation are both
        // put back before the resting jitter, which turns it by up to 3 degrees.
        forChildren(sauceMaker, kStirrer, [](Node* stirrer) {
            stirrer->stopAllActions();
            stirrer->setPosition(Vec2(0, 0));
            stirrer->setRotation(0);
            t35looks::jitter(stirrer, Vec2(0, 0), 3, 0.5f, 0.5f, 3);
        });
        // The portions are already in the bowl when onDone runs, so the count tells whether any
        // was added. A batch that found the bowl full leaves it at 0 and gets neither the effect
        // nor the sound.
        if (*filled > 0) {
            TapEffect(sauceBowl);
            playSound("cream add.mp3", false);
        }
        resetItem(sauceMaker);
    };
    // A batch into a full bowl adds nothing.
    BatchOptions options;
    options.runWhenFull = true;
    options.countByLevel = true;
    options.stock = &sauceStock;
    // The list of dishes is empty and there is no fillDish hook, because the batch goes into the
    // stock named in the options.
    sauceLine = BatchMachine(this, cfg(), t35item::kSauceMaker, sauceMaker, {}, hooks, options);
    // The station in registerSauce has the same hintCook setting; change the two together.
    sauceLine.hintCook = HintCook::HalfItemTime;
}

// The sauce maker's stations, as the registry keeps them.
void QorT35_Nachos::registerSauce() {
    stations.add({.role = StationRole::Machine,
                  .slots = {sauceMaker},
                  .item = t35item::kSauceMaker,
                  .tap =
                      [this](MSSprite* m) {
                          // A tap on a locked maker, or on one whose item is ready, is ignored.
                          if (isUsable(m) && !m->getIsItemReady()) sauceLine.start();
                      },
                  .reset = {.kind = SlotReset::StateOnly,
                            .after =
                                [](MSSprite* m) {
                                    m->setVisible(true);
                                    m->setScale(1);
                                }},
                  .cooking = {.hintCook = HintCook::HalfItemTime, .barScale = 1.0f},
                  .stock = {.portions = &sauceStock}});
    // Comes after the station is added, because the station holds the reset to be used.
    resetItem(sauceMaker);
}
