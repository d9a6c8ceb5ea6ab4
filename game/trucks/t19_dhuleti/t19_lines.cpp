// The dhuleti kitchen's samosa and kachori lines: the fryer that fries into
// the samosa box, the chole pan that fills the chole box, the one samosa
// plate with its toppings, and the kachori pans with their plates.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/clip.h"
#include "trucks/framework/holding_storage.h"
#include "trucks/framework/inner_slots.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t19_dhuleti/t19_cfg.h"
#include "trucks/t19_dhuleti/t19_dhuleti.h"
#include "trucks/t19_dhuleti/t19_item_ids.h"
#include "trucks/t19_dhuleti/t19_kitchen_parts.h"
#include "trucks/t19_dhuleti/t19_looks.h"
#include "trucks/t19_dhuleti/t19_station_ids.h"

using namespace engine;
using namespace t19parts;
using namespace t19looks;

namespace {

// The home scales of the kachori pans and plates, front to back.
constexpr float kKachoriScales[3] = {1.0f, 0.89f, 0.79f};

// One of a box's three places: at the box's centre, its picture the box's
// size with its portion drawn at its own spot, so the whole box is its tap
// area and a tap on the box takes the first filled place.
MSSprite* boxPlace(MSSprite* box, const char* stem, int j, int z, int identity) {
    // Pictures count from 1 and slots from 0, so slot 0 shows picture 1 and slot 2 shows picture
    // 3. The scale of 0 keeps an empty place unseen until popIntoBox grows it.
    return stationSprite(
        box, numbered(stem, j + 1),
        {.at = centreOf(box), .z = z, .index = j, .identity = identity, .scale = 0});
}

// The chole pan at rest: the raw chole shows and the spoon stands still.
void cholePanAtRest(MSSprite* p) {
    // Undoes what choleRun leaves behind: the raw layer gets back its spot, its still picture in
    // place of the last frame of its loop, and its full opacity. Nothing here stops an action, so
    // the loops must have ended before this runs, or they would write their frames over the still
    // picture.
    forChildren(p, slot::kRaw, [](Node* c) {
        auto* raw = dynamic_cast<MSSprite*>(c);
        // The spots (8, 37) and (10, 29) are also written in setupSamosa and choleRun; change them
        // in all three, or the chole jumps when a run starts or ends.
        raw->setPosition(Vec2(8, 37));
        raw->setSpriteFrame(getSpriteFrame("QorT19_CholeMaker2.png"));
        raw->setOpacity(255);
        raw->setVisible(true);
    });
    // The cooked layer gets back its spot and still picture; its opacity and visibility are not
    // touched here, unlike the raw layer's.
    forChildren(p, slot::kCooked, [](Node* c) {
        auto* cooked = dynamic_cast<MSSprite*>(c);
        cooked->setPosition(Vec2(10, 29));
        cooked->setSpriteFrame(getSpriteFrame("QorT19_CholeMaker3.png"));
    });
    // A run can end in the middle of a stir, with the spoon shifted and tilted. It is looked up by
    // name because its tag, slot::kKeep, is shared with the pan's front layer.
    if (Node* spoon = p->getChildByName("Spoon")) {
        spoon->setPosition(Vec2(0, 0));
        spoon->setRotation(0);
    }
}

}  // namespace

// --- Kachori -----------------------------------------------------------------------

