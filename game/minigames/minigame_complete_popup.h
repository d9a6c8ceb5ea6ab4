#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "events/event_gifts.h"

// A won food-carnival level: the win is recorded while the popup is built
// (the milestone when this level is the next one, then the next level), the
// fifteen-level path shows the player's place, and a milestone's gift box
// opens over the panel. Both buttons go back to the map.
class MiniGame_CompletePopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(MiniGame_CompletePopup);
    bool init() override;
    void Create_PlayArea();
    void CreateGiftPopup(int milestone);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return close; }
    SC9Sprite* getPlayAgainButton() const { return playAgain; }
    int wonLevel() const { return won; }
    // The rewards of the milestone this win reached (empty without one).
    const GiftList& rewards() const { return gifts; }

private:
    MSSprite* dim = nullptr;
    MSSprite* close = nullptr;
    SC9Sprite* playAgain = nullptr;
    int won = 0;
    GiftList gifts;
};

// The rewards of milestone 1 to 5, with the event replacements of the last.
GiftList miniGameMilestoneRewards(int milestone);
