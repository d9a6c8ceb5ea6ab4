/*
 * Runs a truck's kitchen layer: it builds the panels and stations in queued parts, turns touches
 * into station taps, and drives the cooking bars, the dustbin flight and the lessons. A lifted
 * finger goes to routeTap, which tries the tap groups in order and runs the tap of the station it
 * finds. Stations are looked up by sprite first and by identity second, and both serving and the
 * end of a dustbin flight lead to resetItem. checkForHint starts a lesson or closes the last one,
 * and its first call also sets the stations filling.
 */
#include "trucks/framework/truck_layer.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "core/double_tap.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/popup_effects.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/truck_registry.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/log.h"
#include "engine/progress_timer.h"
#include "engine/staged_build.h"
#include "level/boost_top_panel.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/stations.h"

using namespace engine;

namespace {

// Tags by which the bar code finds a bar's children again; their drawing order is given apart from
// these in makeProgressBar.
constexpr int kBarTimer = 1030;
constexpr int kBarTop = 1010;
constexpr int kBarFlame = 1020;
// Measured in the layer's own space, as the touch points are converted to it before they are
// compared.
constexpr float kDoubleTapDistance = 50;
// Food flying to the dustbin draws above the rest of the kitchen.
constexpr float kDustbinFlightZ = 1;

// An item's position is in its parent's space, so the parent converts it; an item without a parent
// gives its position as it stands.
Vec2 worldPositionOf(Node* item) {
    Node* parent = item->getParent();
    return parent ? parent->convertToWorldSpace(item->getPosition()) : item->getPosition();
}

}  // namespace

TruckLayer::~TruckLayer() {
    unloadSound(soundNames);
    unloadSound(getUICommonSoundList());
}

std::vector<std::string> TruckLayer::truckTextures() const {
    return numberedNames("CommonProgressFire", 1, 10);
}

// The work handed to buildPart can run on later frames, so a caller can't count on the booster
// panel or the kitchen being there when this returns true.
bool TruckLayer::initTruck() {
    if (!Layer::init()) return false;
    autoActionsStarted = false;
    soundNames = truckSounds();
    preloadSound(soundNames);
    preloadSound(getUICommonSoundList());
    for (const std::string& picture : truckTextures())
        if (!cachePicture(picture))
            engine::log("truck %d: no picture %s to cache", truckNumber, picture.c_str());
    // Copied into the callback, which runs 0.2 s later and so needs nothing of `params` by then.
    const std::string music = params.music;
    runAction(Sequence::create(DelayTime::create(0.2f),
                               CallFunc::create([music] { playMusic(music, true); })));
    // Comes before the panels and the kitchen are made, so that the item table and the orders are
    // in place when those are built.
    runConfigSetUps();

    touchListener.reset(EventListenerTouchOneByOne::create());
    // Touches also reach the listeners behind this one, although onTouchesBegan claims each touch
    // by returning true. Without that claim the moved and ended calls would not come.
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener.get(), this);
    // Touches stay off until the timer below fires a second later.
    touchListener->setEnabled(false);
    scheduleOnce([this](float) { EnableTouch(); }, 1.0f, "EnableTouch");

    // The panels build a part a frame under the loading overlay; the kitchen
    // follows in parts of its own, in the same order as a direct build.
    topPanel = PATopPanel::create();
    addChild(topPanel, 9, kTagLevelController);
    buildPart([this] {
        boostPanel = BoostTopPanel::create();
        addChild(boostPanel, 100, kTagBoosterBar);
    });
    buildPart([this] { buildKitchen(); });
    return true;
}

// Makes the layer and the sound timer before setupPlayArea, so the kitchen's set-up has a
// `playArea` to add to. The closing part is queued after the set-up, behind the parts the set-up
// queued itself.
void TruckLayer::buildKitchen() {
    playArea = Layer::create();
    // Named so that a script can tell the kitchen's stations from the order
    // bubbles above them, which show the same dishes ("kitchen/shows=Ribs").
    playArea->setName("kitchen");
    addChild(playArea, 10);
    // A sprite kept off screen just to run the dustbin's delayed sound: stopping its actions drops
    // a waiting sound and leaves the layer's own actions alone.
    soundTimer = MSSprite::create();
    soundTimer->setPosition(style::kOffScreen);
    soundTimer->setAll(0, 0, false, false, false, 0, -1);
    playArea->addChild(soundTimer, 3);
    // A kitchen may build its stations in parts of their own: what follows
    // waits for them. Its set-up registers every station afresh.
    stations.clear();
    setupPlayArea();
    buildPart([this] {
        std::vector<SpriteFrame*> frames;
        for (int i = 1; i <= 10; ++i)
            frames.push_back(getSpriteFrame("CommonProgressFire" + std::to_string(i) + ".png"));
        // Ten frames of 0.03 s: one round of the flame takes 0.3 s.
        fireAnimation = Animation::createWithSpriteFrames(frames, 0.03f);

        if (!isIphone5) setScaleY(0.75f);
        // Added to the x the layer already has, so this part must run once for each layer; a
        // second run would shift it again.
        setPositionX(getPositionX() + WidthAdjust);
        if (params.hidesBanner) scheduleUpdate();
    });
}

