// The salmon kitchen's cooking lines: chicken pans with their nasi kandar
// plates, salmon grillers with their plates, and the fryer that fries into
// the fries boxes.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t14_salmonfish/t14_cfg.h"
#include "trucks/t14_salmonfish/t14_item_ids.h"
#include "trucks/t14_salmonfish/t14_kitchen_parts.h"
#include "trucks/t14_salmonfish/t14_looks.h"
#include "trucks/t14_salmonfish/t14_salmon_fish.h"
#include "trucks/t14_salmonfish/t14_station_ids.h"

using namespace engine;
using namespace t14parts;
using namespace t14looks;

namespace {

// Child tags: the layers get them when the kitchen is built, and the cooking hooks find the oil
// and the glow again by them.
constexpr int kPanOil = 1022;
constexpr int kGlow = 1208;
// One scale per griller, smaller towards the back. The hooks read it with getIndex() - 1, so a
// griller's index has to run from 1 to 3; index 2 gives 0.95.
const float kFishScales[3] = {1.0f, 0.95f, 0.9f};

// The rows, front to back.
const SpriteRowSpec kPans{.picture = "QorT14_ChickenPan0.png",
                          .at = {Vec2(898, 162), Vec2(868, 244), Vec2(836, 324)},
                          .scale = {1.0f, 0.95f, 0.95f},
                          .firstIdentity = t14station::kPan1,
                          .z = {7, 6, 5},
                          .item = t14item::kPan};
// z falls from 10 to 8 towards the back, so a nearer plate covers the one behind it, and the whole
// row lies over the pans at 7 to 5.
const SpriteRowSpec kNasiKandarPlates{.picture = "QorT14_ChickenPlate0.png",
                                      .at = {Vec2(749, 177), Vec2(731, 254), Vec2(716, 328)},
                                      .scale = {1.0f, 0.9f, 0.85f},
                                      .firstIdentity = t14station::kNasiKandarPlate1,
                                      .z = {10, 9, 8},
                                      .item = t14item::kNasiKandarPlate};
const SpriteRowSpec kSalmonPlates{.picture = "QorT14_SFPlate0.png",
                                  .at = {Vec2(597, 174), Vec2(594, 262), Vec2(595, 341)},
                                  .scale = {1.0f, 0.95f, 0.85f},
                                  .firstIdentity = t14station::kSalmonPlate1,
                                  .z = {5, 4, 3},
                                  .item = t14item::kSalmonFishPlate};

// A storage picture with its parts laid over it; the named ones stay still
// when the storage hops. Not storageOf: the parts keep the given z and tag
// (none, so a reset hides them) and the storage is not marked ready.
MSSprite* storage(Node* parent, const char* stem, int parts, const Vec2& at, int z, int identity,
                  std::initializer_list<int> still, int tag = -1, int partZ = 0) {
    // Picture 0 of the stem is the storage itself and carries the station identity; pictures 1 up
    // to the given count become its children.
    MSSprite* s =
        stationSprite(parent, numbered(stem, 0), {.at = at, .z = z, .identity = identity});
    for (int k = 1; k <= parts; ++k) {
        MSSprite* part = MSSprite::create(numbered(stem, k));
        // With the anchor ignored, position (0, 0) puts the part's lower left corner on that of
        // the storage.
        part->setIgnoreAnchorPointForPosition(true);
        part->setPosition(Vec2(0, 0));
        s->addChild(part, partZ, tag);
        // The list holds part numbers counted from 1: {1, 6, 7} for the raw salmon names those
        // three and leaves parts 2 to 5 free to hop.
        for (int n : still)
            if (n == k) part->setName("NotJump");
    }
    return s;
}

// Cooked food hops onto its plate and counts up there.
Plating::Params hopOnto(SpriteRow plates, int part) {
    // The part tag is captured by value, because the plating keeps this callback long after the
    // call has returned.
    return platingOnto(
        plates, [part](MSSprite* plate, MSSprite*) { enterPart(plate, part, hopsToCentre()); });
}

// A side hops onto the plate: it grows in over 0.1 s (eased) while it hops
// once, 30 high over 0.2 s.
const PartEntry kHopsIn{.grow = {.time = 0.1f}, .jump = {.time = 0.2f, .height = 30}};

}  // namespace

