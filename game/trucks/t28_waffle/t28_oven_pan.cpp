// The crescent-roll oven and the egg-bread pan: each batch fills every free
// plate of its row, whose breads and rolls then take their toppings.
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/cook_timeline.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/t28_waffle/t28_cfg.h"
#include "trucks/t28_waffle/t28_item_ids.h"
#include "trucks/t28_waffle/t28_kitchen_parts.h"
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t28_waffle/t28_waffle.h"

using namespace engine;
using namespace t28parts;

namespace {

constexpr int kGlow = 1012;       // the roll oven's red glow
constexpr int kPanEffect = 1024;  // the bread pan's splash pictures

const SpriteRowSpec kRollPlates{.picture = "T28_Roll_Plate1.png",
                                .at = {Vec2(563, 181), Vec2(563, 259), Vec2(565, 329)},
                                .scale = {1.0f, 0.9f, 0.86f},
                                .firstIdentity = t28station::kRollPlate1,
                                .z = {9, 8, 7},
                                .item = t28item::kCrescentRollOven,
                                .firstSlot = 0};
const SpriteRowSpec kBreadPlates{.picture = "T28_Bread_Plate1.png",
                                 .at = {Vec2(411, 175), Vec2(429, 261), Vec2(442, 339)},
                                 .scale = {1.0f, 0.9f, 0.85f},
                                 .firstIdentity = t28station::kBreadPlate1,
                                 .z = {9, 8, 7},
                                 .item = t28item::kBreadPan,
                                 .firstSlot = 0};
// Picture 2 belongs to the plate and is kept in view. Pictures 4 to 6 share one tag, so the
// chocolate counts as a single topping although it is three pictures.
constexpr DishLayer kRollPlateLayers[] = {{2, slot::kKeep, 1, kCentrePivot},
                                          {3, kRoll, 1, kCentrePivot},
                                          {4, kRollChocolate, 1, kCentrePivot},
                                          {5, kRollChocolate, 1, kCentrePivot},
                                          {6, kRollChocolate, 1, kCentrePivot}};
// The avocado slice of picture 2 drops in; picture 5 grows in place.
constexpr DishLayer kBreadPlateLayers[] = {{2, kAvocado, 1, kCentrePivot},
                                           {3, kBread, 1, kCentrePivot},
                                           {4, kBreadChocolate, 1, kCentrePivot},
                                           {5, kAvocado, 1, kCentrePivot}};
// Food trembling in the hot pan, for ever: about its place by 0.6 each way,
// round the same four corners (the framework's jitter draws its offsets).
void jitter(Node* n) {
    // One round takes 0.4 s and its corners are fixed places about (0, 0), so callers put the food
    // there first. It ends only when the node's actions are stopped; the batches do that before
    // calling again, or a second loop would pile up on the first.
    n->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.1f, Vec2(-0.6f, -0.6f)), MoveTo::create(0.1f, Vec2(0.6f, 0.6f)),
        MoveTo::create(0.1f, Vec2(0.6f, -0.6f)), MoveTo::create(0.1f, Vec2(-0.6f, 0.6f)))));
}

// A station sprite's state children: stem<first>..stem<last> placed by
// their lower-left corner on it, each at z `z` (0: its number + 1) with the
// tag the list gives (kKeep where none), hidden unless kept; in order.
std::vector<MSSprite*> layers(MSSprite* s, const char* stem, int first, int last,
                              std::initializer_list<std::pair<int, int>> tags, int z = 1) {
    // The result is indexed from `first`, not by picture number: with first = 2, picture 4 is at
    // index 2, which is why setupEggBread writes parts[4 - 2].
    std::vector<MSSprite*> out;
    for (int n = first; n <= last; ++n) {
        int tag = slot::kKeep;
        for (auto [number, t] : tags)
            if (number == n) tag = t;
        // Since 0 asks for number + 1, a real z of 0 can't be requested. The pan passes 0, so its
        // picture 2 lies at z 3 and its picture 8 at z 9; the oven's pictures all take the default
        // 1.
        out.push_back(cornerLayer(s, numbered(stem, n),
                                  {.z = z ? z : n + 1, .tag = tag, .visible = tag == slot::kKeep}));
    }
    return out;
}

