/*
 * Ties the kitchen's stations together and runs its juice side. The juice sprites are built first,
 * then handed to framework objects that decide when to cook, pour or refuse, while the run methods
 * here animate the layers. A drink goes from the mixer onto the juice plates; halva goes from its
 * pan into a stock of bowls and from there onto a drink. Both paths meet in juicePlates, and layer
 * tags are the shared language between setup, hooks and animations, so the sprites must exist
 * before anything is registered.
 */
#include "trucks/t25_kabab/t25_kabab.h"

#include "core/custom_actions.h"
#include "core/double_tap.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/holding_storage.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t25_kabab/t25_cfg.h"
#include "trucks/t25_kabab/t25_item_ids.h"
#include "trucks/t25_kabab/t25_kitchen_parts.h"
#include "trucks/t25_kabab/t25_looks.h"
#include "trucks/t25_kabab/t25_station_ids.h"

using namespace engine;
using namespace t25parts;
using namespace t25station;
using namespace t25looks;

// The juice and chicken stations play their sounds by these same spellings, so a renamed sound has
// to change here and where it is played.
std::vector<std::string> QorT25_Kabab::truckSounds() const {
    return {"dustbin throw.mp3",     "extra item add.mp3",      "liquid boil_truck 3.mp3",
            "cream add.mp3",         "drink boil_truck 11.mp3", "noodles boil_truck 2.mp3",
            "mixer run_truck 1.mp3", "pick 4_common.mp3",       "boil release_truck 25.mp3",
            "pick 1_common.mp3",     "pick 2_common.mp3",       "pick 3_common.mp3"};
}

// Each bar is matched to its machine by station identity, not by its place in the list.
std::vector<std::pair<int, Vec2>> QorT25_Kabab::barPositions() const {
    return {{kJuiceMixer, {120, 402}},   {kHalvaPan, {218, 70}},      {kKababCooker1, {353, 173}},
            {kKababCooker2, {374, 262}}, {kKababCooker3, {398, 349}}, {kChickenPan, {737, 72}}};
}

// The kababs and the chicken build in a frame of their own after the juice.
void QorT25_Kabab::buildStations() {
    setupJuice();
    buildPart([this] {
        setupKabab();
        setupChicken();
    });
}

std::vector<std::vector<MSSprite*>> QorT25_Kabab::tapOrder() const {
    return {juiceItems, kababItems, chickenItems};
}

// Pairs an item with the storage it belongs to. The pointers are read when this is called, and
// koboosStorage, for one, is assigned in setupChicken and just when the korma is owned, so the
// list is of use after the stations are built.
std::vector<TruckLayer::UnlockHint> QorT25_Kabab::unlockHints() const {
    return {{t25item::kChocolateSyrup, chocoStorage},
            {t25item::kOnion, onionStorage},
            {t25item::kTomato, tomatoStorage},
            {t25item::kKoboos, koboosStorage}};
}

// --- Juice -----------------------------------------------------------------------------

