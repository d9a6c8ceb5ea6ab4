/*
 * Runs a pick-the-plate game in a popup: a deal puts gifts under four lids, a tap opens them, and
 * the outcome either adds a gift to the run or opens the fail popup. Control goes from
 * onTouchesEnded to plateOpenEffect and on to rewardAddEffect, which raises the level and has
 * resetPlates deal again. A plate's gift code and amount live in the tags of its reward picture
 * and amount label, so dealing and opening share them through the nodes. The steps are chained by
 * timed actions on layer, and taps are refused while isBusy(layer) holds.
 */
#include "minigames/pick_plate_play_area.h"

#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clipping_node.h"
#include "engine/random.h"
#include "events/event_gifts.h"
#include "events/event_popup_parts.h"
#include "hub/ui_top_panel.h"
#include "minigames/pick_plate_result_popups.h"
#include "minigames/pick_plate_state.h"

using namespace engine;

namespace {

constexpr Vec2 kPlatePos[kPickPlatePlates] = {{268, 195}, {441, 195}, {611, 195}, {785, 195}};
constexpr int kFirstPlateIdentity = hint::kPickPlatePick;
// Three rows of six. At 75 units a row they fill the 225 of kBoxInner, while the view shows 162,
// about two rows.
constexpr int kBoxSlots = 18;
constexpr float kBoxInner = 225;
// Room for 40 thumbs set 45 apart from y 20: the last one stands at 20 + 45 * 39 = 1775.
constexpr float kLadderInner = 1800;

}  // namespace

bool PickPlate_PAPopup::init() {
    if (!PopupBase::init("PickPlate_PAPopup")) return false;
    // createPopup ends by dealing the first plates, which reads the level and giftPool, so the
    // reset and the pool have to come before it.
    PPEventResetValues();
    layer = addEventPopupFrame(this, &dim);
    giftPool = pickPlateGiftPool();
    createPopup();
    if (!isHintAvailable) NEW_popupEnter(layer, dim);
    return true;
}

