#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "engine/scroll_view.h"

// The league ladder beside the leaderboard: the five leagues from
// "Apprentice" at the bottom to "Head Chef" at the top, a pulsing glow behind
// the league being played, and an info button for the league rules. Its
// listener does not swallow, so every tap also reaches the leaderboard.
class TRM_LeagueScroll : public PopupBase {
public:
    ENGINE_CREATE_FUNC(TRM_LeagueScroll);
    bool init() override;
    void createPopup() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getInfoButton() const { return info; }
    MSSprite* getGlow() const { return glow; }

private:
    engine::Layer* layer = nullptr;
    MSSprite* info = nullptr;
    MSSprite* glow = nullptr;
    engine::ScrollView* scroll = nullptr;
};