// --- Nasi kandar -----------------------------------------------------------------

void QorT14_SalmonFish::setUpNasiKandar() {
    // Without the recipe none of this line's sprites, cookers or stations come into being.
    if (!owned(t14recipe::kNasiKandar)) return;
    rawChicken = storage(playArea, "QorT14_ChickenRaw", 3, Vec2(893, 67), 2,
                         t14station::kRawChickenStorage, {3});
    chickenDip = storage(playArea, "QorT14_ChickenDip", 2, Vec2(767, 47), 3,
                         t14station::kChickenDipStorage, {}, -1, 1);
    // A topping below level 1 is built all the same and then locked, so the tap list and the
    // registration further down can use its pointer in either case.
    if (cfg()->getItemDetails(t14item::kDip).level < 1) lockStation(chickenDip);
    chickenRice = storage(playArea, "QorT14_ChickenRice", 2, Vec2(637, 48), 3,
                          t14station::kChickenRiceStorage, {});
    if (cfg()->getItemDetails(t14item::kRice).level < 1) lockStation(chickenRice);
    createTPSprite(playArea, "QorT14_ChickenStove.png", Vec2(869, 247), 4);

    // Each pan's button stands at its z, after it.
    chickenPans = spriteRow(kPans);
    const Vec2 buttonAt[3] = {Vec2(959, 161), Vec2(925, 236), Vec2(889, 312)};
    // The food pictures share one z and start hidden; the hooks show them by tag. Steam and smoke
    // lie over the food at z 1, and the second pan picture covers both at z 2. That picture is
    // tagged kKeep, so a reset leaves it shown.
    for (int s = 0; s < 3; ++s) {
        MSSprite* pan = chickenPans[s];
        layerOn(pan, "QorT14_PanOil.png", {.tag = kPanOil, .visible = false});
        layerOn(pan, "QorT14_ChickenInPan_Raw.png", {.tag = slot::kRaw, .visible = false});
        layerOn(pan, "QorT14_ChickenInPan_Ready.png", {.tag = slot::kCooked, .visible = false});
        layerOn(pan, "QorT14_ChickenInPan_Burn.png", {.tag = slot::kBurnt, .visible = false});
        const Vec2 smokeAt = centreOf(pan) + Vec2(0, 10);
        emitter(pan, SteamPlistData, {.at = smokeAt, .z = 1, .scale = 0.75f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = smokeAt, .z = 1, .scale = 0.75f, .tag = slot::kSmoke});
        layerOn(pan, "QorT14_ChickenPan1.png", {.z = 2, .tag = slot::kKeep});
        // The button is a child of the play area and not of its pan, so nothing done to the pan's
        // children reaches it. Its z of 7 - s repeats the pan row's 7, 6, 5.
        panButtons[s] = createTPSprite(playArea, "QorT14_ChickenPanButton.png", buttonAt[s], 7 - s);
        panButtons[s]->setTag(slot::kKeep);
    }
    lockRow(kPans, chickenPans, cfg());
    // A button is seen only beside a pan that the locking left at full opacity. This has to follow
    // lockRow, or the buttons would be judged by the pans' state before it.
    for (int s = 0; s < 3; ++s) panButtons[s]->setVisible(chickenPans[s]->getOpacity() == 255);

    nkPlates = spriteRow(kNasiKandarPlates);
    // Picture n takes the tag at n - 1: chicken first, then rice, then dip, so the dip is drawn on
    // top.
    const int layerTags[3] = {kChicken, kRice, kDip};
    for (MSSprite* plate : nkPlates)
        for (int n = 1; n <= 3; ++n)
            layerOn(plate, numbered("QorT14_ChickenPlate", n),
                    {.tag = layerTags[n - 1], .visible = false});
    lockRow(kNasiKandarPlates, nkPlates, cfg());
    nasiKandarTapItems = {rawChicken,  chickenRice,    chickenDip,     nkPlates[0],   nkPlates[1],
                          nkPlates[2], chickenPans[0], chickenPans[1], chickenPans[2]};

    SlotCooker::Hooks hooks;
    // The look of a frying, spread over its time t. With t at 10 s the oil has shrunk to 0.6 after
    // 5 s and is gone after 9 s, while the raw chicken fades out and the cooked one fades in over
    // the full 10 s.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        restartParticles(pan, slot::kSteam);
        // The sound runs on the kitchen itself, so stopping the actions of the pan's pictures does
        // not cut it off.
        runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
        forChildren(pan, kPanOil, [t](Node* oil) {
            // Fades and scalings left from an earlier frying are stopped before the values are
            // set; otherwise they would go on changing the opacity and scale given here.
            oil->stopAllActions();
            oil->setVisible(true);
            oil->setScale(1);
            oil->setOpacity(255);
            oil->runAction(FadeOut::create(0.9f * t));
            oil->runAction(ScaleTo::create(0.5f * t, 0.6f));
        });
        forChildren(pan, slot::kRaw, [t](Node* raw) {
            raw->stopAllActions();
            raw->setScale(0);
            raw->setOpacity(255);
            raw->setVisible(true);
            // The growth overshoots a little and settles at 1. The wobble is told to work around
            // scale 1, so it starts only once the growth has arrived there.
            raw->runAction(
                Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 1)),
                                 CallFunc::create([raw] { wobble(raw, 1, 0.03f, true); })));
            raw->runAction(FadeOut::create(t));
        });
        forChildren(pan, slot::kCooked, [t](Node* cooked) {
            // The cooked picture has no growth of its own: it wobbles at the scale it already has
            // while it shows through the fading raw one.
            fadeInOver(cooked, t);
            wobble(cooked, cooked->getScale(), 0.03f, true);
        });
    };
    // The cooker is made after the pans, since it is handed their row. The stations then keep the
    // addresses of panLine and panPlating, so both have to be members and not locals of this
    // method.
    panLine = SlotCooker(this, cfg(), t14item::kPan, chickenPans, hooks);
    panPlating = Plating(this, hopOnto(nkPlates, kChicken));
    registerNasiKandarStations();
}

