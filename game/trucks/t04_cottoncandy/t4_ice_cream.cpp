// The ice-cream station: the storage starts the first free pan, which pours,
// stirs and rolls its ice cream in phases that are fixed fractions of the
// cook time; ready rolls go onto the first free roll plate, and rolls left
// too long burn in the pan.
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t04_cottoncandy/t4_cfg.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"
#include "trucks/t04_cottoncandy/t4_item_ids.h"
#include "trucks/t04_cottoncandy/t4_kitchen_parts.h"
#include "trucks/t04_cottoncandy/t4_station_ids.h"

using namespace engine;
using namespace t4parts;
using namespace t4station;

namespace {

// Builds the ice-cream corner and runs its cooking animation. setUpIceCream() creates the
// storages, plates and pans, registers their stations and last sets up the cooker and the plating.
// The cooker calls startPan() when a pan starts and panCooked() when its food is ready; panPlating
// moves a roll to a plate, and panAtRest() brings a reset pan back to its idle look. A pan's index
// less one selects its entry in panSheets and panSoundIds, and its moving parts are found by the
// names and tags that buildPans() gives them.
constexpr int kBaseZ = 5;
// The number of piece pictures laid in a pan; they are numbered from 1, so a change here needs
// matching pictures.
constexpr int kPieces = 26;
// In the pan's own coordinates, as are the stir centres and the roll path below.
const Vec2 kPanCentre(99, 63);
// Entry 0 is the front pan, and the ones behind it are higher up and smaller. The three share one
// z, so the order of creation decides which draws on top; see buildPans().
const SpriteRowSpec kPans{.picture = "T4_IceCreamPan0.png",
                          .at = {Vec2(961, 149), Vec2(923, 233), Vec2(892, 308)},
                          .scale = {1.0f, 0.93f, 0.9f},
                          .firstIdentity = kPan1,
                          .z = {kBaseZ - 1, kBaseZ - 1, kBaseZ - 1},
                          .item = t4item::kGhostIceCreamRoll};
// Unlike the pans, the plates get a falling z, so the front plate draws over those behind it
// whatever the order of creation.
const SpriteRowSpec kPlates{.picture = "T4_IceCreamPlate0.png",
                            .at = {Vec2(800, 186), Vec2(775, 268), Vec2(759, 349)},
                            .scale = {1.0f, 0.95f, 0.95f},
                            .firstIdentity = t4station::kRollPlate1,
                            .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ},
                            .item = t4item::kRollPlate};
const Vec2 kStirCentre[2] = {Vec2(104, 83), Vec2(99, 83)};
// Points 0 to 1 are the way of the first roll and points 2 to 3 that of the second. The third
// spoon follows both in turn.
const Vec2 kRollPath[4] = {Vec2(116, 39), Vec2(75, 70), Vec2(141, 58), Vec2(100, 85)};

// Makes a hidden part of a pan. A negative tag leaves the sprite untagged, so code that goes by
// the slot tags passes it over; spoons and bottle are made this way and are found by name instead.
MSSprite* panPart(MSSprite* pan, const std::string& picture, const Vec2& at, int z, int tag,
                  const char* name = nullptr) {
    MSSprite* s = createTPSprite(pan, picture, at, z);
    if (tag >= 0) s->setTag(tag);
    if (name) s->setName(name);
    s->setVisible(false);
    return s;
}

// Gives null both when no child has the name and when the child is not an MSSprite.
MSSprite* named(Node* parent, const char* name) {
    return dynamic_cast<MSSprite*>(parent->getChildByName(name));
}

