#pragma once

#include <array>

#include "core/boosters.h"
#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "core/sound_switch.h"
#include "engine/label.h"

// "Take a Break!": the in-level pause popup (z 1000, tag 1242 on the booster
// bar, which paused the level before adding it). The start boosters the
// player switches on here join the level record; Continue resumes the level
// through the bar, Exit asks to confirm leaving the level.
class PauseScreen : public PopupBase {
public:
    static constexpr std::array<int, 3> kStartBoosters{kBoosterInstantCooking, kBoosterNoBurning,
                                                       kBoosterDoubleCoins};
    static constexpr float kExitDelay = 0.3f;
    static constexpr int kQuitPopupZ = 1000;

    ENGINE_CREATE_FUNC(PauseScreen);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;

    // Switches a start booster on or off for the rest of the level; only an
    // owned one that the level does not run yet can be switched on.
    bool ToggleBooster(int slot);
    bool isBoosterChosen(int slot) const { return chosen[slot]; }
    // The player continues: chosen boosters go into the level record, the
    // booster bar resumes the level, the popup leaves.
    void Continue();
    // The player exits: the quit confirmation replaces the popup 0.3 s on.
    void Exit();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getContinueButton() const { return continueButton; }
    SC9Sprite* getExitButton() const { return exitButton; }
    MSSprite* getBoosterButton(int slot) const { return boosterButtons[slot]; }
    MSSprite* getMusicSwitch() const { return musicSwitch.track(); }
    MSSprite* getSoundSwitch() const { return soundSwitch.track(); }

private:
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* title = nullptr;
    std::array<MSSprite*, 3> boosterButtons{};
    std::array<bool, 3> chosen{};
    SC9Sprite* continueButton = nullptr;
    SC9Sprite* exitButton = nullptr;
    SoundSwitch musicSwitch;
    SoundSwitch soundSwitch;
    bool leaving = false;
};

// Opens the pause screen over parent at z (tagged when tag is given).
PauseScreen* openPauseScreen(engine::Node* parent, int z, int tag = kUntagged);