// A tap on the raw chicken starts a pan through panLine, and panPlating carries the cooked chicken
// to a plate as its kChicken part. Rice and dip go straight from their storages onto a plate that
// their rules accept, and the plate row hands out the finished dish. This needs the sprites, the
// cooker and the plating made in setUpNasiKandar.
void QorT14_SalmonFish::registerNasiKandarStations() {
    stations.add(
        feedStorageLessonWhenFed(this, {.storage = rawChicken,
                                        .feeds = {.station = t14station::kPan1, .oneSlot = true},
                                        .line = &panLine,
                                        .hop = restartHop(0.1f, 0.11f, 25)}));
    const ToppingMotion sides{.hop = restartHop(0.1f, 0.11f, 25), .entry = kHopsIn};
    stations.add(toppingTapRow(this, {.storage = chickenRice,
                                      .dishes = nkPlates,
                                      .rule = kRiceRule,
                                      .sound = "extra item add.mp3",
                                      .motion = sides}));
    stations.add(toppingTapRow(this, {.storage = chickenDip,
                                      .dishes = nkPlates,
                                      .rule = kDipRule,
                                      .sound = "cream add.mp3",
                                      .motion = sides}));
    // The targets and the part repeat what panPlating was built with, the same plates and
    // kChicken. Change both places together.
    stations.add(cookerRow(this, {.slots = chickenPans,
                                  .item = t14item::kPan,
                                  .plating = &panPlating,
                                  .reset = {.after = burntUnseen},
                                  .output = {.targets = rowOf(nkPlates), .part = kChicken},
                                  .cooking = {.barScale = 1.0f}}));
    // partItems ties each part tag on a plate to an item id. The chicken is booked under kRawMeat,
    // not under the pan that cooked it.
    stations.add(dishRow(this, {.dishes = nkPlates,
                                .item = t14item::kNasiKandarPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kNasiKandarRules,
                                         .partItems = {{kChicken, t14item::kRawMeat},
                                                       {kRice, t14item::kRice},
                                                       {kDip, t14item::kDip}}}}));
}

