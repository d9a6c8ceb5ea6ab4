/*
 * Shows the running tournament from global state: the player's rank, the group's records and
 * scores, and the league started. createPopup builds everything once; after that a timer calls
 * update four times a second to refresh the countdown and to swap it for the finish tag when the
 * window ends. Taps on close, info and the milestone boxes arrive in onTouchesEnded, while the
 * prize buttons inside the list report to TRMThumbPressed. The stored count of gifts taken decides
 * which milestone box is next. Closing after the end runs completeTournament and may open the
 * prize popup.
 */
#include "tournament/trm_leaderboard.h"

#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "core/labels.h"
#include "core/member_avatar.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/record_text.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clipping_node.h"
#include "engine/progress_timer.h"
#include "engine/random.h"
#include "events/event_gifts.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "hub/ui_top_panel.h"
#include "online/record_fields.h"
#include "tournament/tournament_keys.h"
#include "tournament/tournament_ranking.h"
#include "tournament/tournament_state.h"
#include "tournament/trm_info_popup.h"
#include "tournament/trm_league_scroll.h"

using namespace engine;

namespace {

// The loops use one index for the header's arrays and for the league one milestone table, so both
// counts have to agree.
static_assert(TRM_Leaderboard::kMilestones == kLeagueOneMilestones);
// Added to each box's x after its place on the bar is worked out from its points.
constexpr float kMilestoneShift[TRM_Leaderboard::kMilestones] = {10, 20, 18};
constexpr int kMilestoneGifts[3] = {1, 9, 5};  // extra customer, lollipop, no burning
// Box i gives this plus i of each gift: 1 from the first box, 2 from the second, 3 from the third.
constexpr int kMilestoneBaseAmount = 1;
// A prize button's tag is this plus its row index, so the button of place 3 has tag 1002.
// prizeButton and TRMThumbPressed both depend on that sum.
constexpr int kPrizeTagBase = 1000;
constexpr float kRowHeight = 78;
constexpr Color4B kNumberBrown{95, 88, 27, 255};
// Built after the window's end the tag sits lower and in the popup's own
// purple; it turns up on the open popup higher and in green.
constexpr TRM_Leaderboard::FinishLook kFinishAtBuild{{588, 514}, style::kPopupText};
constexpr TRM_Leaderboard::FinishLook kFinishWhileOpen{{582, 530}, {0, 137, 85, 255}};
const char* const kThanks = "Thanks for playing! Try again next time";
const char* const kHints[kLeagueCount] = {
    "Serve customers to improve your score!", "Serve dishes to improve your score!",
    "Make combos to improve your score!", "Collect tips to improve your score!",
    "Serve customers to improve your score!"};

std::string number(int value) { return std::to_string(value); }

std::string leagueIcon(int league) {
    char name[48];
    std::snprintf(name, sizeof name, "TRMStartPopup_Target%dIcon.png", league);
    return name;
}

std::string amountText(int code, int amount) {
    return code == kGiftHearts ? number(amount) + "m" : number(amount);
}

// The count is also the index of the next box to take, since boxes are taken strictly in order:
// with 1 taken, box 1 is next.
int giftsTaken() { return store::getInt(keys::kTRMGiftGetCount); }

// The wait is drawn once, when the action is built, so one box keeps its rhythm while two boxes
// seldom share one. The action repeats until it is stopped, and tapMilestone relies on it counting
// as a running action.
void wobble(Node* box) {
    const float wait = float(Random::get().uniformReal(1.0, 1.5));
    box->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(wait), ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1.0f))));
}

}  // namespace

// The layer must exist before createPopup, which hangs everything on it. The ladder is a child of
// the popup itself, not of the layer, and carries a tag so that closing can remove it.
bool TRM_Leaderboard::init() {
    if (!PopupBase::init("TRM_Leaderboard")) return false;
    layer = addEventPopupFrame(this, &dim);
    createPopup();
    NEW_popupEnter(layer, dim);
    if (auto* ladder = TRM_LeagueScroll::create()) addChild(ladder, 100, kLadderTag);
    schedule([this](float dt) { update(dt); }, 0.25f, "TRMCountdown");
    return true;
}

