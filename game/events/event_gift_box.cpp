/*
 * Draws the rewards of an event gift box, credits them and plays the box that shows them.
 * Crediting comes before showGranted, either in CHPopupEnter or in the caller of openEventGiftBox,
 * so the popup itself only displays. showGranted builds the closed box and the reward pictures,
 * GiftOpenAction shakes and bursts it, and a tap on Collect sends the pictures off and closes.
 * gifts_ and items run in parallel, one picture for each gift.
 */
#include "events/event_gift_box.h"

#include <array>
#include <string>

#include "core/common_cd_panel.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/random.h"
#include "events/delivery_box.h"
#include "events/event_popup_parts.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"

using namespace engine;

namespace {

constexpr int kGiftBoxDiamonds = 5;
constexpr int kGiftBoxHeartMinutes = 30;

int draw() { return Random::get().rand(); }

// One place for each reward picture. GiftOpenAction indexes the result by item, so the sizes here
// must cover the counts drawEventGiftBox can return: 1, 2, 3 and 5.
std::vector<Vec2> placesFor(std::size_t count) {
    switch (count) {
        case 2:
            return {{691, 460}, {451, 460}};
        case 3:
            return {{751, 465}, {571, 522}, {391, 465}};
        case 5:
            return {{851, 350}, {751, 435}, {571, 522}, {391, 435}, {291, 350}};
        default:
            return {{571, 490}};
    }
}

}  // namespace

GiftList drawEventGiftBox(int type, GiftOpener opener) {
    // The entries are code and count. Positions matter below: an ingredient may replace index 2
    // and a ticket card index 1.
    std::array<Gift, 6> list{{{1, 1}, {6, 1}, {4, 1}, {7, 1}, {2, 1}, {5, 1}}};
    if (isEventActive(events::kSignatureDish, false) && getTimerStatus(kSlotSignatureDish) &&
        opener != GiftOpener::Candy) {
        std::vector<int> open;
        // A birthday box offers ingredients from the fourth on, the signature dish box from the
        // first. Those with no total or already full are left out, and if none remains the booster
        // keeps its place.
        for (int n = opener == GiftOpener::Birthday ? 4 : 1; n <= kSignatureIngredients; ++n)
            if (sdeIngredientTotal(n) > 0 && !sdeIngredientFull(n)) open.push_back(n);
        if (!open.empty()) {
            const int n = open[draw() % int(open.size())];
            list[2] = {kGiftFirstIngredient - 1 + n, getSDEIngredientEarnable(n)};
        }
    }
    // The low two bits equal 1 for one draw in four. A bag without a target is skipped, as it
    // could not take tickets.
    if (isEventActive(events::kDeliveryBox, false) && (draw() & 3) == 1) {
        std::vector<int> open;
        for (int bag = 1; bag <= kDeliveryBags; ++bag)
            if (deliveryBoxTarget(bag) > 0 && !deliveryBoxFull(bag)) open.push_back(bag);
        if (!open.empty()) {
            const int bag = open[draw() % int(open.size())];
            list[1] = {kGiftFirstTicketCard - 1 + bag, 1 + (draw() & 1)};
        }
    }
    int main = 0, fourth = 0, fifth = 0;
    if (type == 5) {
        // Each of the three picks comes from its own pair of indexes, 0 or 1, 2 or 3, 4 or 5, so a
        // box of five never shows the same entry twice. Odd draws throughout give 1, 3 and 5.
        main = draw() & 1;
        fourth = 2 + (draw() & 1);
        fifth = 4 + (draw() & 1);
    } else {
        main = draw() % 6;
    }
    const std::array<Gift, 5> shown{list[main], Gift{kGiftDiamonds, kGiftBoxDiamonds},
                                    Gift{kGiftHearts, kGiftBoxHeartMinutes}, list[fourth],
                                    list[fifth]};
    // The list is cut to the type: 3 keeps the main reward, diamonds and hearts. For types other
    // than 5 the last two entries are mere fillers at index 0 and fall away here. A type such as 4
    // yields the main reward alone.
    const int count = type == 1 || type == 2 || type == 3 || type == 5 ? type : 1;
    return GiftList(shown.begin(), shown.begin() + count);
}

