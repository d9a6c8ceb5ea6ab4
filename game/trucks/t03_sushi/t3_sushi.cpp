/*
 * Builds the kitchen and runs its two self-working lines, the soup pot and the sushi maker. Each
 * line is set up in the same order: sprites, station registration, reset of the plates, locks,
 * then a BatchMachine with its hooks. When a batch starts, onStart plays the machine's sound,
 * fillDish dresses a plate, and onDone resets the machine. The plate pieces are found by tag and
 * by their order among the children, so the order in which layers are created is part of the
 * contract.
 */
#include "trucks/t03_sushi/t3_sushi.h"

#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_item_ids.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"
#include "trucks/t03_sushi/t3_rows.h"
#include "trucks/t03_sushi/t3_station_ids.h"

using namespace engine;
using namespace t3parts;
using namespace t3station;

// These names are repeated where the sounds are played, in the batch hooks and the dish rows, so a
// renamed file has to change in both places.
std::vector<std::string> T3_Sushi::truckSounds() const {
    return {"bbq_truck 3.mp3",
            "liquid boil_truck 3.mp3",
            "sushi roll_truck 3.mp3",
            "crab fry_truck 3.mp3",
            "donut plate pick_truck 1.mp3",
            "oven plate pick_truck 2.mp3",
            "noodles plate pick_truck 2.mp3"};
}

// Keyed by station identity. Each bar's x lies 56 to 75 left of its station's own x, for example
// 94 against 162 for the first grill, so a station that moves needs its bar moved here as well.
std::vector<std::pair<int, Vec2>> T3_Sushi::barPositions() const {
    return {{kGrill1, {94, 159}},    {kGrill2, {137, 244}},    {kGrill3, {177, 319}},
            {kSoupPot, {444, 106}},  {kSushiMaker, {599, 43}}, {kCrabPan1, {934, 162}},
            {kCrabPan2, {898, 248}}, {kCrabPan3, {863, 328}}};
}

// The grill, the pan, then the soup pot and the sushi maker, each a frame
// of its own.
void T3_Sushi::buildStations() {
    buildPart([this] { setupSousage(); });
    buildPart([this] { setUpCrab(); });
    buildPart([this] {
        setUpSoup();
        setUpSushi();
    });
}

// A tap tries the grill line, the soup plates, the sushi plates, then the
// crab line.
std::vector<std::vector<MSSprite*>> T3_Sushi::serveRows() const {
    // The header's serveRowPlaces gives both rows place 1, which is between the two lists of
    // tapOrder. An unowned line gives an empty row.
    return {soupPlateList, sushiPlateList};
}

std::vector<std::vector<MSSprite*>> T3_Sushi::tapOrder() const {
    return {sausageTouchList, crabTouchList};
}

// --- Soup pot and sushi maker ------------------------------------------------------

