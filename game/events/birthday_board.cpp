/*
 * Runs the two popups of the birthday event. BPE_StartPopup shows the time left, and its button
 * starts the event and asks the hub for the board. BPE_PAPopup is that board: the number of boxes
 * taken decides which cake pieces show and which boxes are open, the score fills the bar, and
 * birthdayDueBox names the box that can be tapped. A tap first credits the gifts and records the
 * box, then plays the cake's animation, and at the end of that opens the gift box.
 */
#include "events/birthday_board.h"

#include <cstdio>
#include <string>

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
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "events/event_chef.h"
#include "events/event_gift_box.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "hub/ui_top_panel.h"

using namespace engine;

namespace {

constexpr int kStartIdentity = hint::kBirthdayStart;
constexpr int kInfoIdentity = hint::kBirthdayPlay;
// Heights of the boxes' lower edges beside the bar, lowest box first.
constexpr std::array<float, kBirthdayBoxes> kBoxY{89, 183, 277, 370, 462};
// Where the milestones stand on the bar, in percent of its height.
constexpr std::array<float, kBirthdayBoxes> kBarStops{10, 30, 52, 75, 100};

// flowerGrowAction picks pieces by their index, so the order of kPieces matters: 1 to 4 are the
// tiers, 5 to 8 the cream and candle, 9 to 12 the flowers. Taking box b animates the pieces whose
// shownFromBoxes is b + 1; box 3, for example, brings in pieces 4 and 9 to 12. A change to one
// side needs the same change to the other.
struct Piece {
    Vec2 place;
    Vec2 pivot;
    int shownFromBoxes;  // boxes taken from which the piece shows
};
// clang-format off
constexpr std::array<Piece, BPE_PAPopup::kCakePieces> kPieces{{
    {{416, -19}, {0.5f, 0.5f},  0}, {{416, -19}, {0.5f, 0.3f},  1}, {{416, -19}, {0.5f, 0.53f}, 2},
    {{416, -19}, {0.5f, 0.75f}, 3}, {{416, -19}, {0.5f, 0.98f}, 4}, {{416, -19}, {0.5f, 0.25f}, 5},
    {{416, -19}, {0.5f, 0.5f},  5}, {{416, -19}, {0.5f, 0.7f},  5}, {{416, -19}, {0.5f, 0.95f}, 5},
    {{549, 226}, {0.5f, 0.5f},  4}, {{691, 361}, {0.5f, 0.5f},  4}, {{512, 361}, {0.5f, 0.5f},  4},
    {{572, 328}, {0.5f, 0.5f},  4},
}};
// clang-format on

std::string numbered(const char* pattern, int n) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// The last box has a pair of pictures of its own; the others share one.
const char* boxPicture(int box, bool open) {
    if (box == kBirthdayBoxes - 1) return open ? "BPE_PAGiftBox1_1.png" : "BPE_PAGiftBox1_0.png";
    return open ? "BPE_PAGiftBox2_1.png" : "BPE_PAGiftBox2_0.png";
}

UI_TopPanel* hubOf(Node* node) { return eventHubOf(node); }

// The title picture, written in English; in another language it hides and
// the translated title shows on the panel in its place.
void addBirthdayTitle(Node* content, Node* panel, const char* picture, const Vec2& at,
                      const Color4B& colour) {
    MSSprite* title = createTPSprite(content, picture, at, 2);
    if (LanguageID == 0) return;
    title->setVisible(false);
    // The point is given in content's space but the label hangs on the panel, so it is converted
    // through world space.
    const Vec2 onPanel = panel->convertToNodeSpace(content->convertToWorldSpace(at));
    createLabelTTF(panel, "Birthday Event", style::kTitleFont, 40, {400, 50}, onPanel, colour, 0);
}

}  // namespace

bool BPE_PAPopup::init() {
    if (!PopupBase::init("BPE_PAPopup")) return false;
    content = addEventPopupFrame(this, &dim);
    createPopup();
    PopupEnter();
    return true;
}

