// The noodles kitchen's stove: the noodle, sauce and egg storages, the pans
// and their plates, with the sauce and egg looks.
#include <cstddef>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/pa_top_panel.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_cfg.h"
#include "trucks/t02_noodles/t2_item_ids.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"
#include "trucks/t02_noodles/t2_rows.h"
#include "trucks/t02_noodles/t2_station_ids.h"

using namespace engine;
using namespace t2parts;
using namespace t2station;

// Sets up the whole noodle line in one pass: storages, then plates and pans, then the stations
// that use them, then the cooking and plating rules. Without the saucy spaghetti recipe it returns
// at once, so no noodle sprite or station is made here.
void T2_Noodles::setupNoodles() {
    if (!owned(t2recipe::kSaucySpaghetti)) return;
    noodleStorage =
        stationSprite(playArea, "T2_NoodlesStorage0.png",
                      {.at = Vec2(665, 65), .z = baseZ + 3, .identity = kNoodleStorage});
    for (int i = 1; i <= 7; ++i) {
        MSSprite* l =
            layerOn(noodleStorage, "T2_NoodlesStorage" + std::to_string(i) + ".png", {.z = 1});
        if (i == 2) l->setName("NotJump");
    }
    sauceStorage = stationSprite(playArea, "T2_NoodlesSauceStorage0.png",
                                 {.at = Vec2(371, 66), .z = baseZ, .identity = kSauceStorage});
    for (int i = 1; i <= 5; ++i) layerOn(sauceStorage, numbered("T2_NoodlesSauceStorage", i));
    eggStorage = stationSprite(playArea, "T2_NoodlesEggStorage0.png",
                               {.at = Vec2(525, 53), .z = baseZ, .identity = kEggStorage});
    layerOn(eggStorage, "T2_NoodlesEggStorage1.png");
    layerOn(eggStorage, "T2_NoodlesEggStorage2.png");
    // An egg item at level 0 still gets its storage drawn, but locked; from level 1 on it stays
    // open.
    if (cfg()->getItemDetails(t2item::kNoodleEgg).level < 1) lockStation(eggStorage);

    // Plates and pans come first because registerNoodleStations copies their pointers into its
    // rows, and the touch list below reads the same arrays. The stations take the address of
    // stove, which setUpStove fills in afterwards; assigning to the member leaves that address
    // valid.
    buildNoodlePlates();
    buildPans();
    registerNoodleStations();
    noodleTouchList = {noodleStorage,   sauceStorage, eggStorage, noodlePlates[0], noodlePlates[1],
                       noodlePlates[2], pans[0],      pans[1],    pans[2]};
    setUpStove();
}

