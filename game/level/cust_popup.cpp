/*
 * Shows a customer's order as a bubble with up to three dishes and a patience bar that falls while
 * they wait. activatePopup stores the order and schedules showItem, which fills the bubble and
 * starts the bar; update then turns the bar's percentage into a mood, a lost like and at last
 * ProgressOver. The percentage is the clock, as no separate count of seconds is kept. activityList
 * holds the dishes still to be served, and a sprite's recipe number ties its picture to a dish,
 * with -1 for none.
 */
#include "level/cust_popup.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/goals.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/truck_dispatch.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/random.h"
#include "level/pa_top_panel.h"

using namespace engine;

namespace {

constexpr float kItemX = 50;
// One step below full opacity looks the same on screen but differs from 255, the value update
// takes to mean that the like can still be won.
constexpr uint8_t kLikeLost = 254;
constexpr float kSadBelow = 30;
constexpr float kAngryBelow = 15;
// The first truck's levels never show impatience nor send anyone away.
constexpr int kLastGentleLevel = 10;

const char* const kShowItemKey = "showItem";
const char* const kRestartKey = "startProgressAgain";

// Judges by the first goal alone; a level without goals does not count as a coin level.
bool coinGoalLevel() { return !LevelGoalType.empty() && LevelGoalType[0] == kGoalCoins; }
int doubled(int v) { return GLV::getInstance()->isBoosterEnable(kBoosterDoubleCoins) ? v * 2 : v; }

}  // namespace

// A popup whose init fails is deleted here. A good one is autoreleased, so the caller has to add
// it to a parent or retain it to keep it.
CustPopup* CustPopup::createWithScene(int slot) {
    auto* p = new (std::nothrow) CustPopup();
    if (!p) return nullptr;
    if (!p->initWithScene(slot)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool CustPopup::initWithScene(int slot) {
    if (!Layer::init()) return false;
    setGameClassName("CustPopup");
    // These values come before createThinkingPopup, which already reads the mood to choose the
    // bar's picture.
    customerMood = 1;
    patienceTime = customerProgressTime = 0;
    earnCoin = earnTips = 0;
    isDone = isOccupied = false;
    popupIndex = slot;
    createThinkingPopup();
    auto* listener = EventListenerTouchOneByOne::create();
    // Touches are not swallowed, so the nodes below get them too; the handlers here just note the
    // position.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
    scheduleUpdate();
    return true;
}

bool CustPopup::onTouchesBegan(Touch* touch, Event*) {
    touchPos = convertTouchToNodeSpace(touch);
    return true;
}
void CustPopup::onTouchesMoved(Touch* touch, Event*) { touchPos = convertTouchToNodeSpace(touch); }
void CustPopup::onTouchesEnded(Touch* touch, Event*) { touchPos = convertTouchToNodeSpace(touch); }

void CustPopup::createThinkingPopup() {
    thinkingLayer = Layer::create();
    addChild(thinkingLayer);

    bubble = MSSprite::create("CMNCustPopup.png");
    bubble->setScale(0);
    thinkingLayer->addChild(bubble, 2);
    const Size bs = bubble->getContentSize();

    flowerIcon = MSSprite::create("BPE_FlowerScore.png");
    flowerIcon->setPosition(0, 0.9f * bs.height);
    flowerIcon->setVisible(false);
    flowerIcon->setScale(0.8f);
    bubble->addChild(flowerIcon, 4);
    eventItemIcon = MSSprite::create("MEventOrderIcon0.png");
    eventItemIcon->setPosition(0, 0.9f * bs.height);
    eventItemIcon->setVisible(false);
    bubble->addChild(eventItemIcon, 4);

    // The dishes are stacked upwards from the first, so a lower dish is drawn over the one above
    // it where they overlap.
    const int itemZ[3] = {3, 2, 1};
    for (int i = 0; i < 3; ++i) {
        MSSprite* item = MSSprite::create("T1DN_R_Donut.png");
        item->setPosition(style::kOffScreen);
        item->setScale(0);
        item->setVisible(false);
        item->setReceipe(-1);
        item->setAnchorPoint(Vec2(0.5f, 0));
        item->setName(kOrderDishName);
        bubble->addChild(item, itemZ[i]);
        AdjustScale1(item, 85);
        itemSprites[i] = item;
    }
    itemSprites[0]->setPosition(bs.width / 2, bs.height / 2);

    progressBack = MSSprite::create("CMNCustPoPProgBack.png");
    progressBack->setPosition(100, 100);
    bubble->addChild(progressBack, 10);
    const Size pb = progressBack->getContentSize();

    progressBar = ProgressTimer::create(MSSprite::create("CMNCustPoPProg1.png"));
    progressBar->setPosition(pb.width / 2, pb.height / 2);
    progressBar->setType(ProgressTimer::Type::BAR);
    // The midpoint at the bottom and a change rate in y alone keep the foot of the bar fixed, so
    // it sinks from the top.
    progressBar->setMidpoint(Vec2(0.5f, 0));
    progressBar->setBarChangeRate(Vec2(0, 1));
    progressBar->setPercentage(100);
    progressBack->addChild(progressBar, 1);

    likeMarker = MSSprite::create("Goal_Like.png");
    likeMarker->setVisible(false);
    likeMarker->setPosition(style::kOffScreen);
    progressBack->addChild(likeMarker, 10);
    if (isLikeCustomer) {
        placeLikeMarker();
        likeMarker->setVisible(true);
    }
    changeProgressTexture();
    // The flyer is attached to a node above this popup, which has no parent yet during init. The
    // wait gives the owner time to add it; AddLikeToTarget creates the flyer itself if it is
    // needed sooner.
    runAction(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { createLikeFlyer(); })));
}

