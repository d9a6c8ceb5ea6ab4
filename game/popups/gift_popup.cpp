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
#include "core/progress.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {
const Vec2 kItemStart{571, 377};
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

int GiftPopup::drawBooster() {
    int index = Random::get().rand() % int(kBoosters.size());
    if (getReachLevelGlobal() < kFirstRandomLevel) index = 0;
    return kBoosters[index];
}

void GiftPopup::createGift(int type) {
    giftType = type;
    booster = drawBooster();
    Label* t = createLabelTTF(layer, "reward!", kPopupTitleFont, 65, {500, 80}, {568, 600},
                              Color4B::WHITE, 0);
    t->enableOutline(kPopupViolet, 2);
    StringConvertToUpperCase(t);
    title = t;
    for (int part = 0; part < 3; ++part) {
        char name[32];
        std::snprintf(name, sizeof name, "Gift_Box%d.png", part + 1);
        boxParts[part] = createTPSprite(layer, name, {568, 195}, part == 0 ? 1 : 5);
        boxParts[part]->setAnchorPoint({0.5f, 0});
    }
    MSSprite* rays = createTPSprite(
        boxParts[0], "Gift_IconRays.png",
        {boxParts[0]->getContentSize().width / 2, boxParts[0]->getContentSize().height / 2}, -1);
    rays->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1, 1.15f), ScaleTo::create(1, 1.0f))));

    struct Item {
        std::string picture;
        std::string text;
        float textX;
    };
    char minutes[32];
    std::snprintf(minutes, sizeof minutes, "%d %s", kHeartMinutes, MultiLanguage("Min").c_str());
    std::vector<Item> list = {
        {getBoosterImage_UI(booster, true), "X" + std::to_string(kBoosterCount), 30}};
    if (type == kNewTruckGift) {
        list.push_back({getBoosterImage_UI(2627, true), "X" + std::to_string(kDiamonds), 30});
        list.push_back({"CommonBigInfinity.png", minutes, 90});
    }
    const float labelScale = type == kNewTruckGift ? kTruckLabelScale : kGiftLabelScale;
    for (const Item& item : list) {
        MSSprite* sprite = createTPSprite(layer, item.picture, kItemStart, 2);
        const Size s = sprite->getContentSize();
        Label* back = createLabelTTF(sprite, item.text, kPopupTitleFont, 42, {160, 50},
                                     {s.width + item.textX, s.height / 2}, Color4B::WHITE, 0);
        back->enableOutline(Color4B::WHITE, 6);
        back->setScale(labelScale);
        Label* front = createLabelTTF(sprite, item.text, kPopupTitleFont, 33, {160, 50},
                                      {s.width + item.textX, s.height / 2}, {255, 242, 64, 255}, 0);
        front->enableOutline({190, 0, 0, 255}, 2);
        front->setScale(labelScale);
        sprite->setScale(0);
        sprite->setVisible(false);
        items.push_back(sprite);
    }
    char card[48];
    std::snprintf(card, sizeof card, "New_Qor_GTruckCard%d.png", RunningTruck);
    truckCard = createTPSprite(layer, card, {575, 325}, 2);
    createLabelTTF(truckCard, "New Restaurant", kPopupTextFont, 35, {184, 35},
                   {truckCard->getContentSize().width / 2, 297}, {222, 48, 16, 255}, 0);
    truckCard->setScale(0);
    collect = addTextButton(layer, "Sc9Pop_GreenBTN.png", {322, 82}, {568, 159}, "Collect", 45,
                            kGreenOutline);
    layer->reorderChild(collect, 12);
    collect->setScale(0);
}

void GiftPopup::PopupEnter(int type, bool) {
    createGift(type);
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

namespace {

void squash(Node* part) {
    auto* once =
        Sequence::create(ScaleTo::create(0.2f, 1.2f, 0.9f), ScaleTo::create(0.2f, 0.9f, 1.2f));
    part->runAction(Sequence::create(Repeat::create(once, 3), ScaleTo::create(0.2f, 1.0f)));
}

void throwLid(Node* lid) {
    lid->runAction(Sequence::create(
        DelayTime::create(1.0f),
        Spawn::create(JumpBy::create(0.5f, {300, 300}, 100, 1), RotateBy::create(0.3f, 50)),
        Hide::create()));
}

void rise(Node* item, float scale, const Vec2& to) {
    item->setVisible(true);
    item->runAction(Spawn::create(ScaleTo::create(0.4f, scale), MoveTo::create(0.4f, to)));
}

}  // namespace

void GiftPopup::GiftOpenAction() {
    for (MSSprite* part : boxParts) squash(part);
    throwLid(boxParts[2]);
    runThen(this, 1.0f, [this] { rise(items[0], 0.55f, {571, 490}); });
    auto* pulse = Sequence::create(ScaleTo::create(0.1f, 1.1f), ScaleTo::create(0.1f, 1.0f));
    collect->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.75f), Repeat::create(pulse, 2))));
}

void GiftPopup::GiftOpenForTruck() {
    for (MSSprite* part : boxParts) {
        squash(part);
        part->runAction(Sequence::create(DelayTime::create(1.4f), FadeOut::create(0.3f)));
    }
    throwLid(boxParts[2]);
    runThen(this, 1.0f, [this] {
        const std::array<Vec2, 3> spots{Vec2{776, 522}, Vec2{571, 522}, Vec2{341, 522}};
        for (std::size_t i = 0; i < items.size(); ++i) rise(items[i], 0.38f, spots[i]);
        truckCard->runAction(
            Spawn::create(ScaleTo::create(0.4f, 1.0f), JumpBy::create(0.4f, {0, 0}, 50, 1)));
    });
    collect->setPosition(568, 94);
    auto* pulse = Sequence::create(ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.1f, 1.0f));
    collect->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.75f), Repeat::create(pulse, 2))));
}

bool GiftPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (collected || isBusy(layer) || collect->getScale() < 0.1f) return true;
    if (!hits(this, collect, touchPoint_)) return true;
    Collect();
    return true;
}

void GiftPopup::Collect() {
    collected = true;
    ButtonSound();
    collect->stopAllActions();
    collect->setScale(1);
    TapEffect(collect);
    ItemAddEffect(items[0], this, getBoosterImage_UI(booster, false), kBoosterCount,
                  counters->getCoinEndPosi(), false);
    addBooster(booster, kBoosterCount);
    if (giftType == kNewTruckGift) {
        DiamondAddEffectNew(items[1], this, kDiamonds, counters->getDiamondEndPosi(), true, true);
        SaveTimeCommon(kSlotUnlimitedHearts);
        HeartAddEffect(items[2], this, kMaxHearts - getHearts(), {0, 0}, true, true);
    }
    runThen(layer, 1.4f, [this] { PopupExit(dim, nullptr, this); });
}
