#pragma once

#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "events/event_gifts.h"

// The prize ceremony of places 1 to 6: the place's prizes over a stage of
// gift boxes and "Collect", which grants them and ends the player's season.
// The prizes shown are the ones kept for the player (pending until
// collected), so a game ended before "Collect" still has them next time.
class TRM_ChampionPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(TRM_ChampionPopup);
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getCollectButton() const { return collect; }
    const std::vector<MSSprite*>& prizeSprites() const { return prizeNodes; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* collect = nullptr;
    GiftList prizes;
    std::vector<MSSprite*> prizeNodes;
};