void QorT19_Dhuleti::setupKachori() {
    // Without the plain kachori recipe nothing is built: this method leaves the pans, plates and
    // storages null and kachoriSprites empty, and adds no kachori station. Code that reaches these
    // members has to allow for that.
    if (!owned(t19recipe::kKachori)) return;
    // Slot 0 is the front pan: lowest on the screen, full size and highest z, so it overlaps the
    // pans behind it. The same three scales stand in plateRow, in kKachoriScales and in the pans'
    // barScales, and must change together.
    const SpriteRowSpec panRow{.picture = "QorT19_KachoriPan1.png",
                               .at = {Vec2(904, 171), Vec2(869, 260), Vec2(837, 340)},
                               .scale = {1.0f, 0.89f, 0.79f},
                               .firstIdentity = t19station::kKachoriPan1,
                               .z = {9, 8, 7},
                               .firstSlot = 0};
    const SpriteRowSpec plateRow{.picture = "QorT19_KachoriPlate1.png",
                                 .at = {Vec2(596, 160), Vec2(591, 250), Vec2(588, 330)},
                                 .scale = {1.0f, 0.89f, 0.79f},
                                 .firstIdentity = t19station::kKachoriPlate1,
                                 .z = {10, 9, 8},
                                 .firstSlot = 0};
    for (int i = 0; i < 3; ++i) {
        MSSprite* pan = rowSprite(playArea, panRow, i);
        cornerLayer(pan, "QorT19_KachoriPan2.png",
                    {.at = Vec2(14, 12), .z = 1, .tag = slot::kKeepShown})
            ->runAction(frameLoop("QorT19D_KachoriOil", 0, 15));
        // The raw, fried and burnt pictures lie on the same spot and start hidden. The hooks in
        // setupKachoriLine find them by these tags, so a retagged layer would silently drop out of
        // the frying.
        cornerLayer(pan, "QorT19_KachoriPan3.png", {.z = 1, .tag = slot::kRaw, .visible = false});
        cornerLayer(pan, "QorT19_KachoriPan4.png", {.z = 1, .tag = kOil, .visible = false});
        cornerLayer(pan, "QorT19_KachoriPan5.png",
                    {.z = 1, .tag = slot::kCooked, .visible = false});
        cornerLayer(pan, "QorT19_KachoriPan6.png", {.z = 1, .tag = slot::kBurnt, .visible = false});
        // At z 3 this layer covers the food at z 1, while the steam and smoke at z 5 rise over it.
        cornerLayer(pan, "QorT19_KachoriPan7.png", {.z = 3, .tag = slot::kKeep});
        emitter(pan, SteamPlistData,
                {.at = Vec2(60, 65), .z = 5, .scale = 0.8f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData,
                {.at = Vec2(60, 65), .z = 5, .scale = 0.8f, .tag = slot::kSmoke});
        // The bubbles show only inside the oil.
        ClippingNode* oil = pictureClip(pan, "QorT19D_KachoriOil0.png", Vec2(67, 54), 2, 0.1f);
        // The clip and the big-bubble emitter inside it share one tag on two levels. The small
        // bubbles have a tag of their own, which lets the pan's reset restart them alone, and they
        // run from the start, so an empty pan already simmers.
        oil->setTag(kBubbles);
        emitter(oil, "CMNBubbleMin.plist", {.tag = kIdleBubbles, .running = true});
        emitter(oil, "CMNBubbleMax.plist", {.tag = kBubbles});
        kachoriPans[i] = pan;

        MSSprite* plate = rowSprite(playArea, plateRow, i);
        // Entry k - 2 belongs to picture k: pictures 2 to 5 are the four onion pieces, 6 is the
        // kachori and 7 the sauce. For k = 6 that gives layerTags[4], kKachori. Pieces that share
        // a tag come in together as one topping. All start hidden, so a new plate is empty.
        const int layerTags[6] = {kOnion, kOnion, kOnion, kOnion, kKachori, kTomato};
        for (int k = 2; k <= 7; ++k)
            cornerLayer(plate, numbered("QorT19_KachoriPlate", k).c_str(),
                        {.z = 1, .tag = layerTags[k - 2], .visible = false});
        kachoriPlates[i] = plate;
    }
    // The raw kachori names no lockItem, while the sauce and the onion below are each tied to
    // their own upgrade item.
    kachoriRaw = storageOf(cfg(), "QorT19_KachoriRaw", 6,
                           {.at = Vec2(796, 50), .z = 1, .identity = t19station::kKachoriRaw});
    tomatoSauce = storageOf(cfg(), "QorT19_TomatoSauce", 5,
                            {.at = Vec2(767, 176),
                             .z = 15,
                             .identity = t19station::kTomatoSauce,
                             .lockItem = t19item::kTomatoSauce});
    onionPlate = storageOf(cfg(), "QorT19_OnionPlate", 4,
                           {.at = Vec2(731, 303),
                            .z = 14,
                            .identity = t19station::kOnionPlate,
                            .lockItem = t19item::kOnion});
    kachoriSprites = {kachoriRaw,       kachoriPans[0],   kachoriPans[1],
                      kachoriPans[2],   kachoriPlates[0], kachoriPlates[1],
                      kachoriPlates[2], tomatoSauce,      onionPlate};
    // The order matters: the line and the plating take the pan and plate pointers, which are null
    // until the loop above has run, and the stations then take the addresses of the line and the
    // plating. Those two are members, so the addresses hold as long as the kitchen does.
    setupKachoriLine();
    registerKachoriStations();
}

// The pans fry the kachoris; the plating puts one on the first plate free.
void QorT19_Dhuleti::setupKachoriLine() {
    SlotCooker::Hooks hooks;
    // Frying is a crossfade over the cooking time t: the raw picture fades out while the fried one
    // fades in, both growing from nothing in the first 0.3 t. With t = 10 they reach full size at
    // 3 s and the change is complete at 10 s.
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("crab fry_truck 3.mp3", t, 0));
        oilRun(pan, t);
        forChildren(pan, slot::kRaw, [t](Node* raw) {
            // Each run sets place, scale and opacity afresh, since the last one left this layer
            // faded out and at full size.
            placePiece(raw, Vec2(0, 0), 0, 255);
            raw->runAction(ScaleTo::create(0.3f * t, 1));
            raw->runAction(FadeOut::create(t));
            shake(raw, 0.5f, 0.08f);
        });
        forChildren(pan, slot::kCooked, [t](Node* fried) {
            placePiece(fried, Vec2(0, 0), 0, 0);
            fried->runAction(ScaleTo::create(0.3f * t, 1));
            fried->runAction(FadeIn::create(t));
            shake(fried, 0.5f, 0.08f);
        });
    };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) {
        // When burning is false the fried kachori stays as onStart left it, and b is not used.
        if (!burning) return;
        // The fried kachori trembles on while it burns; the burnt one starts
        // its own tremble.
        forChildren(pan, slot::kCooked, [](Node* c) {
            c->setPosition(Vec2(0, 0));
            c->setScale(1);
        });
        forChildren(pan, slot::kBurnt, [](Node* c) {
            // A tremble from an earlier burn may still be running on this layer, and a second one
            // would be added to it. The stop has to come before the fade and the new shake below,
            // as it would end those too.
            c->stopAllActions();
            c->setPosition(Vec2(0, 0));
            c->setScale(1);
        });
        fadeToBurnt(pan, slot::kCooked, slot::kBurnt, b);
        forChildren(pan, slot::kBurnt, [](Node* burnt) { shake(burnt, 0.5f, 0.08f); });
    };
    // The level of kPan governs this line, the same item that locks the pans in
    // registerKachoriStations.
    kachoriLine = SlotCooker(this, cfg(), t19item::kPan, kachoriPans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(kachoriPlates);
    plating.show = [](MSSprite* plate, MSSprite*) {
        // The plates are drawn at different sizes, so the squash is given the plate's home scale,
        // such as 0.79 for index 2; this is why the plates must carry the indices 0 to 2.
        squash(plate, kKachoriScales[plate->getIndex()]);
        enterPart(plate, kKachori, arrives(Easing::Plain));
    };
    kachoriPlating = Plating(this, plating);
}

