#pragma once

#include "core/popup_base.h"
#include "online/cloud_notice.h"

// "Data is being deleted...": asks the host to delete every document of the
// account and swallows every touch until the answer. Deleted: the device's
// progress goes back to a new player's and the game starts over signed out.
// Failed, refused or unanswered within the time-out: a failure message, then
// the notice goes and nothing was changed.
class DataDelete : public PopupBase {
public:
    static constexpr int kTimeout = 30;  // seconds without an answer
    static constexpr float kMessageShows = 2.5f;

    ENGINE_CREATE_FUNC(DataDelete);
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    void Timer(float);
    engine::Label* getMessage() const { return notice.message; }

private:
    void endFailed();
    void endDeleted();

    CloudNotice notice;
    int step = 0;
    int counter = 0;
};
