#pragma once

#include <vector>

#include "core/popup_base.h"
#include "engine/label.h"

// The goal popup at the start of every level (z 10000 on the booster bar,
// which paused the level). It lists the level's goals and closes by itself,
// whatever the player taps: it starts to leave kStayTime after it is built
// and, kExitTime into leaving, starts the level through the bar
// (callStartView, exactly once) and removes itself.
class TargetPopup : public PopupBase {
public:
    static constexpr float kStayTime = 2.0f;
    // The waits of the exit: the panel shrinks, the dim fades, then the level.
    static constexpr float kExitWaits[] = {0.3f, 0.2f, 0.005f, 1.0f};
    static constexpr float kExitTime = 0.3f + 0.2f + 0.005f + 1.0f;

    ENGINE_CREATE_FUNC(TargetPopup);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;

    const std::vector<engine::Label*>& getGoalLabels() const { return goalLabels; }

private:
    void startExit();

    engine::Node* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    engine::Node* panel = nullptr;
    std::vector<engine::Label*> goalLabels;
    bool started = false;
};

// Opens the level's goals over the level bar at z.
TargetPopup* openTargetPopup(engine::Node* bar, int z);