void TRM_Leaderboard::createPopup() {
    createPopupPanel(layer, {583, 300}, {620, 620});
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {270, 60};
    PopupTitle title =
        createTitlePlate(layer, {583, 300 + 310 - 20}, {312, 85}, "Chef's Tournament", look);
    if (title.label) title.label->setPositionY(title.label->getPositionY() + 4);
    createTPSprite(layer, "TRMLB_Scrollclip.png", {583, 185}, 0);
    close = createTPSprite(layer, "UI_Com_CloseNew.png", {855, 577}, 3);
    createTPSprite(layer, "TRMLB_Rays.png", {582, 473}, 1);
    MSSprite* badge = createTPSprite(layer, "TRMLB_TopIcon.png", {586, 470}, 2);
    rank = createLabelTTF(badge, number(UserTRMRank), style::kTitleFont, 20, {45, 20},
                          {badge->getContentSize().width / 2, 19}, {180, 73, 0, 255}, 0);
    info = createTPSprite(layer, "TRMStartPopup_Info.png", {727, 506}, 3);
    timerBack = createTPSprite(layer, "TRMStartPopup_TimerBg.png", {450, 526}, 2);
    timerBack->setScale(0.85f);
    timerBack->setRotation(5);
    createTPSprite(timerBack, "TRMStartPopup_TimerClock.png", {25, 7}, 1)
        ->setAnchorPoint({0.5f, 0});
    countdown =
        createLabelTTF(timerBack, "00:00", style::kTextFont, 25, {95, 25},
                       {40, timerBack->getContentSize().height / 2 - 8}, style::kPopupText, 0);
    countdown->setAnchorPoint({0, 0.5f});
    countdown->setRotation(-15);
    buildTarget();
    // The tournament had already ended when the popup was built. The thanks line takes the
    // target's place, and showFinish hides the timer, which keeps update from announcing the end
    // again.
    if (IsTournamentCompleted && timerBack->isVisible()) {
        showFinish(kFinishAtBuild);
        if (target) target->setVisible(false);
        Label* thanks = createLabelTTF(layer, kThanks, style::kTitleFont, 30, {400, 30}, {382, 370},
                                       kNumberBrown, 0);
        thanks->setAnchorPoint({0, 0.5f});
    }
    buildRows();
    buildPrizePanels();
    // Fills in the time left at once; otherwise an open window would show 00:00 until the first
    // timer tick a quarter of a second later.
    update(0);
}

