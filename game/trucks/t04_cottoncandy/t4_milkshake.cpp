// The shake station: the storage starts a shake in the first free mixer, a
// ready mixer pours onto the first free shake plate, and a shake left too
// long burns in its mixer.
#include "core/double_tap.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/skeleton.h"
#include "trucks/framework/hit_rects.h"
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

// Builds the shake corner and animates its mixers. setUpMilkShake() creates the storages, mixers
// and plates, registers the stations, sets the tap areas and last fills in the cooker and the
// plating. The cooker calls startMixer() and mixerCooked() and a hook for burnt food; mixerPlating
// puts a ready shake on a plate, and mixerAtRest() quiets a reset mixer. A mixer's index less one
// selects its berry, its liquid and its running sound, so the arrays must stay in the order of the
// mixers.
constexpr int kBaseZ = 5;
// Shares its number with the part tag kShake, which does no harm: this one marks an action, the
// other a node.
constexpr int kWobble = 1010;  // the action tag of a mixer's wobble

// Entry 0 is the front mixer. The scales are read again when a wobble starts or ends, so the
// resting size of a mixer is set here alone.
const SpriteRowSpec kMixers{.picture = "T4_MilkShakeMixerPart0.png",
                            .at = {Vec2(160, 150), Vec2(194, 230), Vec2(228, 303)},
                            .scale = {1.0f, 0.95f, 0.9f},
                            .firstIdentity = t4station::kMixer1,
                            .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ},
                            .item = t4item::kSpooktacularShake,
                            .anchor = {0.5f, 0.35f}};
const SpriteRowSpec kPlates{.picture = "T4_MilkShakePlate0.png",
                            .at = {Vec2(352, 181), Vec2(375, 265), Vec2(396, 342)},
                            .scale = {1.0f, 0.9f, 0.8f},
                            .firstIdentity = t4station::kShakePlate1,
                            .z = {kBaseZ + 2, kBaseZ + 1, kBaseZ},
                            .item = t4item::kSpooktacularShakePlate};

}  // namespace

void T4_CottonCandy::setUpMilkShake() {
    // Without the basic shake recipe nothing of the station is built, and the list of tap sprites
    // gets no entries from here.
    if (!owned(t4recipe::kSpooktacularShake)) return;
    shakeStorage = stationSprite(playArea, "T4_MilkShakeStorage0.png",
                                 {.at = Vec2(158, 60), .z = kBaseZ - 2, .identity = kShakeStorage});
    layerOn(shakeStorage, "T4_MilkShakeStorage1.png", {.z = 1});
    layerOn(shakeStorage, "T4_MilkShakeStorage2.png", {.z = 1});
    skeletonOn(shakeStorage, "T4_SPMilkShake_StoreEye", Vec2(69, 9), 1)
        ->setAnimation(0, "animation", true);
    // Pictures 4 to 6 are named so that the storage's hop can pick them out; picture 3 stays still
    // with the storage.
    for (int n = 3; n <= 6; ++n)
        layerOn(shakeStorage, numbered("T4_MilkShakeStorage", n))->setName(n > 3 ? "hop" : "");

    strawberryStorage =
        stationSprite(playArea, "T4_MilkShake_BerryTopping0.png",
                      {.at = Vec2(499, 211), .z = kBaseZ, .identity = kStrawberryStorage});
    layerOn(strawberryStorage, "T4_MilkShake_BerryTopping1.png");
    layerOn(strawberryStorage, "T4_MilkShake_BerryTopping2.png", {.z = 1});
    for (int n = 3; n <= 7; ++n)
        layerOn(strawberryStorage, numbered("T4_MilkShake_BerryTopping", n));
    // A topping storage is built in any case and locked while its item is below level 1, as is the
    // straw storage further down.
    if (cfg()->getItemDetails(t4item::kMonsterStrawberry).level < 1) lockStation(strawberryStorage);

    strawStorage = stationSprite(playArea, "T4_MilkShakeStick0.png",
                                 {.at = Vec2(509, 333), .z = kBaseZ, .identity = kStrawStorage});
    for (int n = 1; n <= 3; ++n) layerOn(strawStorage, numbered("T4_MilkShakeStick", n));
    skeletonOn(strawStorage, "T4_SPMilkshakeStick_StoreEye", Vec2(70, 30), 1, 10)
        ->setAnimation(0, "animation", true);
    if (cfg()->getItemDetails(t4item::kSkullStraw).level < 1) lockStation(strawStorage);

    // The intro runs from frame 1 and the loop begins at frame 21, so the opening frames play once
    // per cook. Both end at the same frame, which lets the loop follow on from the intro.
    berryIntro = frameAnimation("T4_MilkShakeBerryAnim", 1, 35, 0.08f);
    berryLoop = frameAnimation("T4_MilkShakeBerryAnim", 21, 35, 0.08f);

    buildMixersAndPlates();
    registerShakeStations();
    for (MSSprite* s : mixers) resetItem(s);
    for (MSSprite* s : shakePlates) resetItem(s);
    lockRow(kMixers, mixers, cfg());
    lockRow(kPlates, shakePlates, cfg());

    // A mixer is hit in its lower left (its handle and top are not the
    // station), a plate in most of its picture.
    for (MSSprite* m : mixers) {
        // The area is measured in the parent's space from the picture and then turned into the
        // mixer's own. It uses the anchor's height, 0.35, as its vertical centre and spans 0.65 by
        // 0.8 of the picture.
        setHitRect(m,
                   ownRectOf(m, pictureRectInParent(m, 0.5f, m->getAnchorPoint().y, 0.65f, 0.8f)));
        milkshakeTapSprites.push_back(m);
    }
    for (MSSprite* p : shakePlates) {
        setHitRect(p, ownRectOf(p, pictureRectInParent(p, 0.5f, 0.5f, 0.9f, 0.85f)));
        milkshakeTapSprites.push_back(p);
    }
    milkshakeTapSprites.insert(milkshakeTapSprites.end(),
                               {strawberryStorage, strawStorage, shakeStorage});

    // Comes after the registration, which took the address of mixerLine and a callback that reads
    // mixerPlating at the tap; both must be ready before the first tap.
    setUpMixerLine();
}

