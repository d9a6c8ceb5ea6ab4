/*
 * Builds and runs the candy event's board and the start popup that leads to it. A tap on an order
 * goes through fillCandyOrder, which changes the stored counts at once; apart from crediting a
 * gift box at the target, what follows is a timed show that catches up with the store. Candies
 * jump into the box, the box flies to the order, and its last callback refreshes the numbers,
 * resets the box and draws a new order for that slot. The arrays here count candies from 0, while
 * kinds in the store count from 1.
 */
#include "events/candy_board.h"

#include <cstdio>
#include <string>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/popup_ids.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "events/event_chef.h"
#include "events/event_gift_box.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "hub/ui_top_panel.h"

using namespace engine;

namespace {

constexpr int kOrderBoxIdentity = hint::kCandyOrder;
constexpr int kInfoIdentity = hint::kCandyPlay;
constexpr int kPlayIdentity = hint::kCandyStart;
constexpr int kTapAnywhereIdentity = hint::kHubTapAnywhere;
// The box's resting place in content's coordinates: createPopup puts it there and resetTrolly
// brings it back after each flight.
const Vec2 kBoxHome{568, 84};
const Vec2 kTablePlace{570, 257};

// clang-format off
constexpr std::array<Vec2, kCandyKinds> kTableCandy{{{740, 263}, {900, 268}, {575, 260}, {408, 258}, {240, 258}}};
// The tables sized by kCandyKinds share one index, the kind minus one, so reordering the candies
// means reordering every one of them.
constexpr std::array<Vec2, kCandyKinds> kNumberPlate{{{782, 334}, {957, 335}, {580, 330}, {366, 333}, {190, 335}}};
constexpr std::array<float, kCandyKinds> kCountTilt{5, 25, 0, -5, -25};
constexpr std::array<int, kCandyKinds> kTableCandyZ{2, 0, 3, 2, 0};
constexpr std::array<int, kCandyKinds> kTableUpZ{1, 3, 3, 1, 6};
// Depths among the box parts, which sit at 2, 4 and 6: candies 0 and 1 lie behind the part at 2,
// candies 3 and 4 between the parts at 2 and 4, and candy 2 in front of the part at 4.
constexpr std::array<int, kCandyKinds> kBoxCandyZ{0, 0, 5, 3, 3};
// Where a flying candy lands, from its box candy's place.
constexpr std::array<Vec2, kCandyKinds> kJumpOffset{{{-40, 30}, {-40, 30}, {20, -10}, {-40, -15}, {-40, -15}}};
constexpr std::array<Vec2, MEvent_PAPopup::kOrderSlots> kOrderBox{{{255, 515}, {530, 515}, {804, 515}}};
// An order's three candy places, above, beside and below its box's middle.
constexpr std::array<float, 3> kOrderRowY{53, 0, -52};
// The x of each slot's candy places: 130 right of its box, the third's 131.
constexpr std::array<float, MEvent_PAPopup::kOrderSlots> kCandyPlaceX{385, 660, 935};
// clang-format on

std::string numbered(const char* pattern, int n) {
    // snprintf cuts a name longer than 47 characters instead of overrunning the buffer, so a
    // longer picture name needs a larger array.
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

UI_TopPanel* hubOf(Node* node) { return eventHubOf(node); }

void advanceTour(Node* popup) {
    if (UI_TopPanel* hub = hubOf(popup)) hub->nextHintStep();
}

}  // namespace

bool MEvent_PAPopup::init() {
    if (!PopupBase::init("MEvent_PAPopup")) return false;
    // The background hangs on the popup itself, not on content, so closing has to be given both.
    // content must exist before createPopup, which parents the board's sprites to it.
    background = createTPSprite(this, "MEventBG.png", {568, 320}, 0);
    content = Layer::create();
    addChild(content, 1);
    createPopup();
    return true;
}

void MEvent_PAPopup::createPopup() {
    close = createTPSprite(content, "UI_Com_CloseNew.png", {1100, 605}, 10);
    info = createTPSprite(content, "RDE_InfoBTN.png", {39, 605}, 5);
    info->setIdentity(kInfoIdentity);
    MSSprite* plate = createTPSprite(content, "MEventScoreBack.png", {47, 105}, 1);
    score = createLabelTTF(plate, "", style::kTextFont, 30, {90, 30},
                           {plate->getContentSize().width / 2, plate->getContentSize().height / 2},
                           {45, 108, 17, 255}, 0);
    MSSprite* barBack = createTPSprite(content, "MEventScoreProgressBack.png", {47, 311}, 1);
    if (Sprite* fill = Sprite::create("MEventScoreProgress.png")) {
        bar = ProgressTimer::create(fill);
        bar->setType(ProgressTimer::Type::BAR);
        // Midpoint at the bottom and a change rate in y only make the bar fill upwards at full
        // width.
        bar->setMidpoint({0.5f, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPosition(barBack->getContentSize().width / 2, barBack->getContentSize().height / 2);
        barBack->addChild(bar, 1);
    }
    // The gift box marks the upper end of the bar: for a bar back 400 high this is 311 + 180 =
    // 491, just under the back's top edge at 511.
    const float barTop = 311 + barBack->getContentSize().height * 0.45f;
    MSSprite* gift = createTPSprite(content, "MEventGiftBox.png", {47, barTop}, 2);
    gift->setScale(0.8f);
    gift->setPositionY(barTop + gift->getContentSize().height / 2);
    createTPSprite(content, "MEventTable.png", kTablePlace, 0);
    for (int i = 0; i < kCandyKinds; ++i)
        createTPSprite(content, numbered("MEventTable_Up%d.png", i), kTablePlace, kTableUpZ[i]);
    for (int kind = 1; kind <= kCandyKinds; ++kind) {
        const int i = kind - 1;
        MSSprite* number = createTPSprite(content, numbered("MEventTableNumberPlate%d.png", i),
                                          kNumberPlate[i], 4);
        counts[i] = createLabelTTF(
            number, std::to_string(MEventGetItemValue(kind)), style::kTextFont, 37, {60, 40},
            {number->getContentSize().width / 2, number->getContentSize().height / 2},
            {72, 28, 17, 255}, 0);
        counts[i]->setRotation(kCountTilt[i]);
        tableCandies[i] = createTPSprite(content, numbered("MEventTableItem%d.png", i),
                                         kTableCandy[i], kTableCandyZ[i]);
    }
    // The orders, then the box.
    {
        MSSprite* orders = createTPSprite(content, "MEventOrderBack.png", {568, 577}, 1);
        createLabelTTF(orders, "Orders", style::kTitleFont, 45, {200, 45},
                       {orders->getContentSize().width / 2, orders->getContentSize().height - 30},
                       {72, 28, 17, 255}, 0);
        for (int slot = 0; slot < kOrderSlots; ++slot) {
            boxes[slot] = createTPSprite(content, "MEventOrderBox.png", kOrderBox[slot], 2);
            cards[slot] = createTPSprite(content, "MEventOrdersComb0.png", kOrderBox[slot], 3);
            for (int j = 0; j < 3; ++j) {
                // Slot 0 gets (385, 568), (385, 515) and (385, 463), from 515 plus 53, 0 and -52.
                const Vec2 at{kCandyPlaceX[slot], kOrderBox[slot].y + kOrderRowY[j]};
                createTPSprite(content, "MEventOrderItemBox.png", at, 3);
                icons[slot][j] = createTPSprite(content, "MEventOrderIcon0.png", at, 4);
            }
            // Needs the slot's card and all three icons in place, since it swaps their first
            // pictures for those of the drawn row.
            generateOrders(slot);
        }
        boxes[0]->setIdentity(kOrderBoxIdentity);
    }
    {
        createTPSprite(content, "MEventBoxTable.png", {568, 10}, 9);
        candyBox = createTPSprite(content, "MEventBoxPart0.png", kBoxHome, 10);
        const Vec2 middle{candyBox->getContentSize().width / 2,
                          candyBox->getContentSize().height / 2};
        createTPSprite(candyBox, "MEventBoxShadow.png", middle, -1);
        createTPSprite(candyBox, "MEventBoxPart1.png", middle, 6);
        lid = createTPSprite(candyBox, "MEventBoxPart2.png", middle, 6);
        createTPSprite(candyBox, "MEventBoxPart3.png", middle, 2);
        createTPSprite(candyBox, "MEventBoxPart4.png", middle, 4);
        for (int i = 0; i < kCandyKinds; ++i)
            boxCandies[i] =
                createTPSprite(candyBox, numbered("MEventBoxItem%d.png", i), middle, kBoxCandyZ[i]);
        // The lid and every box candy must exist by now, because resetTrolly touches them all;
        // refreshScore below likewise needs the score and count labels.
        resetTrolly();
        hint = EventHintLayer::create({"MEvent_HintPic%d.png",
                                       "MEvent_HintArraw%d.png",
                                       {"Serve Customers", "Make Candy Box", "Win Amazing Rewards"},
                                       true,
                                       589,
                                       {255, 0, 0, 255}});
        if (hint) addChild(hint, 100);
        refreshScore();
        // init is still running here, so the popup cannot have been added to a parent yet; the
        // tour moves on 0.1 seconds later.
        runThen(content, 0.1f, [this] { advanceTour(this); });
    }
}

void MEvent_PAPopup::refreshScore() {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", MEventGetOrdersServed(), MEventGetTotalOrder());
    score->setString(text);
    const int target = MEventGetTotalOrder();
    // A target of 0 leaves the bar empty instead of dividing by zero. The float factor comes
    // first, so 3 of 5 gives 60 and not an integer division's 0.
    if (bar) bar->setPercentage(target > 0 ? 100.0f * MEventGetOrdersServed() / target : 0);
    for (int kind = 1; kind <= kCandyKinds; ++kind)
        counts[kind - 1]->setString(std::to_string(MEventGetItemValue(kind)));
}

void MEvent_PAPopup::generateOrders(int slot) {
    if (slot < 0 || slot >= kOrderSlots) return;
    const int row = drawCandyOrder();
    rows[slot] = row;
    MSSprite* card = cards[slot];
    card->setSpriteFrame(getSpriteFrame(numbered("MEventOrdersComb%d.png", row)));
    // OrderItemCollectEffect reads the row back from this tag, while orderRow reads it from rows;
    // the two have to be set together.
    card->setTag(row);
    card->setScale(0);
    card->runAction(Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.1f, 1.0f)));
    const std::vector<int>& items = candyOrderRow(row);
    for (int j = 0; j < 3; ++j) {
        MSSprite* icon = icons[slot][j];
        // Ends a pop-in left from the slot's previous order before a new one starts. An order of
        // one candy uses icon 0 and hides the other two; the icons in use appear 0.05 seconds
        // apart, from the top down.
        icon->stopAllActions();
        icon->setVisible(j < int(items.size()));
        if (j >= int(items.size())) continue;
        icon->setSpriteFrame(getSpriteFrame(numbered("MEventOrderIcon%d.png", items[j])));
        icon->setScale(0);
        icon->runAction(
            Sequence::create(DelayTime::create(0.05f * j), ScaleTo::create(0.1f, 1.0f)));
    }
}

void MEvent_PAPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(content)) return;
    // While the hint is up a touch does nothing but hide it, and move the tour on if the tour was
    // waiting for a tap anywhere. The return keeps the same touch from also closing the board or
    // taking an order beneath the hint.
    if (hintShowing()) {
        if (isHintAvailable && checkForHintTap(kTapAnywhereIdentity)) advanceTour(this);
        hint->hideHint(content);
        return;
    }
    if (isHintAvailable && checkForHintTap(kTapAnywhereIdentity)) return advanceTour(this);
    if (eventCloseTapped(this, close, touchPoint_, content, background)) return;
    if (info->isVisible() && checkForHintTap(kInfoIdentity) && isTapped(this, info, touchPoint_)) {
        ButtonSound();
        TapEffect(info);
        if (isHintAvailable && HintIdentity == kInfoIdentity)
            if (UI_TopPanel* hub = hubOf(this)) hub->HintCallback(kInfoIdentity);
        if (hint) hint->showHint(content);
        return;
    }
    for (int slot = 0; slot < kOrderSlots; ++slot) {
        MSSprite* box = boxes[slot];
        // One candy box serves all three slots, so no order is accepted while the box has an
        // action running. Without this a second order would move the box away from the candies
        // still flying to it.
        if (!box->isVisible() || !checkForHintTap(box->getIdentity()) ||
            candyBox->getNumberOfRunningActions() > 0 || !isTapped(this, box, touchPoint_))
            continue;
        ButtonSound();
        TapEffect(cards[slot]);
        if (isHintAvailable && HintIdentity == box->getIdentity()) advanceTour(this);
        OrderItemCollectEffect(slot);
        return;
    }
}

