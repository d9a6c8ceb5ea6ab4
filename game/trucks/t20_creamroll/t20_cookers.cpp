// The cream roll kitchen's cooking lines: frying pans fed by the raw meat,
// whose meat rolls go onto a shell on a roll plate, and the griller's four
// sticks fed by the paneer and veggie skewers, whose kebabs go onto plates.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t20_creamroll/t20_cfg.h"
#include "trucks/t20_creamroll/t20_cream_roll.h"
#include "trucks/t20_creamroll/t20_item_ids.h"
#include "trucks/t20_creamroll/t20_kitchen_parts.h"
#include "trucks/t20_creamroll/t20_station_ids.h"

using namespace engine;
using namespace t20parts;
using namespace t20station;

namespace {

// The rest position of the oil and the meat inside a pan. setupRoll places the layers here, and
// startFrying and fried put the meat back here, because sizzling can leave a piece a point off.
const Vec2 kInPan(22, 13);

// Roll and kebab plates, slots 0..2; their pieces pivot about their centres.
const SpriteRowSpec kRollPlates{.picture = "QorT20_CRPlate1.png",
                                .at = {Vec2(771, 190), Vec2(748, 269), Vec2(727, 341)},
                                .scale = {1.0f, 0.9f, 0.8f},
                                .firstIdentity = kRollPlate1,
                                .z = {9, 8, 7},
                                .item = t20item::kCreamRollPlate,
                                .firstSlot = 0};
// pictures 2..14 of a roll plate, by what they show; the plate's own shows at rest
const DishLayer kRollPlateLayers[] = {
    {2, kEgg, 1, kCentrePivot},       {3, kEgg, 1, kCentrePivot},
    {4, kEgg, 1, kCentrePivot},       {5, slot::kKeep, 1, kCentrePivot},
    {6, kShell, 1, kCentrePivot},     {7, kMeatRoll, 1, kCentrePivot},
    {8, kMeatRoll, 1, kCentrePivot},  {9, kMeatRoll, 1, kCentrePivot},
    {10, kMeatRoll, 1, kCentrePivot}, {11, kMeatRoll, 1, kCentrePivot},
    {12, kMeatRoll, 1, kCentrePivot}, {13, kShell, 1, kCentrePivot},
    {14, kSpinach, 1, kCentrePivot}};
// Plates further right get a higher z, from 5 to 7, so where two of them overlap the right one is
// in front.
const SpriteRowSpec kKebabPlates{.picture = "QorT20_KebabPlate1.png",
                                 .at = {Vec2(411, 334), Vec2(505, 329), Vec2(598, 329)},
                                 .scale = {1, 1, 1},
                                 .firstIdentity = kKebabPlate1,
                                 .z = {5, 6, 7},
                                 .item = t20item::kKebabPlate,
                                 .firstSlot = 0};
// pictures 2..7 the paneer kebab, 8..14 the veggie one
const DishLayer kKebabPlateLayers[] = {
    {2, kPaneerKebab, 1, kCentrePivot},  {3, kPaneerKebab, 1, kCentrePivot},
    {4, kPaneerKebab, 1, kCentrePivot},  {5, kPaneerKebab, 1, kCentrePivot},
    {6, kPaneerKebab, 1, kCentrePivot},  {7, kPaneerKebab, 1, kCentrePivot},
    {8, kVeggieKebab, 1, kCentrePivot},  {9, kVeggieKebab, 1, kCentrePivot},
    {10, kVeggieKebab, 1, kCentrePivot}, {11, kVeggieKebab, 1, kCentrePivot},
    {12, kVeggieKebab, 1, kCentrePivot}, {13, kVeggieKebab, 1, kCentrePivot},
    {14, kVeggieKebab, 1, kCentrePivot}};

// Meat sizzling in the pan: every 0.1 s it shifts by at most a point either
// way from where it lay and turns back to its rotation.
void sizzle(Node* n) {
    // The resting place is read once, before the repeat starts, so the shifts never add up: each
    // one is measured from here and not from the last position. A caller must therefore put the
    // node in its place first, as startFrying does with kInPan.
    const Vec2 at = n->getPosition();
    const float turn = n->getRotation();
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([n, at, turn] {
                             // A new draw is made on each round. With the piece at x = 22, a draw
                             // of -1 sends it to 21 and a draw of 0 brings it home. The int cast
                             // drops the fraction, so the targets are whole points even when the
                             // resting place is not.
                             Random& rnd = Random::get();
                             const float x = float(int(at.x + float(rnd.uniformInt(-1, 1))));
                             const float y = float(int(at.y + float(rnd.uniformInt(-1, 1))));
                             n->runAction(Spawn::create(MoveTo::create(0.1f, Vec2(x, y)),
                                                        RotateTo::create(0.1f, turn)));
                         }),
                         DelayTime::create(0.1f)));
    // Only the repeat carries the tag; the short moves it starts on the node do not.
    a->setTag(kEndlessLook);
    n->runAction(a);
}