// A bread or roll tossed onto its plate's origin: up by `lift` over 0.12 s
// while it tips back and swells to 1.05 over `grow`, down over 0.12 s while
// it tips forward and settles over 0.1 s, then upright.
PartEntry tossedOn(float lift, float grow) {
    // risesIn supplies the flight and the lines after it add the swelling, the landing place and
    // the tipping. Rolls use a lift of 45 and 0.03 s of swelling, breads 60 and 0.06 s; both are
    // in the air for 0.12 + 0.12 = 0.24 s.
    PartEntry e = risesIn({.height = lift, .up = 0.12f, .grow = grow, .drop = 0.12f});
    e.grow.peak = Vec2(1.05f, 1.05f);
    e.grow.settle = 0.1f;
    e.place.at = Vec2(0, 0);
    e.swing = {{0, 0}, {-20, 0.08f}, {10, 0.08f, 0.04f}, {0, 0.07f, 0.04f}};
    return e;
}

}  // namespace

// --- Crescent rolls --------------------------------------------------------------------

void QorT28_Waffle::setupRoll() {
    // Without the crescent roll recipe nothing is built, and registerRolls takes the missing oven
    // as its sign to stop. settleOven makes no such check, and is called only from the hooks set
    // below.
    if (!owned(t28recipe::kCrescentRoll)) return;
    rollOven = stationSprite(playArea, "T28_Roll_Oven1.png",
                             {.at = Vec2(567, 91), .z = 2, .identity = t28station::kRollOven});
    // Picture 2 stays in view; 3, the raw rolls, and 4, the baked ones, are hidden until a bake
    // shows them.
    layers(rollOven, "T28_Roll_Oven", 2, 4, {{3, slot::kRaw}, {4, slot::kCooked}});
    MSSprite* glow = cornerLayer(rollOven, "T28_Roll_OvenRedIMG.png",
                                 {.at = Vec2(-24, -20), .z = 1, .tag = kGlow});
    // The glow is hidden by opacity, not by visibility, because a bake only fades it and never
    // calls for it to be shown.
    glow->setOpacity(0);
    emitter(rollOven, SteamPlistData, {.at = Vec2(93, 210), .z = 1, .tag = slot::kSteam});
    rollPlate = spriteRow(kRollPlates, "T28_Roll_Plate", kRollPlateLayers);
    lockRow(kRollPlates, rollPlate, cfg());
    rollChocolateStorage = storageOf(cfg(), "T28_Roll_Chocolate", 7,
                                     {.at = Vec2(727, 78),
                                      .z = 10,
                                      .identity = t28station::kRollChocolate,
                                      .lockItem = t28item::kCrescentRollChocolate,
                                      .byCorner = true});
    rollTapItems = {rollPlate[0], rollPlate[1], rollPlate[2], rollOven, rollChocolateStorage};

    // The hooks reach the oven and plates through members, so the batch line is built last, once
    // both exist. Starting a bake moves the lesson on to its next hint.
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        nextHintStep();
        // The sound runs on the scene and not on the oven, so the stopAllActions in settleOven
        // doesn't cut it off.
        runAction(SoundAction::create("bbq fire_truck 13.mp3", t, 0));
        restartParticles(rollOven, slot::kSteam);
        settleOven();
        // Raw and baked rolls lie over each other and cross-fade through the whole bake, one from
        // 255 to 0 and the other from 0 to 255. Both get the same moves, or the two pictures would
        // come apart. Stopping old actions first keeps an earlier bake's fade from running on into
        // this one.
        for (int tag : {slot::kRaw, slot::kCooked})
            for (MSSprite* rolls : childrenTagged(rollOven, tag)) {
                rolls->stopAllActions();
                rolls->setVisible(true);
                rolls->setOpacity(tag == slot::kRaw ? 255 : 0);
                rolls->setAnchorPoint(Vec2(0.5f, 0.25f));  // they settle from their base
                rolls->setScale(1.3f);
                rolls->setRotation(0);
                rolls->setPosition(Vec2(0, -20));
                // The cast gives both branches of the choice one type, since FadeOut and FadeIn
                // pointers have no common one by themselves. Hide at the end empties the oven in
                // view when the bake is over.
                rolls->runAction(Sequence::create(
                    tag == slot::kRaw ? static_cast<FiniteTimeAction*>(FadeOut::create(t))
                                      : FadeIn::create(t),
                    Hide::create()));
                // Runs beside the fade: the rolls start 20 low and 1.3 times too large, and settle
                // in the first tenth. With t = 10 that takes 1 s, while the fade goes on to 10 s.
                rolls->runAction(Spawn::create(ScaleTo::create(0.1f * t, 1),
                                               MoveTo::create(0.1f * t, Vec2(0, 0))));
            }
        Random& rnd = Random::get();
        // Drawn once per bake, so the glow keeps one rhythm within it and differs from bake to
        // bake. A full pulse, up to 250 and down to 120, lasts u1 + u2, between 1.2 and 1.6 s
        // whatever the length of the bake.
        const float u1 = float(rnd.uniformReal(0.6, 0.8));
        const float u2 = float(rnd.uniformReal(0.6, 0.8));
        forChildren(rollOven, kGlow, [t, u1, u2](Node* glow) {
            glow->stopAllActions();
            // The endless pulse can't sit inside this sequence, so the callback starts it as an
            // action of its own after 0.15 of the bake: 1.5 s in when t = 10. Only onDone ends it.
            glow->runAction(
                Sequence::create(DelayTime::create(0.15f * t), CallFunc::create([glow, u1, u2] {
                                     glow->runAction(RepeatForever::create(Sequence::create(
                                         FadeTo::create(u1, 250), FadeTo::create(u2, 120))));
                                 })));
        });
    };
    // The recipe is worked out last, when the roll is already on the plate: a roll without
    // chocolate makes 512. The plate's step ends at 2.
    hooks.fillDish = [this](MSSprite* plate) {
        plate->setActionStep(1);
        TapEffect(plate);
        enterPart(plate, kRoll, tossedOn(45, 0.03f));
        plate->setActionStep(2);
        updateRecipe(plate);
    };
    hooks.onDone = [this] {
        stopParticles(rollOven, slot::kSteam);
        settleOven();
        // The pulse has to be stopped before the opacity is set; left running, it would light the
        // glow again in the idle oven.
        forChildren(rollOven, kGlow, [](Node* glow) {
            glow->stopAllActions();
            glow->setOpacity(0);
        });
        resetItem(rollOven);
    };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // a bake with no plate free is lost
    ovenLine =
        BatchMachine(this, cfg(), t28item::kCrescentRollOven, rollOven, rollPlate, hooks, options);
}

