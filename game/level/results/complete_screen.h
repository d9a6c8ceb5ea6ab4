#pragma once

#include <array>
#include <vector>

#include "core/common_cd_panel.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "level/results/result_hooks.h"

// The level-won popup (z 10000, tag 1236 on the truck layer). Building it
// rewards and stores the level: tier, reach once the key is earned, the
// coins (once, through the coin flight), the played-level counters, the
// events and the cloud. Next goes back to the world map through the loading
// overlay, where the level select opens by itself and collects the key.
class CompleteScreen : public PopupBase {
public:
    static constexpr const char* kDoubleCoinsReward = "DoubleCoins";
    static constexpr float kRewardPollSeconds = 0.25f;
    static constexpr float kEntrySeconds = 0.6f;

    ENGINE_CREATE_FUNC(CompleteScreen);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;
    // The double-coins video was watched: the level's coins once more.
    void refreshAfterWatchAd();
    // Next: the loading overlay, then the world map.
    void NextBTNAction();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    bool isKeyEarnedNow() const { return keyEarnedNow; }
    SC9Sprite* getNextButton() const { return nextButton; }
    SC9Sprite* getDoubleButton() const { return doubleButton; }
    engine::Label* getCoinLabel() const { return coinLabel; }
    CommonCDPanel* getCDPanel() const { return cdPanel; }

private:
    void pollVideoReward();
    // The event row: each bag card or ingredient the level won, with its count.
    void showEventRow(const std::vector<EventWin>& won);

    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* title = nullptr;
    std::array<MSSprite*, 3> stars{};
    engine::Label* coinLabel = nullptr;
    engine::Label* comboLabel = nullptr;
    MSSprite* keyIcon = nullptr;
    SC9Sprite* nextButton = nullptr;
    SC9Sprite* doubleButton = nullptr;
    CommonCDPanel* cdPanel = nullptr;
    int earnedCoins = 0;
    bool rewarded = false;
    bool doubled = false;
    bool keyEarnedNow = false;
    bool leaving = false;
};