// The leading `::` is needed: inside the class the plain name finds this one-argument member and
// hides the free function.
bool TruckLayer::owned(int id) const { return ::owned(truckNumber, id); }

// Runs only where `params.hidesBanner` scheduled it, then checks on each frame, so a banner that
// comes up later is hidden too.
void TruckLayer::update(float) {
    if (BannerAdDisplay) demoClass::Hide_Banner();
}

// With no configuration registered it logs and returns, so neither the item table nor the orders
// are set up here.
void TruckLayer::runConfigSetUps() {
    TruckConfig* cfg = findTruckConfig(truckNumber);
    if (!cfg) {
        engine::log("truck %d: no configuration registered", truckNumber);
        return;
    }
    cfg->setCommonConfig();
    // Unlocking by reach comes before the item table is read, so an item the
    // player has just reached is not read at its old (locked) level.
    cfg->everyInit();
    cfg->setItemConfig();
    cfg->generateOrders(WhichLevel, WhichSubLevel);
}

// checkForHint calls this at the end of each of its runs; the flag lets just the first one
// through, until initTruck clears it. resetItem passes the same flag on, so a reset can tell
// whether filling has begun.
void TruckLayer::startAutoActions() {
    if (autoActionsStarted) return;
    autoActionsStarted = true;
    stations.startFilling();
    TruckConfig* cfg = findTruckConfig(truckNumber);
    for (const UnlockHint& hint : unlockHints())
        if (hint.storage && cfg && cfg->getItemDetails(hint.item).level > 0)
            HintForItems(this, hint.storage, truckNumber);
}

// The sprite itself is looked up first, because two sprites may share an identity and a lookup by
// identity alone could give the other one's station. The result is null when neither lookup finds
// one, and callers test for that.
const Station* TruckLayer::stationOf(const MSSprite* item) const {
    const Station* station = stations.stationOf(item);
    return station ? station : stations.find(item->getIdentity());
}

void TruckLayer::startAction(MSSprite* item) {
    const Station* station = stationOf(item);
    if (station && station->tap) station->tap(item);
}

void TruckLayer::resetItem(MSSprite* item) {
    // The item's own station where it has one: a sprite may share its identity.
    if (stations.stationOf(item)) return stations.reset(item, autoActionsStarted);
    // A sprite that is no station's own resets the station sprite bearing its identity instead.
    stations.reset(stations.sprite(item->getIdentity()), autoActionsStarted);
}

std::string TruckLayer::pickUpSound(MSSprite* dish) const {
    const Station* station = stationOf(dish);
    return station ? station->dish.pickUpSound : "";
}

// Rules decide the recipe where the dish's station has them. Without them the dish is put back to
// recipe -1 and not ready, whatever it held before.
void TruckLayer::updateRecipe(MSSprite* dish) {
    const Station* station = stationOf(dish);
    if (station && station->dish.rules) return applyRecipeRules(dish, *station->dish.rules);
    dish->setReceipe(-1);
    dish->setIsItemReady(false);
}

// The layer keeps the animation in `namedAnimations` and shares it through the cache only while it
// runs: at once if it is running now, otherwise when onEnter goes through the list.
void TruckLayer::addNamedAnimation(const std::string& name, const std::vector<std::string>& frames,
                                   float delay) {
    std::vector<SpriteFrame*> list;
    for (const std::string& f : frames) list.push_back(getSpriteFrame(f));
    namedAnimations.emplace_back(name, Animation::createWithSpriteFrames(list, delay));
    if (isRunning())
        AnimationCache::getInstance()->addAnimation(namedAnimations.back().second.get(), name);
}

void TruckLayer::onEnter() {
    Layer::onEnter();
    for (const auto& [name, animation] : namedAnimations)
        AnimationCache::getInstance()->addAnimation(animation.get(), name);
}

// Takes the names out of the shared cache but keeps the animations in the list, so that entering
// again puts them back. Removal goes by name, so a name used here should not be one that other
// code needs in the cache after this layer has left.
void TruckLayer::onExit() {
    for (const auto& [name, animation] : namedAnimations)
        AnimationCache::getInstance()->removeAnimation(name);
    Layer::onExit();
}

void TruckLayer::EnableTouch() {
    if (touchListener) touchListener->setEnabled(true);
}

void TruckLayer::DisableTouch() {
    if (touchListener) touchListener->setEnabled(false);
}

// --- Touches -------------------------------------------------------------