// A bake starts and ends with the oven at rest at (567, 92), a unit below
// where the kitchen first draws it.
void QorT28_Waffle::settleOven() {
    // Actions are stopped first, since a move or scale still running would overwrite the values
    // set after it.
    rollOven->stopAllActions();
    rollOven->setPosition(Vec2(567, 92));
    rollOven->setScale(1);
    rollOven->setRotation(0);
}

// The row is handed the address of ovenLine, a member that setupRoll assigns in place, so the
// pointer stays good as long as the scene does.
void QorT28_Waffle::registerRolls() {
    if (!rollOven) return;
    stations.add(startedMachineRow(this, {.machine = rollOven,
                                          .item = t28item::kCrescentRollOven,
                                          .dishes = rollPlate,
                                          .line = &ovenLine}));
    stations.add(dishRow(
        this, {.dishes = rowOf(rollPlate),
               .item = t28item::kCrescentRollOven,
               .dish = {.pickUpSound = "pick 3_common.mp3",
                        .pickUpOnReset = true,
                        .rules = &kRollRules,
                        .partItems = {{kRoll, t28item::kCrescentRollPlate},
                                      {kRollChocolate, t28item::kCrescentRollChocolate}}}}));
    // The rule wants a roll on the plate; the chocolate then turns recipe 512 into 513. Its
    // pictures slide down from 20 above.
    stations.add(toppingTapRow(
        this, {.storage = rollChocolateStorage,
               .dishes = rowOf(rollPlate),
               .rule = kRollChocolateRule,
               .sound = "cream add.mp3",
               .motion = {.hop = restartHop(0.0075f, 0.18f, 40),
                          .entry = {.slide = {.from = Vec2(0, 20), .time = 0.11f}}}}));
}