// An empty meat pan: the fried and burnt meat leave with the raw pieces
// that carry them.
void meatPanEmpty(MSSprite* pan) {
    // The fried and burnt pictures are children of each raw piece, not of the pan, hence the
    // nested search. They are left visible at opacity 0, so that opacity alone decides whether
    // they show. startFrying relies on this for the burnt side, where it resets the opacity but
    // not the visible flag.
    forChildren(pan, slot::kRaw, [](Node* raw) {
        for (int tag : {slot::kCooked, slot::kBurnt})
            forChildren(raw, tag, [](Node* c) {
                c->stopAllActions();
                c->setOpacity(0);
                c->setVisible(true);
            });
    });
}

}  // namespace

// --- Cream rolls -------------------------------------------------------------------

void QorT20_CreamRoll::setupRoll() {
    // Without the recipe nothing of this line is built, so its pans, plates, storages and stations
    // exist only when it is owned. With it, the order matters: sprites come first, then the cooker
    // and the plating that take them, then the stations that point at both, and the locks last.
    if (!owned(t20recipe::kCreamRoll)) return;
    createTPSprite(playArea, "QorT20_CRPanStove.png", Vec2(1009, 233), 5);
    // As y grows from 183 to 336 the scale falls from 1.0 to 0.8 and z from 9 to 7, so a pan
    // higher in the row is smaller and lies behind its neighbour.
    const SpriteRowSpec panRow{.picture = "QorT20_CRMeatPan1.png",
                               .at = {Vec2(1044, 183), Vec2(999, 264), Vec2(956, 336)},
                               .scale = {1.0f, 0.9f, 0.8f},
                               .firstIdentity = kMeatPan1,
                               .z = {9, 8, 7},
                               .firstSlot = 0};
    for (int k = 0; k < 3; ++k) {
        MSSprite* pan = rowSprite(playArea, panRow, k);
        cornerLayer(pan, "QorT20_CRMeatPan2.png",
                    {.at = kInPan, .z = 1, .tag = kPanOil, .visible = false});
        // At z 2 this picture covers the oil and the meat, which lie at z 1, so the food appears
        // to be inside the pan.
        cornerLayer(pan, "QorT20_CRMeatPan3.png", {.z = 2, .tag = slot::kKeep});
        // Ten pieces, 0 to 9, each a raw picture with its own fried and burnt pictures as
        // children. Moving the raw one thus moves all three together, while their opacities are
        // driven separately. The children start at opacity 0 because the looks fade them in.
        for (int f = 0; f <= 9; ++f) {
            MSSprite* raw =
                cornerLayer(pan, numbered("QorT20_CRMeatPanRaw", f),
                            {.at = kInPan, .z = 1, .tag = slot::kRaw, .visible = false});
            cornerLayer(raw, numbered("QorT20_CRMeatPanReady", f),
                        {.z = 1, .tag = slot::kCooked, .visible = false})
                ->setOpacity(0);
            cornerLayer(raw, numbered("QorT20_CRMeatPanBurn", f),
                        {.z = 1, .tag = slot::kBurnt, .visible = false})
                ->setOpacity(0);
        }
        // Steam and burn smoke share one spot, 10 points below the pan's centre. startFrying
        // restarts the steam; neither cooking hook of this kitchen starts the smoke.
        const Vec2 smokeAt = centreOf(pan) - Vec2(0, 10);
        emitter(pan, SteamPlistData, {.at = smokeAt, .z = 1, .scale = 0.9f, .tag = slot::kSteam});
        emitter(pan, BurnPlistData, {.at = smokeAt, .z = 1, .scale = 0.9f, .tag = slot::kSmoke});
        meatPans[k] = pan;
    }
    rollPlates = spriteRow(kRollPlates, "QorT20_CRPlate", kRollPlateLayers);
    meatStorage =
        storageOf(cfg(), "QorT20_CRStorage", 10,
                  {.at = Vec2(1007, 64), .z = 1, .identity = kMeatStorage, .byCorner = true});
    eggStorage = storageOf(cfg(), "QorT20_CREgg", 6,
                           {.at = Vec2(894, 188),
                            .z = 8,
                            .identity = kEggStorage,
                            .lockItem = t20item::kEgg,
                            .still = {2, 6},
                            .byCorner = true});
    shellStorage =
        storageOf(cfg(), "QorT20_CRConeStorage", 4,
                  {.at = Vec2(781, 60), .z = 2, .identity = kShellStorage, .byCorner = true});
    spinachStorage = storageOf(cfg(), "QorT20_CRSpinech", 2,
                               {.at = Vec2(850, 313),
                                .z = 7,
                                .identity = kSpinachStorage,
                                .lockItem = t20item::kSpinach,
                                .byCorner = true});
    // The list takes the sprite pointers as they are now, so it can be filled only after the pans,
    // plates and storages above have been made.
    rollTapList = {meatPans[0],    meatPans[1], meatPans[2],   shellStorage,  eggStorage,
                   spinachStorage, meatStorage, rollPlates[0], rollPlates[1], rollPlates[2]};

    // The pan line calls back into this class: startFrying gets the cooking time, fried gets the
    // burning time and whether burning follows at all. The hooks must be set before panLine is
    // built from them.
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) { startFrying(pan, t); };
    hooks.onCooked = [this](MSSprite* pan, float b, bool burning) { fried(pan, b, burning); };
    panLine = SlotCooker(this, cfg(), t20item::kPan, meatPans, hooks);

    Plating::Params plating;
    plating.targets = rowOf(rollPlates);
    // The meat goes only on a shell that holds nothing else.
    plating.accepts = [](MSSprite* plate) {
        // Both tests must pass: a busy plate is refused even when kMeatRule would take it.
        return !plate->getIsBusy() && kMeatRule.accepts(plate);
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        enterPart(plate, kMeatRoll,
                  springsOn({.height = 30, .up = 0.05f, .grow = 0.02f, .drop = 0.05f}));
    };
    // What flies is the burnt meat of the first piece in the pan.
    plating.burntFood = [](MSSprite* pan) -> ThrownFood {
        // Two tags are needed because the burnt picture hangs under a raw piece and is not a
        // direct child of the pan.
        return burntPieceIn(pan, slot::kRaw, slot::kBurnt);
    };
    panPlating = Plating(this, plating);
    // Registration hands out the addresses of panLine and panPlating, so it follows the
    // assignments that fill them.
    registerRollStations();
    lockSlotsAbove(meatPans, cfg(), t20item::kPan);
    lockRow(kRollPlates, rollPlates, cfg());
}