// A spoon bobs and circles while the ice cream is stirred.
void stir(Node* spoon, const Vec2& centre, bool pauseFirst) {
    spoon->setPosition(centre);
    // The two moves cancel out, 15 up and 15 down, so the endless bob adds no drift to the
    // circling.
    auto* up = MoveBy::create(0.04f, Vec2(0, 15));
    auto* down = MoveBy::create(0.04f, Vec2(0, -15));
    // Both variants take 0.16 s a round. Starting with the pause shifts the bob by 0.04 s, which
    // keeps the two spoons from moving in step.
    Action* bob = pauseFirst ? RepeatForever::create(Sequence::create(
                                   DelayTime::create(0.04f), up, DelayTime::create(0.04f), down))
                             : RepeatForever::create(Sequence::create(
                                   up, DelayTime::create(0.04f), down, DelayTime::create(0.04f)));
    spoon->runAction(bob);
    // A round takes 0.5 + 1.0 + 0.5 = 2 s and ends at the centre where it began, so the loop has
    // no jump. Around (104, 83) the spoon goes to (79, 73), then (129, 93), then back.
    spoon->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.5f, centre + Vec2(-25, -10)), MoveTo::create(1.0f, centre + Vec2(25, 10)),
        MoveTo::create(0.5f, centre))));
}

}  // namespace

void T4_CottonCandy::setUpIceCream() {
    // Without the basic roll recipe none of the station is built, and the members set below keep
    // the values they had.
    if (!owned(t4recipe::kGhostIceCreamRoll)) return;
    createTPSprite(playArea, "T4_IceCreamStorage0.png", Vec2(992, 40), 3);
    iceCreamStorage =
        stationSprite(playArea, "T4_IceCreamStorage1.png",
                      {.at = Vec2(992, 40), .z = kBaseZ + 1, .identity = kIceCreamStorage});
    layerOn(iceCreamStorage, "T4_IceCreamStorage2.png", {.z = -1});
    layerOn(iceCreamStorage, "T4_IceCreamStorage3.png", {.z = -1});

    stickStorage = stationSprite(playArea, "T4_IceCream_StickStorage0.png",
                                 {.at = Vec2(629, 320), .z = kBaseZ, .identity = kStickStorage});
    for (int n = 1; n <= 3; ++n) layerOn(stickStorage, numbered("T4_IceCream_StickStorage", n));
    // Owning the roll recipe is not enough for the toppings: the stick and cream storages stand
    // there locked until their own item reaches level 1.
    if (cfg()->getItemDetails(t4item::kBatStick).level < 1) lockStation(stickStorage);

    creamStorage = stationSprite(playArea, "T4_IceCream_ChocoCreamStorage0.png",
                                 {.at = Vec2(639, 209), .z = kBaseZ, .identity = kCreamStorage});
    MSSprite* rocker = layerOn(creamStorage, "T4_IceCream_ChocoCreamStorage1.png");
    rocker->setAnchorPoint(Vec2(0.28f, 0.46f));
    // The anchor now serves as the pivot of the rocking alone; the picture is still placed by its
    // corner, at (0, 0) of the storage.
    rocker->setIgnoreAnchorPointForPosition(true);
    rocker->setPosition(Vec2(0, 0));
    // The rocking starts at -5 degrees because the loop below ends there, so its first round looks
    // like the later ones.
    rocker->setRotation(-5);
    rocker->runAction(RepeatForever::create(
        Sequence::create(RotateTo::create(0.5f, 5), RotateTo::create(0.5f, -5))));
    // These two hang from the rocker, not from the storage, so that they rock with it.
    layerOn(rocker, "T4_IceCream_ChocoCreamStorage2.png");
    layerOn(rocker, "T4_IceCream_ChocoCreamStorage3.png");
    if (cfg()->getItemDetails(t4item::kBlackBatCream).level < 1) lockStation(creamStorage);

    // Plates and pans must exist before the stations are registered, since the registration passes
    // on the arrays of their sprites.
    buildRollPlates();
    buildPans();
    registerIceCreamStations();
    for (MSSprite* p : rollPlates) resetItem(p);
    for (int k = 2; k >= 0; --k) resetItem(pans[k]);
    lockRow(kPlates, rollPlates, cfg());
    lockRow(kPans, pans, cfg());
    iceCreamTapSprites = {iceCreamStorage, creamStorage,  stickStorage,  pans[0],      pans[1],
                          pans[2],         rollPlates[2], rollPlates[1], rollPlates[0]};

    // The stations registered above hold the address of panLine and reach panPlating through the
    // scene, so both may be filled in here, as long as that happens before the first tap.
    setUpPanLine();
}