// --- Egg bread ---------------------------------------------------------------------------

// The splash drops wait unseen where they start from.
void QorT28_Waffle::restSplash() {
    // The three drops are made together in setupEggBread, so testing the first speaks for all of
    // them. Opacity has to be put back as well, because the flying drops end their run faded to 0.
    if (!breadPanEffect[0]) return;
    for (MSSprite* effect : breadPanEffect) {
        effect->stopAllActions();
        effect->setVisible(false);
        effect->setOpacity(255);
    }
    breadPanEffect[0]->setPosition(Vec2(9, 91));
    breadPanEffect[1]->setPosition(Vec2(20, 102));
    breadPanEffect[1]->setScale(0);
    breadPanEffect[2]->setPosition(Vec2(20, 102));
}

// The bread going in splashes: the first drop flies right, the second
// swells and goes, the third flies left.
void QorT28_Waffle::splashPan(float t) {
    // The flights count on these starting places, so the drops are reset before each splash, even
    // if the last one was cut short.
    restSplash();
    // The first drop goes from (9, 91) to (20, 102) in 0.1 of the batch, then fades on its way to
    // (60, 117). The third already stands at (20, 102), so its first move is just a wait; it then
    // leaves for (-20, 117). With t = 5 both are gone after 1 s.
    auto flies = [t](float dx) {
        return Sequence::create(
            Show::create(), MoveTo::create(0.1f * t, Vec2(20, 102)),
            Spawn::create(FadeTo::create(0.1f * t, 0), MoveBy::create(0.1f * t, Vec2(dx, 15))));
    };
    breadPanEffect[0]->runAction(flies(40));
    // It hides at 0.02 + 0.12 = 0.14 of the batch, the moment at which startBreadPan lets the egg
    // appear.
    breadPanEffect[1]->runAction(Sequence::create(Show::create(), DelayTime::create(0.02f * t),
                                                  ScaleTo::create(0.12f * t, 1), Hide::create()));
    breadPanEffect[2]->runAction(flies(-40));
}

