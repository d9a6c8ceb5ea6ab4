#pragma once

#include "core/popup_base.h"
#include "core/record_maps.h"

class MSSprite;
class SC9Sprite;

// "About": the player's own team (badge, name, description, numbers) with
// Leave, which opens the leave confirmation over it.
class FB_MTInfo : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FB_MTInfo);
    bool init() override;
    void PopupEnter(FieldRecord team);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // The leave went through: the hub is told after 0.2 s, then the panel goes.
    void removeMemberFromTeam();

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* leaveButton = nullptr;
    FieldRecord teamRecord;
};
