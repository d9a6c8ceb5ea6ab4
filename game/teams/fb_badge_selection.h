#pragma once

#include "core/popup_base.h"
#include "teams/team_list.h"

class MSSprite;
class SC9Sprite;

// "Team Badge": the 42 badges in rows of six with a tick on the chosen
// one; Ok hands the choice to the team hub.
class FB_BadgeSelection : public PopupBase {
public:
    static constexpr int kBadges = 42;
    ENGINE_CREATE_FUNC(FB_BadgeSelection);
    bool init() override;
    using PopupBase::PopupEnter;
    void PopupEnter(int badge);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    int chosen() const { return badge_; }

private:
    void mark(int badge);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* okButton = nullptr;
    MSSprite* tick = nullptr;
    TeamList grid;
    std::vector<MSSprite*> badges;
    int badge_ = 0;
};