void TRM_Leaderboard::buildTarget() {
    const int league = WhichTournamentStarted;
    // Outside leagues 1 to 5 there is no target, so target stays null and its users test it first.
    if (league < 1 || league > kLeagueCount) return;
    // The other leagues get just an icon and a hint. Their boxes and giftLists entries stay null,
    // which is why later loops check each pointer.
    if (league != 1) {
        MSSprite* icon = createTPSprite(layer, leagueIcon(league), {382, 370}, 2);
        const Size s = icon->getContentSize();
        Label* hint = createLabelTTF(icon, kHints[league - 1], style::kTitleFont, 30, {400, 30},
                                     {s.width + 10, s.height / 2}, style::kPopupText, 0);
        hint->setAnchorPoint({0, 0.5f});
        target = icon;
        return;
    }
    // Above the group list (z-order 2): its number tags hang over the list's top edge.
    MSSprite* panel = createTPSprite(layer, "TRMLB_CustTargetPop.png", {584, 367}, 3);
    target = panel;
    const Size ps = panel->getContentSize();
    MSSprite* icon = createTPSprite(panel, leagueIcon(1), {-10, ps.height / 2}, 1);
    Label* hint = createLabelTTF(panel, kHints[0], style::kTextFont, 25, {300, 25},
                                 {77, ps.height - 15}, style::kPopupText, 0);
    hint->setAnchorPoint({0, 0.5f});
    const int score = GetTRMScore(1);
    MSSprite* bar =
        createTPSprite(panel, "TRMLB_CustTargetPrg1.png",
                       {icon->getPositionX() + icon->getContentSize().width - 25, 20}, 1);
    bar->setAnchorPoint({0, 0.5f});
    const Size bs = bar->getContentSize();
    if (auto* fill = ProgressTimer::create(MSSprite::create("TRMLB_CustTargetPrg2.png"))) {
        fill->setType(ProgressTimer::Type::BAR);
        fill->setMidpoint({0, 0.5f});
        fill->setBarChangeRate({1, 0});
        fill->setPosition({bs.width / 2, bs.height / 2});
        // 1250 points fill the bar: a score of 625 gives 50 percent, anything above 1250 stays at
        // 100, and zero or less gives 0.
        fill->setPercentage(score > 0 ? std::min(100.0f, score / 1250.0f * 100) : 0);
        bar->addChild(fill, 1);
    }
    // The gifts taken go back to 0 only when the player joins a new season.
    const int taken = giftsTaken();
    for (int i = 0; i < kMilestones; ++i) {
        const int points = kLeagueOneMilestonePoints[i];
        char name[48];
        std::snprintf(name, sizeof name, "TRMLB_CustTargetGiftbox%d.png", i + 1);
        // The bar is anchored at its left edge, so its x is where 0 points lie. A milestone at 625
        // points would stand half the bar's width to the right of that, plus its shift.
        const Vec2 at{bar->getPositionX() + bs.width * points / 1250.0f + kMilestoneShift[i],
                      bar->getPositionY()};
        MSSprite* box = createTPSprite(panel, name, at, 3);
        MSSprite* tag =
            createTPSprite(box, "TRMLB_CustTargetNum.png", {box->getContentSize().width, 5}, 1);
        createLabelTTF(tag, number(points), style::kTextFont, 20, {38, 20},
                       {tag->getContentSize().width / 2, tag->getContentSize().height / 2},
                       style::kPopupText, 0);
        tag->setVisible(i != kMilestones - 1);
        // Boxes below the count are already taken and stay hidden. Of the rest, just the next one
        // wobbles, and only once the score has reached it, even if the score covers later boxes
        // too.
        box->setVisible(i >= taken);
        if (score >= points && i == taken) wobble(box);
        boxes[i] = box;
        // The list of this box's gifts waits hidden at scale 0, ready for tapMilestone to grow it,
        // and is drawn above the boxes.
        MSSprite* list = createTPSprite(panel, "TRMLB_CustTargetGiftListBack.png", at, 4);
        list->setAnchorPoint({0.5f, 0});
        list->setVisible(false);
        list->setScale(0);
        const Size ls = list->getContentSize();
        for (int k = 0; k < 3; ++k) {
            MSSprite* gift = createTPSprite(list, DBGetGiftImage(kMilestoneGifts[k]),
                                            {25 + 50.0f * k, ls.height / 2 + 5}, 1);
            const Size gs = gift->getContentSize();
            // Each picture is fitted to 45 by 40 whatever its own size; an empty picture is left
            // alone, as its size would be a divisor of zero.
            if (gs.width > 0 && gs.height > 0) gift->setScale(45 / gs.width, 40 / gs.height);
            MSSprite* num =
                createTPSprite(list, "TRMLB_CustTargetNum.png", {25 + 50.0f * k, 15}, 2);
            num->setScale(0.8f);
            // The amount shown uses the same sum as the creditGift call in tapMilestone; change
            // one and the other must follow.
            createLabelTTF(num, amountText(kMilestoneGifts[k], kMilestoneBaseAmount + i),
                           style::kTextFont, 20, {38, 20},
                           {num->getContentSize().width / 2, num->getContentSize().height / 2},
                           kNumberBrown, 0);
        }
        giftLists[i] = list;
    }
    Label* total = createLabelTTF(panel, number(score) + "/1250", style::kTextFont, 20, {80, 20},
                                  {315, 20}, style::kPopupText, 0);
    total->setAnchorPoint({0, 0.5f});
}