void QorT20_CreamRoll::registerRollStations() {
    // The storage is tied to the line by a pointer to the member, so the meat tapped here goes to
    // the same panLine whose hooks animate the pans.
    stations.add(feedStorageLessonWhenFed(this, {.storage = meatStorage,
                                                 .feeds = {.station = kMeatPan1, .oneSlot = true},
                                                 .line = &panLine,
                                                 .hop = restartHop(0.01f, 0.11f, 25)}));
    // The shell, the egg and the spinach drop onto the first plate their
    // rule takes, each piece by its own wait; their storages' pieces hop by
    // their own steps.
    for (auto [store, rule, stagger, step] :
         {std::tuple{shellStorage, &kShellRule, 0.015f, 0.05f},
          std::tuple{eggStorage, &kEggRule, 0.03f, 0.025f},
          std::tuple{spinachStorage, &kSpinachRule, 0.01f, 0.015f}}) {
        // A tap that put the part on a plate moves the lesson on.
        stations.add(toppingTapRow(
            this, {.storage = store,
                   .dishes = rollPlates,
                   .rule = *rule,
                   .sound = "extra item add.mp3",
                   .motion = {.hop = restartHop(step, 0.11f, 25),
                              .entry = {.grow = {.time = 0.02f, .ease = Easing::Plain},
                                        .rise = {.height = 30, .time = 0.05f, .drop = 0.05f},
                                        .pace = {.stagger = stagger}}},
                   .then = [this](MSSprite* item, MSSprite* plate) {
                       // The plate is null when none took the part; without this test a refused
                       // tap would advance the lesson too.
                       if (plate) nextHintStep(item);
                   }}));
    }
    // The output repeats the plates, the part and the rule that panPlating was given in setupRoll,
    // so a change to one has to be made in the other. meatPanEmpty is hooked in after the reset,
    // to hide the pictures nested under the raw pieces.
    stations.add(cookerRow(
        this, {.slots = meatPans,
               .item = t20item::kPan,
               .plating = &panPlating,
               .reset = {.after = meatPanEmpty},
               .output = {.targets = rowOf(rollPlates), .part = kMeatRoll, .topping = &kMeatRule},
               .cooking = {.barScale = 1.0f}}));
    // partItems links each of the four parts a roll can hold to its item id. The names do not
    // always match: the kMeatRoll part stands for kMeatLoaf.
    stations.add(dishRow(this, {.dishes = rollPlates,
                                .item = t20item::kCreamRollPlate,
                                .dish = {.pickUpSound = "pick 3_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kRollRules,
                                         .partItems = {{kShell, t20item::kShell},
                                                       {kMeatRoll, t20item::kMeatLoaf},
                                                       {kEgg, t20item::kEgg},
                                                       {kSpinach, t20item::kSpinach}}}}));
}