void T4_CottonCandy::buildRollPlates() {
    rollPlates = spriteRow(kPlates);
    for (MSSprite* plate : rollPlates) {
        layerOn(plate, "T4_IceCreamPlate1.png", {.tag = slot::kKeep});
        layerOn(plate, "T4_IceCreamPlate2.png", {.z = 3, .tag = slot::kKeep});
        // Indexed by n - 3: picture 6 takes rollZ[3] = 2 and so lies over the other three roll
        // pictures.
        const int rollZ[4] = {1, 1, 1, 2};
        for (int n = 3; n <= 6; ++n)
            layerOn(plate, numbered("T4_IceCreamPlate", n),
                    {.z = rollZ[n - 3], .tag = kRoll, .visible = false});
        // Indexed by n - 7. Picture 9 also gets the name that the cream topping looks for to make
        // that piece jump.
        const int creamZ[3] = {1, 2, 2};
        for (int n = 7; n <= 9; ++n)
            layerOn(plate, numbered("T4_IceCreamPlate", n),
                    {.z = creamZ[n - 7], .tag = kCream, .visible = false})
                ->setName(n == 9 ? "dollop" : "");
        MSSprite* stick =
            layerOn(plate, "T4_IceCreamPlate10.png", {.tag = kStick, .visible = false});
        // The pivot of the small swing the stick makes when it is put on a plate; its place does
        // not depend on the anchor, because of the next call.
        stick->setAnchorPoint(Vec2(0.55f, 0.5f));
        stick->setIgnoreAnchorPointForPosition(true);
        stick->setPosition(Vec2(0, 0));
    }
}

void T4_CottonCandy::buildPans() {
    // The pans stand at one z, built back to front so that each draws over
    // the one behind it.
    for (int k = 2; k >= 0; --k) {
        MSSprite* pan = rowSprite(playArea, kPans, k);
        layerOn(pan, "T4_IceCreamPan1.png", {.tag = slot::kKeep});
        layerOn(pan, "T4_IceCreamPan2.png", {.tag = slot::kKeep});
        // The first two spoons stir and the third pushes the rolls. They differ by name, since
        // startPan() moves them separately.
        panPart(pan, "T4_IceCreamPanSpoon.png", kPanCentre, 3, -1, "spoon1")->setRotation(245);
        panPart(pan, "T4_IceCreamPanSpoon.png", kPanCentre, 3, -1, "spoon2")->setRotation(245);
        panPart(pan, "T4_IceCreamPanSpoon.png", kPanCentre, 3, -1, "spoon3")
            ->setAnchorPoint(Vec2(0.3f, 0.74f));
        // The slot tags sort the food by cooking state, while the names let partsOf() pick out
        // single parts. The liquid, Oreo, mix and pieces are raw, the rolls cooked.
        panPart(pan, "T4_IceCreamLiquidInPan.png", kPanCentre, 0, slot::kRaw, "liquid");
        panPart(pan, "T4_IceCreamOreoInPan.png", kPanCentre, 0, slot::kRaw, "oreo");
        panPart(pan, "T4_IceCreamMixInPan.png", kPanCentre, 1, slot::kRaw, "mix");
        // The second roll is made first: at equal z the later sprite draws on top, so the first
        // roll lies over it. Both stand at the end points of their ways in kRollPath.
        panPart(pan, "T4_IceCreamRollInPan.png", Vec2(100, 85), 2, slot::kCooked, "roll2");
        panPart(pan, "T4_IceCreamRollInPan.png", Vec2(75, 70), 2, slot::kCooked, "roll1");
        panPart(pan, "T4_IceCreamInPanBurn.png", kPanCentre, 1, slot::kBurnt);
        // All pieces share one name, so a lookup by name would find just one of them; partsOf()
        // walks the children instead.
        for (int n = 1; n <= kPieces; ++n)
            panPart(pan, numbered("T4_IceCreamPanPiece", n), kPanCentre, 0, slot::kRaw, "piece");
        const Vec2 sheetAt[2] = {Vec2(91, 50), Vec2(113, 75)};
        for (int j = 0; j < 2; ++j) {
            // A sheet starts full and is emptied while its roll grows, which makes the sheet seem
            // to be rolled up. It is kept in panSheets by pan and by roll.
            ProgressTimer* sheet =
                barFill(pan, numbered("T4_IceCreamInPanReady", j + 1), Vec2(0.5f, 1.0f), 1, 100);
            sheet->setTag(slot::kCooked);
            sheet->setRotation(305);
            sheet->setPosition(sheetAt[j]);
            sheet->setVisible(false);
            panSheets[k][j] = sheet;
        }
        const Size size = pan->getContentSize();
        MSSprite* bottle = panPart(pan, "T4_IceCreamPanBottle.png",
                                   Vec2(0.72f * size.width, 0.95f * size.height), 4, -1, "bottle");
        bottle->setRotation(-50);
        // The stream hangs from the bottle, so it tilts and disappears with it and has to be
        // looked up through the bottle, not the pan.
        MSSprite* stream = createTPSprite(bottle, "T4_IceCreamPanBottleLiquid.png", Vec2(5, 38), 0);
        stream->setAnchorPoint(Vec2(0.9f, 1.0f));
        stream->setRotation(45);
        stream->setName("stream");
        pans[k] = pan;
    }
}

