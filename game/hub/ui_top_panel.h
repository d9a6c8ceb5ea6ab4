#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "core/currency_counter.h"
#include "core/ms_sprite.h"
#include "core/popup_ids.h"
#include "engine/clipping_node.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/ref.h"
#include "engine/scene.h"

class Walkthrough;
struct TourStep;
enum class HubButton;

// Tags and z-orders of what the hub bar holds.
constexpr const char* kEventListName = "AllEventScroll";
constexpr int kLevelSelectOnHubZ = 1000;
constexpr int kHubTourTag = 1233;
constexpr int kHubTourZ = 10000;
constexpr int kHubSyncTag = popupTag(PopupId::SyncProgress);
constexpr int kHubSyncZ = 100000;
constexpr int kTeamLoadingTag = 524685;
constexpr int kTeamWaitActionTag = 1510;
// Opacity markers: 254 means the countdown or download has been seen running.
constexpr uint8_t kSeenRunning = 254;
constexpr uint8_t kIdle = 255;
// Heart icon tags while an unlimited-hearts timer shows / after it ended.
constexpr int kHeartIconUnlimited = 10;
constexpr int kHeartIconNormal = 11;

// The hub bar every world map lays over itself: currencies, timers and keys,
// the side buttons, the popups it opens by id, truck opening, the automatic
// popups and the guided tours.
class UI_TopPanel : public engine::Layer {
public:
    // A team screen that never answers ends the wait after this long.
    static constexpr int kTeamWaitChecks = 20;
    // A tour step whose popup has gone ends the tour after this long.
    static constexpr float kTourOrphanSeconds = 5.0f;

    ENGINE_CREATE_FUNC(UI_TopPanel);
    static engine::Scene* createScene();
    ~UI_TopPanel() override;
    void update(float dt) override;
    bool init() override;
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    // Layout and small operations.
    void CheckTeamIcon(float = 0);
    void CheckUserActarIcon(float = 0);
    void UI_ChangeTeamICON(int badge);
    // The badge a player in no team shows.
    static constexpr int kNoTeamBadge = 500;
    void ChangeTotalKeyLabel();
    void SetCandyZOrderLocal();
    void SetCandyZOrderGlobal();
    void CheckTeamEligiblity();
    void EnableTouch();
    void DisableTouch();
    void Touch_Method(float delay);
    void PopupEnter();

    // Per-frame work, timers and downloads.
    void updateDownloadProgress(float = 0);
    void checkInfiniteHeartStatus();
    void ActiveMinigame();
    void DeActiveMiniGame();
    void StartTimer(float = 0);
    void UnlockTruckTimeActivateMiniGamme();

    // Popups and trucks.
    // Removes the open popups and adds popup id in the same call.
    void OpenPopup(PopupId id, int arg, const std::string& text, bool flag);
    // Adds the level select of truck, over the open popups.
    void OpenTruck(int truck);
    void autoOpenPopup(float = 0);
    // Removes the open popups of the id range (not the tour, loading or sync
    // overlays).
    void removeOpenPopups();

    // Hub tours.
    void CheckForhint();
    // The tour's next step; with `tapped`, only when it is the button the
    // step points at.
    void nextHintStep();
    void nextHintStep(MSSprite* tapped);
    void HintCallback(int identity);
    void HintCallbackCandy(int identity);
    void BoosterUnlockEffect(const std::string& picture, engine::Vec2 target, float startScale,
                             float endScale);

    // While this runs an action, the hub bar and the map under it ignore taps.
    engine::Layer* getButtonLayer() const { return buttonLayer; }
    bool isBusy() const;
    MSSprite* getButton(const std::string& which) const;
    // The daily-task mark shows exactly while a reached task waits to be claimed.
    void refreshDailyTaskBadge();
    engine::Label* getCounterLabel(int i) const { return counterLabels.at(i); }
    MSSprite* getCounterBar(int i) const { return counterBars.at(i); }
    MSSprite* getCounterIcon(int i) const { return counterIcons.at(i); }
    MSSprite* getCounterPlus(int i) const { return counterPlusSigns.at(i); }
    engine::Label* getHeartCountLabel() const { return heartCountLabel; }
    engine::Label* getCandyTimerLabel() const { return candyTimerLabel; }
    MSSprite* getCandyTimerBack() const { return candyTimerBack; }
    engine::Label* getCandyCountLabel() const { return candyCountLabel; }
    engine::Label* getOfferTimerLabel() const { return offerTimerLabel; }
    engine::Label* getTotalKeyLabel() const { return totalKeyLabel; }
    engine::Label* getMiniGameTimeLabel() const { return miniGameTimeLabel; }
    MSSprite* getDownloadPanel() const { return downloadPanel; }
    engine::ProgressTimer* getDownloadProgress() const { return downloadProgress; }
    engine::Label* getDownloadPercentLabel() const { return downloadPercentLabel; }
    bool getIsMiniGameActive() const { return isMiniGameActive; }
    bool getIsTeamEligible() const { return isTeamEligible; }
    MSSprite* getTeamBadge() const { return teamBadge; }
    MSSprite* getAvatarPicture() const { return avatarPicture; }
    Walkthrough* getHintLayer() const { return hintLayer; }
    int getHintStep() const { return hintStep; }

private:
    void buildCounters();
    void buildDownloadPanel();
    void buildCandy();
    void buildSideButtons();
    void buildMiniGame();
    void buildTeamRow();
    void buildKeysAndDownload();