void T4_CottonCandy::buildMixersAndPlates() {
    mixers = spriteRow(kMixers);
    for (int k = 0; k < 3; ++k) {
        MSSprite* mixer = mixers[k];
        layerOn(mixer, "T4_MilkShakeMixerPart1.png", {.tag = slot::kKeep});
        layerOn(mixer, "T4_MilkShakeMixerPart2.png", {.tag = slot::kKeep});
        layerOn(mixer, "T4_MilkShakeMixerPart3.png", {.z = 2, .tag = slot::kKeep});
        // The berry sprite is remembered by mixer, since starting, finishing and resetting a mixer
        // all change its picture.
        mixerBerries[k] = createTPSprite(mixer, "T4_MilkShakeBerryAnim1.png", Vec2(60, 73), 0);
        mixerBerries[k]->setTag(slot::kKeep);
        // The liquid begins empty and hidden; startMixer() shows it and fills it over the cook
        // time.
        ProgressTimer* liquid = barFill(mixer, "T4_MilkShakeMixerPart4.png", Vec2(0.47f, 0), 0, 0);
        liquid->setIgnoreAnchorPointForPosition(true);
        liquid->setPosition(Vec2(0, 0));
        liquid->setVisible(false);
        mixerLiquids[k] = liquid;
        layerOn(mixer, "T4_MilkShakeMixerLiquidBurn.png", {.tag = slot::kBurnt, .visible = false});
        // The eyes start after 0.5, 1.0 and 1.5 s, so the three mixers do not blink in unison.
        loopSkeletonAfter(skeletonOn(mixer, "T4_SPMilkShake_MixerEye", Vec2(66, 103), 3, -35),
                          0.5f * float(k + 1));
    }

    shakePlates = spriteRow(kPlates);
    for (MSSprite* plate : shakePlates) {
        layerOn(plate, "T4_MilkShakePlate1.png", {.tag = slot::kKeep});
        layerOn(plate, "T4_MilkShakePlate2.png", {.z = 2, .tag = slot::kKeep});
        layerOn(plate, "T4_MilkShakePlate3.png", {.tag = kShake, .visible = false});
        // This name and the one on the next picture are what the plating looks for to animate the
        // two pieces; without them the shake would simply appear.
        layerOn(plate, "T4_MilkShakePlate4.png", {.tag = kShake, .visible = false})
            ->setName("slide");
        cornerLayer(plate, "T4_MilkShakePlate5.png",
                    {.z = 2, .tag = kShake, .visible = false, .anchor = Vec2(0.34f, 0.66f)})
            ->setName("grow");
        layerOn(plate, "T4_MilkShakePlate6.png", {.z = 1, .tag = kStrawberry, .visible = false});
        cornerLayer(plate, "T4_MilkShakePlate7.png",
                    {.tag = kStraw, .visible = false, .anchor = Vec2(0.56f, 0.69f)});
        // Both straw pictures have the same anchor, so they scale about one point and stay
        // together as one straw.
        cornerLayer(plate, "T4_MilkShakePlate8.png",
                    {.z = 2, .tag = kStraw, .visible = false, .anchor = Vec2(0.56f, 0.69f)});
    }
}