// --- Salmon ----------------------------------------------------------------------

void QorT14_SalmonFish::setUpSalmonFish() {
    if (!owned(t14recipe::kSalmonFish)) return;
    // Unlike the other storages, these parts are tagged kKeep, so a reset leaves them shown, and
    // they lie at z 1.
    rawSalmon = storage(playArea, "QorT14_SFRaw", 7, Vec2(288, 57), 2,
                        t14station::kRawSalmonStorage, {1, 6, 7}, slot::kKeep, 1);
    beans =
        storage(playArea, "QorT14_SFBeans", 3, Vec2(474, 315), 4, t14station::kBeansStorage, {});
    if (cfg()->getItemDetails(t14item::kGreenBeans).level < 1) lockStation(beans);
    // This comes before the tap list and the registration below, which both use the fryer and the
    // fries storage it creates.
    setUpFryer();
    createTPSprite(playArea, "QorT14_GrillerBack.png", Vec2(290, 250), 5);

    // Each griller has a picture of its own, so the row is made sprite by sprite. The spec names
    // no item, which is why the locking after the loop is given kGriller directly.
    const SpriteRowSpec grillRow{
        .at = {Vec2(274, 178), Vec2(301, 256), Vec2(326, 327)},
        .scale = {1.0f, 1.0f, 1.0f},
        .firstIdentity = t14station::kGriller1,
        .z = {7, 6, 5},
        .pictures = {"QorT14_SFGriller1.png", "QorT14_SFGriller2.png", "QorT14_SFGriller3.png"}};
    // Most layers share z 5, where the order of adding decides: the glow lies lowest, the fish
    // over it, and steam and smoke on top. The flames at z 1 stay under them all.
    for (int s = 0; s < 3; ++s) {
        MSSprite* griller = rowSprite(playArea, grillRow, s);
        layerOn(griller, numbered("QorT14_SFGrillerpart", s + 1),
                {.z = 5, .tag = kGlow, .visible = false});
        layerOn(griller, numbered("QorT14_SFGrillerJari", s + 1), {.z = 5, .tag = slot::kKeep});
        for (auto [picture, tag] : {std::pair{"QorT14_Fish_Raw.png", slot::kRaw},
                                    std::pair{"QorT14_Fish_Ready.png", slot::kCooked},
                                    std::pair{"QorT14_Fish_Burn.png", slot::kBurnt}})
            layerOn(griller, picture, {.z = 5, .tag = tag, .visible = false})
                ->setScale(kFishScales[s]);
        const Vec2 centre = centreOf(griller);
        // The emitter may come back null, so the flames are scaled only if they exist. They get
        // separate factors for width and height, which the single scale in the parameters cannot
        // express.
        if (ParticleSystem* flames =
                emitter(griller, "T23_ParticleGrill2.plist",
                        {.at = centre, .z = 1, .tag = kFlames, .running = true})) {
            flames->setScaleX(0.9f);
            flames->setScaleY(0.7f);
        }
        emitter(griller, SteamPlistData,
                {.at = centre, .z = 5, .scale = 0.7f, .tag = slot::kSteam});
        emitter(griller, BurnPlistData, {.at = centre, .z = 5, .scale = 0.7f, .tag = slot::kSmoke});
        grillers[s] = griller;
    }
    lockSlotsAbove(grillers, cfg(), t14item::kGriller);

    sfPlates = spriteRow(kSalmonPlates);
    // Pictures 2, 3 and 4 share the tag kFries, so one portion brings in three pictures together.
    // The beans lie under them and the salmon on top.
    const int layerTags[5] = {kBeans, kFries, kFries, kFries, kSalmon};
    for (MSSprite* plate : sfPlates)
        for (int n = 1; n <= 5; ++n)
            layerOn(plate, numbered("QorT14_SFPlate", n),
                    {.tag = layerTags[n - 1], .visible = false});
    lockRow(kSalmonPlates, sfPlates, cfg());
    salmonTapItems = {rawSalmon,   fryer,       friesStorage, beans,       grillers[0],
                      grillers[1], grillers[2], sfPlates[0],  sfPlates[1], sfPlates[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* griller, float t, float, bool) {
        salmonGrillStart(griller, t);
    };
    // The glow goes out whenever the fish is done, so that step stands before the early return.
    // The rest prepares the burning and is skipped when the fish will not burn.
    hooks.onCooked = [this](MSSprite* griller, float b, bool burning) {
        forChildren(griller, kGlow, [](Node* glow) {
            glow->stopAllActions();
            glow->setVisible(false);
        });
        if (!burning) return;
        const float fishScale = kFishScales[griller->getIndex() - 1];
        // The cooked fish is still wobbling, and the start never places the burnt one. Both are
        // stopped and given the same scale, angle and position, so that the fade from one to the
        // other shows a single fish.
        for (int tag : {slot::kCooked, slot::kBurnt})
            forChildren(griller, tag, [fishScale](Node* c) {
                c->stopAllActions();
                c->setScale(fishScale);
                c->setRotation(0);
                c->setPosition(centreOf(c->getParent()));
            });
        // The change to the burnt fish takes the whole burning time b.
        fadeToBurnt(griller, slot::kCooked, slot::kBurnt, b);
    };
    grillLine = SlotCooker(this, cfg(), t14item::kGriller, grillers, hooks);
    // The part tag here has to match the output part given to the griller row in
    // registerSalmonStations.
    grillPlating = Plating(this, hopOnto(sfPlates, kSalmon));
    registerSalmonStations();
}

// A griller's start: its sound, its flickering glow and steam, and the fish
// that turns over halfway.
void QorT14_SalmonFish::salmonGrillStart(MSSprite* griller, float t) {
    runAction(SoundAction::create("bbq_truck 3.mp3", t, 0));
    // The index counts from 1, so the front griller reads entry 0 and keeps its fish at full size.
    const float fishScale = kFishScales[griller->getIndex() - 1];
    // The random values are drawn once per start and then repeated, so grillers can flicker out of
    // step with one another. With 0.25 s up and 0.25 s down, one flicker takes half a second.
    forChildren(griller, kGlow, [](Node* glow) {
        Random& rnd = Random::get();
        const int high = rnd.uniformInt(230, 255);
        const float up = float(rnd.uniformReal(0.2, 0.3));
        const int low = rnd.uniformInt(110, 130);
        const float down = float(rnd.uniformReal(0.2, 0.3));
        // The flicker never ends by itself, so a second start without this stop would run two of
        // them on the same opacity.
        glow->stopAllActions();
        glow->setVisible(true);
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(up, high), FadeTo::create(down, low))));
    });
    restartParticles(griller, slot::kSteam);
    // The fish turns over halfway: the raw side rises and goes, the
    // cooked side comes down in its place.
    using K = TimelineStep::Kind;
    // The raw and the cooked fish trade places at the lifted point, 80 above the griller's centre,
    // so both use the same two positions.
    const Vec2 home = centreOf(griller);
    const Vec2 lifted = home + Vec2(0, 80);
    // The last run left this picture hidden and turned to 360 degrees, so scale, opacity,
    // visibility, angle and position are all set anew before it starts.
    forChildren(griller, slot::kRaw, [t, home, lifted, fishScale](Node* raw) {
        raw->stopAllActions();
        raw->setScale(0);
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setRotation(0);
        raw->setPosition(home);
        raw->runAction(Sequence::create(
            EaseBackOut::create(ScaleTo::create(0.1f, fishScale)),
            CallFunc::create([raw, fishScale] { wobble(raw, fishScale, 0.04f, false); })));
        // Steps are parts of t. With t at 10 s the fish lies still for 5 s, rises and turns to 90
        // degrees by 5.5 s, and vanishes there. Its way home is made unseen.
        raw->runAction(timelineAction({{K::Wait, 0.5f},
                                       {K::MoveAndTurn, 0.05f, lifted, 90},
                                       {K::Hide},
                                       {K::MoveAndTurn, 0.05f, home, 360}},
                                      t));
    });
    // The cooked fish waits, hidden, exactly where the raw one will vanish: lifted and turned by
    // 90 degrees. Its wobble already runs while it cannot be seen.
    forChildren(griller, slot::kCooked, [t, home, lifted, fishScale](Node* cooked) {
        cooked->stopAllActions();
        cooked->setOpacity(255);
        cooked->setVisible(false);
        cooked->setRotation(90);
        cooked->setPosition(lifted);
        cooked->setScale(fishScale);
        wobble(cooked, fishScale, 0.04f, false);
        // The wait of 0.55 equals the raw fish's 0.5 of rest plus 0.05 of rising; if they
        // differed, there would be a moment with two fish or none. With t at 10 s it appears at
        // 5.5 s and lands at 6 s. Ending at 360 degrees leaves it upright.
        cooked->runAction(
            timelineAction({{K::Wait, 0.55f}, {K::Show}, {K::MoveAndTurn, 0.05f, home, 360}}, t));
    });
}