void T4_CottonCandy::setUpPanLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) { startPan(pan, t); };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) { panCooked(pan, b, burning); };
    // By the time the food is burnt the rolls have faded out; hiding them as well leaves the burnt
    // food alone in the pan.
    hooks.onBurnt = [](MSSprite* pan) {
        for (MSSprite* roll : childrenTagged(pan, slot::kCooked)) roll->setVisible(false);
    };
    panLine = SlotCooker(this, cfg(), t4item::kGhostIceCreamRoll, pans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(rollPlates);
    // A plate takes a roll only when it is at step 0, not busy and holds no roll part yet.
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && !plate->getIsBusy() && partCount(plate, kRoll) == 0;
    };
    // The roll pieces slide in from (20, 30) off the centre, started 0.05 s apart. With four
    // pieces the last one starts after 0.15 s and lands at 0.25 s.
    plating.show = [](MSSprite* plate, MSSprite*) {
        const Vec2 c = centreOf(plate);
        float delay = 0;
        for (MSSprite* part : childrenTagged(plate, kRoll)) {
            part->stopAllActions();
            part->setVisible(false);
            part->setOpacity(255);
            // Set at once, even though the piece may stay hidden until its delay has passed.
            part->setActionStep(1);
            part->setPosition(c + Vec2(20, 30));
            part->runAction(Sequence::create(DelayTime::create(delay), Show::create(),
                                             MoveTo::create(0.1f, c)));
            delay += 0.05f;
        }
    };
    plating.stopBurnt = true;
    panPlating = Plating(this, plating);
}