void TRM_Leaderboard::buildRows() {
    scroll = ScrollView::create();
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setContentSize({523, 300});
    rows = int(UserTRMMAPLocal.size());
    // The content is 78 per row plus 70, but at least as high as the view: 10 rows need 850, while
    // 2 rows need 226 and get 300.
    const float inner = kRowHeight * rows + 70;
    scroll->setInnerContainerSize({523, std::max(inner, 300.0f)});
    scroll->setBounceEnabled(true);
    scroll->setScrollBarEnabled(false);
    // The rows show through the stencil picture's shape; the scroll view's
    // own box still bounds the rows a touch can reach.
    scroll->setClippingEnabled(true);
    ClippingNode* clip = ClippingNode::create(MSSprite::create("TRMLB_Scrollclip.png"));
    clip->setAlphaThreshold(0.7f);
    clip->setPosition({583, 185});
    layer->addChild(clip, 2);
    createTPSprite(clip, "TRMLB_ScrollclipShadow.png", {0, 0}, 10);
    // The clip node's origin is the middle of the stencil picture, so the 523 by 300 view is moved
    // back by about half its size.
    scroll->setPosition({-261, -150});
    clip->addChild(scroll, 0);
    const float top = std::max(inner, 300.0f);
    const std::string idField = getStringForEnum(1, 0);
    // The records are taken in the order they are held: index 0 is shown as place 1. The row's tag
    // is this same index.
    for (int i = 0; i < rows; ++i) {
        const FieldRecord& record = UserTRMMAPLocal[i];
        auto id = record.find(idField);
        // A record without an id field is never marked as the player's own row.
        const bool own = id != record.end() && id->second == UserID;
        Button* row = Button::create(own ? "TRMLB_Panel2_0.png" : "TRMLB_Panel1_0.png");
        if (!row) continue;
        // Rows run downwards from the top. With 10 rows the first y is 850 - 41.18, cut to 808,
        // and the next is 730; the cut keeps the rows on whole pixels.
        row->setPosition({523 / 2.0f, float(int(top - 41.1764705882353)) - kRowHeight * i});
        scroll->getInnerContainer()->addChild(row, 1, i);
        const Size rs = row->getContentSize();
        const int place = i + 1;
        char medal[40];
        // The first three rows have medals 0 to 2 of their own; all later rows share medal 3 and
        // get their place written on it.
        std::snprintf(medal, sizeof medal, "TRMLB_PanelMedal%d.png", std::min(i, 3));
        MSSprite* m = createTPSprite(row, medal, {30, rs.height / 2}, 1);
        if (place > 3)
            createLabelTTF(m, number(place), style::kTextFont, 35, {40, 35},
                           {m->getContentSize().width / 2, m->getContentSize().height / 2},
                           style::kPopupText, 0)
                ->enableBold();
        if (place <= 6) {
            const char* box = place == 1   ? "TRMLB_PanelGiftbox0.png"
                              : place <= 3 ? "TRMLB_PanelGiftbox1.png"
                                           : "TRMLB_PanelGiftbox2.png";
            if (Button* prize = Button::create(box)) {
                prize->setPosition({340, rs.height / 2});
                prize->setScale(0.9f);
                // The button reports its own touches, so onTouchesEnded has no test for prize
                // buttons.
                prize->addTouchEventListener(
                    [this](Ref* sender, TouchEventType type) { TRMThumbPressed(sender, type); });
                row->addChild(prize, 2, kPrizeTagBase + i);
            }
        }
        // The record's avatar, else the player's saved photo, in its frame.
        addMemberAvatar(row, id == record.end() ? std::string() : id->second, &record,
                        {91, rs.height / 2 - 2}, 1);
        auto name = record.find(getStringForEnum(1, 1));
        Label* label = createLabelSystemFONT(
            row, bridge::cleanRecordText(name == record.end() ? "" : name->second, 64), "", 30,
            {150, 30}, {135, rs.height / 2}, style::kPopupText, 0);
        label->setAnchorPoint({0, 0.5f});
        label->setHorizontalAlignment(TextHAlign::Left);
        MSSprite* box = createTPSprite(row, own ? "TRMLB_Panel2_1.png" : "TRMLB_Panel1_1.png",
                                       {rs.width - 45, rs.height / 2}, 1);
        const Size bs = box->getContentSize();
        // The clamp keeps the file name within the five league icons even when no valid league is
        // set: 0 gives the icon of league 1.
        createTPSprite(box, leagueIcon(std::clamp(WhichTournamentStarted, 1, kLeagueCount)),
                       {-15, bs.height / 2}, 1);
        // Scores are held apart from the records and matched by index; a row beyond the end of the
        // score list shows 0.
        const int score = i < int(UserTRMScore.size()) ? UserTRMScore[i] : 0;
        Label* shown = createLabelTTF(box, number(score), style::kTextFont, 30, {bs.width - 5, 30},
                                      {bs.width / 2, bs.height / 2}, style::kPopupText, 0);
        shown->enableBold();
        scores.push_back(shown);
    }
    scroll->jumpToTop();
}