void MEvent_PAPopup::OrderItemCollectEffect(int slot) {
    const int row = cards[slot]->getTag();
    if (row < 0) return;
    const CandyFill fill = fillCandyOrder(row);
    if (!fill.filled) {
        // Nothing was taken from the store in this case. The table candies of the missing kinds
        // pulse to show what is lacking, and the order stays in its slot.
        for (int kind : fill.missingKinds)
            tableCandies[kind - 1]->runAction(
                Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 0.9f),
                                 ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 0.9f),
                                 ScaleTo::create(0.1f, 1.0f)));
        return;
    }
    // The order is counted and, at the target, its gift box credited now:
    // the flights below only show what is stored already.
    GiftList gifts;
    if (fill.targetReached) {
        gifts = drawEventGiftBox(2, GiftOpener::Candy);
        creditGifts(gifts);
    }
    // This delay moves nothing: it keeps an action running on content for 2.0 seconds, slightly
    // longer than the 1.2 + 0.7 = 1.9 seconds the box needs to reach the order.
    content->runAction(DelayTime::create(2.0f));
    lid->runAction(Sequence::create(DelayTime::create(1.1f), Show::create()));
    for (int item : candyOrderRow(row)) {
        // Each candy jumps from its place on the table to its own place in the box.
        MSSprite* candy = createTPSprite(content, numbered("MEventTableItem_Single%d.png", item),
                                         kTableCandy[item], item >= 3 ? 14 : 15);
        candy->setVisible(false);
        // The box candy's position is relative to candyBox and the flying candy's to content, so
        // the place is converted through world space. It holds for the whole flight because the
        // box leaves home only at 1.2 seconds, after the candies are in.
        const Vec2 target = content->convertToNodeSpace(
                                candyBox->convertToWorldSpace(boxCandies[item]->getPosition())) +
                            kJumpOffset[item];
        // The arc rises with the distance: a jump of 200 peaks 100 high.
        const float height = kTableCandy[item].distance(target) / 2;
        candy->runAction(Sequence::create(DelayTime::create(0.1f), Show::create(),
                                          JumpTo::create(0.8f, target, height, 1),
                                          RemoveSelf::create()));
        // The flight ends at 0.1 + 0.8 = 0.9 seconds. Showing the box candy at 0.87 lets it appear
        // just before the flying one removes itself, so no gap is visible.
        runThen(content, 0.87f, [this, item] { landCandy(item); });
    }
    const Vec2 to = kOrderBox[slot];
    // The lid shows at 1.1 seconds, and at 1.2 the closed box starts to shrink and move to the
    // order. The callback holds its own copy of gifts, as the local list is gone by the time it
    // runs.
    candyBox->runAction(
        Sequence::create(DelayTime::create(1.2f),
                         Spawn::create(ScaleTo::create(0.7f, 0.4f), MoveTo::create(0.7f, to)),
                         CallFunc::create([this, slot, gifts] {
                             // The score changes only now. If the tap served the fifth order of 5,
                             // the label goes from 4/5 to 5/10 and the bar from 80 to 50, because
                             // the stored target has doubled in the meantime.
                             lid->setVisible(false);
                             refreshScore();
                             resetTrolly();
                             generateOrders(slot);
                             if (!gifts.empty()) openEventGiftBox(this, gifts);
                         })));
}