void T4_CottonCandy::setUpMixerLine() {
    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* mixer, float t, float, bool) { startMixer(mixer, t); };
    hooks.onCooked = [this](MSSprite* mixer, float b, bool burning) {
        mixerCooked(mixer, b, burning);
    };
    hooks.onBurnt = [this](MSSprite* mixer) {
        const int k = mixer->getIndex() - 1;
        // Stopping the wobble can leave the mixer at a stretched size, so its resting scale is set
        // again right after.
        mixer->stopActionByTag(kWobble);
        mixer->setScale(kMixers.scale[k]);
        // Emptied so that the normal shake no longer shows along with the burnt one.
        mixerLiquids[k]->setPercentage(0);
    };
    mixerLine = SlotCooker(this, cfg(), t4item::kSpooktacularShake, mixers, hooks);

    Plating::Params plating;
    plating.targets = rowOf(shakePlates);
    // A plate takes a shake only when it is at step 0, not busy and holds no shake part yet.
    plating.accepts = [](MSSprite* plate) {
        return plate->getActionStep() == 0 && !plate->getIsBusy() && partCount(plate, kShake) == 0;
    };
    plating.show = [](MSSprite* plate, MSSprite*) {
        addPart(plate, kShake);
        const Vec2 c = centreOf(plate);
        if (auto* slide = dynamic_cast<MSSprite*>(plate->getChildByName("slide"))) {
            slide->setActionStep(slide->getActionStep() + 1);  // two steps for this piece
            // The piece drops 30 down to the centre in 0.1 s.
            slide->setPosition(c + Vec2(0, 30));
            slide->runAction(MoveTo::create(0.1f, c));
        }
        if (Node* grow = plate->getChildByName("grow")) {
            // Flattened to no height, this piece waits out the 0.1 s of the drop and then rises to
            // full size over 2 s.
            grow->setScaleY(0);
            grow->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(2.0f, 1.0f)));
        }
    };
    // Hands over the burnt layer as the food to throw away, or the mixer itself if it has no such
    // layer. The layer may still be fading in, so its actions are stopped and it is made fully
    // opaque first.
    plating.burntFood = [](MSSprite* mixer) {
        Node* burnt = mixer->getChildByTag(slot::kBurnt);
        if (!burnt) return mixer;
        burnt->stopAllActions();
        burnt->setOpacity(255);
        burnt->setVisible(true);
        return static_cast<MSSprite*>(burnt);
    };
    plating.sound = "extra item add_VFT.mp3";
    mixerPlating = Plating(this, plating);
}

void T4_CottonCandy::registerShakeStations() {
    // Its parts 4 to 6 hop 0.05 s apart, the storage itself still; those
    // still hopping from the last tap do not hop again.
    stations.add(feedStorageLessonEveryTap(
        this, {.storage = shakeStorage,
               .feeds = {.station = kMixer1},
               .line = &mixerLine,
               .hop = {.stagger = 0.05f, .only = "hop", .body = StorageHop::Body::Still}}));

    // The shake toppings wait while their storage is busy.
    auto shakeTopping = [this](MSSprite* storage, const ToppingRule& rule,
                               std::function<void(MSSprite*)> look) {
        // The rule is captured by reference and used at later taps, so it must outlive the
        // station, as the constants passed below do.
        return toppingRow({.storage = storage,
                           .dishes = shakePlates,
                           .rule = rule,
                           .tap = [this, &rule, look](MSSprite* st) {
                               // Checked before anything else, so a tap on a busy storage adds no
                               // topping and plays no topping sound.
                               if (refuseBusyTap(st)) return;
                               addTopping({st, rowOf(shakePlates),
                                           [&rule](MSSprite* d) { return rule.accepts(d); }, look},
                                          "topping add.mp3", kNoHop);
                           }});
    };
    stations.add(shakeTopping(strawberryStorage, kStrawberryRule, [](MSSprite* plate) {
        // The berry then grows to full size and hops 30 high, both within 0.3 s, so it lands on
        // the centre just as it is fully grown.
        showParts(plate, kStrawberry, 0.3f);
        const Vec2 c = centreOf(plate);
        for (Node* part : plate->getChildren())
            if (part->getTag() == kStrawberry)
                part->runAction(
                    Spawn::create(ScaleTo::create(0.3f, 1.0f), JumpTo::create(0.3f, c, 30, 1)));
    }));
    stations.add(shakeTopping(strawStorage, kStrawRule, [](MSSprite* plate) {
        showParts(plate, kStraw, 0.3f);
        for (Node* part : plate->getChildren())
            if (part->getTag() == kStraw) part->runAction(ScaleTo::create(0.2f, 1.0f));
    }));

    stations.add(platedCookerRow(
        this, {.slots = mixers,
               .item = t4item::kSpooktacularShake,
               .plates = shakePlates,
               .part = kShake,
               .plate = [this](MSSprite* mixer) { mixerPlating.tap(mixer); },
               .anyStep = true,
               .reset = {.after = [this](MSSprite* mixer) { mixerAtRest(mixer); }}}));
    // The rules are passed by address and so must be a lasting object. A plate with shake and
    // strawberry but no straw, for example, fits the rule of recipe 502.
    stations.add(dishRow(this, {.dishes = shakePlates,
                                .item = t4item::kSpooktacularShakePlate,
                                .dish = {.rules = &kShakeRules, .partItems = kShakeItems}}));
}