void BPE_PAPopup::createPopup() {
    MSSprite* panel = createTPSprite(content, "BPE_PAPopup.png", {568, 320}, 0);
    addBirthdayTitle(content, panel, "BPE_PAPopup_title.png", {568, 580}, {255, 255, 255, 255});
    chef = addEventChef(content, {320, 110}, 1.3f, 1.3f, 1);
    close = createTPSprite(content, "UI_Com_CloseNew.png", {1045, 590}, 5);
    info = createTPSprite(content, "BPE_PAInfoBTN.png", {36, 607}, 5);
    info->setIdentity(kInfoIdentity);
    createTPSprite(content, "BPE_PAGiftBox_Table.png", {531, 24}, 1);
    createTPSprite(content, "BPE_PAPlantBase.png", {511, 271}, 1);
    for (int piece = 0; piece < kCakePieces; ++piece) {
        MSSprite* s = createTPSprite(content, numbered("BPE_PAGiftBox_Cake%d.png", piece),
                                     kPieces[piece].place, 2);
        // Placed by its lower-left corner, turning and scaling about its pivot.
        s->setAnchorPoint(kPieces[piece].pivot);
        // Adding size times pivot keeps the lower-left corner at place. A 200 by 100 piece with
        // pivot (0.5, 0.3) and place (416, -19) gets the position (516, 11).
        s->setPosition(kPieces[piece].place +
                       Vec2{s->getContentSize().width * kPieces[piece].pivot.x,
                            s->getContentSize().height * kPieces[piece].pivot.y});
        cake[piece] = s;
    }
    // Reopening the board shows the cake as far as it was built, without replaying its animations.
    showPieces(BPEventIsGiftCollected());

    MSSprite* back = createTPSprite(content, "BPE_PAProgressBack.png", {973, 320}, 3);
    // If the fill picture can't be loaded, the bar, its points and the milestone numbers are all
    // left out; the boxes below are still made.
    if (Sprite* fill = Sprite::create("BPE_PAProgress.png")) {
        bar = ProgressTimer::create(fill);
        bar->setType(ProgressTimer::Type::BAR);
        // The midpoint at the lower edge and a change rate of 0 across make the bar fill upwards
        // at full width.
        bar->setMidpoint({0.5f, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPosition(118, 267);
        bar->setPercentage(birthdayBarPercent(BPEventGetScore()));
        back->addChild(bar, 1);
        const float height = fill->getContentSize().height;
        for (int i = 0; i < kBirthdayBoxes; ++i) {
            // The bar is centred at 267, so its foot is half its height lower. With a height of
            // 400, the first stop at 10 percent lies at 267 - 200 + 40 = 107.
            const float y = 267 - height / 2 + height * kBarStops[i] / 100;
            if (i < 4) createTPSprite(back, "BPE_PAProgressPoint.png", {118, y}, 2);
            // A milestone missing from the target table is shown as 0.
            const int milestone = i < int(BPEventFlowerTarget.size()) ? BPEventFlowerTarget[i] : 0;
            Label* l =
                createLabelTTF(back, std::to_string(milestone), style::kTextFont, 30, {70, 30},
                               {150, i < 4 ? y + 3 : y - 35}, {139, 53, 18, 255}, 0);
            l->setAnchorPoint({0, 0.5f});
        }
    }
    const int taken = BPEventIsGiftCollected();
    for (int box = 0; box < kBirthdayBoxes; ++box) {
        // Boxes are taken from the lowest up, so a count is enough: with 2 taken, boxes 0 and 1
        // are drawn open.
        boxes[box] = createTPSprite(back, boxPicture(box, box < taken), {45, kBoxY[box]}, 3);
        boxes[box]->setAnchorPoint({0.5f, 0});
    }
    // Needs the boxes made above, since it reads the due box's sprite.
    targetDoneBoxEffect();
    hint = EventHintLayer::create({"BPE_HintPic%d.png",
                                   "BPE_HintArraw%d.png",
                                   {"Serve Customers", "Complete Cake", "Win Amazing Rewards"},
                                   false,
                                   588,
                                   {160, 71, 14, 255}});
    if (hint) addChild(hint, 100);
    // The tour's tap-anywhere step over the board moves on by itself.
    runThen(this, 0.5f, [this] {
        if (isHintAvailable && checkForHintTap(hint::kHubTapAnywhere))
            if (UI_TopPanel* hub = hubOf(this)) hub->nextHintStep();
    });
}

void BPE_PAPopup::PopupEnter() { NEW_popupEnter(content, dim); }

// Pieces are hidden by scale 0 instead of visibility. With 4 boxes taken, pieces 0 to 4 and the
// flowers 9 to 12 show, and pieces 5 to 8 wait for the fifth.
void BPE_PAPopup::showPieces(int taken) {
    for (int piece = 0; piece < kCakePieces; ++piece)
        cake[piece]->setScale(taken >= kPieces[piece].shownFromBoxes ? 1.0f : 0.0f);
}

// Makes the due box pulse. The tag records that it already does, so a repeated call does not stack
// a second endless action on it.
void BPE_PAPopup::targetDoneBoxEffect() {
    const int due = birthdayDueBox();
    if (due < 0 || boxes[due]->getTag() == kReadyTag) return;
    boxes[due]->setTag(kReadyTag);
    boxes[due]->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(0.1f, 1.2f, 0.8f), ScaleTo::create(0.1f, 0.8f, 1.2f),
                         ScaleTo::create(0.1f, 1.0f), DelayTime::create(1.0f))));
}