// Ties the line together: the raw kachori feeds kachoriLine, a pan passes its fried kachori
// through kachoriPlating to a plate, the two storages add toppings to plates that hold a kachori,
// and the plate row turns the parts on a plate into a recipe.
void QorT19_Dhuleti::registerKachoriStations() {
    // The raw kachori only takes the tap's own squash.
    stations.add(feedStorageLessonWhenFed(
        this, {.storage = kachoriRaw,
               .feeds = {.station = t19station::kKachoriPan1, .oneSlot = true},
               .line = &kachoriLine,
               .hop = kNoHop}));
    // The idle bubbles simmer on once the pan is empty again.
    stations.add(cookerRow(
        this, {.slots = kachoriPans,
               .item = t19item::kPan,
               .plating = &kachoriPlating,
               .reset = {.after = [](MSSprite* pan) { restartParticles(pan, kIdleBubbles); }},
               .output = {.targets = rowOf(kachoriPlates), .part = kKachori},
               .cooking = {.barScales = {1.0f, 0.89f, 0.79f}}}));
    // The sauce and the onion pieces take their full size one after another,
    // 0.03 s apart, and glide onto their place (where they already stand);
    // their storages swell while their pieces hop in turn.
    const PartEntry kachoriTopping{.slide = {.time = 0.25f}, .pace = {.stagger = 0.03f}};
    stations.add(
        toppingTapRow(this, {.storage = tomatoSauce,
                             .dishes = kachoriPlates,
                             .rule = kTomatoRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = {.stagger = 0.02f}, .entry = kachoriTopping}}));
    stations.add(
        toppingTapRow(this, {.storage = onionPlate,
                             .dishes = kachoriPlates,
                             .rule = kOnionRule,
                             .sound = "extra item add.mp3",
                             .motion = {.hop = {.stagger = 0.04f}, .entry = kachoriTopping}}));
    // The rules also name the parts that must be missing, so exactly one fits each mix. A kachori
    // with onion makes 511: 512 and 510 both need the sauce, and 509 allows no onion. A new
    // topping therefore has to be added to the missing parts of the old rules as well.
    stations.add(dishRow(this, {.dishes = kachoriPlates,
                                .item = t19item::kKachoriPlate,
                                .dish = {.pickUpSound = "pick 1_common.mp3",
                                         .rules = &kKachoriRules,
                                         .partItems = {{kKachori, t19item::kKachoriStorage},
                                                       {kTomato, t19item::kTomatoSauce},
                                                       {kOnion, t19item::kOnion}}}}));
    // Pans and plates are locked by different items, so there can be more open pans than open
    // plates, or the other way round.
    lockSlotsAbove(kachoriPans, cfg(), t19item::kPan);
    lockSlotsAbove(kachoriPlates, cfg(), t19item::kKachoriPlate);
}

