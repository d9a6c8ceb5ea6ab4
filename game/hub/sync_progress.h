#pragma once

#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "online/cloud_notice.h"

// The account sync overlay: waits for "GlobalData", reads the whole account
// (merged as every delivery), then writes it back. It swallows every touch
// and asks the host to block touches until it ends; every step times out,
// and touches come back on every way out, also when it is removed early.
class SyncProgress : public PopupBase {
public:
    static constexpr int kTag = popupTag(PopupId::SyncProgress);
    static constexpr int kZ = 100000;
    // Step 0 gives up on "GlobalData" after this many seconds.
    static constexpr int kGlobalDataWait = 7;
    // From this second of a step on, a lost connection fails it.
    static constexpr int kOfflineCheckFrom = 6;
    // A step that hears nothing for this long fails.
    static constexpr int kStepTimeout = 30;

    ENGINE_CREATE_FUNC(SyncProgress);
    static engine::Scene* createScene();
    ~SyncProgress() override;
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    void Timer(float);
    int getStep() const { return step; }

    // Adds the overlay to parent unless one is there already; null when not added.
    static SyncProgress* openOn(engine::Node* parent);

private:
    void endFailed();
    void endWritten(bool failed);
    void restartCounter();
    void giveTouchesBack();
    void setMessage(const char* text);

    CloudNotice notice;
    int step = 0;
    int counter = 0;
    bool touchesBlocked = false;
};