void PickPlate_PAPopup::createPopup() {
    createPopupPanel(layer, {542, 300}, {820, 550});
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {270, 60};
    look.shift = {0, 2};
    createTitlePlate(layer, {542, 555}, {312, 85}, "Pick Your Plate", look);
    createTPSprite(layer, "PPE_PAPopup.png", {542, 300}, 0);
    // Under the "Rewards" and "Exit to claim rewards" texts that are drawn on it.
    createTPSprite(layer, "PPE_PARewardBox.png", {530, 406}, 0);
    createTPSprite(layer, "PPE_FailPopupExtra.png", {365, 486}, 1)->setScaleX(-1);
    createTPSprite(layer, "PPE_FailPopupExtra.png", {545, 486}, 1);
    createLabelTTF(layer, "Rewards", style::kTextFont, 35, {135, 30}, {455, 486}, style::kPopupText,
                   0);
    rewardBox = ScrollView::create();
    rewardBox->setDirection(ScrollView::Direction::VERTICAL);
    rewardBox->setContentSize({469, 162});
    rewardBox->setInnerContainerSize({469, kBoxInner});
    rewardBox->setBounceEnabled(true);
    rewardBox->setScrollBarEnabled(false);
    // The rewards show through the box's stencil; the view's own box still
    // bounds what a touch can reach.
    rewardBox->setClippingEnabled(true);
    rewardBox->setTouchEnabled(false);
    ClippingNode* clip = ClippingNode::create(MSSprite::create("PPE_PARewardBoxClip.png"));
    clip->setAlphaThreshold(0.7f);
    clip->setPosition({444, 390});
    layer->addChild(clip, 2);
    // About minus half of the 469 by 162 view; the offset counts from the clipping node, not from
    // the layer.
    rewardBox->setPosition({-234, -81});
    clip->addChild(rewardBox, 0);
    for (int i = 0; i < kBoxSlots; ++i) {
        // Remainder and integer division give column and row, filled from the top left: slot 7 is
        // column 1 of row 1, at x 40 + 75 = 115 and y 225 - 40 - 75 = 110.
        const Vec2 at{40 + 75.0f * (i % 6), kBoxInner - 40 - 75.0f * (i / 6)};
        MSSprite* slot = createTPSprite(rewardBox->getInnerContainer(), DBGetGiftImage(1), at, 1);
        slot->setVisible(false);
        // Marks the slot as free: rewardAddEffect looks for a hidden slot with a tag below 1. The
        // picture set above is a placeholder until then.
        slot->setTag(-1);
        Label* counter = createLabelTTF(rewardBox->getInnerContainer(), "", style::kTitleFont, 35,
                                        {55, 33}, at + Vec2(15, -20), style::kWhite, 0);
        counter->enableOutline({30, 67, 0, 255}, 2);
        counter->setLocalZOrder(2);
        counter->setVisible(false);
        boxSlots.push_back(slot);
        boxCounters.push_back(counter);
    }
    rewardBox->jumpToTop();
    createLabelTTF(layer, "Exit to claim rewards", style::kTextFont, 40, {160, 80}, {765, 445},
                   style::kPopupText, 0);
    exitButton = createCaptionButton(layer, {770, 360}, {170, 85}, "Exit",
                                     {kRedButtonPicture, 40, {154, 0, 0, 255}, 2, {170, 70}});
    for (int i = 0; i < kPickPlatePlates; ++i) {
        plates[i] = createTPSprite(layer, "PPE_OpenPlate.png", kPlatePos[i], 2);
        const Size ps = plates[i]->getContentSize();
        const Vec2 mid{ps.width / 2, ps.height / 2};
        createTPSprite(plates[i], "PPE_ClosePlate0.png", mid, -1);
        // The lid is a sibling of the plate, not its child, so it can fly off and fade while the
        // plate stays put and remains the target for taps.
        lids[i] = createTPSprite(layer, "PPE_ClosePlate2.png", kPlatePos[i], 2);
        // Glow, badge and amount hang below the reward picture, so hiding it hides them too. Their
        // places are worked out from this first picture's size, before resetPlates swaps in the
        // dealt one.
        rewards[i] = createTPSprite(layer, DBGetGiftImage(1), kPlatePos[i], 3);
        const Size rs = rewards[i]->getContentSize();
        glows[i] = createTPSprite(rewards[i], "PPE_PlateRewardGlow.png",
                                  {rs.width / 2, rs.height / 2}, -1);
        badges[i] =
            createTPSprite(rewards[i], "PPE_PlateRewardCounter.png", {0.8f * rs.width, 20}, 1);
        amounts[i] = createLabelTTF(
            badges[i], "", style::kTextFont, 35, {45, 35},
            {badges[i]->getContentSize().width / 2, badges[i]->getContentSize().height / 2},
            style::kWhite, 0);
        amounts[i]->enableOutline({30, 0, 106, 255}, 2);
    }
    plates[0]->setIdentity(kFirstPlateIdentity);
    MSSprite* jackpot = createTPSprite(layer, "PPE_PALevelJacpotTag.png", {1036, 530}, 6);
    const Size js = jackpot->getContentSize();
    Label* round = createLabelTTF(jackpot, "Jackpot Round", style::kTitleFont, 25, {125, 50},
                                  {js.width / 2, js.height / 2}, style::kWhite, 0);
    round->enableBold();
    round->enableOutline({121, 0, 144, 255}, 1);
    createLabelTTF(jackpot, "40", style::kTitleFont, 40, {120, 40}, {js.width / 2, 25},
                   {255, 191, 39, 255}, 0)
        ->enableOutline({125, 0, 0, 255}, 2);
    MSSprite* ladderPanel = createTPSprite(layer, "PPE_PALevelPanel.png", {1042, 250}, 5);
    createTPSprite(ladderPanel, "PPE_PALevelPanelUp.png",
                   {ladderPanel->getContentSize().width / 2, 15}, 5);
    ladder = ScrollView::create();
    ladder->setDirection(ScrollView::Direction::VERTICAL);
    ladder->setContentSize({102, 375});
    ladder->setInnerContainerSize({102, kLadderInner});
    ladder->setClippingEnabled(true);
    ladder->setScrollBarEnabled(false);
    ladder->setTouchEnabled(false);
    ladder->setPosition({7, 30});
    ladderPanel->addChild(ladder, 1);
    for (int k = 1; k <= kPickPlateLevels; ++k) {
        MSSprite* thumb = createTPSprite(ladder->getInnerContainer(), "PPE_PALevelThumb0.png",
                                         {51, 20 + 45.0f * (k - 1)}, 1);
        createLabelTTF(thumb, std::to_string(k), style::kTitleFont, 40, {70, 35},
                       {thumb->getContentSize().width / 2, thumb->getContentSize().height / 2},
                       {209, 209, 255, 255}, 0)
            ->enableOutline({96, 96, 121, 255}, 2);
        thumbs.push_back(thumb);
    }
    for (int a = 0; a < 2; ++a) {
        arrows[a] =
            createTPSprite(ladder->getInnerContainer(), "PPE_PALevelSideArrow.png", {0, 0}, 2);
        if (a == 1) arrows[a]->setScaleX(-1);
    }
    // Comes after all the building, since a deal writes to the lids, rewards, thumbs and arrows
    // made above.
    resetPlates(false);
    if (isHintAvailable)
        runThen(this, 0.1f, [this] {
            if (UI_TopPanel* hub = eventHubOf(this)) hub->nextHintStep();
        });
}

