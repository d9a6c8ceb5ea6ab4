/*
 * Turns the active events into tagged buttons in a scroll view and routes their taps to popups.
 * The openers run before createPopup reads which events are active; it collects the event ids in
 * rows_, and addRow builds a button for each id. The tag, kRowTagBase plus the event id, is the
 * link back: rowButton finds a row by it and EventThumbPressed reads the event from it. A tick of
 * 0.25 s refreshes the countdowns, while the exclamation marks poll their own events. Popups open
 * through the parent, which has to be a UI_TopPanel.
 */
#include "events/all_event_list.h"

#include "bridge/bridge_globals.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/hub_keys.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_ids.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "events/birthday_event.h"
#include "events/candy_event.h"
#include "events/delivery_box.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "hub/ui_top_panel.h"

using namespace engine;

namespace {

constexpr int kRowTagBase = 500;
constexpr int kCountdownTag = 1515;
constexpr float kRowHeight = 130;
const char* const kFinishedAlert =
    "You have finished this event and will open again when you unlock new restaurant.";

struct RowHint {
    int event;
    int identity;
};
constexpr RowHint kRowHints[] = {
    {events::kSignatureDish, hint::kSignatureDishThumbnail},
    {events::kTournament, hint::kTournamentThumbnail},
    {events::kDeliveryBox, hint::kDeliveryThumbnail},
    {events::kBirthday, hint::kBirthdayThumbnail},
    {events::kRollDice, hint::kRollDiceThumbnail},
    {events::kPickPlate, hint::kPickPlateThumbnail},
    {events::kCandy, hint::kCandyThumbnail},
};

// An event outside the table gives 0.
int hintOf(int event) {
    for (const RowHint& h : kRowHints)
        if (h.event == event) return h.identity;
    return 0;
}

// Looks for an ingredient that is full but not yet placed. The row's mark and finishedAlert share
// this test, so a marked dish still opens its board after its timer has ended.
bool anyIngredientReadyToPlace() {
    for (int n = 1; n <= kSignatureIngredients; ++n)
        if (sdeIngredientFull(n) && !sdeIngredientPlaced(n)) return true;
    return false;
}

// The alert of a row whose event has ended with nothing left to take, null
// when its board still opens.
const char* finishedAlert(int event) {
    // Starts as true, so an event without a case below, such as the delivery box or the
    // tournament, gets no finished alert here.
    bool open = true;
    switch (event) {
        case events::kSignatureDish:
            open = anyIngredientReadyToPlace() || getTimerStatus(kSlotSignatureDish);
            break;
        case events::kBirthday:
            // A box still due keeps the board open after the timer has ended, so its gift can be
            // collected.
            open = birthdayDueBox() >= 0 || getTimerStatus(kSlotBirthdayEvent);
            break;
        case events::kRollDice:
            open = getTimerStatus(kSlotRollDice);
            break;
        case events::kCandy:
            open = getTimerStatus(kSlotCandyEvent);
            break;
        default:
            break;
    }
    return open ? nullptr : kFinishedAlert;
}

// The openers' rules are optional. Calling an empty std::function would throw, so an unset rule
// counts as nothing waiting.
bool waiting(const std::function<bool()>& rule) { return rule && rule(); }

// The player's rank under the tournament's row while a league is played.
void addRankLabel(engine::Node* button) {
    const events::EventOpeners& games = events::eventOpeners();
    // An unset opener gives rank 0, which the next test treats like a player without a rank: no
    // label is added.
    const int rank = games.tournamentRank ? games.tournamentRank() : 0;
    if (rank < 1) return;
    const Size size = button->getContentSize();
    Label* label = createLabelTTF(button, std::to_string(rank), style::kTextFont, 15, {45, 15},
                                  {size.width / 2, 14}, {180, 73, 0, 255}, 0);
    label->enableBold();
    label->setName("TRMRank");
}

}  // namespace

bool isEventExclamation(int event) {
    switch (event) {
        case events::kSignatureDish:
            return anyIngredientReadyToPlace();
        case events::kDeliveryBox:
            for (int bag = 1; bag <= kDeliveryBags; ++bag)
                if (deliveryBoxFull(bag)) return true;
            return false;
        case events::kBirthday:
            return birthdayDueBox() >= 0;
        case events::kTournament:
            return waiting(events::eventOpeners().tournamentRewardWaiting);
        case events::kRollDice:
            return waiting(events::eventOpeners().rollDiceRewardWaiting);
        case events::kCandy:
            // The candy mark needs a running timer and at least one candy of every kind; a single
            // kind at 0 is enough to hide it, however many there are of the others.
            if (!getTimerStatus(kSlotCandyEvent)) return false;
            for (int kind = 1; kind <= kCandyKinds; ++kind)
                if (MEventGetItemValue(kind) <= 0) return false;
            return true;
        default:
            return false;
    }
}