bool TruckLayer::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // The first touch opens a pair and starts its timer; a second touch closes it. It marks a
    // double tap when it lies less than 50 from the first: touches at (100, 100) and (130, 140)
    // are exactly 50 apart and make none.
    if (tapCount == 0) {
        doubletap::clear();
        firstTapPoint = touchPoint;
        tapCount = 1;
        unschedule("resetDoubleTap");
        scheduleOnce([this](float) { resetDoubleTap(); }, kDoubleTapTime, "resetDoubleTap");
    } else {
        secondTapPoint = touchPoint;
        if (firstTapPoint.distance(secondTapPoint) < kDoubleTapDistance) {
            // The timer must not fire now, as it would clear the mark before the finger lifts and
            // the tap is routed. The mark then stays until a new pair opens or a serve clears it.
            unschedule("resetDoubleTap");
            doubletap::mark();
        }
        tapCount = 0;
    }
    return true;
}

void TruckLayer::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

// The tap goes to what lies under the finger as it lifts, not where it came down. The double-tap
// mark was settled when the touch began, so a station's tap can already read it.
void TruckLayer::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    routeTap(touchPoint);
}

void TruckLayer::resetDoubleTap() {
    unschedule("resetDoubleTap");
    doubletap::clear();
    tapCount = 0;
}

void TruckLayer::setTapLists(std::vector<MSSprite*> direct,
                             std::vector<std::vector<MSSprite*>> lists) {
    // No places are given, so the row takes place 0 and is tried before the lists.
    setServeRows({std::move(direct)}, std::move(lists));
}

// Lays rows and lists out in the order routeTap tries them; a row's place is the number of the
// list it goes before, and a row without one takes 0. Rows A and B with lists L0 and L1 and places
// {1} give B, L0, A, L1.
void TruckLayer::setServeRows(std::vector<std::vector<MSSprite*>> rows,
                              std::vector<std::vector<MSSprite*>> lists,
                              const std::vector<std::size_t>& places) {
    tapGroups.clear();
    auto rowsBefore = [&](std::size_t list) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // A place beyond the last list is cut down to `lists.size()`; left as it was, it would
            // match no pass and the row would drop out of the groups.
            const std::size_t place = i < places.size() ? std::min(places[i], lists.size()) : 0;
            if (place == list) tapGroups.push_back({rows[i], true});
        }
    };
    for (std::size_t list = 0; list < lists.size(); ++list) {
        rowsBefore(list);
        tapGroups.push_back({lists[list], false});
    }
    // This last pass adds the rows that go after the last list, or the rows altogether when there
    // are no lists.
    rowsBefore(lists.size());
    // Moved only here, since `rowsBefore` holds a reference to `lists` and reads its size.
    tapLists = std::move(lists);
}

// Keeps one entry for a sprite: a second call replaces its rectangle, so hits can stop at the
// first match.
void TruckLayer::setHitRect(MSSprite* sprite, const Rect& rect, bool beyondPicture) {
    for (HitRect& h : hitRects)
        if (h.sprite == sprite) {
            h.rect = rect;
            h.beyondPicture = beyondPicture;
            return;
        }
    hitRects.push_back({sprite, rect, beyondPicture});
}

// `point` is in this layer's space and the rectangle in the sprite's, hence the way through world
// space. With `beyondPicture` the rectangle alone decides and may reach outside the picture;
// without it the point must pass isTapped as well, so the rectangle can only narrow the area.
bool TruckLayer::hits(MSSprite* sprite, const Vec2& point) {
    for (const HitRect& h : hitRects)
        if (h.sprite == sprite) {
            if (!h.beyondPicture && !isTapped(this, sprite, point)) return false;
            return h.rect.containsPoint(sprite->convertToNodeSpace(convertToWorldSpace(point)));
        }
    return isTapped(this, sprite, point);
}

// While a hint shows, a tap on the direct-serve row serves the hinted dish
// when it is ready, else nothing; otherwise the first ready one.
MSSprite* TruckLayer::directServeTarget(const std::vector<MSSprite*>& row, const Vec2& point) {
    if (!isHintAvailable) {
        const int i = IsDirectServeItemTapped(row, this, point, -1);
        return i >= 0 ? row[i] : nullptr;
    }
    // The first pass only asks whether the finger is on some usable sprite of the row; the second
    // picks by identity. So during a lesson a tap on a neighbouring dish serves the hinted one as
    // well.
    bool onRow = false;
    for (MSSprite* s : row) onRow = onRow || (s && isUsable(s) && hits(s, point));
    if (!onRow) return nullptr;
    for (MSSprite* s : row)
        if (s && s->getIdentity() == HintIdentity && isUsable(s) && s->getIsItemReady() &&
            !s->getIsBusy())
            return s;
    return nullptr;
}

// The first match in list order wins, so where sprites overlap the earlier one takes the tap. One
// that is partly faded is passed over, and checkForHintTap is asked last, once the point is known
// to hit.
MSSprite* TruckLayer::listTarget(const std::vector<MSSprite*>& list, const Vec2& point) {
    for (MSSprite* s : list)
        if (s && s->isVisible() && s->getOpacity() == 255 && hits(s, point) &&
            checkForHintTap(s->getIdentity()))
            return s;
    return nullptr;
}