void MEvent_PAPopup::landCandy(int item) {
    MSSprite* candy = boxCandies[item];
    candy->setVisible(true);
    candy->runAction(
        Sequence::create(ScaleTo::create(0.2f, 1.2f, 0.7f), ScaleTo::create(0.1f, 1.0f)));
    // The store gave up this candy at the tap; only the label waited for the landing.
    counts[item]->setString(std::to_string(MEventGetItemValue(item + 1)));
}

// Puts the box back to its state before an order: at home, full size, open and empty. Actions are
// stopped before the values are set, so that none still running can change them again.
void MEvent_PAPopup::resetTrolly() {
    candyBox->stopAllActions();
    candyBox->setPosition(kBoxHome);
    candyBox->setScale(1);
    lid->setVisible(false);
    for (MSSprite* candy : boxCandies) {
        candy->stopAllActions();
        candy->setScale(1);
        candy->setVisible(false);
    }
}

bool MEvent_StartPopup::init() {
    if (!PopupBase::init("MEvent_StartPopup")) return false;
    content = addEventPopupFrame(this, &dim);
    createPopup();
    // The entrance animation is left out while a hint is available, so the popup stands in its
    // final place at once.
    if (!isHintAvailable) NEW_popupEnter(content, dim);
    scheduleUpdate();
    return true;
}

