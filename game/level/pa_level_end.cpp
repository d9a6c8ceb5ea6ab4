// The end of a level, failures on a broken restriction, the continue after a
// second chance, and pausing and resuming all play.
#include "core/globals.h"
#include "core/glv.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/cust_popup.h"
#include "level/customer_layer.h"
#include "level/level_links.h"
#include "level/pa_top_panel.h"
#include "level/pa_top_panel_parts.h"
#include "level/results/complete_screen.h"
#include "level/results/second_chance.h"
#include "level/truck_scene.h"
#include "level/walkthrough.h"

using namespace engine;
using namespace patop;

namespace {
// Decides when a level ends, records its result, and puts up either the complete screen or the
// second chance offer. Normal endings go from checkLevelDone to LevelDone; a broken restriction
// goes through SpecialTargetFail, a lost customer first through failOnLostCustomer. Both failure
// paths share failPending, which blocks further endings until ResumeAfterExtraChance clears it.
// Play is paused over the whole truck tree before an overlay or popup is added, so that the new
// node is not paused with the rest. Overlays and popups are found again by their tags on the
// truck.
Walkthrough* addOverlay(Node* truck) {
    Walkthrough* overlay = Walkthrough::create();
    if (!overlay) return nullptr;
    overlay->setPosition(0, 0);
    truck->addChild(overlay, kResultZ, kTagWalkthrough);
    return overlay;
}

// A chef's step over one ringed point, the rest dimmed.
HintStep chefHint(Vec2 at, float scaleX, HintFlags flags, const char* message) {
    HintStep step;
    step.scaleX = scaleX;
    step.target = at;
    step.flags = flags;
    step.message = message;
    step.title = "Chef";
    step.target2 = style::kOffScreen;
    return step;
}
// The burn advice with its message and hand; what broke a level's rule, before the offer.
HintStep burnHint(Vec2 at) {
    return chefHint(at, 1, hintFlags("1110001"),
                    "Food Burn! Double Tap On Food For Move In Dustbin!");
}
HintStep restrictionHint(Vec2 at) { return chefHint(at, 0.8f, hintFlags("1000001"), "Welcome"); }

void addSecondChance(Node* truck) {
    if (SecondChance* offer = SecondChance::create())
        truck->addChild(offer, kResultZ, kTagResultPopup);
}
}  // namespace

// The truck's children are the record of what is open, so no separate flag can fall out of step. A
// panel without a parent reports nothing blocking.
bool PATopPanel::hasBlockingPopup() const {
    Node* truck = getParent();
    if (!truck) return false;
    return truck->getChildByTag(kTagResultPopup) || truck->getChildByTag(kTagFailScreen) ||
           truck->getChildByTag(kTagPauseScreen);
}

void PATopPanel::checkLevelDone() {
    if (hasBlockingPopup()) return;
    // On a timed level the clock alone decides, even with customers still waiting. The end comes
    // one second later, through LevelDone.
    if (limitKind() == kGoalTime && timeOver) {
        scheduleOnce([this](float) { LevelDone(); }, 1.0f, kLevelDoneKey);
        return;
    }
    // Otherwise a single waiting customer keeps the level open, even after the last one has been
    // sent in.
    for (int slot = 0; slot < kSlots; ++slot)
        if (isWaiting(slot)) return;
    if (allCustomersDone) LevelDone();
}

// Hands the counters over through GLV. Callers do this before creating a result popup, so the
// values are in place when it is built.
void PATopPanel::writeResults(int reason) {
    GLV* glv = GLV::getInstance();
    glv->setFailReason(reason);
    glv->setEarnCoin(earnedCoins);
    glv->setGoalArchieved(goalProgress);
    glv->setMaxCombo(bestCombo);
    glv->setComboCoin(comboCoins);
}

void PATopPanel::LevelDone() {
    // A failure being explained brings its own offer.
    if (failPending) return;
    // The reason is written on success as well: it only says which limit ended the level, while
    // the comparison of goalProgress with goalTarget decides the outcome.
    writeResults(limitKind() == kGoalTime ? kFailTimeOver : kFailCustomersUsed);
    Node* truck = getParent();
    if (!truck || truck->getChildByTag(kTagResultPopup)) return;
    // Pausing comes before the popup is added, because it reaches every child of the truck and
    // would freeze the popup too.
    PauseAllActivity();
    hideAllNoSpace(truck);
    // Reaching the target exactly is enough: 20 of 20 completes the level, 19 of 20 brings the
    // offer.
    if (goalProgress < goalTarget) {
        ++failures;
        addSecondChance(truck);
        return;
    }
    if (CompleteScreen* screen = CompleteScreen::create())
        truck->addChild(screen, kResultZ, kTagResultPopup);
}

