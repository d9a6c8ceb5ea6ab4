#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"
#include "events/candy_event.h"
#include "events/event_hint_layer.h"

// The candy board (popup 1262): the candies held, three orders and the
// served orders against the target. Tapping an order whose kinds are all held
// takes one candy of each and counts the order in the same step; reaching the
// target grants a gift box at once, shown when the candy box has landed.
class MEvent_PAPopup : public PopupBase {
public:
    static constexpr int kOrderSlots = 3;
    ENGINE_CREATE_FUNC(MEvent_PAPopup);
    bool init() override;
    void createPopup() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void generateOrders(int slot);

    int orderRow(int slot) const { return rows[slot]; }
    MSSprite* orderBox(int slot) const { return boxes[slot]; }
    engine::Label* scoreLabel() const { return score; }
    engine::Label* countLabel(int kind) const { return counts[kind - 1]; }
    MSSprite* getCloseButton() const { return close; }
    MSSprite* getInfoButton() const { return info; }
    bool hintShowing() const { return hint && hint->showing(); }
    MSSprite* boxCandy(int item) const { return boxCandies[item]; }
    MSSprite* boxLid() const { return lid; }

private:
    void OrderItemCollectEffect(int slot);
    void refreshScore();
    // One candy has landed in the box: it shows and squashes, its count drops.
    void landCandy(int item);
    void resetTrolly();

    engine::Layer* content = nullptr;
    MSSprite* background = nullptr;
    MSSprite* close = nullptr;
    MSSprite* info = nullptr;
    EventHintLayer* hint = nullptr;
    engine::Label* score = nullptr;
    engine::ProgressTimer* bar = nullptr;
    std::array<MSSprite*, kCandyKinds> tableCandies{};
    std::array<engine::Label*, kCandyKinds> counts{};
    std::array<MSSprite*, kOrderSlots> boxes{};
    std::array<MSSprite*, kOrderSlots> cards{};
    std::array<std::array<MSSprite*, 3>, kOrderSlots> icons{};
    std::array<int, kOrderSlots> rows{-1, -1, -1};
    MSSprite* candyBox = nullptr;
    MSSprite* lid = nullptr;
    std::array<MSSprite*, kCandyKinds> boxCandies{};
};

// The candy event's start popup (popup 1261): the time left and Play, which
// records the player's start and opens the board.
class MEvent_StartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(MEvent_StartPopup);
    bool init() override;
    void createPopup() override;
    void update(float) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getPlayButton() const { return play; }
    engine::Label* timeLabel() const { return time; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* content = nullptr;
    MSSprite* close = nullptr;
    engine::SkeletonAnimation* chef = nullptr;
    engine::Label* time = nullptr;
    SC9Sprite* play = nullptr;
};