// The first group that yields a sprite takes the tap and ends the search. A serve row with nothing
// to serve passes the tap on to the groups after it, and the sprites that only show an effect come
// last.
void TruckLayer::routeTap(const Vec2& point) {
    for (const TapGroup& group : tapGroups) {
        if (group.servesFirstReady) {
            MSSprite* dish = directServeTarget(group.sprites, point);
            if (!dish) continue;
            Sound_CommonTap();
            TapEffect(dish);
            startAction(dish);
            return;
        }
        MSSprite* s = listTarget(group.sprites, point);
        if (!s) continue;
        Sound_CommonTap();
        // The effect may play on another sprite than the tapped one, but the station that runs is
        // the tapped sprite's.
        TapEffect(tapEffectTarget(s));
        startAction(s);
        return;
    }
    // Only a shown one answers: a tray hidden while its station's item is
    // not owned squashes and sounds for no one.
    for (MSSprite* s : effectOnlyTaps)
        if (s && s->isVisible() && hits(s, point)) {
            Sound_CommonTap();
            TapEffect(s);
            return;
        }
}

// --- Progress bars ---------------------------------------------------------

void TruckLayer::createProgressBars(int count, const std::vector<std::pair<int, Vec2>>& positions) {
    // A bar's index is the identity it serves, so an identity without a position still gets a bar,
    // off screen. With a count of 3 and a position for 1 alone, bars 0 and 2 stand off screen.
    // Where an identity is listed twice the later position holds.
    progressBars.assign(count, nullptr);
    for (int id = 0; id < count; ++id) {
        Vec2 at = style::kOffScreen;
        for (const auto& [identity, pos] : positions)
            if (identity == id) at = pos;
        progressBars[id] = makeProgressBar(at);
    }
}

// The bar starts at scale 0 and so stays unseen until startItemProgress grows it. The flame is
// added at z -1 to draw behind the bar, and hidden until the food starts to burn.
MSSprite* TruckLayer::makeProgressBar(const Vec2& at) {
    MSSprite* bar = MSSprite::create("CommonProgressBack1.png");
    bar->setPosition(at);
    bar->setScale(0);
    playArea->addChild(bar, 110);
    // Children are placed from the bar's lower left corner, so half its size is the middle.
    const Vec2 centre(bar->getContentSize().width / 2, bar->getContentSize().height / 2);
    ProgressTimer* timer = ProgressTimer::create(MSSprite::create("CommonProgressFillNew1.png"));
    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setMidpoint(Vec2(0.5f, 0.5f));
    timer->setPercentage(0);
    timer->setPosition(centre);
    bar->addChild(timer, 1, kBarTimer);
    MSSprite* top = MSSprite::create("CommonProgressTop1.png");
    top->setPosition(centre);
    bar->addChild(top, 10, kBarTop);
    MSSprite* flame = MSSprite::create("CommonProgressFire1.png");
    flame->setPosition(30, 49);
    flame->setVisible(false);
    bar->addChild(flame, -1, kBarFlame);
    return bar;
}

// Gives null for an identity outside the list; barOf passes that on, and starting or stopping
// progress then does nothing.
MSSprite* TruckLayer::getProgressBar(int identity) const {
    if (identity < 0 || identity >= static_cast<int>(progressBars.size())) return nullptr;
    return progressBars[identity];
}

MSSprite* TruckLayer::barOf(MSSprite* item) {
    MSSprite* shared = item ? getProgressBar(item->getIdentity()) : nullptr;
    if (!shared || !stations.sharesIdentity(item)) return shared;
    // A second sprite of one identity runs a bar of its own, standing where
    // the identity's bar stands, so neither cuts the other's short.
    for (const auto& [sprite, bar] : ownBars)
        if (sprite == item) return bar;
    // Made the first time it is asked for and kept in `ownBars`, so the calls that start and stop
    // this item's progress work on the same bar.
    MSSprite* bar = makeProgressBar(shared->getPosition());
    ownBars.emplace_back(item, bar);
    return bar;
}

