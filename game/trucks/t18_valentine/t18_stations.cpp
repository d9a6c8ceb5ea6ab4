// The valentine kitchen's cooking lines: the pancake pans with their plates
// and toppings, the rose-apple tart oven with its plates, and the sweets.
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stacked_layers.h"
#include "trucks/t18_valentine/t18_cfg.h"
#include "trucks/t18_valentine/t18_kitchen_parts.h"
#include "trucks/t18_valentine/t18_valentine.h"

using namespace engine;
using namespace t18parts;

namespace {

// A station picture stem1.png with its overlays stem2 .. stem<last> laid
// over it; locked while the item lockItem (-1: none) is not owned. Unlike
// storageSprite the overlays lie by their corners with no reset tag and it
// is not marked ready.
MSSprite* dressed(Node* parent, TruckConfig* cfg, const char* stem, int last, const Vec2& at, int z,
                  int identity, int lockItem) {
    // The first picture is the station itself; the rest become its children in picture order, all
    // at z 1. setupPanCake counts on that order: with last at 5, the second child is picture 3 and
    // the last child is picture 5.
    MSSprite* s = stationSprite(parent, numbered(stem, 1), at, z, 0, identity);
    for (int n = 2; n <= last; ++n)
        cornerLayer(s, numbered(stem, n), Vec2(0, 0), 1, slot::kKeep, true);
    if (lockItem >= 0 && cfg->getItemDetails(lockItem).level < 1) lockStation(s);
    return s;
}

// Over a pan that cooks long enough, the bowl pours the batter in three
// drops in 2.1 s (each drop swells one of the pours Raw1 to Raw3); the raw
// batter starts to fade at 1.8 s as the pancake fries in.
constexpr float kPourLasts = 1.8f;

// t is the pan's whole cooking time and must be above kPourLasts, because both fades last t -
// kPourLasts: at t = 5 the raw batter fades out and the pancake fades in from 1.8 s to 5 s.
// setupPanCake checks this before it calls here.
void pourBatter(MSSprite* pan, float t) {
    // Clears what the last round left on the raw pictures, which end it faded to 0. Full opacity
    // at scale 0 keeps each pour unseen until its own drop makes it swell.
    forChildren(pan, slot::kRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setVisible(true);
        raw->setScale(0);
        raw->setPosition(Vec2(0, 0));
        raw->runAction(
            Sequence::create(DelayTime::create(kPourLasts), FadeOut::create(t - kPourLasts)));
    });
    forChildren(pan, slot::kCooked, [t](Node* cooked) {
        cooked->stopAllActions();
        cooked->setOpacity(0);
        cooked->setVisible(true);
        cooked->setScale(1);
        cooked->setPosition(Vec2(0, 0));
        cooked->runAction(
            Sequence::create(DelayTime::create(kPourLasts), FadeIn::create(t - kPourLasts)));
    });
    Node* bowl = pan->getChildByName("PourBowl");
    if (!bowl) return;
    Node* drop = bowl->getChildByName("Drop");
    Node* stream = bowl->getChildByName("Stream");
    // Builds the action for drop k, from 1 to 3. The drop in the bowl shrinks from 1 to 0.75, 0.5
    // and then 0, and slides by (-1, -4) each time, so after three pours it lies at (81, 42) with
    // nothing left to see.
    auto dropOf = [pan, drop, stream](int k) {
        return CallFunc::create([pan, drop, stream, k] {
            // The first drop puts the drop and the stream back in place, since a finished pour
            // leaves the drop at scale 0 and 12 lower.
            if (k == 1) {
                drop->setScale(1);
                drop->setPosition(Vec2(84, 54));
                stream->setPosition(Vec2(83, 38));
            }
            stream->setVisible(true);
            const float size[3] = {0.75f, 0.5f, 0};
            drop->runAction(Spawn::create(ScaleTo::create(0.3f, size[k - 1]),
                                          MoveBy::create(0.3f, Vec2(-1, -4))));
            // The pours are found by the names given in setupPanCake. Swelling changes the scale
            // alone, so it can run beside the delayed fade already set on the same picture.
            if (Node* pour = pan->getChildByName("Raw" + std::to_string(k))) {
                pour->setVisible(true);
                pour->setScale(0);
                pour->runAction(ScaleTo::create(0.3f, 1));
            }
        });
    };
    auto hideStream = [stream] {
        return CallFunc::create([stream] { stream->setVisible(false); });
    };
    // Drops whatever is left of an earlier pour, so that two sequences do not move the bowl at
    // once.
    bowl->stopAllActions();
    bowl->setPosition(Vec2(47, 100));
    // The drops fall at 0.2, 0.9 and 1.6 s. Each tilt to 0 takes 0.3 s, as long as the drop's
    // shrinking and the pour's swelling, so one drop is done before the next begins. The third
    // pour is full at 1.9 s, just after the fades have begun, and the bowl hides at 2.1 s.
    bowl->runAction(Sequence::create(
        {Show::create(), MoveTo::create(0.2f, Vec2(75, 131)), dropOf(1), RotateTo::create(0.3f, 0),
         hideStream(), RotateTo::create(0.2f, 15), MoveTo::create(0.2f, Vec2(30, 132)), dropOf(2),
         RotateTo::create(0.3f, 0), hideStream(), RotateTo::create(0.2f, 15),
         MoveTo::create(0.2f, Vec2(53, 102)), dropOf(3), RotateTo::create(0.3f, 0), hideStream(),
         RotateTo::create(0.2f, 15), Hide::create()}));
}

