#pragma once

#include <array>

#include "core/daily_tasks.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/progress_timer.h"

class CommonCDPanel;

// "Daily Task" (hub popup 1214): the day's three tasks as rows with their
// progress, 100 coins to claim for each reached one, one refresh a day paid
// with diamonds and more paid by a video, and the final gift box once all
// three are claimed.
class DailyChallange : public PopupBase {
public:
    static constexpr float kEntrySeconds = 0.8f;
    static constexpr int kClaimableTag = 10;
    static constexpr int kClaimedTag = 11;
    static constexpr int kGiftPopupZ = 100;

    ENGINE_CREATE_FUNC(DailyChallange);
    bool init() override;
    void update(float dt) override;
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    // Rows are the day's slots 0 to 2.
    void DailyChallengeSetInPopup(int row, int type);
    void RefreshDailyChallange(int row);
    // "hh:mm:ss" until the next local midnight.
    static std::string countdownText(int64_t epochSeconds);

    SC9Sprite* getClaimButton(int row) const { return rows[row].claim; }
    SC9Sprite* getRefreshButton(int row) const { return rows[row].refresh; }
    MSSprite* getCloseButton() const { return closeButton; }
    bool showsVideoMark(int row) const;
    int getClaimedCount() const { return claimedCount; }
    engine::Label* getCountdownLabel() const { return countdown; }

private:
    struct Row {
        MSSprite* panel = nullptr;
        SC9Sprite* claim = nullptr;
        SC9Sprite* refresh = nullptr;
        MSSprite* diamondMark = nullptr;
        MSSprite* videoMark = nullptr;
        MSSprite* coinIcon = nullptr;
        engine::Label* reward = nullptr;
        engine::Node* task = nullptr;  // icon, texts and progress, redrawn together
    };
    void createPlayarea();
    void TimerStart(float);
    void showRefreshMarks();
    void claimRow(int row);
    void refreshTapped(int row);
    void openFinalGift(int booster);
    void hideTitleWhileGiftShows();

    CommonCDPanel* counters = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* closeButton = nullptr;
    MSSprite* giftPanel = nullptr;
    MSSprite* gift = nullptr;
    engine::Label* countdown = nullptr;
    std::array<MSSprite*, 3> dots{};
    std::array<Row, 3> rows{};
    int claimedCount = 0;
    int pendingRefreshRow = -1;
};