// Runs the bar from empty, whatever it was doing. The timer fills over `duration`, then `ready`
// shrinks the bar or, for food that burns, starts a second fill that ends in burnedStep. With a
// duration of 5 and `burn.seconds` of 8 the food is ready after 5 s and burns after 13 s.
void TruckLayer::startItemProgress(MSSprite* item, float duration, ProgressBurn burn) {
    MSSprite* bar = barOf(item);
    if (!bar) return;
    bar->stopAllActions();
    bar->setScale(0);
    const Station* station = stationOf(item);
    const float pop = station ? station->barScaleOf(item) : 0.9f;
    bar->runAction(EaseBackOut::create(ScaleTo::create(0.2f, pop)));
    if (auto* top = bar->getChildByTag<MSSprite*>(kBarTop))
        top->setTexture("CommonProgressTop1.png");
    // An earlier run that reached the burning stage left the second set of pictures on the bar,
    // its top and its fill, so each start puts the first set back.
    bar->setTexture("CommonProgressBack1.png");
    auto* timer = bar->getChildByTag<ProgressTimer*>(kBarTimer);
    if (!timer) return;
    // The old sequence would otherwise still call its own `ready` or burnedStep in the middle of
    // the new run.
    timer->stopAllActions();
    timer->setPercentage(0);
    const bool noBurn = GLV::getInstance()->isBoosterEnable(kBoosterNoBurning);
    if (burn.burns && !noBurn) BurnEffectStopCommon(bar);
    timer->setSprite(MSSprite::create("CommonProgressFillNew1.png"));
    // Holds its values by copy, as it runs when this method has long returned. The item and the
    // bar are held as bare pointers, so both must still exist when the fill ends.
    auto ready = [this, item, bar, timer, burn, pop] {
        if (params.readyBell) Sound_ItemPrepared();
        bar->runAction(EaseBackIn::create(ScaleTo::create(0.1f, 0)));
        // The booster is asked again here because it may have come on while the food cooked. On
        // this way out the bar stays shrunk and no burn fill starts.
        if (!burn.burns || GLV::getInstance()->isBoosterEnable(kBoosterNoBurning)) return;
        BurnEffectCommon(bar);
        // The wait lets the 0.1 s shrink above finish first; run together, the two scalings would
        // both set the bar's size.
        bar->runAction(Sequence::create(DelayTime::create(0.1f),
                                        EaseBackOut::create(ScaleTo::create(0.1f, pop))));
        if (auto* flame = bar->getChildByTag<MSSprite*>(kBarFlame)) {
            flame->stopAllActions();
            if (fireAnimation)
                flame->runAction(RepeatForever::create(Animate::create(fireAnimation.get())));
            flame->setVisible(true);
        }
        if (auto* top = bar->getChildByTag<MSSprite*>(kBarTop))
            top->setTexture("CommonProgressTop2.png");
        bar->setTexture("CommonProgressBack2.png");
        timer->setSprite(MSSprite::create("CommonProgressFillNew2.png"));
        timer->setPercentage(0);
        timer->runAction(
            Sequence::create(ProgressFromTo::create(float(burn.seconds), 0.0f, 100.0f),
                             CallFunc::create([this, item, bar] { burnedStep(item, bar); })));
    };
    timer->runAction(
        Sequence::create(ProgressFromTo::create(duration, 0.0f, 100.0f), CallFunc::create(ready)));
}

// Ends the burn fill. Whether burning is allowed is asked once more at this point, since the
// answer may have changed during the fill, and only then is the item marked.
void TruckLayer::burnedStep(MSSprite* item, MSSprite* bar) {
    auto* flame = bar->getChildByTag<MSSprite*>(kBarFlame);
    if (flame) {
        flame->stopAllActions();
        flame->setVisible(false);
    }
    bar->stopAllActions();
    if (!burnAllowed()) {
        // The no-burn booster or a lesson came on while the food waited: it
        // stays ready (a mend, see burnAllowed).
        BurnEffectStopCommon(bar);
        bar->runAction(EaseBackIn::create(ScaleTo::create(0.2f, 0)));
        return;
    }
    // Set before the bar shrinks, so a tap during those 0.2 s already finds the food burned.
    item->setIsBurned(true);
    Sound_FoodBurn();
    // laterRuleReport is called now, so the failure count and the item's place are those of this
    // moment; only the function it returns waits for the shrink.
    bar->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(0.2f, 0)),
                                    CallFunc::create(laterRuleReport(4, worldPositionOf(item)))));
}

// Returns a report to run later, tied to the number of failures so far. If the count is 0 now and
// 1 when it runs, the report is dropped. The goal is checked at that later time too, and a missing
// panel makes it do nothing.
std::function<void()> TruckLayer::laterRuleReport(int goal, const Vec2& world) {
    const int failures = topPanel ? topPanel->failureCount() : 0;
    return [this, goal, world, failures] {
        // A failure since (and the continue after it) took the moment this
        // report belonged to: telling it now would fail the level again.
        if (!levelRestricts(goal) || !topPanel || topPanel->failureCount() != failures) return;
        topPanel->SpecialTargetFail(world, false);
    };
}

// Stopping the timer drops the pending `ready` or burnedStep, and stopping the bar drops a burn
// report still waiting on its shrink. The item's own flags are left as they are.
void TruckLayer::stopItemProgress(MSSprite* item) {
    MSSprite* bar = barOf(item);
    if (!bar) return;
    bar->stopAllActions();
    bar->runAction(EaseBackIn::create(ScaleTo::create(0.2f, 0)));
    if (Node* timer = bar->getChildByTag(kBarTimer)) timer->stopAllActions();
    if (Node* flame = bar->getChildByTag(kBarFlame)) {
        flame->stopAllActions();
        flame->setVisible(false);
    }
}

// --- Dustbin, hop, serving ---------------------------------------------------

void TruckLayer::liftFlight(MSSprite* item, float z) {
    item->setGlobalZOrder(z);
    if (!params.dustbinLiftsChildren) return;
    // A node's global z is not passed down to its children, so each needs its own. This reaches
    // the direct children, not theirs.
    for (Node* child : item->getChildren()) child->setGlobalZOrder(z);
}