// Puts the marker at the height where the like is lost: for a value of 40 it sits at 0.4 of the
// bar's height, where the top of the falling bar meets it.
void CustPopup::placeLikeMarker() {
    const Size pb = progressBack->getContentSize();
    likeMarker->setPosition(pb.width * 0.5f, pb.height * CustLikePercValue / 100);
}

// The flyer hangs on the grandparent if there is one, otherwise on the parent, so it does not
// scale with the bubble. Nothing happens for a customer without a like, for a second call or while
// there is no parent.
void CustPopup::createLikeFlyer() {
    if (!isLikeCustomer || likeFlyer) return;
    Node* host = getParent() && getParent()->getParent() ? getParent()->getParent() : getParent();
    if (!host) return;
    likeFlyer = MSSprite::create("Goal_Like.png");
    likeFlyer->setVisible(false);
    Vec2 at = likeMarker->getParent()->convertToWorldSpace(likeMarker->getPosition());
    at.x -= WidthAdjust;
    likeFlyer->setPosition(at);
    host->addChild(likeFlyer, 1010);
    likeTail = ParticleSystem::create("CoinTail.plist");
    if (likeTail) {
        const Size fs = likeFlyer->getContentSize();
        likeTail->setPosition(fs.width / 2, fs.height / 2);
        // The tail stays still until AddLikeToTarget restarts it for the flight.
        likeTail->stopSystem();
        likeFlyer->addChild(likeTail, -1);
    }
}

// A missing grandparent gives false as well. The static casts to PATopPanel in this code depend on
// this test being made first.
bool CustPopup::inController() const {
    return getParent() && dynamic_cast<PATopPanel*>(getParent()->getParent());
}

// Prepares the popup for a new customer. The bar is full at once, but it is showItem, after
// showDelay, that sets it falling. Actions left over from the customer before are stopped so that
// they cannot move the bar or the marker.
void CustPopup::activatePopup(std::vector<int> order, float showDelay, int index) {
    earnCoin = earnTips = 0;
    activityList = std::move(order);
    isCandyRunning = false;
    customerIndex = index;
    customerMood = 1;
    patienceTime = customerProgressTime = CustWaitTime;
    progressBar->stopAllActions();
    progressBar->setPercentage(100);
    progressBack->stopAllActions();
    progressBack->setScale(1);
    if (isLikeCustomer) {
        likeMarker->stopAllActions();
        placeLikeMarker();
        likeMarker->setVisible(true);
    }
    // The key lets ProgressOver cancel a showing that is still waiting.
    scheduleOnce([this](float) { showItem(); }, showDelay, kShowItemKey);
    isOrderShown = false;
    isDone = false;
    // update ignores the popup until this is set; by now the bar is full and the mood is 1, so the
    // first frame finds nothing to change.
    isOccupied = true;
}

