#pragma once

#include "core/popup_base.h"
#include "core/record_maps.h"
#include "engine/label.h"
#include "teams/team_flows.h"
#include "teams/team_list.h"

class MSSprite;
class SC9Sprite;

// Another team's panel: its badge, name, description, numbers and members,
// and Join (a public team is joined at once, a private one gets a request).
class FB_OTInfo : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FB_OTInfo);
    bool init() override;
    using PopupBase::PopupEnter;
    void PopupEnter(const FieldRecord& team);
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // The join went through: the hub shows the new team, the panel goes.
    void teamJoinCallBack();
    const std::string& joinState() const { return joinState_; }

private:
    void join();
    void setJoinState(const std::string& state);
    void lock();
    void createPanelContent();
    engine::Node* memberRow(const std::string& id, int level, int index, bool isLeader);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* closeButton = nullptr;
    MSSprite* badge = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* descLabel = nullptr;
    engine::Label* countLabel = nullptr;
    engine::Label* typeLabel = nullptr;
    engine::Label* scoreLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* helpsLabel = nullptr;
    SC9Sprite* joinButton = nullptr;
    TeamList memberList;
    FieldRecord team_;
    std::string joinState_ = "Join";
    JoinFlow joinFlow{"JoinTeam"};
    bool joining = false;
};