void PATopPanel::SpecialTargetFail(const Vec2& position, bool hintOnly) {
    Node* truck = getParent();
    if (!truck || hasBlockingPopup()) return;
    // A hint is advice only: it writes no result, counts no failure and leaves play running. One
    // already on screen is kept rather than covered by a second.
    if (hintOnly) {
        if (truck->getChildByTag(kTagWalkthrough)) return;
        IsBurnHintRunning = true;
        hideAllNoSpace(truck);
        if (Walkthrough* overlay = addOverlay(truck)) overlay->ShowHint(burnHint(position));
        return;
    }
    // One failure at a time: a second report (the same frame, or while the
    // first is explained) changes nothing. The continue clears it.
    if (failPending) return;
    failPending = true;
    ++failures;
    // A limit that has already run out outranks the restriction. On a timed level, for example, a
    // burn after timeOver is reported as kFailTimeOver, before it as kFailRestriction.
    int reason = kFailRestriction;
    if (limitKind() == kGoalTime) reason = timeOver ? kFailTimeOver : kFailRestriction;
    if (limitKind() == kGoalCustomers)
        reason = allCustomersDone ? kFailCustomersUsed : kFailRestriction;
    writeResults(reason);
    PauseAllActivity();
    // The third goal entry is the restriction, and -1 stands for a level without one. Only the
    // dustbin and burn rules are explained on screen; others go straight to the offer.
    const int restriction = LevelGoalType.size() > 2 ? LevelGoalType[2] : -1;
    if (restriction != kGoalNoDustbin && restriction != kGoalNoBurn) {
        hideAllNoSpace(truck);
        addSecondChance(truck);
        return;
    }
    // Show the player what broke the rule before the offer.
    hideAllNoSpace(truck);
    Walkthrough* overlay = addOverlay(truck);
    // A trip still under way would pull the icon against the new one, so it is stopped first. The
    // raised global z order lasts until the callback at the end of the trip.
    restrictionIcon->stopAllActions();
    restrictionIcon->setGlobalZOrder(20);
    MSSprite* icon = restrictionIcon;
    restrictionIcon->runAction(
        Sequence::create(MoveTo::create(1, Vec2(position.x - WidthAdjust, position.y + 120)),
                         DelayTime::create(1), MoveTo::create(1, kRestrictionIconPos),
                         CallFunc::create([icon] { icon->setGlobalZOrder(0); })));
    // The offer must not depend on the explanation: without an overlay there is no timer to bring
    // it, so it is added now.
    if (!overlay) {
        addSecondChance(truck);
        return;
    }
    overlay->ShowHint(restrictionHint(position));
    // The icon's trip takes 1 + 1 + 1 = 3 seconds, so it is home before the offer appears at 4.
    // The actions run on the overlay itself, hence RemoveSelf comes last, and the tag test
    // prevents a second popup.
    overlay->runAction(Sequence::create(DelayTime::create(4), CallFunc::create([overlay, truck] {
                                            overlay->HideHint();
                                            hideAllNoSpace(truck);
                                            if (!truck->getChildByTag(kTagResultPopup))
                                                addSecondChance(truck);
                                        }),
                                        RemoveSelf::create()));
}