// Gives each plate its full set of hidden noodle, egg and sauce pictures, plus a sauce spoon of
// its own. Dishes are later dressed by showing and moving these pieces, not by creating new ones.
void T2_Noodles::buildNoodlePlates() {
    noodlePlates = spriteRow(kNoodlePlates);
    for (int k = 2; k >= 0; --k) {
        MSSprite* plate = noodlePlates[k];
        // The eight noodle pictures share one tag and are told apart by creation order: index 0 is
        // picture 1. The plating's show step relies on that order.
        for (int i = 0; i < 8; ++i)
            layerOn(plate, "T2_NoodlesUsePlate" + std::to_string(i + 1) + ".png",
                    {.tag = kNoodles, .visible = false});
        MSSprite* egg =
            layerOn(plate, "T2_NoodlesUsePlateEgg.png", {.z = 1, .tag = kEgg, .visible = false});
        // Order matters here too: the first sauce picture is the spreading pool and the other four
        // are the drops that addSauceLook sends in one by one.
        for (int i = 0; i < 5; ++i)
            layerOn(plate, "T2_NoodlesUsePlateSauce" + std::to_string(i) + ".png",
                    {.tag = kSauce, .visible = false});
        // The high anchor makes the pool grow from a point near its upper edge. The position is
        // set here because addSauceLook names no place when it grows this picture.
        MSSprite* firstSauce = pieceOf(plate, kSauce);
        firstSauce->setAnchorPoint(Vec2(0.5f, 0.8f));
        firstSauce->setPosition(plate->getContentSize().width / 2, 80);
        // The spoons that pour the sauce and drop the egg, parked until used.
        MSSprite* spoon = createTPSprite(playArea, "T2_NoodlesSauceStorageSpoonMove.png",
                                         style::kOffScreen, baseZ + 8);
        const char* liquids[] = {"T2_NoodlesSauceStorageSpoonMoveLiquid1.png",
                                 "T2_NoodlesSauceStorageSpoonMoveLiquid2.png"};
        // Each pair serves twice, as the liquid's anchor and as the fraction of the spoon where
        // that anchor sits, so scaling shrinks or stretches the liquid about that point. On a
        // spoon 100 by 50 the first liquid is pinned at (81, 29.5).
        const Vec2 liquidAnchors[] = {Vec2(0.81f, 0.59f), Vec2(0.81f, 0.68f)};
        for (int i = 0; i < 2; ++i) {
            MSSprite* liquid = createTPSprite(spoon, liquids[i], Vec2(), 0);
            liquid->setTag(kSpoonLiquid);
            liquid->setAnchorPoint(liquidAnchors[i]);
            const Size size = spoon->getContentSize();
            liquid->setPosition(size.width * liquidAnchors[i].x, size.height * liquidAnchors[i].y);
            liquid->setVisible(i == 0);
        }
        spoon->setVisible(false);
        // Spoon k serves plate k; addSauceLook finds it again from the plate's index, which counts
        // from 1.
        sauceSpoons[k] = spoon;
        const Size eggSize = egg->getContentSize();
        // For an egg picture of 80 by 40 this is (60, 30). addEggLook computes the same point to
        // put the spoons back, so the two formulas must stay alike. The spoons are the egg's
        // children, one behind it and one in front, and travel with it.
        const Vec2 eggSpoonPoint(0.75f * eggSize.width, 0.5f * eggSize.height + 10);
        for (int i = 0; i < 2; ++i) {
            MSSprite* eggSpoon = createTPSprite(egg, numbered("T2_NoodlesEggSpoonMove", i + 1),
                                                eggSpoonPoint, i == 0 ? -1 : 1);
            eggSpoon->setTag(kEggSpoon);
            eggSpoon->setVisible(false);
        }
    }
}

// Stacks each pan's layers and emitters. The two boiling-water layers share a tag, and the stove's
// start hook addresses them by creation order, so Water2 must be made before Water3.
void T2_Noodles::buildPans() {
    pans = spriteRow(kPans);
    for (int k = 2; k >= 0; --k) {
        MSSprite* pan = pans[k];
        layerOn(pan, "T2_NoodlesPan1.png", {.z = 2, .tag = slot::kKeep});
        layerOn(pan, "T2_NoodlesPanWater1_Anim1.png", {.tag = slot::kKeepShown})
            ->runAction(frameLoop("T2_NoodlesPanWater1_Anim", 1, 16, 0.08f));
        layerOn(pan, "T2_NoodlesPanWater2_Anim1.png",
                {.z = 1, .tag = kBoilingWater, .visible = false});
        layerOn(pan, "T2_NoodlesPanWater3_Anim1.png",
                {.z = 1, .tag = kBoilingWater, .visible = false});
        layerOn(pan, "T2_NoodlesInPan_Anim1.png", {.tag = slot::kCooked});
        layerOn(pan, "T2_NoodlesInPanBurn.png", {.tag = slot::kBurnt, .visible = false});
        // Steam and smoke both rise from 5 above the pan's centre, at a z above the pan's other
        // layers.
        const Vec2 rising = centreOf(pan) + Vec2(0, 5);
        emitter(pan, SteamPlistData, {.at = rising, .z = 3, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = rising, .z = 3, .tag = slot::kSmoke});
    }
}