// Without the recipe for bread with avocado no part of this station is built, and registerEggBread
// returns at once. The stove is drawn at z 9, under the pan at 11.
void QorT28_Waffle::setupEggBread() {
    if (!owned(t28recipe::kBreadWithAvacado)) return;
    createTPSprite(playArea, "T28_Bread_PanStove.png", Vec2(363, 81), 9);
    breadPan = stationSprite(playArea, "T28_Bread_Pan1.png",
                             {.at = Vec2(344, 81), .z = 11, .identity = t28station::kBreadPan});
    // Picture 8 has no tag in the list, so it is kept in view and, with z counted from the picture
    // number, lies above the food at z 9. The steam and smoke at 22 and the splash at 23 go over
    // all of these.
    const auto parts = layers(breadPan, "T28_Bread_Pan", 2, 8,
                              {{2, slot::kRaw},
                               {3, slot::kCooked},
                               {4, slot::kCooked},
                               {5, slot::kCooked},
                               {6, slot::kCooked},
                               {7, slot::kRaw}},
                              0);
    // The names set here choose the course each picture takes in startBreadPan; pictures 3, 6 and
    // 7 have none and follow the plain one for their tag.
    parts[2 - 2]->setName("Oil");
    // The frame loop runs on a child, so the stopAllActions each batch calls on the oil itself
    // leaves the loop going.
    cornerLayer(parts[2 - 2], "T28_Bread_Pan2_1.png",
                {.at = Vec2(26, 62), .z = 1, .tag = slot::kKeep})
        ->runAction(frameLoop("T28_Bread_Pan2_", 1, 8, 0.1f));
    parts[4 - 2]->setName("RawEgg");
    cornerLayer(parts[4 - 2], "T28_Bread_PanEggAni_1.png",
                {.at = Vec2(40, 81), .z = 1, .tag = slot::kKeep})
        ->runAction(frameLoop("T28_Bread_PanEggAni_", 1, 8, 0.08f));
    parts[5 - 2]->setName("ReadyEgg");
    for (int k = 0; k < 3; ++k)
        breadPanEffect[k] =
            cornerLayer(breadPan, numbered("T28_EggBread_Pan", 14 + k),
                        {.at = Vec2(10, 70), .z = 23, .tag = kPanEffect, .visible = false});
    // These places hold only until the first restSplash, which sets its own for all three drops.
    breadPanEffect[0]->setPosition(Vec2(-1, 59));
    breadPanEffect[1]->setScale(0);
    emitter(breadPan, SteamPlistData,
            {.at = Vec2(70, 98), .z = 22, .scale = 0.7f, .tag = slot::kSteam});
    emitter(breadPan, BurnPlistData,
            {.at = Vec2(70, 98), .z = 22, .scale = 0.7f, .tag = slot::kSmoke});
    breadPlate = spriteRow(kBreadPlates, "T28_Bread_Plate", kBreadPlateLayers);
    // The first child is picture 2, the first entry of kBreadPlateLayers. avocadoOn finds the
    // falling slice by this name, so the table's order matters here.
    for (MSSprite* p : breadPlate) p->getChildren().front()->setName("Jump");
    lockRow(kBreadPlates, breadPlate, cfg());
    breadChocolateStorage = storageOf(cfg(), "T28_Bread_Chocolate", 6,
                                      {.at = Vec2(305, 321),
                                       .z = 9,
                                       .identity = t28station::kBreadChocolate,
                                       .lockItem = t28item::kBreadChocolate,
                                       .byCorner = true});
    // Its pictures 2, 3 and 7 stay put when it hops.
    breadAvocadoStorage = storageOf(cfg(), "T28_Bread_Avacado", 7,
                                    {.at = Vec2(266, 211),
                                     .z = 10,
                                     .identity = t28station::kAvocado,
                                     .lockItem = t28item::kAvacado,
                                     .still = {2, 3, 7},
                                     .byCorner = true});
    breadTapItems = {breadPlate[0],         breadPlate[1],       breadPlate[2],
                     breadChocolateStorage, breadAvocadoStorage, breadPan};

    // Last, because the batch line is given the pan and the plates made above.
    startBreadPan();
}

// A batch of the pan: its frying looks and the bread it tosses onto every
// free plate.
void QorT28_Waffle::startBreadPan() {
    BatchMachine::Hooks hooks;
    hooks.onStart = [this](float t) {
        // The sound waits 0.12 of the batch and lasts 0.88, so it ends together with the frying.
        runAction(Sequence::create(DelayTime::create(0.12f * t),
                                   SoundAction::create("impact fry_truck 7.mp3", 0.88f * t, 0)));
        restartParticles(breadPan, slot::kSteam);
        splashPan(t);
        // The last batch leaves these pictures faded out and the oil shrunk, so everything is put
        // back before the new actions start. The oil then shrinks to 0.6 over the last three
        // fifths: with t = 5, from 2 s to 5 s.
        for (MSSprite* oil : childrenTagged(breadPan, slot::kRaw)) {
            oil->stopAllActions();
            oil->setOpacity(255);
            oil->setVisible(true);
            oil->setScale(1);
            oil->setPosition(Vec2(0, 0));
            oil->runAction(FadeOut::create(t));
            // The oil shrinks as it is taken up.
            if (oil->getName() == "Oil")
                oil->runAction(
                    Sequence::create(DelayTime::create(0.4f * t), ScaleTo::create(0.6f * t, 0.6f)));
            jitter(oil);
        }
        using K = TimelineStep::Kind;
        // Three courses, told apart by name. With t = 10 the raw egg appears at 1.4 s, is full
        // size at 2 s and fades away by 10 s; the ready egg shows from 5 s and is solid at 10 s;
        // the remaining pictures simply appear at 1.4 s.
        for (MSSprite* egg : childrenTagged(breadPan, slot::kCooked)) {
            egg->stopAllActions();
            egg->setOpacity(255);
            egg->setPosition(Vec2(0, 0));
            if (egg->getName() == "ReadyEgg") {
                egg->setVisible(false);
                egg->setOpacity(0);
                // Two actions side by side: this one makes the picture visible at half time, the
                // next begins its fade at that same moment. Either alone would leave it unseen,
                // hidden or at opacity 0.
                egg->runAction(timelineAction({{K::Wait, 0.5f}, {K::Show}}, t));
                egg->runAction(
                    Sequence::create(DelayTime::create(0.5f * t), FadeTo::create(0.5f * t, 255)));
            } else if (egg->getName() == "RawEgg") {
                // The raw egg grows in as it lands, then cooks away.
                egg->setScale(0);
                // Scale 0 keeps the egg out of sight until its turn. The shares 0.14, 0.06 and 0.8
                // add up to the whole batch, so changing one means adjusting another.
                egg->runAction(Sequence::create(DelayTime::create(0.14f * t), Show::create(),
                                                ScaleTo::create(0.06f * t, 1),
                                                FadeTo::create(0.8f * t, 0)));
            } else {
                egg->setVisible(false);
                egg->runAction(timelineAction({{K::Wait, 0.14f}, {K::Show}}, t));
            }
            jitter(egg);
        }
    };
    // The step is raised by one from whatever the plate has, where the roll plates are set to
    // fixed steps. A bread alone matches neither rule of kBreadRules: it becomes a dish only with
    // its topping.
    hooks.fillDish = [this](MSSprite* plate) {
        TapEffect(plate);
        enterPart(plate, kBread, tossedOn(60, 0.06f));
        plate->setActionStep(plate->getActionStep() + 1);
        updateRecipe(plate);
    };
    hooks.onDone = [this] { resetItem(breadPan); };
    BatchOptions options;
    options.openHoldersOnly = true;
    options.runWhenFull = true;  // with no plate free that bread is lost
    panLine = BatchMachine(this, cfg(), t28item::kBreadPan, breadPan, breadPlate, hooks, options);
}