    void updateHearts();
    void updateHeartDisplay();
    bool showUnlimitedHearts(int slot, int seconds, bool longFormat);
    void updateCandy();
    void updateOffer();
    void updateTeamRow();
    void updatePackFlags();
    void pulse(engine::Node* node);
    void finishDownload();

    // A tap's delayed step: wait, step, wait on buttonLayer.
    void delayed(float before, std::function<void()> step, float after);
    bool tapButton(MSSprite* button, bool checkHint);
    void showLockTag(MSSprite* button, int level);
    void openShop(int tab);
    void teamButtonTapped();
    void avatarButtonTapped();
    void openTeamScreen();

    void showTourStep(const TourStep& row);
    engine::Vec2 tourTarget(const TourStep& row);
    engine::Vec2 buttonWorld(MSSprite* button) const;
    MSSprite* hubButton(HubButton which) const;
    bool tourAwaitsHub() const;
    void checkTourOrphan(float dt);
    void endTour();

    std::tm offerClock{};
    engine::Layer* counterLayer = nullptr;
    std::vector<engine::Label*> counterLabels;
    int secondsToNextHeart = 0;
    engine::Label* heartCountLabel = nullptr;
    MSSprite* downloadPanel = nullptr;
    MSSprite* downloadBar = nullptr;
    engine::ProgressTimer* downloadProgress = nullptr;
    engine::Label* downloadTitleLabel = nullptr;
    engine::Label* downloadPercentLabel = nullptr;
    MSSprite* downloadButton = nullptr;
    MSSprite* candyButton = nullptr;
    MSSprite* candyTimerBack = nullptr;
    engine::Label* candyTimerLabel = nullptr;
    engine::Label* candyCountLabel = nullptr;
    MSSprite* happinessButton = nullptr;
    MSSprite* dailyTaskButton = nullptr;
    MSSprite* spinButton = nullptr;
    MSSprite* spinTimerBack = nullptr;
    engine::Label* spinLabel = nullptr;
    MSSprite* offerButton = nullptr;
    MSSprite* offerTimerBack = nullptr;
    engine::Label* offerTimerLabel = nullptr;
    MSSprite* shopButton = nullptr;
    MSSprite* watchAdButton = nullptr;
    MSSprite* languageButton = nullptr;
    MSSprite* settingButton = nullptr;
    MSSprite* worldButton = nullptr;
    MSSprite* playBackButton = nullptr;
    MSSprite* totalKeyPanel = nullptr;
    engine::Label* totalKeyLabel = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::Vec2 touchPoint;
    std::vector<MSSprite*> miniGameParts;
    engine::Label* miniGameTimeLabel = nullptr;
    bool isMiniGameActive = false;
    std::vector<MSSprite*> counterBars;
    std::vector<MSSprite*> counterIcons;
    std::vector<MSSprite*> counterPlusSigns;
    bool hintChosen = false;
    MSSprite* teamButton = nullptr;
    MSSprite* avatarButton = nullptr;
    MSSprite* avatarPicture = nullptr;
    MSSprite* teamBadge = nullptr;
    MSSprite* mailButton = nullptr;
    MSSprite* mailBadge = nullptr;
    engine::ClippingNode* avatarClip = nullptr;
    bool isTeamEligible = false;
    bool shopPicturesIn = false;  // the shop's loose pictures are loaded
    engine::Layer* buttonLayer = nullptr;
    MSSprite* dailyTaskBadge = nullptr;
    Walkthrough* hintLayer = nullptr;
    int hintStep = 0;
    // Seconds the current tour step has waited with its popup gone.
    float tourOrphanSeconds = 0;
};