void QorT25_Kabab::setupJuice() {
    // Without the rose mehalabya there is no juice side at all: the sprites, the halva pan and the
    // station rows are all skipped together.
    if (!owned(t25recipe::kRoseMehalabya)) return;
    juiceMixer = stationSprite(playArea, "QorT25JCMixer1.png",
                               {.at = Vec2(189, 346), .z = 5, .identity = kJuiceMixer});
    // The anchor is the pivot for scaling, so the squash in mixerRun works from a point low on the
    // mixer instead of its middle. The position above refers to this point too, so changing the
    // anchor also moves the picture.
    juiceMixer->setAnchorPoint(Vec2(0.6f, 0.25f));
    {
        const int tags[6] = {slot::kRaw,  slot::kCooked, slot::kBurnt,
                             slot::kKeep, kTop,          slot::kKeep};
        // Picture n takes tags[n - 2]: 2 is raw, 3 cooked, 4 burnt, 6 the top, and 5 and 7 stay on
        // show. Pictures 5 to 7 lie at z 10 over the drink at z 1, and they are the ones visible
        // at rest.
        for (int n = 2; n <= 7; ++n) {
            MSSprite* layer = cornerLayer(juiceMixer, numbered("QorT25JCMixer", n),
                                          {.z = n >= 5 ? 10 : 1, .tag = tags[n - 2]});
            layer->setVisible(tags[n - 2] == slot::kKeep || tags[n - 2] == kTop);
            if (n == 2) layer->setPosition(Vec2(19, 39));
        }
    }

    const SpriteRowSpec storageRow{.picture = "QorT25JCHalwaStorage1.png",
                                   .at = {Vec2(70, 184), Vec2(105, 238), Vec2(139, 294)},
                                   .scale = {1.0f, 0.95f, 0.9f},
                                   .firstIdentity = kHalvaStorage1,
                                   .z = {9, 8, 7},
                                   .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        halvaStorages[i] = rowSprite(playArea, storageRow, i);
        // An empty bowl is not drawn; the stock's show hook reveals it when halva arrives.
        halvaStorages[i]->setVisible(false);
    }

    halvaPan = stationSprite(playArea, "QorT25JCHalwaPan1.png",
                             {.at = Vec2(120, 67), .z = 10, .identity = kHalvaPan});
    // Pictures 2 to 5 are raw, 6 is cooked, 7 is the part always kept and 8 the spoon. Among the
    // raw ones the name Parts marks 3 to 5, which halvaRun jitters and shrinks, while picture 2
    // plays a frame loop.
    for (int n = 2; n <= 8; ++n) {
        const int tag = n <= 5   ? slot::kRaw
                        : n == 6 ? slot::kCooked
                        : n == 7 ? slot::kKeep
                                 : kSpoon;
        MSSprite* layer =
            cornerLayer(halvaPan, numbered("QorT25JCHalwaPan", n), {.z = 1, .tag = tag});
        layer->setVisible(tag == slot::kKeep);
        if (n == 2) layer->setPosition(Vec2(73, 29));
        if (n >= 3 && n <= 5) layer->setName("Parts");
        if (n == 8) layer->setName("Spoon");
    }
    emitter(halvaPan, SteamPlistData,
            {.at = Vec2(120, 56), .z = 1, .scale = 0.7f, .tag = slot::kSteam});

    const SpriteRowSpec plateRow{.picture = "QorT25JCPlate1.png",
                                 .at = {Vec2(231, 178), Vec2(264, 258), Vec2(295, 331)},
                                 .scale = {1.0f, 0.9f, 0.8f},
                                 .firstIdentity = kDrinkPlate1,
                                 .z = {9, 8, 7},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // Both layers are anchored at their bottom middle, so any scaling grows them upward from
        // the plate.
        cornerLayer(plate, "QorT25JCPlate2.png",
                    {.z = 1, .tag = kDrink, .visible = false, .anchor = Vec2(0.5f, 0)});
        cornerLayer(plate, "QorT25JCPlate3.png",
                    {.z = 1, .tag = kHalva, .visible = false, .anchor = Vec2(0.5f, 0)});
        juicePlates[i] = plate;
    }
    // tapOrder passes this order on: plates from slot 2 down, bowls from slot 0 up, then the two
    // machines.
    juiceItems = {juicePlates[2],   juicePlates[1],   juicePlates[0], halvaStorages[0],
                  halvaStorages[1], halvaStorages[2], juiceMixer,     halvaPan};
    // Registration waits until all the juice sprites exist. The mixer's row already needs the
    // plates, which are built after the mixer, and an earlier call would take their pointers
    // before they were set.
    registerMixerStations();
    registerHalvaStations();
}

void QorT25_Kabab::registerMixerStations() {
    // The mixer: a tap while it is idle starts a drink; once made, a tap pours
    // it onto every free plate; left standing it burns.
    SlotCooker::Hooks mix;
    mix.onStart = [this](MSSprite*, float t, float, bool) { mixerRun(t); };
    // The burning flag says whether the finished drink will go on to burn, and b is the time the
    // cooked layer then takes to turn into the burnt one.
    mix.onCooked = [this](MSSprite* m, float b, bool burning) {
        if (burning)
            fadeToBurnt(m, slot::kCooked, slot::kBurnt, b);
        else
            stopAtHome(m);  // it never burns: the shaking ends, at its own size, not mid-squash
    };
    mix.onBurnt = [](MSSprite* m) {
        stopAtHome(m);
        showTop(m);
    };
    // The line and the plating are members because the station row and the tap handler go on using
    // them after this method has returned.
    mixerLine = SlotCooker(this, cfg(), t25item::kJuicer, {juiceMixer}, mix);
    mixerLine.hintCook = HintCook::HalfItemTime;
    Plating::Params pour;
    pour.targets = rowOf(juicePlates);
    // Three portions match the three plates, so one drink can fill an empty row in a single pour.
    pour.portions = 3;
    pour.show = [](MSSprite* plate, MSSprite*) { popParts(plate, kDrink); };
    mixerPlating = Plating(this, pour);
    stations.add(cookerRow(
        this, {.slots = {juiceMixer},
               .item = t25item::kJuicer,
               .plating = &mixerPlating,
               .tap = [this](MSSprite* m) { tapMixer(m); },
               // The top layer shows again once the mixer is empty.
               .reset = {.after = [](MSSprite* m) { showTop(m); }},
               .feeds = {.station = kJuiceMixer},  // its own tap starts it while it is idle
               .output = {.targets = rowOf(juicePlates), .part = kDrink},
               .cooking = {.hintCook = HintCook::HalfItemTime, .barScale = 1.0f}}));
}