// How cooked food comes onto its plate: shown at `from` at scale 0, it moves
// to `via` while it grows, then settles onto the plate's origin when
// `settle` is set; each base picture `stagger` after the one before.
struct Landing {
    // With settle at 0 the closing move is left out, so via must then be the resting place itself,
    // as it is for the tart. A settle above 0 adds a last move from via to (0, 0).
    Vec2 from, via;
    float move, grow, settle, stagger;
};
// A pancake hops 50 up and drops back; a tart drops from 30 above, growing
// in at once.
constexpr Landing kPancakeLanding{Vec2(0, 0), Vec2(0, 50), 0.12f, 0.12f, 0.08f, 0.015f};
constexpr Landing kTartLanding{Vec2(0, 30), Vec2(0, 0), 0.07f, 0.03f, 0, 0.02f};

// Shows every picture of one base part on the plate, each with its own landing. The four pancake
// pictures start at 0, 0.015, 0.03 and 0.045 s and take 0.12 + 0.08 s each, so the last is down at
// 0.245 s.
void plateBase(MSSprite* plate, int baseTag, const Landing& how) {
    float d = 0;
    for (MSSprite* base : childrenTagged(plate, baseTag)) {
        base->stopAllActions();
        base->setScale(0);
        base->setVisible(true);
        base->setPosition(how.from);
        base->setActionStep(base->getActionStep() + 1);
        FiniteTimeAction* land =
            Spawn::create(MoveTo::create(how.move, how.via), ScaleTo::create(how.grow, 1.0f));
        if (how.settle > 0) land = Sequence::create(land, MoveTo::create(how.settle, Vec2(0, 0)));
        base->runAction(Sequence::create(DelayTime::create(d), land));
        d += how.stagger;
    }
    TapEffect(plate);
}

// The pans and their plates, front to back, numbered from slot 0.
const SpriteRowSpec kPans{"T18_PanCakePan1.png",
                          {Vec2(874, 168), Vec2(842, 251), Vec2(812, 328)},
                          {1.0f, 0.9f, 0.8f},
                          8,
                          {9, 8, 7},
                          0,
                          0};
// The identities start at 11, which is kPanCakePlate1 in t18station, and 3 is the item number that
// registerPanCakeStations also gives for this row. A change to either has to be made in both
// places.
const SpriteRowSpec kPanCakePlates{"T18_PanCakePlate1.png",
                                   {Vec2(730, 169), Vec2(715, 253), Vec2(700, 333)},
                                   {1.0f, 0.9f, 0.8f},
                                   11,
                                   {9, 8, 7},
                                   3,
                                   0};