// Deals gifts for the current level and returns lids and ladder to their resting state. With
// continueRun, a plate whose reward tag from the previous deal is kPickPlateEmpty is left open,
// and the other plates get new gifts.
void PickPlate_PAPopup::resetPlates(bool continueRun) {
    const int level = PPEventGetLevel();
    Random& random = Random::get();
    // -1 matches no plate index, so a deal without an empty plate has gifts under all the lids it
    // covers.
    const int empty = pickPlateHasEmptyPlate(level, continueRun) ? random.uniformInt(0, 3) : -1;
    // Shuffles in place by swapping each position with itself or a later one. With five gifts and
    // k = 1, j runs from 0 to 3 and so picks among positions 1 to 4.
    for (std::size_t k = 0; k + 1 < giftPool.size(); ++k) {
        const int j = random.uniformInt(0, int(giftPool.size() - 1 - k));
        if (j != 0) std::swap(giftPool[k], giftPool[k + j]);
    }
    for (int i = 0; i < kPickPlatePlates; ++i) {
        if (continueRun && rewards[i]->getTag() == kPickPlateEmpty) {
            // The empty plate just found stays open and cannot be picked again.
            rewards[i]->setVisible(false);
            rewards[i]->setOpacity(0);
            glows[i]->stopAllActions();
            glows[i]->setRotation(0);
            glows[i]->setVisible(false);
            badges[i]->setVisible(false);
            lids[i]->setVisible(false);
            continue;
        }
        // The index wraps when the pool holds fewer than four gifts: with three, plates 0 and 3
        // both read entry 0. The entry belonging to the empty plate is passed over.
        const int gift = i == empty ? kPickPlateEmpty : giftPool[std::size_t(i) % giftPool.size()];
        const int amount = gift == kPickPlateEmpty ? 0 : pickPlateAmount(gift);
        // plateOpenEffect leaves the lid transparent and moved by (10, 80). Opacity matters beyond
        // looks here, because onTouchesEnded accepts a plate only when its lid is at exactly 255.
        lids[i]->stopAllActions();
        lids[i]->setVisible(true);
        lids[i]->setOpacity(255);
        lids[i]->setScale(1);
        lids[i]->runAction(Sequence::create(DelayTime::create(0.05f),
                                            MoveTo::create(0.1f, kPlatePos[i]), nullptr));
        rewards[i]->setTexture(gift == kPickPlateEmpty ? "PPE_PlateRewardFood.png"
                                                       : DBGetGiftImage(gift));
        rewards[i]->setTag(gift);
        rewards[i]->setVisible(false);
        rewards[i]->setOpacity(255);
        glows[i]->stopAllActions();
        glows[i]->setRotation(0);
        glows[i]->setVisible(false);
        badges[i]->setVisible(gift != kPickPlateEmpty);
        amounts[i]->setString(std::to_string(amount));
        amounts[i]->setTag(amount);
    }
    // After the last level is won the level is 41, which has no thumb, so the ladder stays as it
    // was.
    if (level > kPickPlateLevels) return;
    for (int k = 1; k <= kPickPlateLevels; ++k)
        thumbs[k - 1]->setTexture(k % 5 == 0 ? "PPE_PALevelThumb1.png" : "PPE_PALevelThumb0.png");
    MSSprite* current = thumbs[std::clamp(level, 1, kPickPlateLevels) - 1];
    current->setTexture("PPE_PALevelThumb2.png");
    const float half = current->getContentSize().width / 2;
    arrows[0]->setPosition(current->getPosition() + Vec2(half, 0));
    arrows[1]->setPosition(current->getPosition() - Vec2(half, 0));
    // The lowest 375 units hold levels 1 to 8, the eighth at y 335, so scrolling starts at level
    // 9, whose thumb is at 380. There percent is 100 - 22.5 = 77.5, and it reaches 0 at level 40.
    const float percent = level <= 8 ? 100.0f : std::max(0.0f, 100 - 2.5f * level);
    if (level <= 8)
        ladder->jumpToBottom();
    else
        ladder->scrollToPercentVertical(percent, 1.0f, true);
    // Thumbs outside the ladder's window are hidden, so none shows past its panel.
    const float bottom = (1 - percent / 100) * (kLadderInner - 375);
    // Worked out from the scroll's target, not from where the view is during its 1 s move. At
    // level 9 bottom is 0.225 * 1425 = 320.6, so thumbs up to y 695.6 show: levels 8 to 16.
    for (MSSprite* thumb : thumbs) {
        const float y = thumb->getPositionY();
        thumb->setVisible(y >= bottom && y <= bottom + 375);
    }
}