// One tap has three meanings, tested in this order: refused while busy, start when free, otherwise
// pour. The hint moves on for a start or a successful pour; when nothing could be plated it stays
// where it is.
void QorT25_Kabab::tapMixer(MSSprite* m) {
    // A cooking mixer refuses the tap but, unlike refuseBusyTap, leaves the
    // double tap as it is.
    if (m->getIsBusy()) {
        showNoSpace(m, 2, Vec2(0, 0));
        return;
    }
    if (mixerLine.isFree(m)) {
        mixerLine.start();
        nextHintStep(m);
    } else if (mixerPlating.tap(m) == Plating::Result::Plated) {
        nextHintStep(m);
    }
}

void QorT25_Kabab::registerHalvaStations() {
    // The halva pan fills every empty open bowl; a bowl's tap puts its halva
    // on the first drink without it.
    StockBuffer::Hooks bowl;
    bowl.show = [](MSSprite* place) {
        place->setVisible(true);
        TapEffect(place);
    };
    // A bowl is hidden rather than removed, so the same sprite serves the next batch.
    bowl.clear = [](MSSprite* place) { place->setVisible(false); };
    halvaStock = StockBuffer(cfg(), t25item::kHalvaKadai, halvaStorages, bowl);
    BatchMachine::Hooks halva;
    halva.onStart = [this](float t) { halvaRun(t); };
    halva.onDone = [this] { halvaDone(halvaPan); };
    BatchOptions intoBowls;
    intoBowls.stock = &halvaStock;
    intoBowls.runWhenFull = true;  // a pan with every bowl full cooks for nothing
    // The empty list stands where plates would be: this machine delivers into halvaStock, and
    // plates get their halva from the bowls.
    halvaLine = BatchMachine(this, cfg(), t25item::kHalvaKadai, halvaPan, {}, halva, intoBowls);
    halvaLine.hintCook = HintCook::HalfItemTime;
    stations.add({.role = StationRole::Machine,
                  .slots = {halvaPan},
                  .item = t25item::kHalvaKadai,
                  .tap =
                      [this](MSSprite* p) {
                          // A busy pan shows its refusal and leaves. Otherwise the hint advances
                          // just when start reports that a batch began.
                          if (refuseBusyTap(p)) {
                              showNoSpace(p, 2, Vec2(0, 0));
                              return;
                          }
                          if (halvaLine.start()) nextHintStep();
                      },
                  .reset = {.kind = SlotReset::StateOnly},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &halvaStock}});
    // kHalvaRule picks the plate. After the halva is shown, the plated hook updates that plate's
    // recipe and moves the lesson on from the bowl that was tapped.
    Plating::Params onDrink = holdingPlating(
        juicePlates, &kHalvaRule, [](MSSprite* plate, MSSprite*) { popParts(plate, kHalva); });
    onDrink.sound = "cream add.mp3";
    onDrink.plated = [this](MSSprite* plate, MSSprite* bowl) {
        updateRecipe(plate);
        nextHintStep(bowl);
    };
    halvaPlating = Plating(this, onDrink);
    // The row holds the addresses of halvaStock and halvaPlating, so both must be filled in before
    // this and stay alive as long as the row does.
    stations.add(
        holdingRow(this, {.stock = &halvaStock,
                          .item = t25item::kHalvaKadai,
                          .plates = juicePlates,
                          .part = kHalva,
                          .rule = &kHalvaRule,
                          .plating = &halvaPlating,
                          // An emptied bowl is put away until the pan fills it again.
                          .reset = {.kind = SlotReset::StateOnly,
                                    .after = [](MSSprite* place) { place->setVisible(false); }}}));
    // The pan's level governs the bowls as well. Below level 1 the pan and all three bowls are
    // locked outright.
    lockSlotsAbove(halvaStorages, cfg(), t25item::kHalvaKadai);
    if (cfg()->getItemDetails(t25item::kHalvaKadai).level < 1) {
        lockStation(halvaPan);
        for (MSSprite* s : halvaStorages) lockStation(s);
    }

    stations.add(dishRow(this, {.dishes = juicePlates,
                                .item = t25item::kRoseMehalabyaPlate,
                                .dish = {.pickUpSound = "pick 4_common.mp3",
                                         .rules = &kDrinkRules,
                                         .partItems = {{kDrink, t25item::kRoseMehalabyaGlass},
                                                       {kHalva, t25item::kHalvaBowl}}}}));
    // The plates open with the plate item's own level, independent of the halva pan that opens the
    // bowls.
    lockSlotsAbove(juicePlates, cfg(), t25item::kRoseMehalabyaPlate);
}

