#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/skeleton.h"
#include "events/birthday_event.h"
#include "events/event_gifts.h"
#include "events/event_hint_layer.h"

// The birthday board (popup 1256): the flower score on a bar with five
// milestones, one gift box each, taken in order, and a cake that grows with
// each box. Taking a box counts it and credits its gift box in the tap; the
// gift box shows when the cake has grown.
class BPE_PAPopup : public PopupBase {
public:
    static constexpr int kCakePieces = 13;
    ENGINE_CREATE_FUNC(BPE_PAPopup);
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void targetDoneBoxEffect();

    MSSprite* giftBox(int box) const { return boxes[box]; }
    bool boxReady(int box) const { return boxes[box]->getTag() == kReadyTag; }
    MSSprite* cakePiece(int piece) const { return cake[piece]; }
    engine::ProgressTimer* progressBar() const { return bar; }
    MSSprite* getInfoButton() const { return info; }
    bool hintShowing() const { return hint && hint->showing(); }

private:
    static constexpr int kReadyTag = 10;
    void flowerGrowAction(int box, const GiftList& gifts);
    void showPieces(int boxesTaken);

    MSSprite* dim = nullptr;
    engine::Layer* content = nullptr;
    MSSprite* close = nullptr;
    MSSprite* info = nullptr;
    EventHintLayer* hint = nullptr;
    engine::ProgressTimer* bar = nullptr;
    std::array<MSSprite*, kBirthdayBoxes> boxes{};
    std::array<MSSprite*, kCakePieces> cake{};
    engine::SkeletonAnimation* chef = nullptr;
};

// The birthday start popup (popup 1255): the time left of the period and
// Start, which records the player's start and opens the board.
class BPE_StartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(BPE_StartPopup);
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void update(float) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getStartButton() const { return start; }
    engine::Label* timeLabel() const { return time; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* content = nullptr;
    MSSprite* close = nullptr;
    engine::Label* time = nullptr;
    SC9Sprite* start = nullptr;
    engine::SkeletonAnimation* chef = nullptr;
};