bool AllEventListPopup::init() {
    if (!Layer::init()) return false;
    setName("AllEventListPopup");
    runEventOpeners();
    container = Layer::create();
    addChild(container);
    createPopup();
    // Has to follow createPopup: it uses the scroll view and looks up the candy row as its target.
    MEventItemCollectEffect();
    schedule([this](float dt) { update(dt); }, 0.25f, "EventCountdown");
    return true;
}

void AllEventListPopup::createPopup() {
    const Vec2 panelPos{48 - WidthAdjust, 316};
    createTPSprite(container, "TRMLeagueListPanel.png", panelPos, 0);
    scroll = ScrollView::create();
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setContentSize({150, 585});
    scroll->setBounceEnabled(true);
    scroll->setScrollBarEnabled(true);
    scroll->setScrollBarColor(Color3B::WHITE);
    scroll->setPosition({panelPos.x - 75 + 20, panelPos.y - 292.5f});
    container->addChild(scroll, 1);

    if (isEventActive(events::kDeliveryBox, false)) {
        // The targets are filled before addRow asks isEventExclamation about this row. The
        // signature dish and the birthday keep the same order.
        fillDeliveryTargets();
        rows_.push_back(events::kDeliveryBox);
    }
    if (isEventActive(events::kSignatureDish, false)) {
        fillSignatureDishTargets();
        rows_.push_back(events::kSignatureDish);
    }
    const events::EventOpeners& games = events::eventOpeners();
    // The tournament is listed by its opener's own rule instead of isEventActive; with the rule
    // unset it has no row.
    if (games.tournamentListed && games.tournamentListed()) rows_.push_back(events::kTournament);
    if (isEventActive(events::kBirthday, false)) {
        fillBirthdayTargets();
        rows_.push_back(events::kBirthday);
    }
    for (int event : {events::kRollDice, events::kPickPlate, events::kCandy})
        if (isEventActive(event, false)) rows_.push_back(event);
    // An empty list only hides the layer. The steps below still run, with an inner height of 0 and
    // no rows to add.
    if (rows_.empty()) setVisible(false);

    // Fewer rows than the view holds stand at its foot: the view grows the
    // inner container to its own height and keeps the rows' places.
    const float inner = float(rows_.size()) * kRowHeight;
    // Four rows ask for 520 and fit in the view's 585; five ask for 650, and the list then has
    // something to scroll.
    scroll->setInnerContainerSize({150, inner});
    for (std::size_t i = 0; i < rows_.size(); ++i) addRow(rows_[i], int(i), inner);
    // The list turns to its last row; the first ones are a drag away.
    scroll->scrollToBottom(0.5f, true);
}