// --- French fries ----------------------------------------------------------------

void QorT14_SalmonFish::setUpFryer() {
    friesStorage =
        stationSprite(playArea, "QorT14_SFFrenchFrieStorageTap.png",
                      {.at = Vec2(447, 188), .z = 8, .identity = t14station::kFriesStorage});
    // These positions are in the storage's own space, because the boxes are its children and move
    // with it.
    const Vec2 boxAt[3] = {Vec2(151, 79), Vec2(65, 79), Vec2(109, 32)};
    for (int k = 0; k < 3; ++k) {
        MSSprite* box =
            createTPSprite(friesStorage, "QorT14_SFFrenchFrieStorage0.png", boxAt[k], 0);
        // An empty box is not seen; fillFriesBox shows it when the stock puts a portion in.
        box->setVisible(false);
        // Pictures 1 to 4 are the fries, which hop in when the box fills. Picture 5 is tagged
        // kKeep and appears at once with the box.
        for (int n = 1; n <= 5; ++n)
            layerOn(box, numbered("QorT14_SFFrenchFrieStorage", n),
                    {.z = 1, .tag = n <= 4 ? kFriesPiece : slot::kKeep, .visible = false});
        friesBoxes[k] = box;
    }
    // Boxes past the fryer's level never fill: a frying fills only the first ones.
    lockSlotsAbove(friesBoxes, cfg(), t14item::kFryer);

    // The fryer stands on the screen's bottom edge, its lower part below it.
    fryer = stationSprite(playArea, "QorT14_SFFryer0.png",
                          {.at = Vec2(461, 14), .z = 3, .identity = t14station::kFryer});
    MSSprite* oil = createTPSprite(fryer, "QorT14_SFFryerOil.png", Vec2(73, 148), 0);
    oil->setTag(slot::kKeep);
    oil->runAction(frameLoop("QorT14_FFOilAnim", 0, 15, 0.05f));
    // The second fryer picture is centred by the oil picture's size although it is a child of the
    // fryer, so another oil picture would also shift it.
    const Size oilSize = oil->getContentSize();
    createTPSprite(fryer, "QorT14_SFFryer1.png", Vec2(oilSize.width / 2, oilSize.height / 2), 2)
        ->setTag(slot::kKeep);
    // Each cooked layer hangs on its raw basket and not on the fryer, so growing and shaking the
    // basket carries the cooked fries along.
    for (int b = 0; b < 3; ++b) {
        MSSprite* basket = layerOn(fryer, numbered("QorT14_FFInFryerRaw", b),
                                   {.tag = slot::kRaw, .visible = false});
        layerOn(basket, numbered("QorT14_FFInFryerReady", b),
                {.tag = slot::kCooked, .visible = false});
    }
    // The slot tags are used in their own way here: kFlames marks the bubbling that runs all the
    // time, and kSmoke the stronger bubbles of a frying. Resting the fryer therefore restarts
    // kFlames.
    const Vec2 bubblesAt = centreOf(fryer) + Vec2(0, 50);
    emitter(fryer, "PJFFOilConti.plist",
            {.at = bubblesAt, .z = 2, .tag = kFlames, .running = true});
    emitter(fryer, "T14_FFFryerOilBubble.plist", {.at = bubblesAt, .z = 2, .tag = slot::kSmoke});
    emitter(fryer, SteamPlistData, {.at = bubblesAt, .z = 2, .tag = slot::kSteam});
    // The two are locked together, since the storage gives out only what the fryer has made.
    if (cfg()->getItemDetails(t14item::kFryer).level < 1) {
        lockStation(fryer);
        lockStation(friesStorage);
    }

    StockBuffer::Hooks boxLook;
    // The stock decides when a box fills or empties; these two hooks only change how it looks.
    boxLook.show = [this](MSSprite* box) { fillFriesBox(box); };
    boxLook.clear = [](MSSprite* box) { box->setVisible(false); };
    friesStock = StockBuffer(cfg(), t14item::kFryer, friesBoxes, boxLook);
    friesStock.takeFirst = true;

    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) { fryerStart(t); };
    // The sound depends on friesFilled, which fryerStart clears and fillFriesBox sets, so a frying
    // that found no free box ends without it. The fryer is reset last, once its bubbles and the
    // lesson have been dealt with.
    hooks.onDone = [this] {
        stopParticles(fryer, slot::kSmoke);
        if (friesFilled) playSound("extra item add.mp3", false);
        nextHintStep(fryer);
        resetItem(fryer);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a frying with every box full fries for nothing
    options.countByLevel = true;
    // The stock is handed over by address, here and in the stations, so friesStock has to live as
    // long as the fryer line does.
    options.stock = &friesStock;
    fryerLine = BatchMachine(this, cfg(), t14item::kFryer, fryer, {}, hooks, options);
}