void T4_CottonCandy::registerIceCreamStations() {
    // The storage swells after 0.05 s; its parts hop 0.05 s apart.
    stations.add(feedStorageLessonEveryTap(this, {.storage = iceCreamStorage,
                                                  .feeds = {.station = kPan1},
                                                  .line = &panLine,
                                                  .hop = {.bodyWait = 0.05f, .stagger = 0.05f}}));

    // The roll toppings do not look at their storage's busy flag.
    auto rollTopping = [this](MSSprite* storage, const ToppingRule& rule,
                              std::function<void(MSSprite*)> look) {
        // The rule is captured by reference and read again at every tap, so it must outlive the
        // station. The rules passed below are constants at namespace scope; a temporary would
        // leave the reference dangling.
        return toppingRow({.storage = storage,
                           .dishes = rollPlates,
                           .rule = rule,
                           .tap = [this, &rule, look](MSSprite* st) {
                               addTopping({st, rowOf(rollPlates),
                                           [&rule](MSSprite* d) { return rule.accepts(d); }, look},
                                          "cream add.mp3", kNoHop);
                           }});
    };
    stations.add(rollTopping(creamStorage, kCreamRule, [](MSSprite* plate) {
        const Vec2 c = centreOf(plate);
        showParts(plate, kCream, 0);
        for (Node* part : plate->getChildren()) {
            if (part->getTag() != kCream) continue;
            part->setPosition(c);
            part->runAction(ScaleTo::create(0.2f, 1.0f));
            // The dollop hops 50 high and lands on the centre after 0.3 s, while it grows like the
            // other cream pieces.
            if (part->getName() == "dollop") part->runAction(JumpTo::create(0.3f, c, 50, 1));
        }
    }));
    stations.add(rollTopping(stickStorage, kStickRule, [](MSSprite* plate) {
        showParts(plate, kStick, 0);
        for (Node* part : plate->getChildren()) {
            if (part->getTag() != kStick) continue;
            // Straightened first, so the stick leans to -20 degrees and back from the same angle
            // at every use. Growing and swinging take 0.5 s together.
            part->setRotation(0);
            part->runAction(Sequence::create(ScaleTo::create(0.2f, 1.0f),
                                             RotateTo::create(0.15f, -20),
                                             RotateTo::create(0.15f, 0)));
        }
    }));

    stations.add(
        platedCookerRow(this, {.slots = pans,
                               .item = t4item::kGhostIceCreamRoll,
                               .plates = rollPlates,
                               .part = kRoll,
                               .plate = [this](MSSprite* pan) { panPlating.tap(pan); },
                               .anyStep = true,
                               .reset = {.after = [this](MSSprite* pan) { panAtRest(pan); }}}));
    // The rules are passed by address, so they have to be a lasting object. A plate with roll and
    // stick but no cream, for example, fits the rule of recipe 508.
    stations.add(dishRow(this, {.dishes = rollPlates,
                                .item = t4item::kRollPlate,
                                .dish = {.rules = &kRollRules, .partItems = kRollItems}}));
}

// A reset pan: quiet, its sheets hidden and full, its food at rest.
void T4_CottonCandy::panAtRest(MSSprite* pan) {
    // The pans' index counts from 1, the arrays from 0.
    const int k = pan->getIndex() - 1;
    stopEffect(panSoundIds[k]);
    panSoundIds[k] = -1;
    for (ProgressTimer* sheet : panSheets[k]) {
        sheet->stopAllActions();
        sheet->setPercentage(100);
        sheet->setVisible(false);
        sheet->setOpacity(255);
    }
    for (Node* child : pan->getChildren()) {
        // Undoes the fade of panCooked(): the rolls become opaque again for the next cook, and the
        // burnt food transparent, so that it can fade in anew.
        if (child->getTag() == slot::kCooked) child->setOpacity(255);
        if (child->getTag() == slot::kBurnt) child->setOpacity(0);
        if (child->getName() == "bottle")
            if (Node* stream = child->getChildByName("stream")) stream->setVisible(false);
    }
}