void AllEventListPopup::addRow(int event, int index, float inner) {
    Button* button = Button::create(GetEventIconImage(event));
    // The event stays in rows_ without a button, so an id in rows_ does not prove that rowButton
    // will find one.
    if (!button) return;
    // Rows run downwards from the top, and the cast drops the fraction. Three rows have an inner
    // height of 390, so the first stands at int(338.57) = 338 and the others at 208 and 78.
    button->setPosition({75, float(int(inner - 51.42857142857143f)) - kRowHeight * index});
    button->addTouchEventListener(
        [this](Ref* sender, TouchEventType type) { EventThumbPressed(sender, type); });
    scroll->getInnerContainer()->addChild(button, 1, kRowTagBase + event);
    setEventActive(event, true);
    const Size size = button->getContentSize();
    MSSprite* line =
        createTPSprite(button, "AllEventListScroll_IconLine.png", {size.width / 2, -30}, 0);
    line->setVisible(index == 0);
    const events::TimedEvent* timed = events::timedEvent(event);
    MSSprite* plate =
        createTPSprite(button, "AllEventListScrollTimer.png", {size.width / 2, -10}, 1);
    plate->setName("Timer");
    plate->setVisible(timed != nullptr);
    Label* label = createLabelTTF(
        plate, "00:00", style::kTextFont, 25, {plate->getContentSize().width - 10, 25},
        {plate->getContentSize().width / 2, plate->getContentSize().height / 2}, Color4B::WHITE, 0);
    label->enableOutline({16, 123, 21, 255}, 2);
    label->setTag(kCountdownTag);
    // Set here so that an event already over does not show 00:00 until the first tick.
    if (timed && !getTimerStatus(timed->slot)) label->setString(MultiLanguage("Finished"));
    MSSprite* glow = createTPSprite(button, "AllEventListScroll_IconGlow.png",
                                    {size.width / 2, size.height / 2 - 10}, -1);
    glow->setName("Glow");
    glow->setVisible(index == 0);
    MSSprite* mark = createTPSprite(button, "AllEventListScroll_Exclamation.png",
                                    {0.8f * size.width, 0.8f * size.height}, 5);
    mark->setVisible(false);
    // The pulse is also the poll: a cycle takes 0.2 + 0.2 + 0.5 = 0.9 s and ends by asking the
    // event again, so the mark follows a collected reward without a call from outside. The loop
    // goes on while the mark is hidden. When the reward is gone, the glow stops turning and
    // returns to angle 0.
    mark->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f),
                         DelayTime::create(0.5f), CallFunc::create([mark, glow, event] {
                             mark->setVisible(isEventExclamation(event));
                             if (!mark->isVisible()) {
                                 glow->stopAllActions();
                                 glow->setRotation(0);
                             }
                         }))));
    // Shows a waiting reward at once instead of after the first 0.9 s cycle, and starts the glow
    // turning, one round in 10 s.
    if (isEventExclamation(event)) {
        mark->setVisible(true);
        glow->setVisible(true);
        glow->runAction(RepeatForever::create(RotateBy::create(10, 360)));
    }
    marks.push_back(mark);
    if (event == events::kTournament) addRankLabel(button);
}

// Null before the scroll view exists and for an event without a row, so update and the candy aim
// test the result.
Button* AllEventListPopup::rowButton(int event) const {
    if (!scroll) return nullptr;
    return dynamic_cast<Button*>(scroll->getInnerContainer()->getChildByTag(kRowTagBase + event));
}

void AllEventListPopup::update(float) {
    for (const events::TimedEvent& t : events::kTimedEvents) {
        Button* row = rowButton(t.event);
        // An event with no row is skipped only if its timer is off too; while the timer runs,
        // checkTimedEventRun is still called for it.
        if (!row && !getTimerStatus(t.slot)) continue;
        // A run ended elsewhere (its board, a switch) shows as finished too.
        const bool on = getTimerStatus(t.slot) && checkTimedEventRun(t.event);
        Node* plate = row ? row->getChildByName("Timer") : nullptr;
        auto* label = plate ? dynamic_cast<Label*>(plate->getChildByTag(kCountdownTag)) : nullptr;
        if (!on) {
            if (label) label->setString(MultiLanguage("Finished"));
            continue;
        }
        // Reached only by a running event: its glow shows even if its row is not the first, the
        // one row that starts with it.
        if (Node* glow = row ? row->getChildByName("Glow") : nullptr)
            if (!glow->isVisible()) glow->setVisible(true);
        if (label) label->setString(eventTimeText(timedEventSecondsLeft(t.event)));
    }
}

// With a parent other than a UI_TopPanel the request is dropped; alert behaves the same way.
void AllEventListPopup::openFromHub(int popupId) {
    if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
        hub->OpenPopup(static_cast<PopupId>(popupId), 0, "", false);
}

void AllEventListPopup::alert(const char* message) {
    if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent()))
        hub->OpenPopup(PopupId::Alert, 0, message, false);
}