// --- Samosa --------------------------------------------------------------------------

void QorT19_Dhuleti::setupSamosa() {
    // This recipe gates the whole samosa side, the chole included: the chole pan is built even
    // when its own item has level 0, and registerSamosaStations then locks it.
    if (!owned(t19recipe::kSamosa)) return;
    samosaFryer =
        stationSprite(playArea, "QorT19_SamosaFryer1.png",
                      {.at = Vec2(276, 27), .z = 15, .identity = t19station::kSamosaFryer});
    cornerLayer(samosaFryer, "QorT19_SamosaFryer2.png",
                {.at = Vec2(8, 70), .z = 1, .tag = slot::kKeepShown})
        ->runAction(frameLoop("QorT19_SamosaOil", 1, 11));
    // The bubbles show only inside the oil, the small and the big ones each
    // in a clip of their own.
    ClippingNode* smallBubbles =
        pictureClip(samosaFryer, "QorT19_SamosaFryer2.png", Vec2(85, 126), 1);
    // The small bubbles' clip carries kKeep and the big bubbles' clip kBubblesMax, so the two can
    // be addressed apart. Only the small ones run from the start; fryerRun sets off the big ones.
    smallBubbles->setTag(slot::kKeep);
    emitter(smallBubbles, "CMNBubbleMin.plist", {.tag = kIdleBubbles, .running = true});
    // Pictures 3 to 5 are the three raw samosas and 6 to 8 the three fried ones. These layers must
    // exist before the marking below, which sorts them by tag, and fryerRun later asks for the
    // open ones of each kind.
    for (int k = 3; k <= 8; ++k)
        cornerLayer(samosaFryer, numbered("QorT19_SamosaFryer", k).c_str(),
                    {.z = 1, .tag = k <= 5 ? slot::kRaw : slot::kCooked, .visible = false});
    // The fryer's slots beyond its level take no part in a run.
    markInnerSlotsAbove(samosaFryer, {slot::kRaw, slot::kCooked}, cfg(), t19item::kFryer);
    cornerLayer(samosaFryer, "QorT19_SamosaFryer9.png", {.z = 1, .tag = kOil, .visible = false});
    ClippingNode* bigBubbles =
        pictureClip(samosaFryer, "QorT19_SamosaFryer2.png", Vec2(85, 126), 1);
    bigBubbles->setTag(kBubblesMax);
    emitter(bigBubbles, "CMNBubbleMax.plist", {.z = 1, .tag = kBubblesMax});
    emitter(samosaFryer, "CMNSteamStart.plist",
            {.at = Vec2(85, 130), .z = 1, .scale = 0.9f, .tag = slot::kSteam});
    cornerLayer(samosaFryer, "QorT19_SamosaFryer10.png", {.z = 1, .tag = slot::kKeep});

    choleMaker = stationSprite(playArea, "QorT19_CholeMaker1.png",
                               {.at = Vec2(466, 59), .z = 14, .identity = t19station::kCholeMaker});
    // The raw chole is visible from the start, unlike the fryer's raw samosas, because a resting
    // pan shows it; cholePanAtRest returns to this same state.
    cornerLayer(choleMaker, "QorT19_CholeMaker2.png",
                {.at = Vec2(8, 37), .z = 1, .tag = slot::kRaw});
    cornerLayer(choleMaker, "QorT19_CholeMaker3.png",
                {.at = Vec2(10, 29), .z = 1, .tag = slot::kCooked, .visible = false});
    cornerLayer(choleMaker, "QorT19_CholeMaker4.png", {.z = 1, .tag = slot::kKeep})
        ->setName("Spoon");
    emitter(choleMaker, "CMNSteamStart.plist",
            {.at = Vec2(110, 70), .z = 1, .scale = 0.9f, .tag = slot::kSteam});
    cornerLayer(choleMaker, "QorT19_CholeMaker5.png", {.z = 1, .tag = slot::kKeep});

    greenChutney = storageOf(cfg(), "QorT19_GreenChutney", 6,
                             {.at = Vec2(271, 241),
                              .z = 11,
                              .identity = t19station::kGreenChutney,
                              .lockItem = t19item::kGreenSauce});
    chilly = storageOf(cfg(), "QorT19_Chilly", 3,
                       {.at = Vec2(309, 330),
                        .z = 10,
                        .identity = t19station::kChilly,
                        .lockItem = t19item::kRedChilly});

    // The plate holds nothing when it is built: it is ready only once it
    // holds a dish.
    samosaPlate =
        stationSprite(playArea, "QorT19_SamosaPlate1.png",
                      {.at = Vec2(434, 317), .z = 9, .identity = t19station::kSamosaPlate});
    // Entry k - 2 belongs to picture k: 2 is the samosa, 3 and 4 the two chilly pieces, 5 the
    // chole, 6 the chutney. Picture 7 is no part of a dish and is the one layer shown on an empty
    // plate.
    const int layerTags[6] = {kSamosa, kChilly, kChilly, kChole, kChutney, slot::kKeep};
    for (int k = 2; k <= 7; ++k)
        cornerLayer(samosaPlate, numbered("QorT19_SamosaPlate", k).c_str(),
                    {.z = 1, .tag = layerTags[k - 2], .visible = k == 7});
    // The boxes come before the list below, which copies the storage pointers and would otherwise
    // hold nulls. The stations come last, since they lock these storages and use the platings.
    setupSamosaBoxes();
    samosaSprites = {samosaFryer,       choleMaker,       samosaStorages[0], samosaStorages[1],
                     samosaStorages[2], choleStorages[0], choleStorages[1],  choleStorages[2],
                     greenChutney,      chilly,           samosaPlate};
    registerSamosaMachines();
    setupSamosaPlating();
    registerSamosaStations();
}

