/*
 * Credits a gift, then plays it being opened and collected. Crediting and showing are kept apart:
 * creditGift changes the player's stock and returns the drawn booster, while showCredited builds
 * and animates the nodes for that booster without crediting anything. From there control runs on
 * timed callbacks, from the entrance through the box opening to a tap on the Collect button, which
 * launches the flights and schedules the exit. The items vector ties these steps together, since
 * the opening and the flights both pick rewards by their position in it.
 */
#include "popups/gift_popup.h"

#include <cstdio>

#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_base.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "popups/gift_box_parts.h"

using namespace engine;

GiftPopup* openCreditedGift(engine::Node* parent, int z, int type, int booster) {
    GiftPopup* box = addPopupTo<GiftPopup>(parent, z);
    if (box) box->showCredited(type, booster);
    return box;
}

namespace {
constexpr float kTruckLabelScale = 2.78f;
constexpr float kGiftLabelScale = 1.82f;
}  // namespace

bool GiftPopup::init() {
    if (!PopupBase::init("GiftPopup")) return false;
    dim = addPopupDim(this);
    layer = Layer::create();
    addChild(layer, 1);
    counters = CommonCDPanel::create();
    addChild(counters, 50, 1212);
    return true;
}

// The random number is drawn before the level is checked, so a draw is used up even when index is
// then forced to 0. With kFirstRandomLevel at 12, level 11 gets booster 5000 and level 12 can get
// any entry of kBoosters.
int GiftPopup::drawBooster() {
    int index = Random::get().rand() % int(kBoosters.size());
    if (getReachLevelGlobal() < kFirstRandomLevel) index = 0;
    return kBoosters[index];
}

int GiftPopup::creditGift(int type) {
    const int drawn = drawBooster();
    addBooster(drawn, kBoosterCount);
    if (type == kNewTruckGift) {
        // One cloud write, after the last of them: its commit holds the whole gift.
        INCDiamond(kDiamonds, false);
        SaveTimeCommon(kSlotUnlimitedHearts);
        // INCHearts gets only the gap up to kMaxHearts. The call is made even when that gap is 0,
        // because its true argument is what asks for the write.
        INCHearts(kMaxHearts - getHearts(), true);
    }
    return drawn;
}

// Run this once per popup: items is appended to and not cleared, and positions 0, 1 and 2 mean
// booster, diamonds and hearts to GiftOpenForTruck and Collect. A daily task gift fills position 0
// alone.
void GiftPopup::createGift(int type, int giftBooster) {
    giftType = type;
    booster = giftBooster;
    const GiftBoxParts box = buildGiftBox(layer);
    title = box.title;
    boxParts = box.parts;
    this->box = box;

    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%d %s", kHeartMinutes, MultiLanguage("Min").c_str());
    const float labelScale = type == kNewTruckGift ? kTruckLabelScale : kGiftLabelScale;
    items.push_back(addGiftItem(layer, getBoosterImage_UI(booster, true), countText(kBoosterCount),
                                {30}, labelScale));
    if (type == kNewTruckGift) {
        items.push_back(addGiftItem(layer, getBoosterImage_UI(2627, true), countText(kDiamonds),
                                    {30}, labelScale));
        items.push_back(addGiftItem(layer, "CommonBigInfinity.png", minutes, {90}, labelScale));
    }
    char card[48];
    std::snprintf(card, sizeof card, "New_Qor_GTruckCard%d.png", RunningTruck);
    truckCard = createTPSprite(layer, card, {575, 325}, 2);
    createLabelTTF(truckCard, "New Restaurant", style::kTextFont, 35, {184, 35},
                   {truckCard->getContentSize().width / 2, 297}, {222, 48, 16, 255}, 0);
    // The card is made for both gift types but stays at scale 0 unless GiftOpenForTruck grows it.
    truckCard->setScale(0);
    collect = createCaptionButton(layer, {568, 159}, {322, 82}, "Collect",
                                  {kGreenButtonPicture, 45, style::kGreenButtonOutline});
    layer->reorderChild(collect, 12);
    // Scale 0 also locks the button, since onTouchesBegan ignores taps while its scale is under
    // 0.1.
    collect->setScale(0);
}

// creditGift is evaluated as an argument, so the gift is credited before showCredited builds any
// node.
void GiftPopup::PopupEnter(int type, bool) { showCredited(type, creditGift(type)); }

void GiftPopup::showCredited(int type, int creditedBooster) {
    createGift(type, creditedBooster);
    PopupIn_SFX();
    PopupJellyEffect(title, 0.1f);
    for (MSSprite* part : boxParts) PopupJellyEffect(part, 0.2f);
    runThen(layer, 1.2f, [this] {
        if (giftType == kNewTruckGift)
            GiftOpenForTruck();
        else
            GiftOpenAction();
    });
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255),
                                    CallFunc::create([this] {
                                        LevelCompleteParticle(this, 100);
                                        playSound("TOP PANEL SPARKLE.mp3", false);
                                    })));
}

void GiftPopup::GiftOpenAction() {
    shakeGiftBox(box);
    // The 1 s wait matches the moment the lid jumps away in shakeGiftBox, so the reward rises from
    // an open box. Change the two times together.
    runThen(this, 1.0f, [this] {
        burstGiftBox(box);
        riseGiftItem(items[0], 0.55f, {571, 490});
    });
    pulseCollect(collect, 1.1f);
}

void GiftPopup::GiftOpenForTruck() {
    shakeGiftBox(box);
    for (MSSprite* part : boxParts)
        part->runAction(Sequence::create(DelayTime::create(1.4f), FadeOut::create(0.3f)));
    runThen(this, 1.0f, [this] {
        burstGiftBox(box, false);
        // Indexed like items, from right to left: the booster goes to x 776, the diamonds to 571
        // and the hearts to 341. A fourth reward would need a fourth spot.
        const std::array<Vec2, 3> spots{Vec2{776, 522}, Vec2{571, 522}, Vec2{341, 522}};
        for (std::size_t i = 0; i < items.size(); ++i) riseGiftItem(items[i], 0.38f, spots[i]);
        truckCard->runAction(
            Spawn::create(ScaleTo::create(0.4f, 1.0f), JumpBy::create(0.4f, {0, 0}, 50, 1)));
    });
    collect->setPosition(568, 94);
    pulseCollect(collect, 0.9f);
}

bool GiftPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // The collected flag keeps a second tap from launching the flights again before the popup has
    // closed.
    if (collected || isBusy(layer) || collect->getScale() < 0.1f) return true;
    if (!hits(this, collect, touchPoint_)) return true;
    Collect();
    return true;
}

void GiftPopup::Collect() {
    collected = true;
    ButtonSound();
    // The pulse must stop before the scale is reset, or its next step would overwrite the 1.
    collect->stopAllActions();
    collect->setScale(1);
    TapEffect(collect);
    // Only the flights: the gift was credited when it was claimed.
    ItemAddEffect(items[0], this, getBoosterImage_UI(booster, false), kBoosterCount,
                  counters->getCoinEndPosi(), false);
    if (giftType == kNewTruckGift) {
        DiamondFlyEffect(items[1], this, counters->getDiamondEndPosi(), true);
        // The hearts were filled when the gift was claimed: none owed here.
        HeartAddEffect(items[2], this, 0, {0, 0}, true, true);
    }
    runThen(layer, 1.4f, [this] { PopupExit(dim, nullptr, this); });
}
