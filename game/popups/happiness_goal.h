/*
 * Declares a popup with two faces, a list of three task rows and a countdown laid over it. The
 * nodes are plain pointers filled in while init runs, so the getters return null before that. A
 * row's state has no field of its own: its button's opacity holds it, as kOpen or kDone.
 */
#pragma once

#include <array>

#include "core/hint_ids.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

class CommonCDPanel;

// "happiness goals" (hub popup 1213): the day's three wellness tasks. Ready
// starts a task's countdown; when it ends the player earns 100 coins (which
// also count toward the daily task "Earn 3000 coins") and the task is done.
class HappinessGoal : public PopupBase {
public:
    struct Task {
        const char* icon;
        const char* text;
        int seconds;
    };
    static const std::array<Task, 8>& tasks();
    // The two values differ by 1, too little to see, yet they are compared exactly to tell whether
    // a row can start.
    static constexpr uint8_t kOpen = 255;
    static constexpr uint8_t kDone = 254;
    static constexpr int kFirstReadyIdentity = hint::kHubWellnessTask;

    ENGINE_CREATE_FUNC(HappinessGoal);
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    bool isTimerShown() const;
    SC9Sprite* getReadyButton(int row) const { return rows[row].button; }
    MSSprite* getCloseButton() const { return closeButton; }
    MSSprite* getTimerClose() const { return timerClose; }
    engine::Label* getSecondsLabel() const { return secondsLabel; }

private:
    // One row's nodes, indexed by wellness slot; the panel's tag holds the task type.
    struct Row {
        MSSprite* panel = nullptr;
        MSSprite* coin = nullptr;
        SC9Sprite* button = nullptr;
    };
    void TimerPopup();
    void TimerPopupOpen();
    void hideTimer();
    void startTask(int row);
    void completeTask(int row);
    void showDone(int row);

    CommonCDPanel* counters = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* closeButton = nullptr;
    std::array<Row, 3> rows{};
    engine::Layer* timerLayer = nullptr;
    MSSprite* timerDim = nullptr;
    SC9Sprite* timerPanel = nullptr;
    engine::Label* timerText = nullptr;
    MSSprite* clockPanel = nullptr;
    // Its tag holds the seconds elapsed, and its actions are the countdown itself.
    engine::Label* secondsLabel = nullptr;
    MSSprite* timerClose = nullptr;
};