// A frying's start: its smoke, steam and sound, and the basket that grows in
// as it shakes while the fries fade in.
void QorT14_SalmonFish::fryerStart(float t) {
    // Cleared for each frying, so that the end of this one tells only of boxes filled since its
    // start.
    friesFilled = false;
    restartParticles(fryer, slot::kSmoke);
    restartParticles(fryer, slot::kSteam);
    runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
    const Vec2 centre = centreOf(fryer);
    // The basket may still carry the offset of its last shake, so it begins again at the centre.
    // It grows from 0.7 to full size in 0.85 of t: with t at 10 s that is 8.5 s, before the fries
    // are done.
    forChildren(fryer, slot::kRaw, [t, centre](Node* basket) {
        basket->stopAllActions();
        basket->setPosition(centre);
        basket->setScale(0.7f);
        basket->setRotation(0);
        basket->setVisible(true);
        basket->runAction(ScaleTo::create(0.85f * t, 1.0f));
        // Every half second the basket moves to a new point near the centre, and the move takes
        // 0.2 s, so it ends before the next begins. The point is drawn inside the callback; drawn
        // outside, one point would repeat for the whole frying. Measuring from the fixed centre
        // keeps the basket from drifting away.
        Action* shake = RepeatForever::create(
            Sequence::create(CallFunc::create([basket, centre] {
                                 Random& rnd = Random::get();
                                 // The cast drops the fraction, so the target is a whole number: a
                                 // centre of 73.5 with an offset of -2 gives 71.5 and then 71.
                                 const float x = float(int(centre.x + rnd.uniformInt(-2, 2)));
                                 const float y = float(int(centre.y + rnd.uniformInt(-2, 2)));
                                 basket->runAction(Spawn::create(MoveTo::create(0.2f, Vec2(x, y)),
                                                                 RotateTo::create(0.2f, 0)));
                             }),
                             DelayTime::create(0.5f)));
        // The shake repeats until the basket's actions are stopped, which both fryerAtRest and the
        // next start do.
        shake->setTag(kEndless);
        basket->runAction(shake);
        forChildren(basket, slot::kCooked, [t](Node* fried) {
            fadeInOver(fried, t);
            fried->setScale(1);
        });
    });
}