// Fills in the two rule sets the noodle line runs on: stove, which animates a pan from start to
// burnt, and stovePlating, which moves cooked noodles to a plate.
void T2_Noodles::setUpStove() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        restartParticles(pan, slot::kSteam);
        MSSprite* noodles = pieceOf(pan, slot::kCooked);
        // Clears the wobble, the frame loop and any fade left from the last round; they would
        // otherwise run alongside the new ones.
        noodles->stopAllActions();
        noodles->setOpacity(0);
        noodles->setScale(1);
        noodles->setVisible(true);
        // The noodles stay unseen for the first half of t and fade in over the second: with t at 4
        // s they start to show at 2 s and are solid at 4 s.
        noodles->runAction(Sequence::create(DelayTime::create(0.5f * t), FadeIn::create(0.5f * t)));
        // The wobble moves between absolute points around this spot, so the picture has to be at
        // its rest place when a round starts; panAtRest puts it back there.
        const Vec2 at = noodles->getPosition();
        noodles->runAction(RepeatForever::create(
            Sequence::create(MoveTo::create(0.1f, at + Vec2(-1, 1)), MoveTo::create(0.1f, at),
                             MoveTo::create(0.1f, at + Vec2(-1, 0)), MoveTo::create(0.1f, at))));
        noodles->runAction(frameLoop("T2_NoodlesInPan_Anim", 1, 16, 0.08f));
        // The boiling water: the second layer swells and settles, the third stays.
        const std::vector<MSSprite*> water = childrenTagged(pan, kBoilingWater);
        restartLayer(water[0], water[0]->getPosition(), 0);
        water[0]->runAction(frameLoop("T2_NoodlesPanWater2_Anim", 1, 16, 0.08f));
        // With t at 5 s this layer is full after 1 s and gone at 5 s, while the other one reaches
        // full at 2.5 s and remains.
        water[0]->runAction(Sequence::create(FadeIn::create(0.2f * t), FadeOut::create(0.8f * t)));
        restartLayer(water[1], water[1]->getPosition(), 0);
        water[1]->runAction(frameLoop("T2_NoodlesPanWater3_Anim", 1, 16, 0.08f));
        water[1]->runAction(FadeIn::create(0.5f * t));
    };
    hooks.cookSound = "noodles boil_truck 2.mp3";
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        if (pan->getIndex() == 1) nextHintStep();
        cookedFadesToBurnt(pan, b, burning);
    };
    hooks.hintWhenCooked = false;  // only the first pan steps the lesson
    hooks.onBurnt = [](MSSprite* pan) { burntStartsSmoke(pan); };
    stove = SlotCooker(this, cfg(), t2item::kNoodleFryer, rowOf(pans), hooks, SlotFill::EveryFree);

    Plating::Params plating;
    plating.targets = rowOf(noodlePlates);
    // A plate qualifies while both its own step and that of its first noodle picture are 0; if
    // either has moved on, the plate is refused.
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && pieceOf(plate, kNoodles)->getActionStep() == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        // Noodle pictures 3 to 8 slide down from the plate's top edge onto
        // its middle over 0.1 s, 0.05 s apart from 0.05 s on, each hidden
        // until it moves; pictures 1 and 2 appear on them at 0.35 s.
        const std::vector<MSSprite*> noodles = childrenTagged(plate, kNoodles);
        const Vec2 middle = centreOf(plate);
        const PartEntry slides{
            .slide = {.from = Vec2(0, plate->getContentSize().height / 2), .time = 0.1f},
            .place = {.at = middle}};
        // Index 2 starts at 0.05 s and index 7 at 0.3 s, so the last slide ends at 0.4 s, just
        // after the first two pictures appear beneath the tail of the motion.
        for (int i = 2; i < 8; ++i)
            enterPart(noodles[std::size_t(i)], slides.after(0.05f * (i - 1)));
        PartEntry appears = appearsAfter(0.35f);
        appears.place.at = middle;
        for (int i = 0; i < 2; ++i) enterPart(noodles[std::size_t(i)], appears);
    };
    // Hides the cooked picture so that the burnt one, which is returned, is the food seen. The
    // start hook makes the cooked picture visible again for the next round.
    plating.burntFood = [](MSSprite* pan) {
        pieceOf(pan, slot::kCooked)->setVisible(false);
        return burntPiece(pan, slot::kBurnt);
    };
    stovePlating = Plating(this, plating);
}