// The oil shrinks as the meat fries and sizzles; the fried side shows through.
void QorT20_CreamRoll::startFrying(MSSprite* pan, float t) {
    // The sound action runs on the truck, not on the pan, so stopping the pan's own actions does
    // not stop it.
    runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
    // The last run left the oil at 0.85 of its size, so scale and opacity are put back before the
    // new shrink begins.
    forChildren(pan, kPanOil, [t](Node* oil) {
        oil->stopAllActions();
        oil->setOpacity(255);
        oil->setScale(1);
        oil->setVisible(true);
        oil->runAction(ScaleTo::create(t, 0.85f));
    });
    // The piece is brought back to a known state first, since an earlier run may have left it
    // faded, off its place and still moving. The stop has to come before the new fade and the
    // sizzle, or it would cancel them too. With t = 10 the raw side stays whole for 7 s and fades
    // over the last 3 s.
    forChildren(pan, slot::kRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setScale(1);
        raw->setPosition(kInPan);
        raw->setVisible(true);
        // The raw side stays a while, then fades as the fried one shows.
        fadeAfter(raw, 0.7f * t, 0.3f * t, 0);
        // Called after setPosition, because it takes the current position as the centre of its
        // shaking.
        sizzle(raw);
        // The fried side fades in over the whole of t, so it is already well along when the raw
        // side starts to go at 0.7 t.
        forChildren(raw, slot::kCooked, [t](Node* cooked) { fadeInOver(cooked, t); });
        // Burning comes after cooking, so here the burnt side is only cleared of an old fade and
        // hidden.
        forChildren(raw, slot::kBurnt, [](Node* burnt) {
            burnt->stopAllActions();
            burnt->setOpacity(0);
        });
    });
    restartParticles(pan, slot::kSteam);
}