// All three sprites are emptied first, because the order before may have used more of them. A
// fourth dish in the list would get no picture.
void CustPopup::showItem() {
    startProgress();
    isOrderShown = true;
    for (MSSprite* item : itemSprites) {
        item->stopAllActions();
        item->setScale(0);
        item->setVisible(false);
        item->setReceipe(-1);
    }
    const int n = int(std::min<std::size_t>(activityList.size(), 3));
    for (int i = 0; i < n; ++i) itemSprites[i]->setTexture(getItemImageName(activityList[i], 1));
    for (int i = 0; i < n; ++i) {
        itemSprites[i]->setReceipe(activityList[i]);
        itemSprites[i]->setScale(1);
        itemSprites[i]->setVisible(true);
    }
    // Scales a dish to the given size and returns its height on screen, which the stacking below
    // adds up.
    auto fit = [this](int i, float size) {
        const float s = getAdjustScale1(itemSprites[i], size);
        itemSprites[i]->setScale(s);
        return s * itemSprites[i]->getContentSize().height;
    };
    if (n == 1) {
        fit(0, 75);
        itemSprites[0]->setPosition(kItemX, 74);
    } else if (n == 2) {
        const float h0 = fit(0, 75);
        fit(1, 75);
        itemSprites[0]->setPosition(kItemX, 20);
        // Dishes are anchored at the foot, so y is their lower edge: a first dish 40 high at y 20
        // puts the second at 40 + 20 + 15 = 75.
        itemSprites[1]->setPosition(kItemX, h0 + 20 + 15);
    } else if (n == 3) {
        const float h0 = fit(0, 62);
        const float h1 = fit(1, 62);
        fit(2, 62);
        itemSprites[0]->setPosition(kItemX, 2);
        itemSprites[1]->setPosition(kItemX, h0 + 2 + 10);
        // With heights of 40 and 30 the three feet are at 2, 52 and 92, which leaves a gap of 10
        // between neighbours.
        itemSprites[2]->setPosition(kItemX, h0 + 2 + h1 + 20);
    }
    bubble->setVisible(true);
    playSound("thinking bubble.mp3", false);
    bubble->runAction(EaseBackOut::create(ScaleTo::create(0.2f, 1.0f)));
    changeProgressTexture();
    progressBack->setVisible(true);
    // A hint that showed at arrival may be gone by now.
    scheduleOnce([this](float) { startProgress(); }, 1.0f, kRestartKey);
}

// The bar always falls by 100 % per patienceTime, from wherever it is.
void CustPopup::startProgress() {
    if (isHintAvailable) return;
    changeProgressTexture();
    progressBar->stopAllActions();
    const float p = progressBar->getPercentage();
    progressBar->setPercentage(p);
    // With a patienceTime of 40 and the bar at 50 the run takes 20 s. Calling this midway
    // therefore restarts the action without changing the speed.
    progressBar->runAction(ProgressFromTo::create(patienceTime * p / 100, p, 0));
}

// Moves the bar by points of a percent, down if negative, and lets it fall on from there. With
// both times at 40, the bar at 50 and 10 points, it starts at 60 and runs 20 + 4 = 24 s.
void CustPopup::INCProgressBy(float points) {
    progressBar->stopAllActions();
    const float p = progressBar->getPercentage();
    const float from = p + points;
    progressBar->setPercentage(from);
    // A cut larger than what is left would give a negative run time.
    const float duration =
        std::max(0.0f, patienceTime * p / 100 + customerProgressTime * points / 100);
    progressBar->runAction(ProgressFromTo::create(duration, from, 0));
}

void CustPopup::resetProgress() {
    patienceTime = customerProgressTime = CustWaitTime;
    progressBar->setPercentage(100);
    startProgress();
}

// The percentage stays where it stopped, so startProgress can carry on from it.
void CustPopup::PauseProgress() { progressBar->stopAllActions(); }

void CustPopup::showProgress() {
    progressBack->setVisible(true);
    progressBar->setVisible(true);
}

void CustPopup::hideProgress() {
    progressBack->setVisible(false);
    progressBar->setVisible(false);
}

float CustPopup::getCustPercentage() const { return progressBar->getPercentage(); }
float CustPopup::getCutomerRemainingTime() const {
    return progressBar ? progressBar->getPercentage() : 100;
}

// This does more than look up a name: for mood 3 it also starts the endless pulse of the bar's
// back, anew on each call. The other moods do not stop a running pulse; update does that when the
// mood leaves 3.
const char* CustPopup::getProgressTexture() {
    if (customerMood == 3) {
        progressBack->stopAllActions();
        auto* pulse = Sequence::create(
            Repeat::create(
                Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.1f, 1.0f)), 2),
            DelayTime::create(0.2f));
        progressBack->runAction(RepeatForever::create(pulse));
        return "CMNCustPoPProg3.png";
    }
    if (customerMood == 2) return "CMNCustPoPProg2.png";
    return "CMNCustPoPProg1.png";
}

void CustPopup::changeProgressTexture() {
    const char* name = getProgressTexture();
    if (auto* sprite = dynamic_cast<MSSprite*>(progressBar->getSprite())) {
        if (sprite->getDisplayFrameName() != name) sprite->setTexture(name);
    }
}

