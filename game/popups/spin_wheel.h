#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "LUCKY SPIN!" (hub popup 1215): a wheel of ten rewards. One free spin a
// day, then spins paid by a video each with a 300 s wait after each. The
// wheel stops on a random segment. The free spin is spent by Collect, which
// credits its reward in the same tap, so a result the player never
// collected (the game closed meanwhile) leaves the spin for later; a video
// spin's reward is credited as the video's reward flag is taken.
class SpinWheel : public PopupBase {
public:
    struct Segment {
        int reward;  // 2627 diamonds, else a booster id
        int count;
    };
    static constexpr int kSegments = 10;
    static constexpr float kSegmentAngle = 36;
    static constexpr int kFreeSpin = 10;
    static constexpr int kVideoSpin = 11;
    static constexpr int kVideoWaitSeconds = 300;
    static const std::array<Segment, kSegments>& segments();
    // The segment under the pointer for a wheel rotation in degrees.
    static int segmentForRotation(float rotation);

    ENGINE_CREATE_FUNC(SpinWheel);
    bool init() override;
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    void ShowCollectLayer();
    void HideCollectLayer();
    void EnableVideoBTN();
    void DisableVideoBTN();

    int getSpinKind() const { return spinKind; }
    int getDrawnIndex() const { return drawnIndex; }
    bool isCollectShown() const;
    MSSprite* getWheel() const { return wheel; }
    SC9Sprite* getSpinButton() const { return spinButton; }
    SC9Sprite* getVideoButton() const { return videoButton; }
    MSSprite* getTimerButton() const { return timerButton; }
    SC9Sprite* getCollectButton() const { return collectButton; }
    MSSprite* getCloseButton() const { return closeButton; }
    engine::Label* getTimerLabel() const { return timerLabel; }
    // The result's count, drawn twice (halo, then the text over it).
    std::array<engine::Label*, 2> getCountLabels() const { return {countHalo, countLabel}; }

private:
    void ZulCreatePopup();
    void createSpin();
    void createCollectLayer();
    void ZulPopupEnter();
    void spin();
    void collectReward();
    void videoReady();

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* anchor = nullptr;
    MSSprite* header = nullptr;
    MSSprite* closeButton = nullptr;
    MSSprite* backPart = nullptr;
    MSSprite* wheel = nullptr;
    MSSprite* pointer = nullptr;
    MSSprite* topCap = nullptr;
    MSSprite* lights = nullptr;
    SC9Sprite* spinButton = nullptr;
    SC9Sprite* videoButton = nullptr;
    MSSprite* timerButton = nullptr;
    engine::Label* timerLabel = nullptr;
    engine::Layer* collectLayer = nullptr;
    MSSprite* collectDim = nullptr;
    MSSprite* rewardPicture = nullptr;
    engine::Label* countHalo = nullptr;  // under countLabel
    engine::Label* countLabel = nullptr;
    SC9Sprite* collectButton = nullptr;
    int spinKind = kFreeSpin;
    int drawnIndex = 0;
    float targetAngle = 0;
    bool spinning = false;
};
