#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "engine/label.h"
#include "engine/progress_timer.h"

// The modal progress of a one-world download: follows the host's progress
// and closes at its end or on a cancel. A host that stops reporting for
// kStallSeconds counts as a cancel, with a message.
class DownloadPopup : public PopupBase {
public:
    static constexpr float kStallSeconds = 60;

    ENGINE_CREATE_FUNC(DownloadPopup);
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    engine::Label* getPercentLabel() const { return percentLabel; }
    engine::ProgressTimer* getBar() const { return bar; }
    MSSprite* getIcon() const { return icon; }

private:
    void showProgress(int percent);
    void finish();

    engine::Label* percentLabel = nullptr;
    MSSprite* barBack = nullptr;
    MSSprite* icon = nullptr;
    engine::ProgressTimer* bar = nullptr;
    int lastPercent = -1;
    float silentFor = 0;
};

// Opens the progress over the hub, in the place of the confirmation.
DownloadPopup* openDownloadProgress(engine::Node* hub);
