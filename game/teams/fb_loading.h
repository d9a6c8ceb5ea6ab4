#pragma once

#include "core/popup_base.h"
#include "engine/label.h"

// The modal waiting veil of the team screens: a dim backdrop, a looping
// 13-frame spinner and an optional line. It swallows every touch while it
// is up; whoever added it removes it.
class FB_Loading : public PopupBase {
public:
    // The tags its callers add it under, at z-order 1000.
    static constexpr int kTagHub = 524685;
    static constexpr int kTagTeamWrite = 582582;
    static constexpr int kZ = 1000;

    ENGINE_CREATE_FUNC(FB_Loading);
    static engine::Scene* createScene() { return createPopupScene<FB_Loading>(); }
    bool init() override;
    using PopupBase::PopupEnter;
    // dim: the backdrop shows at opacity 200; otherwise it stays clear but
    // still takes the touches.
    void PopupEnter(bool dim);
    void setLbldescText(const std::string& text);

    // Adds a started veil to parent under tag (replacing one already there).
    static FB_Loading* showOn(engine::Node* parent, int tag, bool dim = true);

private:
    engine::Node* background = nullptr;
    engine::Node* spinner = nullptr;
    engine::Label* description = nullptr;
};
