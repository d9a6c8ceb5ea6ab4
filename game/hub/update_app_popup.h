#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"
#include "engine/scene.h"

// "A new version is available": No closes it, Update opens the store page and
// leaves it open so the player can come back and choose again.
class UpdateAppPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(UpdateAppPopup);
    static engine::Scene* createScene();
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Layer* getContentLayer() const { return contentLayer; }
    SC9Sprite* getNoButton() const { return noButton; }
    SC9Sprite* getUpdateButton() const { return updateButton; }

private:
    MSSprite* background = nullptr;
    engine::Layer* contentLayer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    engine::Label* messageLabel = nullptr;
    SC9Sprite* noButton = nullptr;
    SC9Sprite* updateButton = nullptr;
};

// The store page of the app.
constexpr const char* kStorePageUrl =
    "https://play.google.com/store/apps/details?id=com.tindalworks.lanternvalesupperhousedeluxe";