// The pan's reset also calls restSplash, so drops caught in mid-flight are hidden and back at
// their starting places for the next batch.
void QorT28_Waffle::registerEggBread() {
    if (!breadPan) return;
    stations.add(startedMachineRow(
        this,
        {.machine = breadPan,
         .item = t28item::kBreadPan,
         .dishes = breadPlate,
         .line = &panLine,
         .reset = {.kind = SlotReset::StateOnly, .after = [this](MSSprite*) { restSplash(); }}}));
    stations.add(
        dishRow(this, {.dishes = rowOf(breadPlate),
                       .item = t28item::kBreadPan,
                       .dish = {.pickUpSound = "pick 2_common.mp3",
                                .pickUpOnReset = true,
                                .rules = &kBreadRules,
                                .partItems = {{kBread, t28item::kBreadPlate},
                                              {kAvocado, t28item::kAvacado},
                                              {kBreadChocolate, t28item::kBreadChocolate}}}}));
    // The avocado needs its own look, since its two pictures come in differently under one tag.
    // Its rule and the chocolate's shut each other out, so the first topping tapped decides
    // between recipes 510 and 511.
    stations.add(
        toppingTapRow(this, {.storage = breadAvocadoStorage,
                             .dishes = rowOf(breadPlate),
                             .rule = kAvocadoRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = restartHop(0.018f, 0.18f, 30), .look = avocadoOn}}));
    stations.add(
        toppingTapRow(this, {.storage = breadChocolateStorage,
                             .dishes = rowOf(breadPlate),
                             .rule = kBreadChocolateRule,
                             .sound = "cream add.mp3",
                             .motion = {.hop = restartHop(0, 0.22f, 35), .entry = kGrowIn}}));
}

// The avocado slice named "Jump" drops in on its lower edge; the other pieces
// grow in place.
void QorT28_Waffle::avocadoOn(MSSprite* plate) {
    // Two entries for one tag, split by name: the first takes only the slice "Jump", the second
    // all but it. Keep the two picks opposite, or a piece would get both motions or none.
    PartEntry slices = risesIn({.height = 40, .up = 0.12f, .grow = 0.05f, .drop = 0.1f});
    slices.pick.only = "Jump";
    slices.place.pivot = Vec2(0.5f, 0.28f);
    enterPart(plate, kAvocado, slices);
    PartEntry rest = kGrowIn;
    rest.pick.skip = "Jump";
    enterPart(plate, kAvocado, rest);
}
