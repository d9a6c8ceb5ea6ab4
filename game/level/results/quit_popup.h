#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Really Want to quit!": the confirmation the pause screen opens (z 1000 on
// the booster bar). OK costs a heart (none while unlimited hearts run),
// shows the loading overlay and, 3 s later, the world map of the running
// world (world 1's when that is not a world); the close button brings back a
// pause screen.
class QuitPopup : public PopupBase {
public:
    static constexpr float kCloseDelay = 0.3f;
    static constexpr float kOkDelay = 0.2f;
    static constexpr float kOverlaySeconds = 3.0f;
    static constexpr float kEntrySeconds = 0.6f;
    static constexpr int kPauseScreenZ = 1000;

    ENGINE_CREATE_FUNC(QuitPopup);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;

    // Confirms: the heart rule, then the loading overlay and the world map.
    void OkBTNAction();
    // Declines: a new pause screen on the same parent, this popup goes.
    void CloseBTNAction();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getOkButton() const { return okButton; }
    MSSprite* getCloseButton() const { return closeButton; }
    engine::Label* getTitle() const { return title; }
    MSSprite* getHeart() const { return heart; }
    MSSprite* getBrokenHeart() const { return brokenHeart; }
    engine::Label* getQuestion() const { return question; }
    engine::Label* getWarning() const { return warning; }

private:
    void breakHeart();

    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    engine::Label* title = nullptr;
    MSSprite* heart = nullptr;
    MSSprite* brokenHeart = nullptr;
    std::array<MSSprite*, 6> pieces{};
    engine::Label* question = nullptr;
    engine::Label* warning = nullptr;
    SC9Sprite* okButton = nullptr;
    MSSprite* closeButton = nullptr;
    bool leaving = false;
};

// Opens the quit question over the level's bar at z.
QuitPopup* openQuitPopup(engine::Node* bar, int z);