// Makes one hidden panel for each of places 1 to 6, stored at index place - 1 for TRMThumbPressed.
// The panel is anchored at its right edge and its gifts run leftwards in steps of 62, with room
// for seven; further prizes are not drawn.
void TRM_Leaderboard::buildPrizePanels() {
    static const Vec2 kSpots[7] = {{60, 40},   {-2, 40},   {-64, 40}, {-126, 40},
                                   {-188, 40}, {-250, 40}, {-312, 40}};
    for (int p = 1; p <= 6; ++p) {
        MSSprite* panel = createTPSprite(layer, "TRMLB_GiftListPanel0.png", {568, 320}, 10);
        panel->setAnchorPoint({1, 0.5f});
        panel->setVisible(false);
        panel->setScale(0);
        const GiftList prizes = tournamentPrizesOf(p);
        const float h = panel->getContentSize().height;
        for (std::size_t j = 0; j < prizes.size() && j < 7; ++j) {
            // The base panel holds the first gift, and each further gift adds an extension piece
            // to the left: x is 25 for the second gift and -33 for the third.
            if (j >= 1)
                createTPSprite(panel, "TRMLB_GiftListPanel1.png", {25 - 58.0f * (j - 1), h / 2}, 0)
                    ->setAnchorPoint({1, 0.5f});
            MSSprite* gift = createTPSprite(panel, DBGetGiftImage(prizes[j].code), kSpots[j], 1);
            const Size gs = gift->getContentSize();
            // A lone prize keeps its picture's own size; two or more are each fitted to 45 by 45
            // so that neighbours do not overlap.
            if (prizes.size() >= 2 && gs.width > 0 && gs.height > 0)
                gift->setScale(45 / gs.width, 45 / gs.height);
            MSSprite* tag = createTPSprite(panel, "TRMLB_CustTargetNum.png", {kSpots[j].x, 11}, 1);
            tag->setScale(0.8f);
            createLabelTTF(tag, amountText(prizes[j].code, prizes[j].count), style::kTextFont, 20,
                           {38, 20},
                           {tag->getContentSize().width / 2, tag->getContentSize().height / 2},
                           kNumberBrown, 0);
        }
        prizePanels.push_back(panel);
    }
}

// Finds the row by its index tag, then the button by its offset tag. Rows below place 6 have no
// prize button and give null, as does a call before the list is built.
Button* TRM_Leaderboard::prizeButton(int row) const {
    if (!scroll) return nullptr;
    Node* r = scroll->getInnerContainer()->getChildByTag(row);
    return r ? dynamic_cast<Button*>(r->getChildByTag(kPrizeTagBase + row)) : nullptr;
}

Label* TRM_Leaderboard::scoreLabel(int row) const {
    return row >= 0 && row < int(scores.size()) ? scores[row] : nullptr;
}

void TRM_Leaderboard::TRMThumbPressed(Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    ButtonSound();
    TapEffect(button);
    // Turns the tag back into a place: 1002 gives 3, whose panel is at index 2.
    const int place = button->getTag() - kPrizeTagBase + 1;
    if (place < 1 || place > int(prizePanels.size())) return;
    // Closes whichever panel is open and stops its sequence. That also drops the step that would
    // unlock the list, so the list stays locked until the newly started sequence ends.
    for (MSSprite* panel : prizePanels) {
        panel->stopAllActions();
        panel->setVisible(false);
        panel->setScale(0);
    }
    MSSprite* panel = prizePanels[place - 1];
    // The button lives inside a scrolled row, so its position goes through world space to the
    // popup's space. The panel is a child of the layer, so this fits as long as the layer has no
    // offset or scale of its own.
    panel->setPosition(
        convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition())));
    panel->setVisible(true);
    // The list holds still while a prize shows, so a drag cannot carry the
    // button away from the panel shown over it.
    scroll->setTouchEnabled(false);
    // Grows for half a second, holds for two, then returns to the hidden, zero-scale state it
    // started from and lets the list scroll again.
    panel->runAction(Sequence::create(EaseBackInOut::create(ScaleTo::create(0.5f, 1)),
                                      DelayTime::create(2), Hide::create(), ScaleTo::create(0, 0),
                                      CallFunc::create([this] { scroll->setTouchEnabled(true); }),
                                      nullptr));
}

// Works once per popup: later calls return at the existing tag. Hiding the timer is part of the
// contract, as update reads its visibility to tell whether the end has been shown.
void TRM_Leaderboard::showFinish(const FinishLook& look) {
    if (finishTag) return;
    finishTag = createTPSprite(layer, "TRMLB_FinishTag.png", look.at, 3);
    createLabelTTF(finishTag, "Finish", style::kTitleFont, 25, {110, 25},
                   {finishTag->getContentSize().width / 2, finishTag->getContentSize().height / 2},
                   look.colour, 0);
    timerBack->setVisible(false);
}

