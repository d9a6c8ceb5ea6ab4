#pragma once

#include "core/popup_base.h"
#include "core/record_maps.h"
#include "teams/team_flows.h"

class MSSprite;
class SC9Sprite;

// "Change Team": leaves the current team (settling it as a leave does) and
// then joins the new, public one.
class FB_ChangeTeam : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FB_ChangeTeam);
    bool init() override;
    using PopupBase::PopupEnter;
    void PopupEnter(const FieldRecord& newTeam);
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return closeButton; }

private:
    void done(bool failed);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* yesButton = nullptr;
    SC9Sprite* noButton = nullptr;
    FieldRecord newTeamRecord;
    std::string teamId;
    LeaveFlow leave{"RemoveMemberCH"};
    JoinFlow join{"JoinTeamC"};
    int phase = 0;  // 1 leaving, 2 joining
};