void QorT14_SalmonFish::fillFriesBox(MSSprite* box) {
    box->setVisible(true);
    // Only the fries pieces hop in; the loop below sees to the box's other pictures.
    enterPart(box, kFriesPiece, hopsToCentre(0.02f));
    // The fries pieces are left to their entry, which a fixed scale here would disturb, and
    // children that are not sprites are passed over.
    for (Node* piece : box->getChildren()) {
        if (piece->getTag() == kFriesPiece || !dynamic_cast<MSSprite*>(piece)) continue;
        piece->setScale(1);
        piece->setVisible(true);
    }
    TapEffect(box);
    // The fryer's onDone hook reads this to choose whether the sound of a finished portion is
    // played.
    friesFilled = true;
}

namespace {

// The baskets leave the oil; the oil bubbles on, its steam stops.
void fryerAtRest(MSSprite* f) {
    // The fryer's station asks for a StateOnly reset, so its pictures are put back here by hand.
    f->setVisible(true);
    f->setScale(1);
    restartParticles(f, kFlames);
    stopParticles(f, slot::kSteam);
    const Vec2 centre = centreOf(f);
    forChildren(f, slot::kRaw, [centre](Node* c) {
        // The cast relies on the baskets from setUpFryer being sprites; they are what carries kRaw
        // on the fryer.
        auto* basket = dynamic_cast<MSSprite*>(c);
        basket->stopAllActions();
        basket->setVisible(false);
        basket->setOpacity(255);
        basket->setPosition(centre);
        resetNode(basket, false, true);
        // The cooked layer is centred on its own basket and not on the fryer, since it is the
        // basket's child.
        forChildren(basket, slot::kCooked,
                    [basket](Node* fried) { fried->setPosition(centreOf(basket)); });
    });
}

// A griller at rest: its flames burn on, its steam and smoke stop.
void grillerAtRest(MSSprite* griller) {
    // The glow is not touched here, because the onCooked hook has already hidden it by the time
    // the fish is done.
    restartParticles(griller, kFlames);
    stopParticles(griller, slot::kSteam);
    stopParticles(griller, slot::kSmoke);
}

}  // namespace