// The pancakes, which land about their own point, with their chocolate
// syrup, kiwis and cherries.
constexpr Vec2 kPancakePivot{0.4f, 0.4f};
// clang-format off
constexpr DishLayer kPanCakePlateLayers[] = {
    {2, kPancake, 1, kPancakePivot},
    {3, kPancake, 1, kPancakePivot},
    {4, kChocolateSyrup, 1, kCentrePivot},
    {5, kPancake, 1, kPancakePivot},
    {6, kChocolateSyrup, 1, kCentrePivot},
    {7, kPancake, 1, kPancakePivot},
    {8, kChocolateSyrup, 1, kCentrePivot},
    {9, kKiwi, 1, kCentrePivot},
    {10, kKiwi, 1, kCentrePivot},
    {11, kKiwi, 1, kCentrePivot},
    {12, kCherry, 1, kCentrePivot},
    {13, kCherry, 1, kCentrePivot},
    {14, kCherry, 1, kCentrePivot},
    {15, kCherry, 1, kCentrePivot},
    {16, kCherry, 1, kCentrePivot},
};
// clang-format on

}  // namespace

// --- Pancakes ----------------------------------------------------------------------

void QorT18_Valentine::setupPanCake() {
    // Without recipe 501 nothing of this cooking line is built and its stations are not
    // registered, so the members set below stay as they were.
    if (!owned(501)) return;
    // Each pan comes before its plate at one z.
    pans = spriteRow(kPans);
    panCakePlates = spriteRow(kPanCakePlates, "T18_PanCakePlate", kPanCakePlateLayers);
    for (MSSprite* pan : pans) {
        // Pictures 2 to 4 are the three pours of raw batter, each swelling
        // about its own point as it lands.
        const char* pours[3] = {"Raw3", "Raw2", "Raw1"};
        const Vec2 pourAnchors[3] = {Vec2(0.52f, 0.52f), Vec2(0.34f, 0.75f), Vec2(0.7f, 0.74f)};
        for (int n = 2; n <= 10; ++n) {
            // Pictures 2 to 4 are raw, 5 to 7 cooked and 8 to 10 burnt. Each lies at z n + 1, so
            // from 3 to 11, under the steam and smoke at 22 and the bowl at 23. The first pour,
            // Raw1, is picture 4 and so the topmost of the raw ones.
            const int tag = n <= 4 ? slot::kRaw : n <= 7 ? slot::kCooked : slot::kBurnt;
            MSSprite* layer =
                cornerLayer(pan, numbered("T18_PanCakePan", n), Vec2(0, 0), n + 1, tag, false,
                            n <= 4 ? pourAnchors[n - 2] : Vec2(0.5f, 0.5f));
            if (n <= 4) layer->setName(pours[n - 2]);
        }
        emitter(pan, SteamPlistData, Vec2(70, 85), 22, 0.85f, slot::kSteam, false);
        emitter(pan, BurnPlistData, Vec2(70, 85), 22, 0.85f, slot::kSmoke, false);
        // The bowl waits hidden; every pour moves it to its start (47, 100)
        // before showing it.
        MSSprite* bowl = createTPSprite(pan, "T18_PanCakeStorage6.png", Vec2(791, 365), 23);
        bowl->setRotation(15);
        bowl->setTag(slot::kKeepShown);
        bowl->setVisible(false);
        // pourBatter looks up the bowl, the drop and the stream by name. It tests only whether the
        // bowl is there, so the other two must be made along with it, under the names used here.
        bowl->setName("PourBowl");
        MSSprite* drop = createTPSprite(bowl, "T18_PanCakeStorage6_1.png", Vec2(84, 54), 23);
        drop->setRotation(-12);
        drop->setScale(0);
        drop->setName("Drop");
        MSSprite* stream = createTPSprite(bowl, "T18_PanCakeStorage6_2.png", Vec2(83, 38), 23);
        stream->setRotation(-12);
        stream->setVisible(false);
        stream->setName("Stream");
    }
    lockRow(kPans, pans, cfg());
    lockRow(kPanCakePlates, panCakePlates, cfg());

    batterStorage = dressed(playArea, cfg(), "T18_PanCakeStorage", 5, Vec2(903, 69), 11, 4, -1);
    // The last overlay, picture 5, is the one that stirs. If that child is not a sprite the cast
    // gives null and the storage simply stays still.
    if (auto* stir = dynamic_cast<MSSprite*>(batterStorage->getChildren().back())) {
        const Vec2 p(3, -10);
        stir->setPosition(p);
        // Six strokes on curves, out and back, then a rest.
        const BezierConfig out{p, p + Vec2(-40, 14), p + Vec2(-10, 28)};
        const BezierConfig back{p + Vec2(10, 28), p + Vec2(20, 14), p};
        stir->runAction(RepeatForever::create(Sequence::create(
            Repeat::create(
                Sequence::create(
                    Spawn::create(BezierTo::create(0.5f, out), RotateTo::create(0.5f, -10)),
                    Spawn::create(BezierTo::create(0.5f, back), RotateTo::create(0.5f, 10))),
                6),
            RotateTo::create(0.3f, 0), DelayTime::create(5))));
    }
    MSSprite* batter = static_cast<MSSprite*>(batterStorage->getChildren().at(1));
    // The batter's bubbles lie by their corner at (12, 26) on it.
    MSSprite* bubbles =
        cornerLayer(batter, "T18_PanCakeStorage3_1.png", Vec2(12, 26), 1, slot::kKeep, true);
    bubbles->runAction(frameLoop("T18_PanCakeStorage3_", 1, 16, 0.1f));
    // The last number in each of these calls is the item that unlocks the box: 12, 9 and 11 are
    // also the items that registerPanCakeStations ties to the kiwi, cherry and syrup parts of the
    // plate.
    kiwiTopping = dressed(playArea, cfg(), "T18_PanCakeKivi", 8, Vec2(537, 56), 10, 5, 12);
    cherryTopping = dressed(playArea, cfg(), "T18_PanCakeCherry", 8, Vec2(786, 59), 10, 6, 9);
    // The cherry box's front stays put while the cherries hop.
    stayStill(cherryTopping, {8});
    chocolateSyrup = dressed(playArea, cfg(), "T18_PanCakeChocolate", 6, Vec2(661, 60), 10, 7, 11);
    panCakeSprites = {panCakePlates[0], panCakePlates[1], panCakePlates[2], batterStorage,
                      chocolateSyrup,   kiwiTopping,      cherryTopping,    pans[0],
                      pans[1],          pans[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* pan, float t, float, bool) {
        runAction(SoundAction::create("meat fry_truck 12.mp3", t, 0));
        restartParticles(pan, slot::kSteam);
        // A cook of 1.8 s or less leaves no time for the pour: at t = 1.5 the fades would have to
        // last -0.3 s. Such a pan gets the plain fade and no bowl.
        if (t > kPourLasts)
            pourBatter(pan, t);
        else
            rawFadesToCooked(pan, t);
    };
    hooks.onCooked = cookedFadesToBurnt;
    // The cooker and the plating have to be set before registerPanCakeStations runs, since it
    // hands the addresses of panLine and panPlating to the stations.
    panLine = SlotCooker(this, cfg(), 0, pans, false, hooks);
    Plating::Params plating;
    plating.targets = rowOf(panCakePlates);
    plating.show = [](MSSprite* plate, MSSprite*) { plateBase(plate, kPancake, kPancakeLanding); };
    panPlating = Plating(this, plating);
    registerPanCakeStations();
}

// --- Rose-apple tarts --------------------------------------------------------------

void QorT18_Valentine::setupRoseApple() {
    if (!owned(509)) return;
    createTPSprite(playArea, "T18_RoseAppleOven1.png", Vec2(291, 237), 9);
    const Vec2 ovenAt[3] = {Vec2(308, 151), Vec2(297, 218), Vec2(285, 286)};
    const Vec2 plateAt[3] = {Vec2(573, 170), Vec2(572, 259), Vec2(572, 340)};
    const float plateScale[3] = {1.0f, 0.9f, 0.8f};
    const Item oven = cfg()->getItemDetails(1);
    // How many oven slots are open at the oven's level; an empty list opens all three. Level 0
    // counts as level 1, which keeps the index from falling below 0. With counts {1, 2, 3} and
    // level 2 this reads entry 1, so slots 0 and 1 are open and slot 2 gets the lock.
    const int open = oven.count.empty() ? 3 : oven.count[std::max(oven.level, 1) - 1];
    for (int s = 0; s < 3; ++s) {
        // The slot index s is what the hooks below use to find the matching front and glow, and 17
        // + s gives the identities kOven1 to kOven3.
        MSSprite* slot = stationSprite(playArea, numbered("T18_RoseAppleOvenForTap", s + 1),
                                       ovenAt[s], 9, s, 17 + s);
        const int tags[3] = {slot::kRaw, slot::kCooked, slot::kBurnt};
        for (int k = 5; k <= 7; ++k) {
            cornerLayer(slot, numbered("T18_RoseAppleOven", k), Vec2(27, -7), k - 2, tags[k - 5],
                        false);
        }
        emitter(slot, SteamPlistData, Vec2(79, 31), 6, 0.65f, slot::kSteam, false);
        emitter(slot, BurnPlistData, Vec2(79, 31), 6, 0.65f, slot::kSmoke, false);
        // Added after the slot at the same z 9, so this part of the oven lies over the tarts, and
        // the front at z 10 lies over both.
        createTPSprite(playArea, numbered("T18_RoseAppleOven", s + 2), Vec2(291, 237), 9);
        MSSprite* front =
            createTPSprite(playArea, "T18_RoseAppleOven9.png", ovenAt[s] + Vec2(-18, -5), 10);
        const Size size = front->getContentSize();
        MSSprite* red = createTPSprite(front, "T18_RoseAppleOvenRedImg.png",
                                       Vec2(size.width / 2, size.height / 2), -1);
        red->setVisible(false);
        // A slot that is not open takes picture 8, the front also shown while tarts bake, with the
        // lock on top of it.
        if (s >= open) {
            front->setTexture("T18_RoseAppleOven8.png");
            createTPSprite(front, "T18_RoseAppleOvenLock.png", Vec2(93, 29), 0);
        }
        ovens[s] = slot;
        ovenFronts[s] = front;
        ovenRedImages[s] = red;

        MSSprite* plate = stationSprite(playArea, "T18_RoseApplePlate1.png", plateAt[s], 9 - s, s,
                                        20 + s, plateScale[s]);
        for (int n = 2; n <= 6; ++n)
            cornerLayer(plate, numbered("T18_RoseApplePlate", n), Vec2(0, 0), 1,
                        n == 2   ? kTart
                        : n == 3 ? kIceCream
                                 : kApple,
                        false, n >= 4 ? Vec2(0.5f, 0.6f) : Vec2(0.5f, 0.5f));
        roseApplePlates[s] = plate;
    }
    lockSlotsAbove(ovens, cfg(), 1);
    lockSlotsAbove(roseApplePlates, cfg(), 4);
    createTPSprite(playArea, "T18_BGUpPart.png", Vec2(398, 161), 10);
    appleTopping = dressed(playArea, cfg(), "T18_RoseAppleApple", 10, Vec2(455, 311), 10, 15, 13);
    // Apples 4 and 6 are the ones that hop when one is taken.
    hopping(appleTopping, {4, 6});
    iceCreamBowl = dressed(playArea, cfg(), "T18_RoseAppleICBowl", 7, Vec2(446, 203), 10, 16, 10);
    // The bowl's pictures 6 and 7 stay put while the scoops hop.
    stayStill(iceCreamBowl, {6, 7});
    roseAppleStorage =
        dressed(playArea, cfg(), "T18_RoseAppleStorage", 7, Vec2(326, 37), 10, 14, -1);
    roseAppleSprites = {roseApplePlates[0], roseApplePlates[1], roseApplePlates[2],
                        roseAppleStorage,   appleTopping,       iceCreamBowl,
                        ovens[0],           ovens[1],           ovens[2]};

    SlotCooker::Hooks hooks;
    hooks.onStart = [this](MSSprite* slot, float t, float, bool) {
        playSound("oven door 2_truck 6.mp3", false);
        runAction(SoundAction::create("oven run 2_truck 6.mp3", t, 0));
        restartParticles(slot, slot::kSteam);
        rawFadesToCooked(slot, t);
        // The raw tarts pop in one after another as they go in.
        float d = 0;
        for (MSSprite* raw : childrenTagged(slot, slot::kRaw)) {
            raw->setScale(0);
            raw->runAction(Sequence::create(DelayTime::create(d), ScaleTo::create(0.05f, 1.0f)));
            d += 0.025f;
        }
        const int i = slot->getIndex();
        MSSprite* front = ovenFronts[i];
        front->stopAllActions();
        // The front changes at 0.1 s, when a raw tart that starts at once has already popped in
        // over its 0.05 s, so it is seen going in.
        front->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([front] {
                                              front->setTexture("T18_RoseAppleOven8.png");
                                          })));
        MSSprite* red = ovenRedImages[i];
        red->stopAllActions();
        red->setOpacity(0);
        red->runAction(Sequence::create(
            DelayTime::create(0.1f), Show::create(), CallFunc::create([red] {
                // An endless action cannot be a step of a sequence, so a callback starts it. The
                // first round climbs from 0 to 120 and on to 255; later rounds dip from 255 to 120
                // and come back. With the rest of 0.5 s a round takes 1.5 s.
                red->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.5f, 120),
                                                                      FadeTo::create(0.5f, 255),
                                                                      DelayTime::create(0.5f))));
            })));
    };
    hooks.onCooked = cookedFadesToBurnt;
    // The glow is not stopped when the tarts are cooked. It ends here or, if the slot is emptied
    // sooner, in the afterReset that registerRoseAppleStations gives the oven row.
    hooks.onBurnt = [this](MSSprite* slot) {
        const int i = slot->getIndex();
        ovenRedImages[i]->stopAllActions();
        ovenRedImages[i]->setVisible(false);
        // Also drops a front change still waiting out its 0.1 s, which would otherwise put picture
        // 8 back.
        ovenFronts[i]->stopAllActions();
        ovenFronts[i]->setTexture("T18_RoseAppleOven9.png");
        restartParticles(slot, slot::kSmoke);
        stopParticles(slot, slot::kSteam);
    };
    ovenLine = SlotCooker(this, cfg(), 1, ovens, false, hooks);
    Plating::Params plating;
    plating.targets = rowOf(roseApplePlates);
    plating.show = [](MSSprite* plate, MSSprite*) { plateBase(plate, kTart, kTartLanding); };
    ovenPlating = Plating(this, plating);
    registerRoseAppleStations();
}