void creditGifts(const GiftList& gifts) {
    for (const Gift& gift : gifts) creditGift(gift.code, gift.count);
}

bool SignatureDish_GiftPopup::init() {
    if (!PopupBase::init("SignatureDish_GiftPopup")) return false;
    layer = addEventPopupFrame(this, &dim);
    counters = CommonCDPanel::create();
    addChild(counters, 50, 1212);
    return true;
}

void SignatureDish_GiftPopup::CHPopupEnter(int type, GiftOpener opener) {
    const GiftList gifts = drawEventGiftBox(type, opener);
    creditGifts(gifts);
    showGranted(gifts);
}

void SignatureDish_GiftPopup::showGranted(const GiftList& gifts) {
    engine::log("RunningTruckForGiftOpen==%d", RunningTruck);
    gifts_ = gifts;
    box = buildGiftBox(layer);
    for (const Gift& gift : gifts_) {
        // The count of a hearts gift is in minutes, so 30 reads "30 Min".
        const std::string text =
            gift.code == kGiftHearts ? std::to_string(gift.count) + " Min" : countText(gift.count);
        // The count over the picture's lower right: its left end at
        // width - 20, 20 below the middle.
        items.push_back(
            addGiftItem(layer, DBGetGiftImage(gift.code), text, {-20, -20, {0, 0.5f}}, 1));
    }
    collect = createCaptionButton(layer, {568, 139}, {255, 85}, "Collect",
                                  {kGreenButtonPicture, 45, style::kGreenButtonOutline});
    layer->reorderChild(collect, 12);
    // The zero scale also locks the button: onTouchesBegan ignores it below 0.1, so Collect cannot
    // be pressed before it has grown into view.
    collect->setScale(0);

    PopupIn_SFX();
    PopupJellyEffect(box.title, 0.1f);
    for (MSSprite* part : box.parts) PopupJellyEffect(part, 0.2f);
    dim->setOpacity(0);
    dim->runAction(
        Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255),
                         CallFunc::create([this] { LevelCompleteParticle(this, 100); })));
    runThen(layer, 1.2f, [this] { GiftOpenAction(); });
}

void SignatureDish_GiftPopup::GiftOpenAction() {
    shakeGiftBox(box);
    runThen(this, 1.0f, [this] {
        playSound("level complete sparkle.mp3", false);
        burstGiftBox(box);
        const std::vector<Vec2> places = placesFor(items.size());
        for (std::size_t k = 0; k < items.size(); ++k) riseGiftItem(items[k], 1.0f, places[k]);
        // Its first growth, 1.75 s after the rewards fly out, shows it.
        pulseCollect(collect, 1.1f);
    });
}

bool SignatureDish_GiftPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // Returns true on every path, so the popup claims the touch even when it does nothing with it.
    // The collected flag lets the flights and the exit start only once.
    if (collected || isBusy(layer) || collect->getScale() < 0.1f) return true;
    if (!hits(this, collect, touchPoint_)) return true;
    collected = true;
    ButtonSound();
    // The pulse is stopped and the scale set to 1 first, so that the tap effect starts from the
    // full size and not from some point of the pulse.
    collect->stopAllActions();
    collect->setScale(1);
    TapEffect(collect);
    // Credited when the box was granted: Collect only shows the flights.
    for (std::size_t k = 0; k < gifts_.size(); ++k) flyGift(gifts_[k].code, items[k], this);
    runThen(layer, 1.0f, [this] { CHPopupExit(dim, box.title, this); });
    return true;
}

// Returns null without a board, and the rewards credited earlier are not affected.
SignatureDish_GiftPopup* openEventGiftBox(Node* board, const GiftList& gifts) {
    SignatureDish_GiftPopup* popup = SignatureDish_GiftPopup::create();
    if (!popup || !board) return nullptr;
    board->addChild(popup, 1000);
    popup->showGranted(gifts);
    return popup;
}