// A reset mixer: quiet, its berry at its first frame, its liquid hidden.
void T4_CottonCandy::mixerAtRest(MSSprite* mixer) {
    // The mixers' index counts from 1, the arrays from 0.
    const int k = mixer->getIndex() - 1;
    // The running sound loops, so it would go on after a reset if it were not stopped by its id;
    // -1 then marks that none is playing.
    stopEffect(mixerSoundIds[k]);
    mixerSoundIds[k] = -1;
    mixerBerries[k]->setSpriteFrame("T4_MilkShakeBerryAnim1.png");
    mixerLiquids[k]->stopAllActions();
    mixerLiquids[k]->setPercentage(0);
    mixerLiquids[k]->setVisible(false);
}

void T4_CottonCandy::startMixer(MSSprite* mixer, float t) {
    const int k = mixer->getIndex() - 1;
    const float s = kMixers.scale[k];
    // A round takes 0.15 s and ends at the resting scale. For the front mixer, with s = 1, it goes
    // through (0.99, 1.02), (1.01, 0.98) and (1, 1), so it widens as it flattens.
    Action* wobble = RepeatForever::create(Sequence::create(
        ScaleTo::create(0.05f, s - 0.01f, s + 0.02f), ScaleTo::create(0.05f, s + 0.01f, s - 0.02f),
        ScaleTo::create(0.05f, s, s)));
    // The tag lets the wobble be stopped by itself, leaving other actions on the mixer alone.
    wobble->setTag(kWobble);
    mixer->runAction(wobble);
    MSSprite* berry = mixerBerries[k];
    berry->stopAllActions();
    // The callback keeps a bare pointer, which stays good because the scene's member berryLoop
    // holds the animation; that member must not be replaced while a mixer runs.
    Animation* loop = berryLoop.get();
    // The loop is started by a callback at the end of the intro. If the berry's actions are
    // stopped before that, the loop does not start either.
    berry->runAction(
        Sequence::create(Animate::create(berryIntro.get()), CallFunc::create([berry, loop] {
                             berry->runAction(RepeatForever::create(Animate::create(loop)));
                         })));
    ProgressTimer* liquid = mixerLiquids[k];
    liquid->stopAllActions();
    liquid->setVisible(true);
    liquid->setPercentage(0);
    // The fill takes the whole cook time, so a full mixer is the player's sign that the shake is
    // done.
    liquid->runAction(ProgressFromTo::create(t, 0.0f, 100.0f));
    mixerSoundIds[k] = playSound("mixer run_truck 1.mp3", true);
}

void T4_CottonCandy::mixerCooked(MSSprite* mixer, float b, bool burning) {
    const int k = mixer->getIndex() - 1;
    // Sound and berry stop as soon as the shake is ready, whether or not it can burn.
    stopEffect(mixerSoundIds[k]);
    mixerSoundIds[k] = -1;
    mixerBerries[k]->stopAllActions();
    mixerBerries[k]->setSpriteFrame("T4_MilkShakeBerryAnim1.png");
    // With no burning ahead the mixer comes to rest here, and its scale is set again because the
    // wobble may stop mid-stretch. Otherwise the onBurnt hook does this.
    if (!burning) {
        mixer->stopActionByTag(kWobble);
        mixer->setScale(kMixers.scale[k]);
        return;
    }
    // The burnt liquid shows through in the second half of the burn time;
    // the mixer wobbles on until the shake burns.
    if (Node* burnt = mixer->getChildByTag(slot::kBurnt)) {
        // The layer is made visible but transparent before its fade. With a burn time of 6 s it
        // begins to show after 3 s and is opaque at 6 s.
        burnt->stopAllActions();
        burnt->setOpacity(0);
        burnt->setScale(1);
        burnt->setVisible(true);
        fadeAfter(burnt, 0.5f * b, 0.5f * b, 255);
    }
}
