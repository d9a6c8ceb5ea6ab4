#pragma once

#include "core/popup_base.h"
#include "teams/team_flows.h"

class MSSprite;
class SC9Sprite;

// "Leave Team?": on Yes the player is removed from the team, which is then
// settled (deleted, rewritten or handed to a new leader). A failed or silent
// step ends with a message instead of a spinner for ever.
class FB_LTCnfrm : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FB_LTCnfrm);
    bool init() override;
    using PopupBase::PopupEnter;
    void PopupEnter(const std::string& team);
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return closeButton; }

private:
    void finish(bool failed);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* yesButton = nullptr;
    SC9Sprite* noButton = nullptr;
    std::string teamId;
    LeaveFlow leave{"RemoveMemberL"};
    bool leaving = false;
};