// Throws the item into the dustbin, then puts its place, scale and order back and resets it, or
// resets `slot` where one is given. The sound, the lids and the report run on other nodes
// alongside. The value returned is the length of the flight, so it must change with the jump's
// time.
float TruckLayer::dustbinAction(MSSprite* item, MSSprite* slot) {
    Node* parent = item->getParent();
    Vec2 target = parent ? parent->convertToNodeSpace(params.dustbinPoint) : params.dustbinPoint;
    const Size size = item->getContentSize();
    // An item that ignores its anchor is placed by its lower left corner, so half its size comes
    // off to bring its middle to the point. For one of 100 by 60 and a target of (400, 80) that
    // gives (350, 50), and the lift below makes it (350, 65).
    if (item->isIgnoreAnchorPointForPosition()) target -= Vec2(size.width / 2, size.height / 2);
    target.y += 15;
    const int z = item->getLocalZOrder();
    const float scale = item->getScaleX();
    const Vec2 pos = item->getPosition();
    // The report points at where the item stood before it flew, so this is read before the jump
    // starts and moved to the middle where the position marks a corner.
    Vec2 world = worldPositionOf(item);
    if (item->isIgnoreAnchorPointForPosition() || item->getAnchorPoint() == Vec2(0, 0))
        world += Vec2(size.width / 2, size.height / 2);
    item->setLocalZOrder(100);
    liftFlight(item, kDustbinFlightZ);
    dustbinFlights.push_back(item);
    item->runAction(Sequence::create(
        Spawn::create(JumpTo::create(0.2f, target, 100, 1), ScaleTo::create(0.2f, 0.5f)),
        Hide::create(), CallFunc::create([this, item, slot, z, scale, pos] {
            // Taken off the list before the reset, so that inDustbinFlight no longer names the
            // item while its station resets it.
            dustbinFlights.erase(std::remove(dustbinFlights.begin(), dustbinFlights.end(), item),
                                 dustbinFlights.end());
            item->setLocalZOrder(z);
            item->setScale(scale);
            liftFlight(item, 0);
            item->setPosition(pos);
            resetItem(slot ? slot : item);
        })));
    // A second throw replaces a sound still waiting. The two delays put the sound at 0.15 s, just
    // before the item lands at 0.2 s.
    soundTimer->stopAllActions();
    const std::string sound = params.dustbinSound;
    soundTimer->runAction(Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.05f),
                                           CallFunc::create([sound] { playSound(sound, false); }),
                                           DelayTime::create(0.05f)));
    // Needs both lids. They swap at 0.1 s and swap back at 0.2 s, as the item lands; each is first
    // put back to closed, in case an earlier throw was still moving them.
    if (closedLid && openLid) {
        closedLid->stopAllActions();
        closedLid->setVisible(true);
        closedLid->runAction(Sequence::create(DelayTime::create(0.1f), Hide::create(),
                                              DelayTime::create(0.1f), Show::create()));
        openLid->stopAllActions();
        openLid->setVisible(false);
        openLid->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(),
                                            DelayTime::create(0.1f), Hide::create()));
    }
    // Runs on the layer rather than on the item, so stopping the item's actions does not lose the
    // report.
    runAction(Sequence::create(DelayTime::create(params.dustbinReport),
                               CallFunc::create(laterRuleReport(2, world))));
    return 0.2f;
}

bool TruckLayer::inDustbinFlight(const Node* item) const {
    return std::find(dustbinFlights.begin(), dustbinFlights.end(), item) != dustbinFlights.end();
}

void TruckLayer::setDustbinLids(MSSprite* closed, MSSprite* open) {
    closedLid = closed;
    openLid = open;
    if (closedLid) closedLid->setVisible(true);
    if (openLid) openLid->setVisible(false);
}

void TruckLayer::jumpEffectItem(MSSprite* item, float step) {
    if (!item) return;
    item->runAction(Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.0f)));
    float delay = 0;
    for (Node* child : item->getChildren()) {
        // A piece already moving is left alone, so quick taps don't pile hops onto it, and a piece
        // passed over takes no delay. With a step of 0.05 and the second of three moving, the
        // first hops at 0.05 s and the third at 0.1 s.
        if (child->getNumberOfRunningActions() > 0 || child->getName() == "NotJump") continue;
        delay += step;
        child->runAction(
            Sequence::create(DelayTime::create(delay), JumpBy::create(0.1f, Vec2(0, 0), 20, 1)));
    }
}

// The first tap of a pair has already tried to serve, so the second throws away a dish that was
// not taken. A dish at action step 0 has nothing to throw and goes on to serve even on a double
// tap.
void TruckLayer::serveOrThrow(MSSprite* dish, bool throwable) {
    if (refuseBusyTap(dish)) return;
    if (throwable && checkIsDoubleTap(dish) && dish->getActionStep() >= 1) {
        throwAway(dish);
        return;
    }
    serve(dish);
}

