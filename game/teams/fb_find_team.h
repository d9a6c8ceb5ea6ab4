#pragma once

#include <vector>

#include "core/popup_base.h"
#include "core/record_maps.h"
#include "engine/edit_box.h"
#include "teams/team_list.h"

class MSSprite;
class SC9Sprite;

// "Find Team": the teams whose name holds the typed text, most members
// first; a row opens that team's panel over the search.
class FB_FindTeam : public PopupBase, public engine::EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(FB_FindTeam);
    bool init() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void AddData();
    // A join from a panel opened here went through.
    void JoinTeamCallBack();

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* searchButton = nullptr;
    engine::EditBox* field = nullptr;
    TeamList list;
    std::vector<FieldRecord> found;
};