void QorT20_CreamRoll::fried(MSSprite* pan, float b, bool burning) {
    // When the food cannot burn, the method leaves at once and the meat goes on sizzling.
    // Otherwise each piece is stopped and set back to kInPan, as the stop may catch it mid-shift.
    // With b = 10 the fried side holds until 9 s and the burnt side begins at 5 s.
    if (!burning) return;
    // The fade is run on the raw piece because that is the parent of both pictures. The cast holds
    // as long as kRaw children of a pan are made by cornerLayer, which gives an MSSprite.
    forChildren(pan, slot::kRaw, [b](Node* raw) {
        raw->stopAllActions();
        raw->setPosition(kInPan);
        // The fried meat stays whole until the last tenth, the burnt side
        // darkening under it from halfway.
        fadeToBurnt(static_cast<MSSprite*>(raw), slot::kCooked, slot::kBurnt, b, 0.9f);
    });
}

// --- Kebabs ------------------------------------------------------------------------

void QorT20_CreamRoll::setupKebab() {
    // The griller's body and its flames are built whether or not the kebab recipe is owned. The
    // rest of the line, from the skewer storages to the stations, comes only after the recipe
    // test.
    griller = stationSprite(playArea, "QorT20_KBGriller1.png",
                            {.at = Vec2(495, 155), .z = 1, .identity = kGriller});
    // The second picture, the flames and the third picture all have z 1, so only the order in
    // which they are added is left to separate them; keep it when adding layers.
    cornerLayer(griller, "QorT20_KBGriller2.png", {.z = 1, .tag = slot::kKeep});
    for (const char* file : {"T23_ParticleGrill1.plist", "T23_ParticleGrill2.plist"})
        if (ParticleSystem* flames =
                emitter(griller, file, {.at = Vec2(192, 177), .z = 1, .running = true})) {
            // The flames are stretched to 2.3 times their width and pressed to 0.7 of their
            // height, making a low, wide fire. An emitter that could not be made is passed over.
            flames->setScaleX(2.3f);
            flames->setScaleY(0.7f);
        }
    cornerLayer(griller, "QorT20_KBGriller3.png", {.z = 1, .tag = slot::kKeep});
    if (!owned(t20recipe::kKebab)) return;
    paneerStorage = storageOf(cfg(), "QorT20_KBPaneerRaw", 6,
                              {.at = Vec2(621, 65),
                               .z = 8,
                               .identity = kPaneerStorage,
                               .lockItem = t20item::kPaneer,
                               .byCorner = true});
    // The veggie skewer is locked by t20item::kMeat, the same id its kebab has in the partItems of
    // registerKebabStations; the two need to stay in step.
    veggieStorage = storageOf(cfg(), "QorT20_KBVegieRaw", 8,
                              {.at = Vec2(371, 66),
                               .z = 8,
                               .identity = kVeggieStorage,
                               .lockItem = t20item::kMeat,
                               .byCorner = true});
    // Raw skewers wait to be grilled: unlike the roll's fillings they are
    // no food ready to go on a dish.
    for (MSSprite* raw : {paneerStorage, veggieStorage}) raw->setIsItemReady(false);
    const Vec2 stickAt[4] = {Vec2(387, 196), Vec2(461, 197), Vec2(531, 196), Vec2(599, 196)};
    // Kept as a member because the angles are needed after setup: startGrilling turns each stick
    // to its own one, and the reset puts it back, both looking it up by the stick's index.
    stickTurns = {10, 5, 0, -5};
    for (int j = 0; j < 4; ++j) {
        // The index j is what getIndex() later returns, so it must match the place in stickTurns.
        // The identities are counted from kStick1, which takes four in a row.
        MSSprite* stick =
            stationSprite(playArea, "QorT12_GrillerStick1.png",
                          {.at = stickAt[j], .z = j + 4, .index = j, .identity = kStick1 + j});
        stick->setRotation(stickTurns[j]);
        // Each stick carries the pictures of both skewers, hidden, and the one being cooked is
        // picked by its tags. The twelve paneer pictures split into fours: 0..3 raw, 4..7 cooked,
        // 8..11 burnt, so n = 5 is a cooked one.
        for (int n = 0; n <= 11; ++n) {
            const int tag = n < 4 ? kPaneerRaw : n < 8 ? kPaneerCooked : kPaneerBurnt;
            cornerLayer(stick, numbered("QorT12_KB_Paneer", n),
                        {.z = 1, .tag = tag, .visible = false});
        }
        // The fifteen veggie pictures split into fives: n = 4 is the last raw one, n = 9 the last
        // cooked one and n = 10 the first burnt one.
        for (int n = 0; n <= 14; ++n) {
            const int tag = n < 5 ? kVeggieRaw : n < 10 ? kVeggieCooked : kVeggieBurnt;
            cornerLayer(stick, numbered("QorT12_KB_Veg", n),
                        {.z = 1, .tag = tag, .visible = false});
        }
        emitter(stick, SteamPlistData,
                {.at = centreOf(stick), .z = 2, .scale = 0.6f, .tag = slot::kSteam});
        emitter(stick, BurnPlistData,
                {.at = centreOf(stick), .z = 2, .scale = 0.6f, .tag = slot::kSmoke});
        grillSticks[j] = stick;
    }
    // This second fire effect lies at z 2, over the body's layers, and is added only when the
    // kebab recipe is owned.
    emitter(griller, "QorT20_GrillParticle.plist", {.at = Vec2(198, 181), .z = 2, .running = true});
    kebabPlates = spriteRow(kKebabPlates, "QorT20_KebabPlate", kKebabPlateLayers);
    kebabTapList = {kebabPlates[0], kebabPlates[1], kebabPlates[2], paneerStorage, veggieStorage,
                    grillSticks[0], grillSticks[1], grillSticks[2], grillSticks[3]};

    // Both skewers share these hooks, so startGrilling and grilled have to ask the stick which
    // food it holds. They are filled before the input helper below is called, since it reads them
    // at that moment.
    SlotCooker::Hooks hooks;
    hooks.cookSound = "bbq fire_truck 13.mp3";
    hooks.onStart = [this](MSSprite* stick, float t, float, bool) { startGrilling(stick, t); };
    hooks.onCooked = [this](MSSprite* stick, float b, bool burning) { grilled(stick, b, burning); };
    // A stick's skewer: its part on a plate, hopping on one piece after
    // another, its burnt pieces to the dustbin.
    auto input = [&hooks](MSSprite* storage, int marker, int part, int burnt) {
        // The marker is the food value, kPaneerFood or kVeggieFood, that startGrilling and grilled
        // compare with the stick's getReceipe().
        InputCooker::Input in{storage, marker, part, hooks, {}};
        in.plating.burntTag = burnt;
        // The part is captured by value because the callback is used long after this helper has
        // returned.
        in.plating.show = [part](MSSprite* plate, MSSprite*) {
            // Three swings, to -10, to 10 and back to 0, take 0.4 / 3 s each, about 0.133 s, and
            // so end together with the 0.4 s growth and jump.
            const float third = 0.4f / 3;
            enterPart(plate, part,
                      {.grow = {.time = 0.4f},
                       .jump = {.time = 0.4f, .height = 30},
                       .swing = {{-10, third}, {10, third}, {0, third}},
                       .pace = {.stagger = 0.01f}});
        };
        return in;
    };
    // One line holds both inputs over the same four sticks, so paneer and veggie skewers compete
    // for free sticks. Each input keeps its marker, plate part and burnt tag together; mixing them
    // would put the wrong kebab on the plate.
    grillLine = InputCooker(this, cfg(), t20item::kGriller, grillSticks, kebabPlates,
                            {input(paneerStorage, kPaneerFood, kPaneerKebab, kPaneerBurnt),
                             input(veggieStorage, kVeggieFood, kVeggieKebab, kVeggieBurnt)});
    // The stations point at grillLine, so they are registered once it has been assigned.
    registerKebabStations();
    lockSlotsAbove(grillSticks, cfg(), t20item::kGriller);
    lockRow(kKebabPlates, kebabPlates, cfg());
}