// While the window is open this just refreshes the countdown. Once the window is closed and the
// tournament is marked completed, it shows the finish a single time.
void TRM_Leaderboard::update(float) {
    const bool open = checkTournamentWindow();
    if (open) {
        countdown->setString(eventTimeText(tournamentSecondsLeft()));
        if (!IsTournamentCompleted) return;
    }
    if (!open && !IsTournamentCompleted) return;
    if (timerBack->isVisible() && !open) {
        showFinish(kFinishWhileOpen);
        // Places 1 to 6 keep their target on view; from place 7 on the thanks line replaces it.
        // Since the timer is hidden by now, later ticks do not add a second label.
        if (UserTRMRank >= 7) {
            if (target) target->setVisible(false);
            Label* thanks = createLabelTTF(layer, kThanks, style::kTitleFont, 30, {400, 30},
                                           {382, 370}, kNumberBrown, 0);
            thanks->setAnchorPoint({0, 0.5f});
        }
    }
}

// Opens the gift list of box i and, if that box is due, grants its gifts. Box i must exist;
// onTouchesEnded checks this before calling.
void TRM_Leaderboard::tapMilestone(int i) {
    MSSprite* box = boxes[i];
    ButtonSound();
    TapEffect(box);
    for (MSSprite* list : giftLists) {
        if (!list) continue;
        list->stopAllActions();
        list->setVisible(false);
        list->setScale(0);
    }
    MSSprite* list = giftLists[i];
    // Box and list are children of the same panel, so the position can be copied without
    // conversion.
    list->setPosition(box->getPosition());
    list->setVisible(true);
    const int score = GetTRMScore(WhichTournamentStarted);
    // Both conditions are needed. If the score covers the first two boxes and none is taken,
    // tapping the second only shows its gifts; it becomes due after the first is taken.
    const bool collect = score >= kLeagueOneMilestonePoints[i] && i == giftsTaken();
    list->runAction(Sequence::create(EaseBackInOut::create(ScaleTo::create(0.5f, 1)),
                                     DelayTime::create(collect ? 1.0f : 2.0f), Hide::create(),
                                     ScaleTo::create(0, 0), nullptr));
    if (collect) {
        // Taken and granted in one commit: a second tap can never take it
        // again, and no restart finds it taken but not granted.
        store::setInt(keys::kTRMGiftGetCount, i + 1);
        for (int k = 0; k < 3; ++k) creditGift(kMilestoneGifts[k], kMilestoneBaseAmount + i);
        for (int k = 0; k < 3; ++k) flyGift(kMilestoneGifts[k], box, this);
        // Ends the endless wobble, then leaves the box in view for one more second while the gifts
        // fly from it.
        box->stopAllActions();
        box->runAction(Sequence::create(DelayTime::create(1), Hide::create(), nullptr));
        // The delay does nothing by itself but leaves the layer with a running action for two
        // seconds; onTouchesEnded asks isBusy(layer) before it handles a tap.
        layer->runAction(DelayTime::create(2));
    }
    // Taking a box moves the count on, so the next box may be due straight away and starts to
    // wobble here. The test for running actions avoids stacking a second wobble on a box that
    // already has one.
    for (int k = 0; k < kMilestones; ++k)
        if (boxes[k] && score >= kLeagueOneMilestonePoints[k] && k == giftsTaken() &&
            boxes[k]->getNumberOfRunningActions() == 0)
            wobble(boxes[k]);
}

void TRM_Leaderboard::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (isTapped(this, close, touchPoint_) && close->getNumberOfRunningActions() == 0) {
        ButtonSound();
        TapEffect(close);
        // The ladder is not part of the layer given to NEW_popupExit, so it has to be removed
        // separately.
        removeChildByTag(kLadderTag);
        NEW_popupExit(layer, dim, this);
        if (!IsTournamentCompleted) return;
        // The place is read before completeTournament runs, so nothing the season end does to
        // UserTRMRank can change who gets the prize popup.
        const int place = UserTRMRank;
        completeTournament();
        // A rank of 0 or one beyond 6 ends the season without a prize popup, and so does a missing
        // hub.
        if (place >= 1 && place <= 6)
            if (UI_TopPanel* hub = eventHubOf(this))
                hub->OpenPopup(PopupId::TournamentChampion, 0, "", false);
        return;
    }
    if (isTapped(this, info, touchPoint_) && info->getNumberOfRunningActions() == 0) {
        ButtonSound();
        TapEffect(info);
        if (auto* rules = TRM_InfoPopup::create()) addChild(rules, 10000);
        return;
    }
    // Boxes are null outside league 1 and hidden once taken, so both are skipped. The first box
    // hit takes the tap, even where two overlap.
    for (int i = 0; i < kMilestones; ++i)
        if (boxes[i] && boxes[i]->isVisible() && isTapped(this, boxes[i], touchPoint_)) {
            tapMilestone(i);
            return;
        }
}