// The fryer and the chole pan, each started by its own tap.
void QorT19_Dhuleti::registerSamosaMachines() {
    // A tap starts the fryer without looking at the box, as a run with no free place is allowed by
    // runWhenFull. The reset hook sets the small bubbles going again once a run is over.
    stations.add({.role = StationRole::Machine,
                  .slots = {samosaFryer},
                  .item = t19item::kFryer,
                  .tap = [this](MSSprite*) { fryerLine.start(); },
                  .reset = {.after = [](MSSprite* f) { restartParticles(f, kIdleBubbles); }},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &samosaStock}});
    stations.add({.role = StationRole::Machine,
                  .slots = {choleMaker},
                  .item = t19item::kChholePan,
                  .tap = [this](MSSprite*) { choleLine.start(); },
                  .reset = {.after = cholePanAtRest},
                  .cooking = {.barScale = 1.0f},
                  .stock = {.portions = &choleStock}});
}

// The samosa and the chole go from their boxes onto the one plate.
void QorT19_Dhuleti::setupSamosaPlating() {
    // The samosa is the base of the dish and passes no topping rule, while the chole passes
    // kCholeRule, which asks for a samosa on the plate.
    Plating::Params samosa = holdingPlating({samosaPlate}, nullptr, [](MSSprite* plate, MSSprite*) {
        squash(plate);
        enterPart(plate, kSamosa, arrives());
    });
    // Set for the samosa alone: it moves the lesson on and works out the recipe again from what
    // now lies on the plate. The chole keeps whatever holdingPlating gave it.
    samosa.plated = [this](MSSprite* plate, MSSprite*) {
        nextHintStep();
        updateRecipe(plate);
    };
    samosaPlating = Plating(this, samosa);
    Plating::Params chole =
        holdingPlating({samosaPlate}, &kCholeRule, [](MSSprite* plate, MSSprite*) {
            squash(plate);
            PartEntry chole = arrives();
            chole.pace.stagger = 0.01f;
            enterPart(plate, kChole, chole);
        });
    cholePlating = Plating(this, chole);
}