namespace {

// The pan's named parts, which its cook moves in turn.
struct IceCreamPan {
    // This pointer and those below are borrowed; the sprites belong to the pan's node tree.
    MSSprite* bottle = nullptr;
    MSSprite* stream = nullptr;
    MSSprite* liquid = nullptr;
    MSSprite* oreo = nullptr;
    MSSprite* mix = nullptr;
    // Entries 0 and 1 stir, entry 2 pushes the rolls along.
    std::array<MSSprite*, 3> spoons{};
    std::array<MSSprite*, 2> rolls{};
    std::vector<MSSprite*> pieces;
};

// startPan() and its helpers use most of these parts without a null check, so the names here must
// agree with those given in buildPans().
IceCreamPan partsOf(MSSprite* pan) {
    IceCreamPan p;
    p.bottle = named(pan, "bottle");
    p.stream = p.bottle ? named(p.bottle, "stream") : nullptr;
    p.liquid = named(pan, "liquid");
    p.oreo = named(pan, "oreo");
    p.mix = named(pan, "mix");
    p.spoons = {named(pan, "spoon1"), named(pan, "spoon2"), named(pan, "spoon3")};
    p.rolls = {named(pan, "roll1"), named(pan, "roll2")};
    for (Node* c : pan->getChildren())
        if (c->getName() == "piece") p.pieces.push_back(static_cast<MSSprite*>(c));
    return p;
}

// At the tap: the bottle tips in, the spoons start moving unseen.
void tipBottle(const IceCreamPan& p, const Size& size, float t) {
    // Leftovers of an earlier cook are cleared before the bottle is placed again, or an old action
    // could go on turning it.
    p.bottle->stopAllActions();
    p.bottle->setPosition(Vec2(0.72f * size.width, 0.95f * size.height));
    p.bottle->setRotation(-40);
    p.stream->setVisible(false);
    p.bottle->setVisible(true);
    // The tilt ends at 0.05 of the cook time, exactly when startPan() lets the stream show.
    p.bottle->runAction(RotateTo::create(0.05f * t, -50));
    p.liquid->stopAllActions();
    // Shown at scale 0, the liquid is there but has no size; startPan() grows it once the bottle
    // pours.
    p.liquid->setScale(0);
    p.liquid->setVisible(true);
    for (int j = 0; j < 2; ++j) {
        p.spoons[j]->stopAllActions();
        stir(p.spoons[j], kStirCentre[j], j == 1);
    }
    // Visible but fully transparent, because the later fade works on the opacity alone. The pieces
    // are prepared in the same way.
    p.mix->setOpacity(0);
    p.mix->setVisible(true);
    for (MSSprite* piece : p.pieces) {
        piece->stopAllActions();
        piece->setOpacity(0);
        piece->setVisible(true);
    }
}

// The stirred ice cream gives way to the sheets, which roll up: the first
// roll grows along its path while the third spoon pushes it, the second
// waits at its start.
void rollUp(const IceCreamPan& p, int& soundId, const std::array<ProgressTimer*, 2>& sheets,
            float t) {
    // soundId is a reference to the pan's entry in panSoundIds, so the new sound can be stopped by
    // the later steps of the cook and by panAtRest().
    stopEffect(soundId);
    soundId = playSound("cake roll_truck 4.mp3", false);
    for (MSSprite* s : {p.liquid, p.oreo, p.mix}) s->setVisible(false);
    for (MSSprite* piece : p.pieces) {
        piece->stopAllActions();
        piece->setVisible(false);
    }
    for (int j = 0; j < 2; ++j) {
        // The stirring repeats without end, so it has to be stopped here and not just hidden.
        p.spoons[j]->stopAllActions();
        p.spoons[j]->setVisible(false);
    }
    for (ProgressTimer* sheet : sheets) {
        sheet->stopAllActions();
        sheet->setPercentage(100);
        sheet->setVisible(true);
    }
    const auto& rolls = p.rolls;
    rolls[0]->stopAllActions();
    rolls[0]->setOpacity(255);
    rolls[0]->setPosition(kRollPath[0]);
    rolls[0]->setScale(0.5f);
    rolls[0]->setVisible(true);
    rolls[0]->runAction(
        Spawn::create(MoveTo::create(0.1f * t, kRollPath[1]), ScaleTo::create(0.1f * t, 1.0f)));
    // The sheet empties in the same 0.1 of the cook time that the roll takes to travel and grow,
    // so the two look like one motion.
    sheets[0]->runAction(ProgressFromTo::create(0.1f * t, 100.0f, 0.0f));
    MSSprite* spoon = p.spoons[2];
    spoon->stopAllActions();
    spoon->setPosition(kRollPath[0]);
    spoon->setVisible(true);
    // The spoon needs twice 0.1 of the cook time: it pushes the first roll, jumps to the start of
    // the second way and reaches its end together with the second roll, which startPan() sets off
    // at 0.7.
    spoon->runAction(Sequence::create(MoveTo::create(0.1f * t, kRollPath[1]),
                                      Place::create(kRollPath[2]),
                                      MoveTo::create(0.1f * t, kRollPath[3]), Hide::create()));
    // The second roll is only made ready here; it stays as hidden as it was until startPan() shows
    // it at 0.7 of the cook time.
    rolls[1]->stopAllActions();
    rolls[1]->setOpacity(255);
    rolls[1]->setPosition(kRollPath[2]);
    rolls[1]->setScale(0.5f);
}

}  // namespace

