/*
 * Runs the hub's guided tours. CheckForhint takes the first unseen candidate, marks it in the
 * store and starts nextHintStep, which walks the tour's rows by hintStep and has showTourStep
 * place each highlight on hintLayer. HintIdentity holds what the current step waits for, and taps
 * and the callbacks bring control back to nextHintStep. When the rows run out, CheckForhint runs
 * again and either starts another tour or takes the layer away. checkTourOrphan ends a tour whose
 * awaited popup has gone.
 */
#include <string>

#include "core/boosters.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/ms_sprite.h"
#include "core/popup_dispatcher.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/node_query.h"
#include "engine/scroll_view.h"
#include "hub/hub_tours.h"
#include "hub/ui_top_panel.h"
#include "level/walkthrough.h"
#include "levelselect/start_screen.h"

namespace {

// Added for Thumbnail targets only; ThumbnailAt uses the thumbnail's own position.
const engine::Vec2 kThumbnailLift{0, 10};

// These tours carry the booster's id as their number, so the same value also selects the booster's
// picture and its unlock level.
bool isBoosterToLevelSelectTour(int tour) {
    return tour == kBoosterInstantCooking || tour == kBoosterNoBurning ||
           tour == kBoosterDoubleCoins;
}

// Depth first, the node itself before its children. Null is accepted, so the result of
// getChildByName can be passed in unchecked.
engine::ScrollView* findScroll(engine::Node* node) {
    if (!node) return nullptr;
    if (auto* scroll = dynamic_cast<engine::ScrollView*>(node)) return scroll;
    for (engine::Node* child : node->getChildren())
        if (engine::ScrollView* found = findScroll(child)) return found;
    return nullptr;
}

// The first node below `node` (itself included) that carries the identity.
engine::Node* findIdentity(engine::Node* node, int identity) {
    if (!node) return nullptr;
    // A node that is not a SpriteState cannot match, but its children are still searched.
    if (auto* state = dynamic_cast<SpriteState*>(node); state && state->getIdentity() == identity)
        return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findIdentity(child, identity)) return found;
    return nullptr;
}

// The first match in depth-first order wins, so a parent is found before a descendant with the
// same tag.
engine::Node* findTag(engine::Node* node, int tag) {
    if (!node) return nullptr;
    if (node->getTag() == tag) return node;
    for (engine::Node* child : node->getChildren())
        if (engine::Node* found = findTag(child, tag)) return found;
    return nullptr;
}

}  // namespace

// Null for None, and the callers then aim at the off-screen point instead.
MSSprite* UI_TopPanel::hubButton(HubButton which) const {
    switch (which) {
        case HubButton::Candy:
            return candyButton;
        case HubButton::Happiness:
            return happinessButton;
        case HubButton::Shop:
            return shopButton;
        case HubButton::None:
            break;
    }
    return nullptr;
}

// A node's position is in its parent's space, so the parent does the conversion. The button must
// be non-null and attached.
engine::Vec2 UI_TopPanel::buttonWorld(MSSprite* button) const {
    return button->getParent()->convertToWorldSpace(button->getPosition());
}

void UI_TopPanel::CheckForhint() {
    engine::Node* events = getChildByName(kEventListName);
    engine::ScrollView* scroll = findScroll(events);
    // Undoes the lock of the tour that has just finished; without this the event list would stay
    // frozen after it.
    if (scroll) scroll->setTouchEnabled(true);
    isHintAvailable = false;
    hintStep = 0;
    HintIdentity = hint::kNone;
    tourOrphanSeconds = 0;

    TourCandidateState state;
    state.reach = getReachLevelGlobal();
    state.reachTruck = getReachTruck();
    state.hintChosen = hintChosen;
    bool picked = false;
    for (int tour : tourCandidates(state)) {
        if (store::getInt(keys::uiScreenHint(tour)) >= 1) continue;
        // Kept for a later visit, once what it shows is in the game.
        if (!tourPopupsInGame(tour)) {
            engine::log("Tour %d skipped: a popup it needs is not in the game yet", tour);
            continue;
        }
        // Marked when picked, not when finished, so a tour broken off halfway is not offered
        // again.
        store::setInt(keys::uiScreenHint(tour), 1);
        isHintAvailable = true;
        SelectedHintActivity = tour;
        hintChosen = true;
        // The highlight's position is read once, when the step is shown, so the list is moved
        // first and then locked to keep the thumbnail under it. Tour 1013 jumps to the top, 1016
        // to the bottom.
        if (scroll && tour >= 1011 && tour <= 1017) {
            if (tour <= 1014)
                scroll->jumpToTop();
            else
                scroll->jumpToBottom();
            scroll->setTouchEnabled(false);
        }
        picked = true;
        break;
    }
    if (picked) {
        // A layer left from the previous tour is used again. A new one waits off screen until
        // nextHintStep moves it to the origin.
        if (!hintLayer) {
            hintLayer = Walkthrough::create();
            if (hintLayer) {
                hintLayer->setPosition(style::kOffScreen);
                addChild(hintLayer, kHubTourZ, kHubTourTag);
            }
        }
        delayed(
            0.1f, [this] { nextHintStep(); }, 0);
        return;
    }
    // No tour is left. The pointer must be cleared with the layer, because the other methods test
    // it to learn whether a tour can still be shown.
    if (hintLayer) {
        hintLayer->removeFromParent();
        IsWalkThroughCreated = false;
        hintLayer = nullptr;
    }
}