// --- Sweets ------------------------------------------------------------------------

void QorT18_Valentine::setupSweet() {
    if (!owned(514)) return;
    biscuitStorage = dressed(playArea, cfg(), "T18_SweetBiscuits", 6, Vec2(1026, 178), 9, 26, 14);
    marshmallowStorage =
        dressed(playArea, cfg(), "T18_SweetMarshmellow", 7, Vec2(1017, 93), 3, 27, 15);
    sweetChocolate = dressed(playArea, cfg(), "T18_SweetChocolate", 6, Vec2(987, 250), 8, 28, 6);
    // Each box's front stays put while its sweets hop.
    stayStill(biscuitStorage, {6});
    stayStill(marshmallowStorage, {6, 7});
    stayStill(sweetChocolate, {6});
    sweetPlate = stationSprite(playArea, "T18_SweetPlate1.png", Vec2(949, 330), 7, 0, 29);
    for (int n = 2; n <= 15; ++n) {
        // Pictures 2 and 3 are chocolate, 5 to 10 biscuits and 12 to 14 marshmallows, hidden until
        // they are added. That leaves 4, 11 and 15 as kKeep, shown from the start. All share z 1,
        // so the order of this loop decides which lies over which.
        const int tag = n <= 3               ? kChocolate
                        : n >= 5 && n <= 10  ? kBiscuit
                        : n >= 12 && n <= 14 ? kMarshmallow
                                             : slot::kKeep;
        cornerLayer(sweetPlate, numbered("T18_SweetPlate", n), Vec2(0, 0), 1, tag,
                    tag == slot::kKeep);
    }
    sweetSprites = {marshmallowStorage, biscuitStorage, sweetChocolate, sweetPlate};
    registerSweetStations();
}
