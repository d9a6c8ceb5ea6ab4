#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Quit level?": the confirmation the pause screen opens (z 1000 on the
// booster bar). For now it holds only what the level needs: OK costs a heart
// (none while unlimited hearts run) and goes back to the world map through
// the loading overlay; the close button brings back a pause screen.
class QuitPopup : public PopupBase {
public:
    static constexpr float kTapDelay = 0.3f;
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

private:
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* textLabel = nullptr;
    MSSprite* heart = nullptr;
    SC9Sprite* okButton = nullptr;
    MSSprite* closeButton = nullptr;
    bool leaving = false;
};
