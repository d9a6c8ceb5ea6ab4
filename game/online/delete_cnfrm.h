#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Are You Sure?": the confirmation before the account's saved data is
// deleted. Yes replaces it at once with the deletion notice on the same
// parent; No and the close button fade it away and change nothing.
class DeleteCnfrm : public PopupBase {
public:
    static constexpr int kTag = popupTag(PopupId::DeleteConfirm);
    static constexpr int kZ = 999;
    static constexpr int kNoticeZ = 100000;

    ENGINE_CREATE_FUNC(DeleteCnfrm);
    static engine::Scene* createScene();
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getYesButton() const { return yesButton; }
    SC9Sprite* getNoButton() const { return noButton; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    void leave();

    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* title = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* yesButton = nullptr;
    SC9Sprite* noButton = nullptr;
    SC9Sprite* ribbon = nullptr;
};