// Hands the tapped pan to stovePlating, which setUpStove must have filled by then.
void T2_Noodles::showNoodlesInUsePlate(MSSprite* pan) { stovePlating.tap(pan); }

// Connects the storages, pans and plates to the kitchen's stations. The tap callbacks run long
// after this method returns, so they hold the dish list by value; the topping rules they refer to
// are globals and outlive them.
void T2_Noodles::registerNoodleStations() {
    const std::vector<MSSprite*> dishes = rowOf(noodlePlates);
    stations.add(feedStorageLessonEveryTap(
        this, {.storage = noodleStorage, .feeds = {.station = kPan1}, .line = &stove}));
    // The egg rule asks for noodles and sauce, so a plate with noodles alone does not take an egg.
    stations.add(toppingRow({.storage = eggStorage,
                             .dishes = dishes,
                             .rule = kEggRule,
                             .tap = [this, dishes](MSSprite* item) {
                                 // The plate squashes as the egg lands, 0.12 s on.
                                 addTopping({item, dishes, accepts(kEggRule),
                                             [this](MSSprite* d) { addEggLook(d); }},
                                            "topping add.mp3", kFeedHop, 0.12f);
                             }}));
    stations.add(toppingRow({.storage = sauceStorage,
                             .dishes = dishes,
                             .rule = kSauceRule,
                             .tap = [this, dishes](MSSprite* item) {
                                 addTopping({item, dishes, accepts(kSauceRule),
                                             [this](MSSprite* d) {
                                                 // The lesson steps from the look callback, which is
                                                 // handed a plate, and not from the tap on the
                                                 // storage itself.
                                                 nextHintStep();
                                                 addSauceLook(d);
                                             }},
                                            // The plate squashes as the sauce spreads, 0.375 s on.
                                            "cream add.mp3", kFeedHop, 0.375f);
                             }}));
    // Joins the pans and plates into one line. Noodles with sauce make recipe 502, and adding an
    // egg turns the dish into 503; noodles alone match neither rule.
    cookerLine(
        platedCookerRow(this, {.slots = pans,
                               .item = t2item::kNoodleFryer,
                               .plates = dishes,
                               .part = kNoodles,
                               .plate = [this](MSSprite* pan) { showNoodlesInUsePlate(pan); },
                               .anyStep = true,
                               .reset = {.after = [](MSSprite* pan) { panAtRest(pan); }},
                               // The stove's bars stand at 0.9 of their size.
                               .cooking = {.barScales = {0.9f, 0.9f, 0.9f}}}),
        kPans, pans,
        dishRow(this, {.dishes = dishes,
                       .item = t2item::kNoodlePlates,
                       .dish = {.pickUpSound = "noodles plate pick_truck 2.mp3",
                                .rules = &kNoodleRules}}),
        kNoodlePlates, noodlePlates, cfg());
}

// Runs after a pan's reset. The wobble may have been stopped a unit off its place, so the noodles
// return to 5 above the middle: (60, 45) in a pan of 120 by 80. The burnt picture goes back to
// fully transparent.
void T2_Noodles::panAtRest(MSSprite* pan) {
    const Size size = pan->getContentSize();
    pieceOf(pan, slot::kCooked)->setPosition(Vec2(size.width / 2, size.height / 2 + 5));
    pieceOf(pan, slot::kBurnt)->setOpacity(0);
}

