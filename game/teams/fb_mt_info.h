#pragma once

#include <array>

#include "core/popup_base.h"
#include "core/record_maps.h"

class MSSprite;
class SC9Sprite;
namespace engine {
class Label;
}

// "About": the player's own team (badge, name, description, numbers) with
// Leave, which opens the leave confirmation over it.
class FB_MTInfo : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FB_MTInfo);
    bool init() override;
    using PopupBase::PopupEnter;
    void PopupEnter(FieldRecord team);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // The leave went through: the hub is told after 0.2 s, then the panel goes.
    void removeMemberFromTeam();

    // Team ID, Team Type, Required Level, Team Score, Weekly Helps.
    static constexpr int kRows = 5;
    engine::Label* rowValue(int i) const { return i >= 0 && i < kRows ? values[i] : nullptr; }
    engine::Label* memberCount() const { return members; }
    MSSprite* teamBadge() const { return badge; }

    MSSprite* getCloseButton() const { return closeButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* leaveButton = nullptr;
    MSSprite* badge = nullptr;
    engine::Label* teamName = nullptr;
    engine::Label* description = nullptr;
    engine::Label* members = nullptr;
    std::array<engine::Label*, kRows> values{};
    FieldRecord teamRecord;
};