void T3_Sushi::setUpSoup() {
    // Without the recipe nothing is built: the pot and plate pointers stay null and soupPlateList
    // stays empty, so code that uses them has to allow for that.
    if (!owned(t3recipe::kGarlicSoup)) return;
    soupPot = stationSprite(playArea, "T3_SoupPot0.png",
                            {.at = Vec2(508, 63), .z = kBaseZ + 3, .identity = kSoupPot});
    // The pot's ladle swings, its soup boils and steams all the time.
    layerOn(soupPot, "T3_SoupPot1.png", {.z = 1});
    swing(cornerLayer(soupPot, "T3_SoupPot2.png", {.z = 1, .anchor = Vec2(0.63f, 0.63f)}), 1, 30);
    // Sixteen frames of 0.08 s make a loop of 1.28 s.
    createTPSprite(soupPot, "T3_SoupPotAnim1.png", Vec2(82, 100), 0)
        ->runAction(frameLoop("T3_SoupPotAnim", 1, 16, 0.08f));
    emitter(soupPot, "T3_PrtclSoupSmoke.plist", {.at = Vec2(82, 90), .running = true});
    soupPlates = spriteRow(kSoupPlates);
    for (MSSprite* plate : soupPlates) {
        layerOn(plate, "T3_SoupUsePlate1.png", {.z = 2, .tag = slot::kKeep});
        // The pour comes first of the plate's soup pieces, the nine soup
        // pictures after it.
        const Vec2 pourAt(74, 96);
        createTPSprite(plate, "T3_SoupPlatePourAnim1.png", pourAt, 0)->setTag(kSoup);
        // The pictures are numbered 2 to 10, since number 1 is the plate's lasting layer. All
        // share the pour's tag, so they are told apart only by their order.
        for (int i = 0; i < 9; ++i)
            layerOn(plate, numbered("T3_SoupUsePlate", i + 2), {.tag = kSoup, .visible = false});
        emitter(plate, "T3_PrtclUsePlateSmoke.plist",
                {.at = pourAt - Vec2(0, 5), .tag = slot::kSteam});
    }
    // The list has to be filled before the stations are registered, because the dish row takes its
    // plates from it. Registration in turn precedes the resets, as it supplies the plates' reset
    // rule.
    soupPlateList = rowOf(soupPlates);
    registerSoupStations();
    for (MSSprite* plate : soupPlates) resetItem(plate);
    lockRow(kSoupPlates, soupPlates, cfg());

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    // Here t is the length of the batch, so the boiling sound lasts exactly as long as the
    // cooking.
    hooks.onStart = [this](float t) {
        runAction(SoundAction::create("liquid boil_truck 3.mp3", t, 0));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        addPart(plate, kSoup);
        // The soup pours in, the last picture and the smoke once the pour
        // has run, the others hopping in over its second half.
        const std::vector<MSSprite*> pieces = childrenTagged(plate, kSoup);
        // The pour is at index 0 and the nine soup pictures at 1 to 9, hence the i + 1 below.
        MSSprite* pour = pieces.front();
        constexpr float kPour = 9 * 0.05f;
        pour->setOpacity(255);
        pour->runAction(framesOnce("T3_SoupPlatePourAnim", 1, 9, 0.05f));
        const Vec2 c = centreOf(plate);
        for (int i = 0; i < 9; ++i) {
            MSSprite* soup = pieces[std::size_t(i) + 1];
            // Position, opacity and visibility are set afresh, so that a picture starts the same
            // way on every filling.
            soup->setPosition(c);
            soup->setOpacity(255);
            soup->setVisible(false);
            if (i == 8) {
                soup->runAction(Sequence::create(
                    DelayTime::create(kPour), Show::create(),
                    CallFunc::create([plate] { restartParticles(plate, slot::kSteam); })));
            } else {
                // The first picture shows at 0.05 + 0.225 = 0.275 s and the eighth at 0.625 s,
                // each with one hop of 20 that ends where it began.
                soup->runAction(Sequence::create(DelayTime::create(0.05f * (i + 1) + kPour / 2),
                                                 Show::create(),
                                                 JumpBy::create(0.15f, Vec2(), 20, 1)));
            }
        }
        plate->setActionStep(plate->getActionStep() + 1);
        // Comes after addPart, since the soup rule matches recipe 505 on the soup part being
        // there.
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        playSound("extra item add.mp3", false);
        resetItem(soupPot);
    };
    // Built last, once the pot, the plates and the hooks exist. The dish row reaches soupLine
    // through this when its callback runs, so it uses the machine assigned here.
    soupLine = BatchMachine(this, cfg(), t3item::kSoupPot, soupPot, soupPlateList, hooks);
}

void T3_Sushi::registerSoupStations() {
    stations.add({.role = StationRole::Machine,
                  .slots = {soupPot},
                  .item = t3item::kSoupPot,
                  .reset = {.kind = SlotReset::StateOnly}});
    stations.add(dishRow(
        this, {.dishes = soupPlateList,
               .item = t3item::kSoupPot,
               .reset = {.after =
                             [this](MSSprite* plate) {
                                 // The front piece is the pour. Its animation changes the sprite's
                                 // picture, so an emptied plate has to be put back to the first
                                 // frame.
                                 childrenTagged(plate, kSoup)
                                     .front()
                                     ->setTexture("T3_SoupPlatePourAnim1.png");
                             }},
               .dish = {.throwable = false, .rules = &kSoupRules, .partItems = kSoupItems},
               .filling = {.byMachine = true, .start = [this] { return soupLine.start(); }}}));
}