// The second half of the samosa's way: both boxes' places are tapped to send a portion to the one
// plate, the chutney and chilly are added there, and the plate row reads the result.
void QorT19_Dhuleti::registerSamosaStations() {
    // The places lie inside the box and share its tap area, so the box as a whole answers the tap,
    // not the single portion that left it.
    stations.add(holdingRow(this, {.stock = &samosaStock,
                                   .item = t19item::kFryer,
                                   .plates = {samosaPlate},
                                   .part = kSamosa,
                                   .plating = &samosaPlating,
                                   .reset = {.after = [this](MSSprite*) {
                                       TapEffect(samosaBox);
                                       playSound("pick 1_common.mp3", false);
                                   }}}));
    stations.add(holdingRow(this, {.stock = &choleStock,
                                   .item = t19item::kChholePan,
                                   .plates = {samosaPlate},
                                   .part = kChole,
                                   .rule = &kCholeRule,
                                   .plating = &cholePlating,
                                   .reset = {.after = [this](MSSprite*) {
                                       TapEffect(choleBox);
                                       playSound("pick 5_common.mp3", false);
                                   }}}));
    // The chutney and the chilly grow in with a hop 0.1 s after the tap, the
    // plate squashing, the storage's pieces restarting their hop in turn.
    const auto samosaTopping = [](float stagger) {
        // The two toppings differ in their stagger alone. The chilly has two pieces, so with 0.02
        // the first enters 0.1 s after the tap and the second at 0.12 s.
        return ToppingMotion{.hop = restartHop(0.015f, 0.11f, 25),
                             .entry = {.grow = {.time = 0.08f, .ease = Easing::Plain},
                                       .jump = {.time = 0.2f, .height = 20},
                                       .pace = {.delay = 0.1f, .stagger = stagger}},
                             .dish = DishAnswer::EachPiece};
    };
    stations.add(toppingTapRow(this, {.storage = greenChutney,
                                      .dishes = {samosaPlate},
                                      .rule = kChutneyRule,
                                      .sound = "extra item add.mp3",
                                      .motion = samosaTopping(0.01f)}));
    stations.add(toppingTapRow(this, {.storage = chilly,
                                      .dishes = {samosaPlate},
                                      .rule = kChillyRule,
                                      .sound = "extra item add.mp3",
                                      .motion = samosaTopping(0.02f)}));
    // No item is given for the plate itself, unlike the kachori row, as there is a single plate
    // with no slots to unlock. The eight samosa rules cover each mix of the three toppings once:
    // samosa, chutney and chole make 505, because 504 also needs the chilly.
    stations.add(dishRow(this, {.dishes = {samosaPlate},
                                .dish = {.pickUpSound = "pick 4_common.mp3",
                                         .rules = &kSamosaRules,
                                         .partItems = {{kSamosa, t19item::kSamosa},
                                                       {kChutney, t19item::kGreenSauce},
                                                       {kChilly, t19item::kRedChilly},
                                                       {kChole, t19item::kChholeBowl}}}}));

    // The fryer's level opens the box's places as well as the samosas inside the fryer and the
    // stock, so all of them must go by the same item.
    lockSlotsAbove(samosaStorages, cfg(), t19item::kFryer);
    // At level 0 there is no chole pan yet, so the pan is locked and the whole box hidden, not
    // just the places above the level. The places are locked as well, since hiding the box is not
    // the same as locking them.
    if (cfg()->getItemDetails(t19item::kChholePan).level < 1) {
        lockStation(choleMaker);
        choleBox->setVisible(false);
        for (MSSprite* place : choleStorages) lockStation(place);
    } else {
        lockSlotsAbove(choleStorages, cfg(), t19item::kChholePan);
    }
}