// Three ways lead onto a salmon plate. The fish goes from its storage through grillLine and
// grillPlating, the fries go from the fryer into friesStock and from there onto the plate, and the
// beans go on directly. It runs at the end of setUpSalmonFish, when all the lines it points to are
// made.
void QorT14_SalmonFish::registerSalmonStations() {
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = rawSalmon,
               .feeds = {.station = t14station::kGriller1, .oneSlot = true},
               .line = &grillLine,
               .hop = restartHop(0.02f, 0.11f, 25)}));

    stations.add({.role = StationRole::Machine,
                  .slots = {fryer},
                  .item = t14item::kFryer,
                  .tap =
                      [this](MSSprite* item) {
                          // The lesson moves on after the tap without asking whether a frying
                          // began, and once more from onDone when the frying ends.
                          fryerLine.start();
                          nextHintStep(item);
                      },
                  .reset = {.kind = SlotReset::StateOnly, .after = fryerAtRest},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &friesStock}});

    // Fries come from the boxes the fryer filled; none fried, none given.
    stations.add(stockToppingRow(this, {.storage = friesStorage,
                                        .dishes = sfPlates,
                                        .rule = kFriesRule,
                                        .stock = &friesStock,
                                        .sound = "extra item add.mp3",
                                        // The box empties; the storage itself stays.
                                        .motion = {.hop = kNoHop, .entry = hopsToCentre(0.02f)}}));
    // Beans have no stock behind them: a tap needs only a plate that kBeansRule accepts.
    stations.add(
        toppingTapRow(this, {.storage = beans,
                             .dishes = sfPlates,
                             .rule = kBeansRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = restartHop(0.08f, 0.11f, 25), .entry = kHopsIn}}));

    stations.add(cookerRow(this, {.slots = grillers,
                                  .item = t14item::kGriller,
                                  .plating = &grillPlating,
                                  .reset = {.after = grillerAtRest},
                                  .output = {.targets = rowOf(sfPlates), .part = kSalmon},
                                  .cooking = {.barScale = 1.0f}}));
    // On a served plate the salmon counts as kFishRaw and the fries as kFrenchFriesBowl, so the
    // three fries pictures stand for one item.
    stations.add(dishRow(this, {.dishes = sfPlates,
                                .item = t14item::kSalmonFishPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .rules = &kSalmonRules,
                                         .partItems = {{kSalmon, t14item::kFishRaw},
                                                       {kFries, t14item::kFrenchFriesBowl},
                                                       {kBeans, t14item::kGreenBeans}}}}));
}