void MEvent_StartPopup::createPopup() {
    createTPSprite(content, "MEventStartPopup.png", {568, 320}, 0);
    createLabelTTF(content, "Candy Event", style::kTitleFont, 50, {260, 45}, {568, 578},
                   {72, 28, 17, 255}, 0);
    close = createTPSprite(content, "UI_Com_CloseNew.png", {978, 555}, 5);
    chef = addEventChef(content, {752, 185}, -1.1f, 1.1f, 2);
    createLabelTTF(content, "Win levels to prepare and get exciting rewards!", style::kTextFont, 35,
                   {270, 130}, {430, 360}, {222, 187, 214, 255}, 0);
    createTPSprite(content, "MEventStartTrolly.png", {768, 180}, 1);
    MSSprite* timer = createTPSprite(content, "MEventStartTimerBG.png", {430, 235}, 1);
    time = createLabelTTF(timer, "00:00", style::kTextFont, 40, {100, 35},
                          {92, timer->getContentSize().height / 2 - 2}, {254, 213, 142, 255}, 0);
    // Anchored at its left edge, the text keeps its start at x 92 and grows to the right as the
    // time's width changes.
    time->setAnchorPoint({0, 0.5f});
    time->enableBold();
    play = createCaptionButton(content, {571, 103}, {285, 85}, "Play",
                               {kGreenButtonPicture, 50, {13, 94, 16, 255}, 2, {180, 50}, {0, 5}});
    play->setIdentity(kPlayIdentity);
}