void BPE_PAPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(content)) return;
    // While the hint shows, a tap does nothing but hide it; the buttons and boxes beneath do not
    // react.
    if (hintShowing()) {
        hint->hideHint(content);
        return;
    }
    if (isTapped(this, info, touchPoint_) && info->getNumberOfRunningActions() == 0 &&
        checkForHintTap(kInfoIdentity)) {
        ButtonSound();
        TapEffect(info);
        if (isHintAvailable && HintIdentity == kInfoIdentity)
            if (UI_TopPanel* hub = hubOf(this)) hub->HintCallback(kInfoIdentity);
        if (hint) hint->showHint(content);
        return;
    }
    if (eventCloseTapped(this, close, touchPoint_, content, dim)) return;
    // Asked afresh at the tap. The box must be due and ready, allowed by the tour and under the
    // finger; otherwise the tap is ignored.
    const int due = birthdayDueBox();
    if (due < 0 || !boxReady(due) || !checkForHintTap(boxes[due]->getIdentity()) ||
        !isTapped(this, boxes[due], touchPoint_))
        return;
    MSSprite* box = boxes[due];
    // Ends the endless pulse, which may stop in mid-squash at 1.2 by 0.8, hence the scale set back
    // to 1. It comes before TapEffect, so that it does not stop that effect too.
    box->stopAllActions();
    box->setScale(1);
    box->setTag(0);
    ButtonSound();
    TapEffect(box);
    // The box is taken and its rewards credited in this frame's commit; the
    // rewards first, so a commit made among them (a cloud write of the
    // diamonds) never holds the box taken without them.
    const GiftList gifts = drawEventGiftBox(birthdayBoxGiftType(due), GiftOpener::Birthday);
    creditGifts(gifts);
    BPEventSetGiftCollected();
    // An empty wait that keeps an action on content, the node tested by isBusy at the top. Its 2.5
    // s outlast the longest gift delay, 1.5 s.
    content->runAction(DelayTime::create(2.5f));
    // Passes the index found before the box was recorded; birthdayDueBox may name another box by
    // now.
    flowerGrowAction(due, gifts);
}

// Animates the pieces that the taken box adds, then opens the box. The first three boxes add a
// single tier and wait 0.5 s; the later two have longer shows and wait 1.5 s.
void BPE_PAPopup::flowerGrowAction(int box, const GiftList& gifts) {
    const float giftDelay = box < 3 ? 0.5f : 1.5f;
    auto home = [this](int piece) { return cake[piece]->getPosition(); };
    if (box < 3) {
        // The next tier bounces up and back while it grows in with a squash.
        MSSprite* tier = cake[box + 1];
        // Box 0 brings in cake[1], as cake[0] shows from the start. The two moves cancel out, so
        // the tier ends where it stood.
        tier->setScale(0);
        tier->runAction(Spawn::create(
            Sequence::create(MoveBy::create(0.15f, Vec2{0, 20}),
                             MoveBy::create(0.15f, Vec2{0, -20})),
            Sequence::create(ScaleTo::create(0.15f, 0.8f, 1.2f), ScaleTo::create(0.15f, 1.2f, 0.8f),
                             ScaleTo::create(0.15f, 1.0f))));
    } else if (box == 3) {
        // The top tier fades in as it grows; its four flowers follow one by
        // one, two popping up and two sliding in from the sides.
        MSSprite* top = cake[4];
        // Fully transparent before its scale leaves 0, so the tier is not seen until the fade
        // begins.
        top->setOpacity(0);
        top->setScale(0.65f);
        top->runAction(Spawn::create(ScaleTo::create(0.15f, 1.0f), FadeIn::create(0.15f)));
        constexpr std::array<float, 4> kFlowerDelay{0.15f, 0.25f, 0.35f, 0.45f};
        for (int k = 0; k < 4; ++k) {
            const int piece = 9 + k;
            MSSprite* flower = cake[piece];
            const Vec2 place = home(piece);
            flower->setScale(0);
            // Piece 10 slides in from 200 to the right and piece 11 from 200 to the left. They
            // stay at scale 0 until Place has moved them, so they don't flash at their final
            // place.
            if (piece == 10 || piece == 11) {
                const Vec2 from = place + Vec2{piece == 10 ? 200.0f : -200.0f, 0};
                flower->runAction(
                    Sequence::create(DelayTime::create(kFlowerDelay[k]), Place::create(from),
                                     CallFunc::create([flower] { flower->setScale(1); }),
                                     MoveTo::create(0.15f, place)));
            } else {
                flower->runAction(
                    Sequence::create(DelayTime::create(kFlowerDelay[k]),
                                     EaseBackInOut::create(ScaleTo::create(0.15f, 1.0f))));
            }
        }
    } else {
        // The cream and the candle drop onto the cake one after another.
        for (int k = 0; k < 4; ++k) {
            // Pieces 5 to 8 start 0.1 s apart, so the last one lands at 0.3 + 0.15 = 0.45 s.
            const int piece = 5 + k;
            MSSprite* drop = cake[piece];
            const Vec2 place = home(piece);
            drop->setScale(1);
            drop->setPosition(place + Vec2{0, 100});
            // Already at full scale and 100 above its place, so it is hidden until its turn; Show
            // reveals it as the fall starts.
            drop->setVisible(false);
            drop->runAction(Sequence::create(DelayTime::create(0.1f * k), Show::create(),
                                             MoveTo::create(0.15f, place)));
        }
    }
    // gifts is captured by copy, because the caller's list is gone when this runs. The due-box
    // effect is called again since the next box may be due already, and would otherwise not pulse
    // until the board is reopened.
    content->runAction(
        Sequence::create(DelayTime::create(giftDelay), CallFunc::create([this, box, gifts] {
                             boxes[box]->setSpriteFrame(getSpriteFrame(boxPicture(box, true)));
                             targetDoneBoxEffect();
                             openEventGiftBox(this, gifts);
                         })));
}

