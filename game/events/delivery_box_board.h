#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/animation.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/skeleton.h"
#include "events/delivery_box.h"
#include "events/event_gifts.h"

// The gifts of a bag (1 to 4) with its random replacements: an ingredient
// while the signature dish runs, one time in four another bag's ticket card.
GiftList drawDeliveryBagGifts(int bag);

// The delivery-box board (popup 1254): the chef, four bags with their ticket
// progress and a Collect button on each full bag. Collect credits the bag's
// gifts and empties the bag in the same frame, then the bag-opening popup
// shows them, so leaving the game in between neither loses nor repeats them.
class DeliveryBox_MainPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(DeliveryBox_MainPopup);
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // The tour's step: bag 1's Collect shows.
    void showCollectBTNForHint();
    // The bag-opening popup has closed: the emptied bag shows again.
    void deliveryBoxOpenEffect(int bag);

    SC9Sprite* collectButton(int bag) const { return collect[bag - 1]; }
    engine::Label* progressLabel(int bag) const { return labels[bag - 1]; }
    MSSprite* getCloseButton() const { return close; }

private:
    void collectBag(int bag);
    void showBag(int bag);
    void playSparkle(int bag);
    static constexpr int kSparkleFrames = 22;

    MSSprite* dim = nullptr;
    engine::Layer* container = nullptr;
    MSSprite* close = nullptr;
    engine::SkeletonAnimation* chef = nullptr;
    std::array<engine::SkeletonAnimation*, kDeliveryBags> bags{};
    std::array<MSSprite*, kDeliveryBags> backs{};
    std::array<engine::Label*, kDeliveryBags> labels{};
    std::array<SC9Sprite*, kDeliveryBags> collect{};
    MSSprite* sparkle = nullptr;
    engine::RefPtr<engine::Animation> sparkleFrames;
};

// The bag opening: the bag bursts open, its gifts (credited already) fly
// out to a fan and on to the counters; after T + 3 s it hands the bag back
// to the board and closes. Takes no input.
class DeliveryBox_Reward : public PopupBase {
public:
    ENGINE_CREATE_FUNC(DeliveryBox_Reward);
    bool init() override;
    using PopupBase::createPopup;
    void createPopup(int bag, const GiftList& gifts);
    bool onTouchesBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    engine::Layer* container = nullptr;
};