// Returns false with nothing changed here when there is no panel or the panel turns the dish down;
// the reset, the sound and the lesson's next step follow a taken dish only.
bool TruckLayer::serve(MSSprite* dish) {
    if (!topPanel || !topPanel->ServeCustomer(dish, this)) return false;
    // Closes the pair, so that a quick tap after serving opens a new one and is not taken for the
    // second half of a double tap.
    doubletap::clear();
    tapCount = 0;
    resetItem(dish);
    // A dish whose reset sounds its pick-up has just done so.
    const Station* station = stationOf(dish);
    const std::string sound = pickUpSound(dish);
    if (!sound.empty() && !(station && station->dish.pickUpOnReset)) playSound(sound, false);
    nextHintStep(dish);
    TapEffect(dish);
    return true;
}

void TruckLayer::throwAway(MSSprite* dish) {
    // Set before the flight starts, so that taps during it meet a busy dish; the flight's own code
    // does not clear the flag.
    dish->setIsBusy(true);
    stopItemProgress(dish);
    dustbinAction(dish);
}

// The source decides whether a dish takes the topping. When it gives null, nothing moves or sounds
// and no step is counted.
MSSprite* TruckLayer::addTopping(const ToppingSource& source, const char* sound,
                                 const StorageHop& hop, float squashDelay) {
    MSSprite* dish = source.add();
    if (!dish) return nullptr;
    TapEffect(dish, squashDelay);
    hopStorage(source.storage, hop);
    playSound(sound, false);
    // Raised before updateRecipe, so the recipe is worked out with the new portion already
    // counted.
    dish->setActionStep(dish->getActionStep() + 1);
    updateRecipe(dish);
    return dish;
}

// --- Tutorials -------------------------------------------------------------------

const TutorialScript* TruckLayer::runningScript() const {
    // The pointer returned leads into the list tutorials() gives, so that list must outlive this
    // call.
    for (const TutorialScript& t : tutorials())
        if (t.recipe == SelectedHintActivity) return &t;
    return nullptr;
}

// A script's own `due` decides alone where it is set. Otherwise a lesson falls on the first
// sublevel of the level that unlocks the recipe, once the player has it: one unlocked at level 4
// is due on sublevel 1 of level 4 and not on sublevel 2.
bool TruckLayer::tutorialDue(const TutorialScript& script) const {
    if (script.due) return script.due();
    return WhichSubLevel == 1 && getItemLevel(truckNumber, script.recipe) >= 1 &&
           getItemUnlockLevel(truckNumber, script.recipe, 1) == WhichLevel;
}

// Picks the first due lesson not shown before. nextHintStep calls this again when a lesson's rows
// run out, so due lessons follow one another until none is left and the overlay is taken down.
void TruckLayer::checkForHint() {
    IsComboHintRunning = false;
    isHintAvailable = false;
    SelectedHintActivity = -1;
    hintStep = 0;
    HintIdentity = -1;
    for (const TutorialScript& script : tutorials()) {
        if (!tutorialDue(script)) continue;
        const std::string key =
            "Level" + std::to_string(truckNumber) + "Hint" + std::to_string(script.recipe);
        if (store::getInt(key) > 0) continue;
        // Stored as the lesson is picked, not when it ends, so a lesson left halfway is not
        // offered again, and the next call moves on to another script.
        store::setInt(key, 1);
        isHintAvailable = true;
        SelectedHintActivity = script.recipe;
        break;
    }
    if (isHintAvailable) {
        if (!walkthrough) {
            walkthrough = Walkthrough::create();
            walkthrough->setPosition(style::kOffScreen);
            addChild(walkthrough, params.tutorialZ, kTagWalkthrough);
        }
        nextHintStep();
        const TutorialScript* script = runningScript();
        if (script && script->onStart) script->onStart();
    } else {
        if (Node* overlay = getChildByTag(kTagWalkthrough)) {
            overlay->removeFromParent();
            IsWalkThroughCreated = false;
        }
        // Cleared because the overlay was just removed from its parent and may be gone; a later
        // lesson makes a new one.
        walkthrough = nullptr;
        isHintAvailable = false;
        SelectedHintActivity = -1;
        if (topPanel) topPanel->PAHintOverCallback();
    }
    startAutoActions();
}

void TruckLayer::stationDone() {
    const TutorialScript* script = runningScript();
    // `hintStep` already names the row to come, so the one on show is the row before it: after the
    // first row is shown it is 1 and this gives 0.
    const int shown = hintStep - 1;
    if (!script || !isHintAvailable || shown < 0 || shown >= static_cast<int>(script->rows.size()))
        return;
    // A row that only hides the hint names no sprite to tap, so a finished station moves the
    // lesson on. Other rows wait.
    if (script->rows[shown].first == TutorialRow::First::HideOnly) nextHintStep();
}

void TruckLayer::nextHintStep(MSSprite* tapped) {
    // Compares identities, not sprites, so any sprite of the hinted identity moves the lesson on.
    if (tapped && tapped->getIdentity() == HintIdentity) nextHintStep();
}