// Starts the mixer's animation for a cooking time of t. With t = 5 the raw layer stays full until
// 4 seconds and is gone at 5, while the cooked layer fades in from 0 to 4, so the drink is fully
// there before the raw picture starts to go.
void QorT25_Kabab::mixerRun(float t) {
    runAction(SoundAction::create("mixer run_truck 1.mp3", t, 0));
    for (MSSprite* c : childrenTagged(juiceMixer, slot::kRaw)) {
        prepare(c, 255);
        // The raw layer returns to the place setupJuice gave it, so a later batch starts like the
        // first.
        c->setPosition(Vec2(19, 39));
        c->setScale(1);
        fadeAfter(c, 0.8f * t, 0.2f * t, 0);
        c->runAction(frameLoop("QorT25JCMixer2_", 1, 20, 0.05f));
    }
    for (MSSprite* c : childrenTagged(juiceMixer, slot::kCooked)) {
        prepare(c, 0);
        c->setPosition(Vec2(0, 0));
        c->setScale(1);
        c->runAction(FadeIn::create(0.8f * t));
    }
    for (MSSprite* c : childrenTagged(juiceMixer, kTop)) {
        c->stopAllActions();
        // The top starts at 5 degrees and swings to 0 and back every 0.2 seconds. The turns are
        // relative, so without this reset a swing cut short would leave the next batch tilted
        // around a different angle.
        c->setRotation(5);
        c->setPosition(Vec2(0, 0));
        c->setAnchorPoint(Vec2(0.45f, 0.8f));
        c->setVisible(true);
        c->runAction(RepeatForever::create(
            Sequence::create(RotateBy::create(0.1f, -5), RotateBy::create(0.1f, 5))));
    }
    shake(juiceMixer, 0.05f, 1.02f, 0.98f);
}

void QorT25_Kabab::halvaRun(float t) {
    runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
    restartParticles(halvaPan, slot::kSteam);
    for (Node* n : halvaPan->getChildren()) {
        auto* c = dynamic_cast<MSSprite*>(n);
        if (!c) continue;
        if (c->getTag() == slot::kRaw) {
            prepare(c, 255);
            c->setScale(1);  // the pieces shrank over the last batch
            fadeAfter(c, 0.5f * t, 0.5f * t, 0);
            if (c->getName() == "Parts") {
                c->setPosition(Vec2(0, 0));
                jitter(c, 2, 0.3f);
                // The shrink to 0.6 begins 0.1 seconds late and lasts t, so it ends just after the
                // piece has faded out.
                c->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(t, 0.6f)));
            } else {
                // Picture 2 overrides the scale of 1 set above and keeps the position from setup,
                // since its frames are drawn in place.
                c->setScale(1.2f);
                c->runAction(frameLoop("QorT25JCHalwaPan2_", 1, 16, 0.05f));
            }
        } else if (c->getTag() == slot::kCooked) {
            prepare(c, 0);
            c->setPosition(Vec2(0, 0));
            c->setScale(0.8f);
            c->setAnchorPoint(Vec2(0.6f, 0.5f));
            c->runAction(Sequence::create(
                DelayTime::create(0.2f * t),
                Spawn::create(FadeIn::create(0.8f * t), ScaleTo::create(0.8f * t, 1.0f))));
        } else if (c->getTag() == kSpoon) {
            stir(c);
        }
    }
}