void T3_Sushi::setUpSushi() {
    // As with the soup, an unowned recipe leaves the maker null and its row empty.
    if (!owned(t3recipe::kGhostSushi)) return;
    createTPSprite(playArea, "T3_SushiStorageBase.png", Vec2(678, 6), kBaseZ);
    sushiMaker = stationSprite(playArea, "T3_SushiStorageAnim1.png",
                               {.at = Vec2(674, 64), .z = kBaseZ, .identity = kSushiMaker});
    // The maker's roll, 17 frames over 17/36 of the batch.
    sushiPlates = spriteRow(kSushiPlates);
    // Three kinds of layer are told apart later: the base by its keep tag and name, the underlay
    // by having no sushi tag, and the sushi pieces by theirs. The meat has to stay the last one
    // tagged, as it is fetched with back().
    for (MSSprite* plate : sushiPlates) {
        layerOn(plate, "T3_SushiPlate1.png", {.z = 1, .tag = slot::kKeep})->setName("Base");
        layerOn(plate, "T3_SushiPlate2.png", {.visible = false});
        layerOn(plate, "T3_SushiPlate3.png", {.tag = kSushi, .visible = false});
        // The last sushi piece is the meat, whose frames play as it lands.
        layerOn(plate, "T3_SushiPlate_MeatAnim1.png", {.tag = kSushi, .visible = false});
    }
    sushiPlateList = rowOf(sushiPlates);
    registerSushiStations();
    for (MSSprite* plate : sushiPlates) resetItem(plate);
    lockRow(kSushiPlates, sushiPlates, cfg());

    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;
    hooks.onStart = [this](float t) {
        // The sound loops, so its id is kept for the delayed stopEffect below; without that call
        // it would play on.
        sushiRollSoundId = playSound("sushi roll_truck 3.mp3", true);
        // Frames 2 to 18 are 17 frames of t / 36 each: a batch of 7.2 s gives 0.2 s a frame and a
        // roll of 3.4 s.
        sushiMaker->runAction(framesOnce("T3_SushiStorageAnim", 2, 18, t * 0.5f / 18));
        // The rolling sound lasts as long as the maker's roll, 17/36 of the batch.
        sushiMaker->runAction(
            Sequence::create(DelayTime::create(t * 17 / 36),
                             CallFunc::create([this] { stopEffect(sushiRollSoundId); })));
    };
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        const Vec2 c = centreOf(plate);
        // The sushi drops from 40 above the plate's middle onto it over
        // 0.15 s, its meat onto 10 above the middle, playing its frames.
        const PartEntry drops{.slide = {.from = Vec2(0, 40), .time = 0.15f}, .place = {.at = c}};
        // The meat falls 30 to a point 10 above the middle, so it starts level with the sushi, 40
        // above, and both land together.
        PartEntry meatDrops = drops;
        meatDrops.slide.from = Vec2(0, 30);
        meatDrops.place.at = c + Vec2(0, 10);
        // The underlay is no part: it shows as the sushi lands, neither
        // stopped nor counted.
        PartEntry underlay = appearsAfter(0.15f);
        underlay.mark = EntryMark::Alongside;
        MSSprite* meat = childrenTagged(plate, kSushi).back();
        for (Node* child : plate->getChildren()) {
            auto* part = dynamic_cast<MSSprite*>(child);
            // Children that are not MSSprites are passed over, and so is the base, which stays on
            // the plate and gets its own hop below.
            if (!part || part->getTag() == slot::kKeep) continue;
            enterPart(part, part->getTag() != kSushi ? underlay : part == meat ? meatDrops : drops);
        }
        // Nine frames of 0.04 s take 0.36 s, so they begin with the fall and run on after the
        // landing at 0.15 s.
        meat->runAction(framesOnce("T3_SushiPlate_MeatAnim", 1, 9, 0.04f));
        // The plate's base hops 30 as the sushi lands.
        if (Node* base = plate->getChildByName("Base")) {
            // Put back to the centre first, so that a hop cut short earlier cannot leave the base
            // displaced.
            base->setPosition(c);
            base->runAction(Sequence::create(DelayTime::create(0.15f), hopInPlace(30, 0.1f)));
        }
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        playSound("extra item add.mp3", false);
        resetItem(sushiMaker);
    };
    sushiLine =
        BatchMachine(this, cfg(), t3item::kGhostSushiMaker, sushiMaker, sushiPlateList, hooks);
}

void T3_Sushi::registerSushiStations() {
    // The roll plays on the maker's own sprite, so its reset restores the first picture. The pot's
    // moving pictures are child layers, and its reset names no texture.
    stations.add({.role = StationRole::Machine,
                  .slots = {sushiMaker},
                  .item = t3item::kGhostSushiMaker,
                  .reset = {.kind = SlotReset::NoChildren, .after = [](MSSprite* m) {
                                m->setTexture("T3_SushiStorageAnim1.png");
                            }}});
    stations.add(dishRow(
        this, {.dishes = sushiPlateList,
               .item = t3item::kGhostSushiMaker,
               .reset = {.after =
                             [this](MSSprite* plate) {
                                 // The back piece is the meat, which its landing animation leaves
                                 // on another frame.
                                 childrenTagged(plate, kSushi)
                                     .back()
                                     ->setTexture("T3_SushiPlate_MeatAnim1.png");
                             }},
               .dish = {.pickUpSound = "noodles plate pick_truck 2.mp3",
                        .throwable = false,
                        .rules = &kSushiRules,
                        .partItems = kSushiItems},
               .filling = {.byMachine = true, .start = [this] { return sushiLine.start(); }}}));
}

// --- Shared item operations -------------------------------------------------------

std::vector<TruckLayer::UnlockHint> T3_Sushi::unlockHints() const {
    // Pairs each unlockable topping with the storage sprite that stands for it; the pointers are
    // read at the time of the call.
    return {{t3item::kCrispyPestoCrab, crabPestoStorage},
            {t3item::kLettuces, lettuceStorage},
            {t3item::kCreepyHotdog, bunStorage},
            {t3item::kPesto, pestoStorage}};
}