void MEvent_StartPopup::update(float) {
    // Once the slot is off, each further frame ends here, so the period's end is handled a single
    // time.
    if (!getTimerStatus(kSlotCandyEvent)) return;
    if (!checkTimedEventRun(events::kCandy)) {
        // The period is over: it stops here, and the text stays.
        setTimerStatus(kSlotCandyEvent, false);
        return;
    }
    time->setString(eventTimeText(timedEventSecondsLeft(events::kCandy)));
}

void MEvent_StartPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(content)) return;
    if (eventCloseTapped(this, close, touchPoint_, content, dim)) return;
    if (!play->isVisible() || !checkForHintTap(kPlayIdentity) || !isTapped(this, play, touchPoint_))
        return;
    ButtonSound();
    TapEffect(play);
    // The start is recorded before the board opens, so it is kept even if the popup goes away
    // during the delay below.
    MEventStart();
    auto openBoard = [this] {
        if (UI_TopPanel* hub = hubOf(this)) hub->OpenPopup(PopupId::CandyEventPlay, 0, "", false);
    };
    // At the tour's own step the board opens in the same call; otherwise it waits 0.2 seconds,
    // which leaves time for the button's tap effect to be seen.
    if (isHintAvailable && HintIdentity == kPlayIdentity) return openBoard();
    runThen(content, 0.2f, openBoard);
}