bool BPE_StartPopup::init() {
    if (!PopupBase::init("BPE_StartPopup")) return false;
    dim = createTPSprite(this, "BPE_StartPopup_BG.png", {568, 320}, 0);
    content = Layer::create();
    addChild(content, 1);
    createPopup();
    PopupEnter();
    schedule([this](float dt) { update(dt); }, 0.25f, "BirthdayCountdown");
    return true;
}

void BPE_StartPopup::createPopup() {
    createTPSprite(content, "BPE_StartPopupBackBG.png", {568, 287}, 0);
    MSSprite* back = createTPSprite(content, "BPE_StartPopupBack.png", {568, 309}, 1);
    chef = addEventChef(content, {370, 110}, 1.1f, 1.1f, 2);
    createTPSprite(content, "BPE_StartPopupCharUp.png", {326, 102}, 3);
    addBirthdayTitle(content, back, "BPE_StartPopupTitle.png", {568, 535}, {215, 199, 189, 255});
    close = createTPSprite(content, "UI_Com_CloseNew.png", {973, 503}, 5);
    Label* line =
        createLabelTTF(content, "Beat levels to Complete Cake and get cool rewards!",
                       style::kTextFont, 50, {312, 188}, {724, 260}, {209, 179, 159, 255}, 0);
    line->setRotation(5);
    line->setLocalZOrder(2);
    MSSprite* timer = createTPSprite(content, "BPE_StartPopupTimerBack.png", {566, 465}, 2);
    const float h = timer->getContentSize().height;
    createTPSprite(timer, "BPE_StartPopupTimerClock.png", {10, h / 2}, 1);
    time = createLabelTTF(timer, "00:00", style::kTextFont, 40, {150, 40}, {50, h / 2},
                          {215, 199, 189, 255}, 0);
    // Anchored at its left edge, so a longer time grows away from the clock picture.
    time->setAnchorPoint({0, 0.5f});
    start = createCaptionButton(content, {566, 63}, {255, 75}, "Start",
                                {kGreenButtonPicture, 50, {20, 86, 0, 255}, 2, {200, 50}});
    start->setIdentity(kStartIdentity);
}

void BPE_StartPopup::PopupEnter() { NEW_popupEnter(content, dim); }

// At zero it switches the event's timer off. Later ticks then stop at the first test, and the
// label keeps its last text.
void BPE_StartPopup::update(float) {
    if (!getTimerStatus(kSlotBirthdayEvent)) return;
    if (timedEventSecondsLeft(events::kBirthday) <= 0) {
        setTimerStatus(kSlotBirthdayEvent, false);
        return;
    }
    time->setString(eventTimeText(timedEventSecondsLeft(events::kBirthday)));
}

void BPE_StartPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(content)) return;
    if (eventTourTapAnywhere(this)) return;
    if (eventCloseTapped(this, close, touchPoint_, content, dim)) return;
    // The start button must be allowed by the tour, hit and at rest; a second tap during its
    // animation is ignored.
    if (!checkForHintTap(kStartIdentity) || !isTapped(this, start, touchPoint_) ||
        start->getNumberOfRunningActions() > 0)
        return;
    ButtonSound();
    TapEffect(start);
    if (isHintAvailable && HintIdentity == kStartIdentity)
        if (UI_TopPanel* hub = hubOf(this)) hub->HintCallback(kStartIdentity);
    // The event is started before the board is requested, 0.2 s later, so the board opens on a
    // running event.
    BPEventStart();
    runThen(content, 0.2f, [this] {
        if (UI_TopPanel* hub = hubOf(this))
            hub->OpenPopup(PopupId::BirthdayEventPlay, 0, "", false);
    });
}