void QorT20_CreamRoll::registerKebabStations() {
    // The griller body shares identity 12 with the paneer storage drawn on
    // it: a station of its own that takes no taps.
    stations.add({.role = StationRole::Machine,
                  .slots = {griller},
                  .reset = {.kind = SlotReset::StateOnly}});
    // Both storages are given the same cooker and the same hop, and differ only in the sprite that
    // is tapped.
    stations.add(inputStorage(
        this,
        {.cooker = &grillLine, .storage = paneerStorage, .hop = restartHop(0.02f, 0.11f, 25)}));
    stations.add(inputStorage(
        this,
        {.cooker = &grillLine, .storage = veggieStorage, .hop = restartHop(0.02f, 0.11f, 25)}));
    stations.add(inputCookerRow(this, {.cooker = &grillLine,
                                       .item = t20item::kGriller,
                                       .reset = {.after =
                                                     [this](MSSprite* stick) {
                                                         // startGrilling begins at -10 degrees and turns the
                                                         // stick over a tenth of the run, so a reset within
                                                         // that time would otherwise leave it at an angle
                                                         // between.
                                                         stick->setRotation(
                                                             stickTurns[stick->getIndex()]);
                                                     }},
                                       .cooking = {.barScale = 1.0f}}));
    // The parts here are the ones the two inputs put on a plate, and each needs its entry to count
    // as an item.
    stations.add(dishRow(this, {.dishes = kebabPlates,
                                .item = t20item::kKebabPlate,
                                .dish = {.pickUpSound = "pick 2_common.mp3",
                                         .pickUpOnReset = true,
                                         .rules = &kKebabRules,
                                         .partItems = {{kPaneerKebab, t20item::kPaneer},
                                                       {kVeggieKebab, t20item::kMeat}}}}));
}