// Shows the next row and counts it. With three rows the calls show rows 0, 1 and 2, and the fourth
// hands over to checkForHint, which sets the count back to 0 and may come straight back here for
// another lesson.
void TruckLayer::nextHintStep() {
    if (!walkthrough || !getChildByTag(kTagWalkthrough)) return;
    walkthrough->setPosition(0, 0);
    const int s = hintStep++;
    // Cleared first, so that a row which only hides the hint, or the end of the rows, leaves no
    // old identity waiting for a tap.
    HintIdentity = -1;
    const TutorialScript* script = runningScript();
    if (!script) return;
    if (s >= static_cast<int>(script->rows.size())) {
        walkthrough->HideHint();
        checkForHint();
        return;
    }
    showStep(script->rows[s]);
}

void TruckLayer::showStep(const TutorialRow& row) {
    if (row.first == TutorialRow::First::HideOnly) {
        walkthrough->HideHint();
        return;
    }
    // Seated before the points below are worked out, since the second highlight asks the panel for
    // a seat's popup position.
    if (row.first == TutorialRow::First::SeatCustomer && topPanel)
        topPanel->callGenerateCustDirect(row.seat);
    HintIdentity = row.hintIdentity;
    const Vec2 offset(row.offsetX, row.offsetY);
    // Stays off screen when the row names no target or its target gives null.
    Vec2 target = style::kOffScreen + offset;
    if (MSSprite* s = row.target ? row.target() : nullptr) {
        Node* parent = s->getParent();
        // The offset is added in world space or in the parent's, which differ once a parent is
        // scaled. Under a height scale of 0.75 an offset of 40 up moves the point 30 when taken in
        // the parent's space, and 40 otherwise.
        if (!row.offsetInParent || !parent)
            target = worldPositionOf(s) + offset;
        else
            target = parent->convertToWorldSpace(s->getPosition() + offset);
    }
    const bool second = row.highlightSeat >= 0 && topPanel;
    Vec2 secondPoint = style::kOffScreen;
    if (second)
        secondPoint = topPanel->getPopupPOS(row.highlightSeat) +
                      (row.seatShifted ? Vec2(WidthAdjust - 30, 0) : Vec2(0, 0));
    walkthrough->ShowHint({.scaleX = row.scale,
                           .scaleY = row.scale,
                           .target = target,
                           .flags = {.dim = row.dim,
                                     .showPopup = row.showMessage,
                                     .showHand = row.showHand,
                                     .popupAtTarget = row.popupAtTarget,
                                     .showTapLabel = row.showTapLabel,
                                     .closeOnTap = row.closeOnTap,
                                     .showRing = row.showCircle},
                           .message = row.message,
                           .title = row.title,
                           .secondHighlight = second,
                           .scaleX2 = second ? row.secondScaleX : 1.0f,
                           .scaleY2 = second ? row.secondScaleY : 1.0f,
                           .target2 = secondPoint});
}

// --- Lesson rows ---------------------------------------------------------------

TutorialRow TruckLayer::lessonStart(int seat, int identity, Target target, const char* message) {
    // The one seat serves twice: the customer is placed there and the second highlight falls on
    // it. Named fields like these must keep the order in which TutorialRow declares them.
    return {.first = TutorialRow::First::SeatCustomer,
            .seat = seat,
            .hintIdentity = identity,
            .target = std::move(target),
            .showMessage = true,
            .message = message,
            .highlightSeat = seat};
}

TutorialRow TruckLayer::waitAt(Target target, float scale, Vec2 offset) {
    return {.target = std::move(target),
            .offsetX = offset.x,
            .offsetY = offset.y,
            .scale = scale,
            .showHand = false,
            .showCircle = false};
}

TutorialRow TruckLayer::tapAt(int identity, Target target, float scale, Vec2 offset) {
    // `identity` should be that of the sprite `target` gives: the hand points at the sprite, but
    // the lesson waits for a tap on the identity.
    return {.hintIdentity = identity,
            .target = std::move(target),
            .offsetX = offset.x,
            .offsetY = offset.y,
            .scale = scale};
}

TutorialRow TruckLayer::serveAt(int identity, Target target, int seat) {
    return {.hintIdentity = identity,
            .target = std::move(target),
            .message = "",
            .title = "",
            .highlightSeat = seat};
}

// Walks up to the truck layer above the node and asks its station table for this very sprite. The
// layer's own stationOf would fall back on the identity, and an order bubble showing the same dish
// could then pass for a kitchen dish. A null node, or one under no truck layer, gives false.
bool isKitchenDish(const engine::Node* node) {
    const auto* dish = dynamic_cast<const MSSprite*>(node);
    if (!dish) return false;
    for (const engine::Node* p = node->getParent(); p; p = p->getParent())
        if (const auto* layer = dynamic_cast<const TruckLayer*>(p)) {
            const Station* station = layer->getStations().stationOf(dish);
            return station && station->role == StationRole::Dish;
        }
    return false;
}
