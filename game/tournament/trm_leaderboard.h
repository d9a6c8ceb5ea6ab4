#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"

// The tournament while it runs: the time left, the player's place, the
// league's target (in league 1 a score bar with three milestone gift boxes),
// the ranked group with the prizes of places 1 to 6, and the league ladder.
// Closed after the window's end it runs the season end and, for places 1 to
// 6, opens the prize popup.
class TRM_Leaderboard : public PopupBase {
public:
    ENGINE_CREATE_FUNC(TRM_Leaderboard);
    bool init() override;
    void createPopup() override;
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void TRMThumbPressed(engine::Ref* sender, engine::TouchEventType type);

    static constexpr int kLadderTag = 2222;
    struct FinishLook {
        engine::Vec2 at;
        engine::Color4B colour;
    };
    static constexpr int kMilestones = 3;

    MSSprite* getCloseButton() const { return close; }
    MSSprite* getInfoButton() const { return info; }
    MSSprite* milestoneBox(int i) const { return i >= 0 && i < kMilestones ? boxes[i] : nullptr; }
    int rowCount() const { return rows; }
    engine::Button* prizeButton(int row) const;
    engine::Label* scoreLabel(int row) const;
    engine::Label* rankLabel() const { return rank; }
    bool finishShown() const { return finishTag != nullptr; }
    MSSprite* finishTagSprite() const { return finishTag; }
    engine::ScrollView* list() const { return scroll; }

private:
    void buildTarget();
    void buildRows();
    void buildPrizePanels();
    void showFinish(const FinishLook& look);
    void tapMilestone(int i);

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* timerBack = nullptr;
    MSSprite* close = nullptr;
    MSSprite* info = nullptr;
    engine::Label* countdown = nullptr;
    engine::Label* rank = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::Node* target = nullptr;
    std::array<MSSprite*, kMilestones> boxes{};
    std::array<MSSprite*, kMilestones> giftLists{};
    std::vector<MSSprite*> prizePanels;
    std::vector<engine::Label*> scores;
    MSSprite* finishTag = nullptr;
    int rows = 0;
};