// Opens every lid still in place, the picked one first and the others 0.2 s later, so the player
// also sees what was not chosen. The last lid is gone after 0.2 + 0.1 + 0.1 + 0.3 = 0.7 s, before
// the fail popup comes at 0.8 s. A gift is handed to rewardAddEffect at 0.5 s.
void PickPlate_PAPopup::plateOpenEffect(int picked) {
    playSound("OFFER POPUP SPARKLE.mp3", false);
    for (int i = 0; i < kPickPlatePlates; ++i) {
        // Passes over the empty plate that a continued run left open; its reward must stay hidden.
        if (!lids[i]->isVisible()) continue;
        lids[i]->runAction(Sequence::create(
            DelayTime::create(i == picked ? 0 : 0.2f), ScaleTo::create(0.1f, 1.1f, 0.9f),
            FadeTo::create(0.1f, 100),
            Spawn::create(FadeTo::create(0.3f, 0),
                          MoveTo::create(0.3f, kPlatePos[i] + Vec2(10, 80)), nullptr),
            nullptr));
        rewards[i]->runAction(Sequence::create(DelayTime::create(0.4f), Show::create(), nullptr));
    }
    glows[picked]->runAction(Sequence::create(DelayTime::create(0.4f), Show::create(), nullptr));
    // Runs beside the delayed Show and has no end of its own; resetPlates stops it.
    glows[picked]->runAction(RepeatForever::create(RotateBy::create(3, 360)));
    const int gift = rewards[picked]->getTag();
    const int amount = amounts[picked]->getTag();
    if (gift == kPickPlateEmpty) {
        runThen(layer, 0.8f, [this] {
            if (auto* fail = PickPlate_FailPopup::create()) addChild(fail, kResultZ);
        });
        return;
    }
    runThen(layer, 0.5f, [this, gift, amount, picked] { rewardAddEffect(gift, amount, picked); });
}