// The samosa box and the chole box, each with its three places and its
// front, and the runs that fill them.
void QorT19_Dhuleti::setupSamosaBoxes() {
    // The box comes first because its places are its children and stand at its centre. Its front
    // picture is added after them with the same z.
    samosaBox = createTPSprite(playArea, "QorT19_SamosaBox1.png", Vec2(257, 164), 12);
    for (int j = 0; j < 3; ++j)
        samosaStorages[j] =
            boxPlace(samosaBox, "QorT19_SamosaStorage", j, 12, t19station::kSamosaPlace1 + j);
    createTPSprite(samosaBox, "QorT19_SamosaBox2.png", centreOf(samosaBox), 12);
    choleBox = createTPSprite(playArea, "QorT19_CholeBox1.png", Vec2(427, 172), 13);
    for (int j = 0; j < 3; ++j)
        choleStorages[j] =
            boxPlace(choleBox, "QorT19_CholeStorage", j, 13, t19station::kCholePlace1 + j);
    createTPSprite(choleBox, "QorT19_CholeBox2.png", centreOf(choleBox), 13);

    StockBuffer::Hooks samosaLook;
    // Called for a place that receives a portion. Besides the entry it sets boxFilled, which the
    // machine's onDone reads to decide whether the box squashes.
    samosaLook.show = [this](MSSprite* place) {
        popIntoBox(place, 0.06f);
        boxFilled = true;
    };
    samosaStock = StockBuffer(cfg(), t19item::kFryer, samosaStorages, samosaLook);
    StockBuffer::Hooks choleLook;
    choleLook.show = [this](MSSprite* place) {
        popIntoBox(place, 0.08f);
        boxFilled = true;
    };
    choleStock = StockBuffer(cfg(), t19item::kChholePan, choleStorages, choleLook);

    BatchOptions fryerOptions;
    fryerOptions.runWhenFull = true;  // a frying with every place full fries for nothing
    // The machine keeps a pointer to the stock, so the stock must stay a member and not become a
    // local of this method.
    fryerOptions.stock = &samosaStock;
    BatchMachine::Hooks fry;
    fry.onStart = [this](float t) { fryerRun(t); };
    fry.onDone = [this] {
        // A run that found every place full leaves the box still. The fryer is reset either way,
        // so a run for nothing also ends at rest and can be started again.
        if (boxFilled) squash(samosaBox);
        resetItem(samosaFryer);
    };
    fryerLine = BatchMachine(this, cfg(), t19item::kFryer, samosaFryer, {}, fry, fryerOptions);
    fryerLine.hintCook = HintCook::HalfItemTime;

    // A copy, so the chole pan may also run with a full box. Its stock has to be replaced on the
    // next line, or the chole would be counted into the samosa box.
    BatchOptions choleOptions = fryerOptions;
    choleOptions.stock = &choleStock;
    BatchMachine::Hooks cook;
    cook.hintWhenDone = false;
    cook.onStart = [this](float t) { choleRun(t); };
    cook.onDone = [this] {
        if (boxFilled) squash(choleBox);
        resetItem(choleMaker);
    };
    choleLine = BatchMachine(this, cfg(), t19item::kChholePan, choleMaker, {}, cook, choleOptions);
    choleLine.hintCook = HintCook::HalfItemTime;
}

// The portions of one run pop up in turn, 0.1 s apart by slot: places 0, 1 and 2 start after 0,
// 0.1 and 0.2 s. A samosa in place 2, growing for 0.06 s, is at full size about 0.26 s after the
// call.
void QorT19_Dhuleti::popIntoBox(MSSprite* place, float scaleTime) {
    PartEntry pops =
        growsHopping({.grow = scaleTime, .height = 20}).after(0.1f * float(place->getIndex()));
    pops.mark = EntryMark::KeepsStep;  // the stock counts its places
    enterPart(place, pops);
}