// Taps on sprites other than the awaited one, and null, leave the tour where it is.
void UI_TopPanel::nextHintStep(MSSprite* tapped) {
    if (tapped && tapped->getIdentity() == HintIdentity) nextHintStep();
}

void UI_TopPanel::nextHintStep() {
    // Timers and taps can still arrive after the layer has been removed.
    if (!hintLayer || !getChildByTag(kHubTourTag)) return;
    hintLayer->setPosition(0, 0);
    // The row of this call is the old value: the first call reads row 0 and leaves hintStep at 1.
    const int step = hintStep++;
    // Nothing is awaited until the new row is shown. As kNone counts as the hub's own, the orphan
    // clock also stands still during a flight.
    HintIdentity = hint::kNone;
    tourOrphanSeconds = 0;
    const TourStep* row = findTourStep(SelectedHintActivity, step);
    // Past the last row the tour is over, and CheckForhint resets the state and looks for the next
    // one.
    if (!row) {
        hintLayer->HideHint();
        CheckForhint();
        return;
    }
    // A hidden step draws nothing but still waits for its identity before the tour moves on.
    if (row->target == TourTarget::Hidden) {
        HintIdentity = row->identity;
        hintLayer->HideHint();
        return;
    }
    // The picture flies to its button first, and the step itself appears kTourFlightSeconds later.
    // A row without a picture uses the booster image of the tour's number.
    if (row->flightTo != HubButton::None) {
        const std::string picture = row->flightPicture
                                        ? row->flightPicture
                                        : getBoosterImage_UI(SelectedHintActivity, true);
        MSSprite* to = hubButton(row->flightTo);
        BoosterUnlockEffect(picture, to ? to->getPosition() : style::kOffScreen, 0.2f, 0.75f);
        hintLayer->HideHint();
        // The pointer is used after this call has returned, so the row must stay alive until the
        // timer fires.
        const TourStep* delayedRow = row;
        delayed(
            kTourFlightSeconds, [this, delayedRow] { showTourStep(*delayedRow); }, 0);
        return;
    }
    showTourStep(*row);
}

// Finds where the highlight goes. A missing button or thumbnail gives the off-screen point, while
// a missing popup or element falls back to the row's own point.
engine::Vec2 UI_TopPanel::tourTarget(const TourStep& row) {
    switch (row.target) {
        case TourTarget::RawPoint:
            return row.point;
        case TourTarget::HubPoint: {
            engine::Vec2 point = row.point;
            // The shop's close button sits at the top of the screen.
            if (row.identity == hint::kShopClose) point.y += HeightAdjust + IPAD_ADJUST;
            return convertToWorldSpace(point);
        }
        case TourTarget::Button: {
            MSSprite* button = hubButton(row.button);
            return button ? buttonWorld(button) : style::kOffScreen;
        }
        case TourTarget::Element: {
            engine::Node* popup = getChildByTag(row.popupTag);
            // Both tag and class must match, so a different popup under the same tag is not
            // searched.
            if (!popup || popup->getGameClassName() != row.popupClass) return row.point;
            // The hook runs before the search, so findIdentity sees the popup as the hook leaves
            // it.
            if (row.element == hint::kDeliveryCollect) hubHooks().showCollectBTNForHint(popup);
            engine::Node* element = findIdentity(popup, row.element);
            if (!element) return row.point;
            return element->getParent()->convertToWorldSpace(element->getPosition());
        }
        case TourTarget::Thumbnail:
        case TourTarget::ThumbnailAt: {
            const engine::Vec2 lift =
                row.target == TourTarget::Thumbnail ? kThumbnailLift : engine::Vec2{};
            // For thumbnails, popupTag holds the tag of the thumbnail inside the event list.
            engine::Node* thumbnail = findTag(getChildByName(kEventListName), row.popupTag);
            if (!thumbnail) return style::kOffScreen + lift;
            return thumbnail->getParent()->convertToWorldSpace(thumbnail->getPosition()) + lift;
        }
        case TourTarget::Hidden:
            break;
    }
    return style::kOffScreen;
}

void UI_TopPanel::showTourStep(const TourStep& row) {
    // After a flight this runs from a timer, by which time endTour may have removed the layer.
    if (!hintLayer) return;
    HintIdentity = row.identity;
    HintStep step;
    step.scaleX = row.ringX;
    step.scaleY = row.ringY;
    step.target = tourTarget(row);
    step.flags = row.flags;
    step.message = row.text;
    step.title = "Chef";
    // Tour steps have one highlight; the second is switched off and parked off screen.
    step.secondHighlight = false;
    step.scaleX2 = step.scaleY2 = 1;
    step.target2 = style::kOffScreen;
    hintLayer->ShowHint(step);
}