void AllEventListPopup::EventThumbPressed(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    auto* hub = dynamic_cast<UI_TopPanel*>(getParent());
    ButtonSound();
    TapEffect(button);
    // The events' pictures are loose files of the asset set, not the two
    // event sheets: the first tap of a run only records that it came.
    if (!store::getBool(keys::kAllEventResLoad)) store::setBool(keys::kAllEventResLoad, true);
    // Without the hub the tap still sounds and animates, but opens nothing. Below this line hub is
    // not null, which hintStep relies on.
    if (!hub) return;
    const int event = button->getTag() - kRowTagBase;
    const bool hinted = checkForHintTap(hintOf(event));
    // A finished event's alert, and the tournament's sign-in and connection
    // alerts, come before the hint's test.
    if (const char* finished = finishedAlert(event)) return alert(finished);
    // During a tour, a tap the hint test refuses ends here. The tournament goes on regardless,
    // because its entry rule takes the result of that test and may answer with an alert.
    if (!hinted && event != events::kTournament) return;
    auto hintStep = [hub] {
        if (isHintAvailable) hub->nextHintStep();
    };
    switch (event) {
        case events::kSignatureDish:
            hintStep();
            return openFromHub(popupTag(PopupId::SignatureDish));
        case events::kDeliveryBox:
            hintStep();
            return openFromHub(popupTag(PopupId::DeliveryBox));
        case events::kBirthday:
            // A birthday already started goes straight to its board and leaves the tour where it
            // is; otherwise the start popup comes first.
            if (BPEventStartedByPlayer()) return openFromHub(popupTag(PopupId::BirthdayEventPlay));
            hintStep();
            return openFromHub(popupTag(PopupId::BirthdayEventStart));
        case events::kRollDice:
            hintStep();
            return openFromHub(popupTag(PopupId::RollDicePlay));
        case events::kPickPlate:
            // The tour's next step points into the start popup: it opens first.
            openFromHub(popupTag(PopupId::PickPlateStart));
            return hintStep();
        case events::kTournament: {
            const events::EventOpeners& games = events::eventOpeners();
            if (!games.tournamentEntry) return;
            // The entry rule answers with a popup and a message. A message wins over the popup,
            // and popup 0 without a message opens nothing.
            const auto [popup, message] = games.tournamentEntry(hinted);
            if (!message.empty()) return alert(message.c_str());
            if (popup == 0) return;
            // The champion popup opens without moving the tour on.
            if (popup != popupTag(PopupId::TournamentChampion)) hintStep();
            return openFromHub(popup);
        }
        case events::kCandy:
            // While a tour runs, the start popup opens even for a player who has already started
            // the candy event. As with the plates, it opens before the tour moves on.
            if (!MEventStartedByPlayer() || isHintAvailable) {
                openFromHub(popupTag(PopupId::CandyEventStart));
                return hintStep();
            }
            return openFromHub(popupTag(PopupId::CandyEventPlay));
        default:
            break;
    }
}

void AllEventListPopup::MEventItemCollectEffect() {
    // The list stands at its bottom at once, where the candy row that
    // catches the candies is (the candy event is always listed last).
    if (!isHintAvailable && scroll) scroll->jumpToBottom();
    candyTarget = Vec2::ZERO;
    // Aims at the candy row's position in world space. It runs now and again after 0.2 s, as the
    // row can move while the list scrolls; the first candy leaves at 0.5 s and so uses the later
    // aim.
    auto aim = [this] {
        if (Button* row = rowButton(events::kCandy))
            candyTarget = row->getParent()->convertToWorldSpace(row->getPosition());
    };
    aim();
    container->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create(aim)));
    for (int kind = 1; kind <= kCandyKinds; ++kind) {
        const int count = MEvent_UserItemCounter[kind];
        if (count <= 0) continue;
        Random& random = Random::get();
        const Vec2 start{float(random.uniformInt(550, 650)), float(random.uniformInt(150, 200))};
        char picture[40];
        // Kinds count from 1 but pictures from 0, so kind 1 uses MEventOrderIcon0.png.
        std::snprintf(picture, sizeof picture, "MEventOrderIcon%d.png", kind - 1);
        // At most 50 candies of a kind fly, however many were won. They leave 0.05 s apart: the
        // one with j = 10 starts at 1.0 s, arrives at 1.8 s and is removed at 2.6 s.
        for (int j = 0; j < count && j < 50; ++j) {
            MSSprite* candy = createTPSprite(container, picture, start, 20);
            candy->runAction(Sequence::create(
                DelayTime::create(0.5f + 0.05f * j), CallFunc::create([this, candy] {
                    // The move is created when the candy leaves, not when it is made, so that it
                    // reads the aim of that moment.
                    candy->runAction(
                        MoveTo::create(0.8f, container->convertToNodeSpace(candyTarget)));
                }),
                DelayTime::create(1.6f), RemoveSelf::create()));
        }
    }
    // The counters are cleared once the candies are made, so building the list again does not
    // replay them. The sprites no longer need the counts.
    for (int kind = 1; kind <= kCandyKinds; ++kind) MEvent_UserItemCounter[kind] = 0;
}