// Plays the egg's arrival on a plate that already passed the egg rule. The spoons are reset first,
// since the previous egg left them hidden and 15 to the right.
void T2_Noodles::addEggLook(MSSprite* plate) {
    MSSprite* egg = pieceOf(plate, kEgg);
    const Size size = plate->getContentSize();
    const Size eggSize = egg->getContentSize();
    const Vec2 spoonPoint(0.75f * eggSize.width, 0.5f * eggSize.height + 10);
    for (MSSprite* spoon : childrenTagged(egg, kEggSpoon)) {
        spoon->stopAllActions();
        spoon->setScale(1);
        spoon->setPosition(spoonPoint);
        spoon->setVisible(true);
    }
    // The egg slides in from 50 right and 40 below its place, growing from
    // 0.8; then the spoons move off it.
    enterPart(plate, kEgg,
              {.grow = {.time = 0.15f, .ease = Easing::Plain, .from = Vec2(0.8f, 0.8f)},
               .slide = {.from = Vec2(50, -40), .time = 0.15f},
               .place = {.at = Vec2(size.width / 2, size.height / 2)}});
    const auto spoonsOff = [egg] {
        for (MSSprite* spoon : childrenTagged(egg, kEggSpoon))
            spoon->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(15, 0)), Hide::create()));
    };
    // The delay equals the egg's entry time, so the spoons leave once it has landed and are hidden
    // at 0.25 s.
    egg->runAction(Sequence::create(DelayTime::create(0.15f), CallFunc::create(spoonsOff)));
}

// Plays the pour on one plate: its spoon swings in, the liquid runs out, the pool spreads and the
// drops follow, all timed from the same start and finished at 0.775 s.
void T2_Noodles::addSauceLook(MSSprite* plate) {
    const Size size = plate->getContentSize();
    const Vec2 at = plate->getPosition();
    // Plate index 1 uses spoon 0. An index below 1 would fall outside the array.
    MSSprite* spoon = sauceSpoons[std::size_t(plate->getIndex() - 1)];
    spoon->stopAllActions();
    spoon->setScale(1);
    spoon->setRotation(-10);
    // The spoon is a child of playArea, so the plate's position is used as a point there. For a
    // plate at (400, 150) it starts at (330, 150), reaches (370, 190) at 0.15 s and is level at
    // 0.45 s.
    spoon->setPosition(at - Vec2(70, 0));
    spoon->setVisible(true);
    spoon->runAction(
        Sequence::create(MoveTo::create(0.15f, at + Vec2(-30, 40)), RotateTo::create(0.3f, 0)));
    const std::vector<MSSprite*> liquids = childrenTagged(spoon, kSpoonLiquid);
    // The last pour left the first liquid shrunk and the second stretched to double height, so
    // both return to full size before their new motions.
    for (MSSprite* l : liquids) {
        l->stopAllActions();
        l->setScale(1);
    }
    liquids[0]->setVisible(true);
    liquids[0]->runAction(Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.45f, 0)));
    liquids[1]->setVisible(false);
    // Must follow the loop above, whose setScale(1) would undo it. The stream then grows from
    // nothing to twice its height between 0.15 s and 0.45 s.
    liquids[1]->setScaleY(0);
    liquids[1]->runAction(
        Sequence::create(DelayTime::create(0.15f), Show::create(), ScaleTo::create(0.3f, 1, 2)));
    // The sauce spreads from the spoon's pour; then its drops hop in, 0.1 s
    // apart, at the plate's middle.
    const std::vector<MSSprite*> sauce = childrenTagged(plate, kSauce);
    // Growth runs from 0.15 s, when the spoon arrives, to 0.45 s, when spoonAway parks the spoon
    // off screen again.
    enterPart(sauce[0], {.grow = {.time = 0.3f, .ease = Easing::Plain}, .pace = {.delay = 0.15f}});
    const auto spoonAway = [spoon] {
        spoon->setVisible(false);
        spoon->setPosition(style::kOffScreen);
    };
    // The spoon goes once the sauce has spread.
    sauce[0]->runAction(Sequence::create(DelayTime::create(0.45f), CallFunc::create(spoonAway)));
    const PartEntry drop{.grow = {.time = 0.1f, .ease = Easing::Plain, .from = Vec2(0.7f, 0.7f)},
                         .jump = {.time = 0.1f, .height = 30},
                         .place = {.at = Vec2(size.width / 2, size.height / 2)},
                         .wait = EntryWait::Hidden};
    // Drops start at 0.375, 0.475, 0.575 and 0.675 s. The first coincides with the plate's squash
    // set in registerNoodleStations, shortly before the pool is fully spread.
    for (int i = 1; i < 5; ++i)
        enterPart(sauce[std::size_t(i)], drop.after(0.375f + 0.1f * (i - 1)));
}
