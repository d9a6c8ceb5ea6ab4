#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The level-failed screen (z 10000, tag 1234 on the truck layer). Opening it
// costs one heart unless unlimited hearts run and marks the level failed, so
// the level select offers a booster next time; its button goes back to the
// world map through the loading overlay.
class FailScreen : public PopupBase {
public:
    static constexpr float kEntrySeconds = 0.5f;

    ENGINE_CREATE_FUNC(FailScreen);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;
    // The loading overlay, then the world map.
    void HomeBTNAction();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getHomeButton() const { return homeButton; }
    engine::Label* getGoalLabel() const { return goalLabel; }

private:
    void recordFail();

    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* title = nullptr;
    engine::Label* goalLabel = nullptr;
    MSSprite* heart = nullptr;
    SC9Sprite* homeButton = nullptr;
    bool leaving = false;
};

// Opens the fail screen over the truck's level at z with tag.
FailScreen* openFailScreen(engine::Node* truck, int z, int tag);