void UI_TopPanel::HintCallback(int) {
    // Must come before nextHintStep, which clears HintIdentity. Closing the shop in a booster tour
    // leads to the level where that booster unlocks, so the level is set before OpenTruck.
    if (HintIdentity == hint::kShopClose && isBoosterToLevelSelectTour(SelectedHintActivity)) {
        WhichSubLevel = 1;
        WhichLevel = getBoostUnlockLevel(SelectedHintActivity);
        selectTruck(2);
        OpenTruck(2);
    }
    nextHintStep();
}

void UI_TopPanel::HintCallbackCandy(int) {
    // Tested before nextHintStep clears the identity; unlike the shop case, the chosen level is
    // left alone.
    if (HintIdentity == hint::kCandyToLevelSelect) {
        selectTruck(2);
        OpenTruck(2);
    }
    nextHintStep();
}

// The flight lasts 0.25 + 2.0 + 0.25 + 0.75 + 0.1 = 3.35 seconds, the longer of the two parallel
// actions counting. The sprite then removes itself, and the rays go with it as its child.
void UI_TopPanel::BoosterUnlockEffect(const std::string& picture, engine::Vec2 target,
                                      float startScale, float endScale) {
    using namespace engine;
    MSSprite* flier = createTPSprite(this, picture, {568, 320}, kHubTourZ);
    flier->setGlobalZOrder(2);
    flier->setScale(startScale);
    flier->runAction(Sequence::create(
        DelayTime::create(0.25f), EaseBackOut::create(ScaleTo::create(2.0f, endScale)),
        DelayTime::create(0.25f),
        Spawn::create(MoveTo::create(0.7f, target), ScaleTo::create(0.75f, 0.33f)),
        FadeTo::create(0.1f, 0), RemoveSelf::create()));
    const Size size = flier->getContentSize();
    MSSprite* rays =
        createTPSprite(flier, "QorCommon_Rays.png", {size.width / 2, size.height / 2}, -10000);
    rays->setGlobalZOrder(1);
    // Multiplied by the flier's own scale: at 0.2 the rays show at 0.34, at 0.75 at 1.275.
    rays->setScale(1.7f);
    rays->runAction(RepeatForever::create(RotateBy::create(2.0f, -360.0f)));
    // Runs beside the endless rotation. The rays are gone after 2.45 seconds, just before the
    // picture sets off at 2.5.
    rays->runAction(Sequence::create(DelayTime::create(0.25f), DelayTime::create(1.2f),
                                     FadeTo::create(1.0f, 0)));
}

// Whether the awaited element belongs to the hub bar itself (its buttons,
// a tap anywhere, the event list), so the step can always be answered.
bool UI_TopPanel::tourAwaitsHub() const {
    switch (HintIdentity) {
        case hint::kNone:
        case hint::kHubCandyButton:
        case hint::kHubTapAnywhere:
        case hint::kHubHappinessButton:
        case hint::kHubShopButton:
            return true;
        default:
            break;
    }
    // Thumbnails can be tapped only while the event list exists; without it the step counts as
    // orphaned.
    if (HintIdentity >= hint::kFirstThumbnail && HintIdentity <= hint::kLastThumbnail)
        return getChildByName(kEventListName) != nullptr;
    return false;
}

// A step waiting inside a popup that has gone would lock the hub for good:
// after a while without any popup or level select the tour ends.
void UI_TopPanel::checkTourOrphan(float dt) {
    if (!isHintAvailable || !hintLayer || tourAwaitsHub()) {
        tourOrphanSeconds = 0;
        return;
    }
    for (engine::Node* child : getChildren()) {
        const int tag = child->getTag();
        // The tour layer is a child too, and its tag is left out so that it cannot keep its own
        // clock at zero.
        const bool popup = isPopupTag(tag) && tag != kHubTourTag;
        if (popup || dynamic_cast<StartScreen*>(child)) {
            tourOrphanSeconds = 0;
            return;
        }
    }
    // Only an unbroken absence adds up, since any popup or level select seen above resets the sum.
    tourOrphanSeconds += dt;
    if (tourOrphanSeconds < kTourOrphanSeconds) return;
    // Logged first, because endTour clears HintIdentity.
    engine::log("Hub: tour %d waits for %d, whose popup is gone; ending it", SelectedHintActivity,
                HintIdentity);
    endTour();
}

// Stops without looking for another tour. The stored mark stays, so this tour does not come back.
void UI_TopPanel::endTour() {
    tourOrphanSeconds = 0;
    isHintAvailable = false;
    HintIdentity = hint::kNone;
    if (hintLayer) {
        hintLayer->removeFromParent();
        IsWalkThroughCreated = false;
        hintLayer = nullptr;
    }
    // The tour may have locked the list, and CheckForhint does not run here to unlock it.
    if (engine::ScrollView* scroll = findScroll(getChildByName(kEventListName)))
        scroll->setTouchEnabled(true);
}