// Plays the whole cook as fractions of t. With t = 10 s the bottle pours at 0.5 s, the spoons
// appear at 1.5 s, the mix fades in from 3 to 6 s, the first roll forms from 6 to 7 s and the
// second from 7 to 8 s. The last 2 s show the finished rolls. A change to one fraction usually
// needs its neighbours changed too.
void T4_CottonCandy::startPan(MSSprite* pan, float t) {
    const int k = pan->getIndex() - 1;
    const IceCreamPan p = partsOf(pan);
    tipBottle(p, pan->getContentSize(), t);

    // The steps are timed by actions on the pan itself, so stopping the pan's actions also drops
    // the steps still to come.
    auto at = [pan](float when, std::function<void()> f) {
        pan->runAction(Sequence::create(DelayTime::create(when), CallFunc::create(std::move(f))));
    };
    // The parts are captured by value: p is a local of startPan() and is gone when this step runs.
    at(0.05f * t, [this, k, p, t] {
        p.stream->setVisible(true);
        panSoundIds[k] = playSound("liquid pour_truck 4.mp3", false);
        p.liquid->runAction(ScaleTo::create(0.1f * t, 1.0f));
    });
    at(0.15f * t, [p] {
        p.bottle->setVisible(false);
        p.oreo->setVisible(true);
        p.spoons[0]->setVisible(true);
        p.spoons[1]->setVisible(true);
    });
    fadeAfter(p.mix, 0.3f * t, 0.3f * t, 255);
    // The pieces fade in together, spread out only on a very long cook.
    const float first = 0.4f * t;
    // For t = 20 s, first is 8 and the spread 0, so the pieces fade in together from 8 to 10 s. A
    // spread appears once t exceeds 32.5 s.
    const float spread = first > 13 ? 13 / first : 0;
    for (std::size_t i = 0; i < p.pieces.size(); ++i)
        p.pieces[i]->runAction(Sequence::create(DelayTime::create(first + float(i) * spread),
                                                FadeIn::create(0.1f * t)));
    at(0.6f * t, [this, k, p, t] { rollUp(p, panSoundIds[k], panSheets[k], t); });
    at(0.7f * t, [this, k, p, t] {
        stopEffect(panSoundIds[k]);
        panSheets[k][1]->runAction(ProgressFromTo::create(0.1f * t, 100.0f, 0.0f));
        p.rolls[1]->setVisible(true);
        p.rolls[1]->runAction(
            Spawn::create(MoveTo::create(0.1f * t, kRollPath[3]), ScaleTo::create(0.1f * t, 1.0f)));
    });
    // The second roll has been moving since 0.7, so its sound starts halfway along its way and is
    // cut off at its end.
    at(0.75f * t, [this, k] { panSoundIds[k] = playSound("cake roll_truck 4.mp3", false); });
    at(0.8f * t, [this, k] { stopEffect(panSoundIds[k]); });
}

void T4_CottonCandy::panCooked(MSSprite* pan, float b, bool burning) {
    // Food that will not burn stays as the cook left it, with the rolls in view.
    if (!burning) return;
    // In the second half of the burn time the rolls fade out and the burnt
    // food fades in.
    for (MSSprite* roll : childrenTagged(pan, slot::kCooked))
        fadeAfter(roll, 0.5f * b, 0.5f * b, 0);
    for (MSSprite* burnt : childrenTagged(pan, slot::kBurnt)) {
        // The burnt food starts out visible but transparent. With a burn time of 8 s it fades in
        // from 4 to 8 s, while the rolls fade out over the same span.
        burnt->stopAllActions();
        burnt->setOpacity(0);
        burnt->setScale(1);
        burnt->setVisible(true);
        fadeAfter(burnt, 0.5f * b, 0.5f * b, 255);
    }
}