void CustPopup::update(float) {
    if (!isOccupied) return;
    const float p = progressBar->getPercentage();
    // A bar at 30 still gives mood 1, 29.9 gives 2, 15 also gives 2 and 14.9 gives 3.
    const int band = p >= kSadBelow ? 1 : (p >= kAngryBelow ? 2 : 3);
    // Up to level 10 a mood of 1 is kept whatever the bar shows, and another mood is set back to 1
    // below.
    if (band != customerMood && !(WhichLevel <= kLastGentleLevel && customerMood == 1)) {
        if (customerMood == 3) {
            progressBack->stopAllActions();
            progressBack->setScale(1);
        }
        customerMood = WhichLevel > kLastGentleLevel ? band : 1;
        if (inController())
            static_cast<PATopPanel*>(getParent()->getParent())
                ->changeMood(popupIndex, customerMood);
        changeProgressTexture();
    } else if (p <= 0 && !isDone && WhichLevel > kLastGentleLevel) {
        // Reached on a frame where the mood did not change, so a bar that drops to 0 in one go
        // first turns angry and ends on a later frame. isDone stops it from running again.
        ProgressOver();
    }
    if (!isLikeCustomer) return;
    // The opacity serves as the state. It leaves 255 at once, so the next frame does not start the
    // fall again while the fade is still running.
    if (p < CustLikePercValue && likeMarker->getOpacity() == 255) {
        likeMarker->stopAllActions();
        likeMarker->setOpacity(kLikeLost);
        likeMarker->runAction(Spawn::create(JumpBy::create(0.5f, Vec2(0, -20), 50, 1),
                                            ScaleTo::create(0.2f, 0.9f, -0.9f),
                                            FadeOut::create(0.7f)));
    } else if (p >= CustLikePercValue && likeMarker->getOpacity() != 255) {
        // The bar can climb back over the mark, for instance through candyAction. The jump and the
        // flip have changed the marker's place and scale, so both are restored with the opacity.
        likeMarker->stopAllActions();
        likeMarker->setOpacity(255);
        likeMarker->setScale(1);
        placeLikeMarker();
        likeMarker->setVisible(true);
    }
}

// Gives the world position of the first picture that shows the dish, or (0, 0) if none does.
Vec2 CustPopup::getServeItemPosition(int recipe) const {
    for (MSSprite* item : itemSprites)
        if (item->getReceipe() == recipe)
            return item->getParent()->convertToWorldSpace(item->getPosition());
    return Vec2(0, 0);
}

// Takes one serving of the dish off the order; if it was ordered twice, the other stays. The list
// and a sprite must both hold it, or nothing changes, and that is checked before the list is
// touched.
void CustPopup::DeleteActivity(int recipe) {
    auto it = std::find(activityList.begin(), activityList.end(), recipe);
    if (it == activityList.end()) return;
    MSSprite* item = nullptr;
    for (MSSprite* s : itemSprites)
        if (s->getReceipe() == recipe) {
            item = s;
            break;
        }
    if (!item) return;
    activityList.erase(it);
    // The list entry is gone at once, but the picture takes about 0.8 s to turn into a tick and
    // vanish. ArrangeItem waits for that, so the remaining dishes do not move into a tick still on
    // show.
    item->runAction(Sequence::create(
        DelayTime::create(0.5f), ScaleTo::create(0.1f, 0.0f), CallFunc::create([item] {
            item->setTexture("LS_BoosterTik.png");
            playSound("right tick.mp3", false);
            AdjustScale1(item, 40);
        }),
        EaseBackOut::create(ScaleTo::create(0.1f, 1.0f)), DelayTime::create(0.1f), Hide::create(),
        Place::create(style::kOffScreen), CallFunc::create([this, item] {
            item->setScale(0);
            ArrangeItem();
        })));
    // At once, so the ticking picture no longer counts as showing the dish.
    item->setReceipe(-1);
}

// Restacks the dishes left after a serving, going by the list and not by the sprites' order. With
// two left they are set one above the other, a single one is enlarged, and other counts need no
// move.
void CustPopup::ArrangeItem() {
    if (activityList.size() == 2) {
        std::array<MSSprite*, 3> picked{};
        std::size_t count = 0;
        // Skipping sprites already picked lets an order of {5, 5} find two different ones instead
        // of the same one twice.
        for (int recipe : activityList)
            for (MSSprite* s : itemSprites)
                if (s->getReceipe() == recipe &&
                    std::find(picked.begin(), picked.begin() + count, s) == picked.begin() + count)
                    picked[count++] = s;
        // Two dishes in the list need two sprites to place; otherwise the layout is left alone.
        if (count < 2) return;
        MSSprite* first = picked[0];
        MSSprite* second = picked[1];
        first->setVisible(true);
        first->setScale(getAdjustScale1(first, 70));
        first->setPosition(kItemX, 20);
        const float g = getAdjustScale1(first, 75);
        second->setVisible(true);
        second->setScale(getAdjustScale1(second, 70));
        second->setPosition(kItemX, g * first->getContentSize().height + 15 + 20);
    } else if (activityList.size() == 1) {
        for (MSSprite* s : itemSprites)
            if (s->getReceipe() == activityList[0]) {
                s->setScale(getAdjustScale1(s, 80));
                s->setPosition(kItemX, 74);
                return;
            }
    }
}