// The stick drops into place, its skewer pops up and trembles, browning.
void QorT20_CreamRoll::startGrilling(MSSprite* stick, float t) {
    // The index gives the stick's own resting angle. With t = 10, stick 0 turns from -10 to 10
    // degrees in the first second, while its size falls from 1.1 times to normal.
    const int j = stick->getIndex();
    // The size is read before it is enlarged, as it is the size to come back to. Taking x alone
    // assumes that both axes have the same scale.
    const float home = stick->getScaleX();
    stick->setScale(1.1f * home);
    stick->setRotation(-10);
    stick->runAction(
        Spawn::create(ScaleTo::create(0.1f * t, home), RotateTo::create(0.1f * t, stickTurns[j])));
    // Any food other than kPaneerFood is treated as the veggie skewer.
    const bool paneer = stick->getReceipe() == kPaneerFood;
    // The raw pieces grow from nothing in 0.1 s, overshooting a little through the back ease. The
    // wobble waits for the callback, so that it does not run during the growth.
    forChildren(stick, paneer ? kPaneerRaw : kVeggieRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setScale(0);
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->runAction(Sequence::create(EaseBackOut::create(ScaleTo::create(0.1f, 1)),
                                        CallFunc::create([raw] { wobble(raw, 1, 0.02f, true); })));
        // With a fade time of 0 the raw side stays whole for all of t and then goes at once,
        // unlike the meat in a pan, which fades over the last part.
        fadeAfter(raw, t, 0, 0);
    });
    // The cooked pieces do not pop up, so their wobble can start straight away, while they are
    // still fading in.
    forChildren(stick, paneer ? kPaneerCooked : kVeggieCooked, [t](Node* cooked) {
        fadeInOver(cooked, t);
        cooked->setScale(1);
        wobble(cooked, 1, 0.02f, true);
    });
    restartParticles(stick, slot::kSteam);
}

void QorT20_CreamRoll::grilled(MSSprite* stick, float b, bool burning) {
    // Without burning the cooked skewer is left as it is, still trembling.
    if (!burning) return;
    const bool paneer = stick->getReceipe() == kPaneerFood;
    const int cooked = paneer ? kPaneerCooked : kVeggieCooked;
    // The tremble is stopped before fadeToBurnt starts its own actions; the other way round, this
    // stop would cancel them.
    forChildren(stick, cooked, [](Node* c) { c->stopAllActions(); });
    // Here the fade is run on the stick itself, since its cooked and burnt pictures are direct
    // children, not nested under raw ones as in a pan.
    fadeToBurnt(stick, cooked, paneer ? kPaneerBurnt : kVeggieBurnt, b);
}