// Plays one frying of length t, with its fades and the end of its big bubbles set as shares of t,
// so a faster fryer keeps the same course. Filling the box is left to the stock, and going back to
// rest to onDone.
void QorT19_Dhuleti::fryerRun(float t) {
    boxFilled = false;
    nextHintStep();
    if (ParticleSystem* bubbles = particlesTagged(samosaFryer, kBubblesMax)) {
        bubbles->resetSystem();
        // The big bubbles boil for the first 0.4 of the run, 2 s of a 5 s one; stopSystem then
        // ends the emission and lets the bubbles in the air die out. The action runs on the
        // emitter itself, so it goes with the emitter and the captured pointer cannot outlive it.
        bubbles->runAction(Sequence::create(
            DelayTime::create(0.4f * t), CallFunc::create([bubbles] { bubbles->stopSystem(); })));
    }
    steamDuring(samosaFryer, t);
    runAction(SoundAction::create("deep fry_truck 1.mp3", t, 0));
    // Samosas beyond the fryer's level are skipped here and in the fried loop below; both must use
    // the same filter, or a raw samosa would vanish with no fried one in its place.
    for (MSSprite* raw : openInnerSlots(samosaFryer, slot::kRaw)) {
        placePiece(raw, Vec2(0, 0), 0.7f, 255);
        raw->setRotation(0);
        raw->runAction(ScaleTo::create(0.3f * t, 1));
        raw->runAction(FadeOut::create(t));
        shake(raw, 0.1f, 0.08f);
    }
    for (MSSprite* fried : openInnerSlots(samosaFryer, slot::kCooked)) {
        // The fried samosa starts at full size but fully transparent, so it comes into view as the
        // raw one over it fades.
        placePiece(fried, Vec2(0, 0), 1, 0);
        fried->setRotation(0);
        fried->runAction(FadeIn::create(t));
        shake(fried, 0.1f, 0.08f);
    }
    forChildren(samosaFryer, kOil, [t](Node* oil) {
        // The overlay keeps its own position and is just made opaque again, since the last run
        // faded it out; it clears within the first fifth of the frying.
        placePiece(oil, oil->getPosition(), 1, 255);
        oil->runAction(FadeOut::create(0.2f * t));
    });
}

// Plays one cooking of length t. The picture loops and the stirring have no end of their own, so
// they depend on the reset in the line's onDone to stop them, after which cholePanAtRest restores
// the still pictures.
void QorT19_Dhuleti::choleRun(float t) {
    boxFilled = false;
    nextHintStep();
    runAction(SoundAction::create("noodles boil_truck 2.mp3", t, 0));
    if (Node* spoon = choleMaker->getChildByName("Spoon")) {
        // The stirring repeats forever, so one left over from an earlier run would add its moves
        // to the new one.
        spoon->stopAllActions();
        spoon->setPosition(Vec2(0, 0));
        spoon->setAnchorPoint(Vec2(0.6f, 0.6f));
        // One stir takes 2 s whatever t is: a second tilting to -10 degrees and a second tilting
        // to 10. The number of stirs follows from the cooking time, so a run may end partway
        // through one.
        spoon->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(BezierTo::create(1, {Vec2(0, 0), Vec2(-10, 3), Vec2(-2, 7)}),
                          RotateTo::create(1, -10)),
            Spawn::create(BezierTo::create(1, {Vec2(3, 7), Vec2(5, 3), Vec2(0, 0)}),
                          RotateTo::create(1, 10)))));
    }
    steamDuring(choleMaker, t);
    // The raw chole does not fade, unlike the raw samosas: it stays opaque while the cooked layer
    // comes in over it.
    forChildren(choleMaker, slot::kRaw, [](Node* raw) {
        placePiece(raw, Vec2(8, 37), 1, 255);
        raw->runAction(frameLoop("QorT19_CholeRawFrm", 1, 16));
    });
    // Both layers loop over frames 1 to 16 and start together, so they move in step during the
    // fade and the chole seems to change colour rather than picture. The fade lasts all of t, so
    // the cooked chole is fully opaque just as the run ends.
    forChildren(choleMaker, slot::kCooked, [t](Node* cooked) {
        placePiece(cooked, Vec2(10, 29), 1, 0);
        cooked->runAction(frameLoop("QorT19_CholeFryFrm", 1, 16));
        cooked->runAction(FadeIn::create(t));
    });
}