void PickPlate_PAPopup::rewardAddEffect(int giftCode, int amount, int picked) {
    // A gift already in the box goes to its own slot, and a new one takes the first free slot.
    // Should none be free, the last slot is reused.
    int slot = -1;
    for (int i = 0; i < kBoxSlots && slot < 0; ++i)
        if (boxSlots[i]->isVisible() && boxSlots[i]->getTag() == giftCode) slot = i;
    for (int i = 0; i < kBoxSlots && slot < 0; ++i)
        if (!boxSlots[i]->isVisible() && boxSlots[i]->getTag() < 1) slot = i;
    if (slot < 0) slot = kBoxSlots - 1;
    // Slots 0 to 11 are the two upper rows, and the third starts at 12. The view jumps first so
    // that the gift flies to a slot in sight.
    if (slot < 12)
        rewardBox->jumpToTop();
    else
        rewardBox->jumpToBottom();
    if (PPEventGlobalRewardList.size() > 12) rewardBox->setTouchEnabled(true);
    // Counted at once: the run holds the reward whatever happens to the popup.
    PPEventINCGiftCollected(giftCode, amount);
    // The level can thus reach 41 but not pass it, and 41 is what the win check in the callback
    // looks for.
    if (PPEventGetLevel() <= kPickPlateLevels) PPEventINCLevel();
    MSSprite* target = boxSlots[slot];
    target->setTexture(DBGetGiftImage(giftCode));
    target->setTag(giftCode);
    const Size ts = target->getContentSize();
    // Fits the longer side to 60 units, but never scales above 0.65: a 120 unit picture gets 0.5,
    // while an 80 unit one would get 0.75 and is held at 0.65.
    target->setScale(std::min(60 / std::max(ts.width, ts.height), 0.65f));
    ItemAddEffect2(rewards[picked], this, DBGetGiftImage(giftCode), 0, target, false);
    // The next deal waits for this callback because it hides rewards[picked], from which the gift
    // flies. The trailing 0.5 s keeps the sequence on layer while the lids slide back, which takes
    // 0.15 s.
    layer->runAction(Sequence::create(
        DelayTime::create(0.9f), CallFunc::create([this, slot, giftCode] {
            boxSlots[slot]->setVisible(true);
            boxCounters[slot]->setVisible(true);
            boxCounters[slot]->setString(countText(PPEventGetGiftCollected(giftCode)));
            boxCounters[slot]->runAction(
                Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1), nullptr));
            // The slot rests at the fitted scale set above, so the pulse grows from that and
            // returns to it, not to 1.
            const float sx = boxSlots[slot]->getScaleX(), sy = boxSlots[slot]->getScaleY();
            boxSlots[slot]->runAction(Sequence::create(ScaleTo::create(0.1f, sx + 0.1f, sy + 0.1f),
                                                       ScaleTo::create(0.1f, sx, sy), nullptr));
            if (PPEventGetLevel() > kPickPlateLevels)
                if (auto* win = PickPlate_WinPopup::create()) addChild(win, kResultZ);
            resetPlates(false);
        }),
        DelayTime::create(0.5f), nullptr));
}

void PickPlate_PAPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer)) return;
    if (eventTourTapAnywhere(this)) return;
    if (hits(this, exitButton, touchPoint_) && checkForHintTap(exitButton->getIdentity())) {
        ButtonSound();
        TapEffect(exitButton);
        // Changes nothing on screen; it puts a two-second action on layer, the node that isBusy is
        // asked about.
        layer->runAction(DelayTime::create(2));
        if (auto* exit = PickPlate_ExitPopup::create()) addChild(exit, kResultZ);
        return;
    }
    for (int i = 0; i < kPickPlatePlates; ++i) {
        // A plate left open by a continued run has a hidden lid, and one already opened has a
        // faded lid, so neither can be picked.
        if (!hits(this, plates[i], touchPoint_) || !lids[i]->isVisible() ||
            lids[i]->getOpacity() != 255 || !checkForHintTap(plates[i]->getIdentity()))
            continue;
        ButtonSound();
        if (isHintAvailable)
            if (UI_TopPanel* hub = eventHubOf(this)) hub->nextHintStep();
        plateOpenEffect(i);
        return;
    }
}
