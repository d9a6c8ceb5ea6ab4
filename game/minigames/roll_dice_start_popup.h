#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"

// How many tokens (Whiskers) the player holds, and an invitation to roll:
// Roll closes it and opens the board through the hub bar under it.
class RollDiceStartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(RollDiceStartPopup);
    static engine::Scene* createScene() { return createPopupScene<RollDiceStartPopup>(); }
    bool init() override;
    void createPopup() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return close; }
    engine::Node* getRollButton() const { return roll; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* close = nullptr;
    engine::Node* roll = nullptr;
};