// A lost customer on a level that forbids it: the level stops, the icon
// points at the empty seat, and the offer follows once the customer has left.
void PATopPanel::failOnLostCustomer(int slot) {
    Node* truck = getParent();
    if (!truck) return;
    // Set before anything else happens, so that LevelDone and SpecialTargetFail both return early
    // while the loss is being explained.
    failPending = true;
    ++failures;
    PauseAllActivity();
    hideAllNoSpace(truck);
    Walkthrough* overlay = addOverlay(truck);
    const Vec2 at = bubblePositions[slot];
    const Vec2 p(at.x + WidthAdjust - 30, at.y - IPAD_ADJUST / 2.0f);
    restrictionIcon->stopAllActions();
    restrictionIcon->setGlobalZOrder(20);
    MSSprite* icon = restrictionIcon;
    restrictionIcon->runAction(
        Sequence::create(MoveTo::create(1, Vec2(p.x, p.y - 110)), DelayTime::create(1),
                         MoveTo::create(1, kRestrictionIconPos),
                         CallFunc::create([icon] { icon->setGlobalZOrder(0); })));
    // Play has to resume first, or the leaving customer and the 0.4 second delay, which runs on
    // this paused panel, would stand still. SpecialTargetFail pauses everything again.
    auto afterExplaining = [this, slot] {
        ResumeAllActivity();
        customerLeaves(slot);
        runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this] {
                                       // Cleared right before the call, because SpecialTargetFail
                                       // ignores a report while this flag is set.
                                       failPending = false;
                                       SpecialTargetFail(Vec2(0, 0), false);
                                   })));
    };
    if (!overlay) {
        afterExplaining();
        return;
    }
    overlay->ShowHint(restrictionHint(p));
    overlay->runAction(Sequence::create(DelayTime::create(4),
                                        CallFunc::create([overlay, afterExplaining] {
                                            overlay->HideHint();
                                            afterExplaining();
                                        }),
                                        RemoveSelf::create()));
}

// Reopens a stopped level. The end flags must all be cleared, or the next check would end it again
// and a new failure would be ignored. Target and limit are reloaded from LevelGoalValue, entry 0
// and entry 1, and an absent entry leaves the current value. The timer starts a second later.
void PATopPanel::ResumeAfterExtraChance() {
    ResumeAllActivity();
    isCustReady = false;
    timeOver = false;
    allCustomersDone = false;
    failPending = false;
    if (!LevelGoalValue.empty()) goalTarget = LevelGoalValue[0];
    if (LevelGoalValue.size() >= 2) levelLimit = LevelGoalValue[1];
    updateTargetLbl(false);
    scheduleOnce([this](float) { ActivateTimer(); }, 1.0f, kActivateTimerKey);
}

namespace {
// The cast gives null for a node that is not a TruckScene, so a panel standing in for its missing
// parent simply counts as no tutorial.
bool firstTutorialLevel(Node* truck) {
    auto* scene = dynamic_cast<TruckScene*>(truck);
    return WhichLevel == 1 && scene && scene->getTruckNumber() == 1;
}
}  // namespace

// Without a parent only the panel's own tree is paused. On the first tutorial level the
// walkthrough is hidden here and shown again by ResumeAllActivity, so the two calls belong
// together.
void PATopPanel::PauseAllActivity() {
    Node* truck = getParent() ? getParent() : this;
    if (firstTutorialLevel(truck))
        if (Node* overlay = truck->getChildByTag(kTagWalkthrough)) overlay->setVisible(false);
    // The flying effects would otherwise draw above the popups.
    for (MSSprite* coin : coinFlyers) coin->setGlobalZOrder(0);
    for (auto& dishes : orderDishSprites)
        for (MSSprite* dish : dishes)
            if (dish->isVisible()) dish->setGlobalZOrder(0);
    for (MSSprite* dish : dishIcons) dish->setGlobalZOrder(0);
    pauseAllEffectss();
    pauseRecursive(truck, true);
}

// Global z orders lowered by the pause are not restored: an effect caught in flight finishes at 0,
// and the next launch sets its own value.
void PATopPanel::ResumeAllActivity() {
    Node* truck = getParent() ? getParent() : this;
    if (firstTutorialLevel(truck))
        if (Node* overlay = truck->getChildByTag(kTagWalkthrough)) overlay->setVisible(true);
    isAppComeFromBackground = false;
    resumeAllEffectss();
    pauseRecursive(truck, false);
}

// Visits the node and then its whole subtree. Resuming keeps no memory of earlier states, so a
// node that was paused on its own before the level pause runs again as well.
void PATopPanel::pauseRecursive(Node* node, bool pause) {
    if (!node) return;
    if (pause)
        node->pause();
    else
        node->resume();
    for (Node* child : node->getChildren()) pauseRecursive(child, pause);
}

// Only marks the time as over and stops the clock and the bubbles; ending the level is left to
// checkLevelDone, which reads timeOver.
void PATopPanel::stopTimer() {
    timeOver = true;
    unschedule(kClockKey);
    for (CustPopup* p : custPopups) p->ProgressOver();
}

// Hides the copies but leaves their actions alone, so one in flight stays busy until its sequence
// has parked it off screen.
void PATopPanel::HideServeDish() {
    for (auto& dishes : orderDishSprites)
        for (MSSprite* dish : dishes)
            if (dish->isVisible()) dish->setVisible(false);
}