// On a level without a coin goal the price is ignored and Multiplier is earned instead. The double
// booster applies in both cases: a price of 20 on a coin level becomes 40.
void CustPopup::IncEarnCoin(int price) {
    earnCoin += doubled(coinGoalLevel() ? price : Multiplier);
}

// Without a coin goal the call leaves the tips as they are.
void CustPopup::IncEarnTips(int count) {
    if (coinGoalLevel()) earnTips += doubled(count);
}

// Sends the like from its marker to target. The flyer is made here if the delayed creation has not
// run yet, and without a host to hang it on the call ends quietly.
void CustPopup::AddLikeToTarget(const Vec2& target) {
    if (!isLikeCustomer) return;
    if (!likeFlyer) createLikeFlyer();
    if (!likeFlyer) return;
    Vec2 s = likeMarker->getParent()->convertToWorldSpace(likeMarker->getPosition());
    s.x -= WidthAdjust;
    likeFlyer->setPosition(s);
    const Vec2 e(target.x, target.y + HeightAdjust + IPAD_ADJUST);
    Random& rnd = Random::get();
    const int side = s.distance(e) < 100 ? 100 : rnd.uniformInt(100, 120);
    const int bend = rnd.uniformInt(-50, 50);
    // The middle point lies 100 to 120 left of the target and near half height: from y 100 to y
    // 300 it is 200, give or take 50. This bends the flight, a little differently each time.
    BezierConfig path{s, Vec2(e.x - side, s.y + (e.y - s.y) / 2 + bend), e};
    if (likeTail) likeTail->resetSystem();
    likeFlyer->setVisible(true);
    // The tail is a child of the flyer that runs the action, so the pointer kept by the last step
    // lives as long as the flyer holds it.
    ParticleSystem* tail = likeTail;
    likeFlyer->runAction(Sequence::create(Show::create(), ScaleTo::create(0.1f, 2.0f),
                                          DelayTime::create(0.1f), ScaleTo::create(0.1f, 0.9f),
                                          EaseSineOut::create(BezierTo::create(0.7f, path)),
                                          Hide::create(), CallFunc::create([tail] {
                                              if (tail) tail->stopSystem();
                                          })));
    likeMarker->setVisible(false);
    likeMarker->setPosition(style::kOffScreen);
}

// An opening still under way is stopped first, or two scale actions would pull at the bubble
// together.
void CustPopup::hidePopup() {
    bubble->stopAllActions();
    bubble->runAction(EaseBackIn::create(ScaleTo::create(0.3f, 0.0f)));
}

// Sends the customer away when patience has run out. isDone comes first so that update does not
// call this again. The popup stays occupied for 2 s more, which leaves time for the bubble to
// close before resetPopup frees it.
void CustPopup::ProgressOver() {
    isDone = true;
    isOrderShown = false;
    hidePopup();
    unschedule(kShowItemKey);
    if (inController())
        static_cast<PATopPanel*>(getParent()->getParent())->removeCustomer(popupIndex);
    runAction(
        Sequence::create(DelayTime::create(2.0f), CallFunc::create([this] { resetPopup(); })));
}

// With isOccupied cleared, update does nothing until activatePopup is called for the next
// customer.
void CustPopup::resetPopup() {
    isDone = false;
    isOccupied = false;
    isOrderShown = false;
}

// Refills the patience. The bar is left to itself for 0.6 s, then climbs to 100 in 0.4 s, so
// isCandyRunning is set for about 1 s.
void CustPopup::candyAction() {
    isCandyRunning = true;
    runAction(Sequence::create(DelayTime::create(0.6f), CallFunc::create([this] {
                                   progressBar->stopAllActions();
                                   progressBar->runAction(Sequence::create(
                                       ProgressTo::create(0.4f, 100), CallFunc::create([this] {
                                           // The time is set back before startProgress, which
                                           // works out the new run from it.
                                           patienceTime = customerProgressTime = CustWaitTime;
                                           progressBar->setPercentage(100);
                                           startProgress();
                                           isCandyRunning = false;
                                       })));
                               })));
}
