#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scene.h"

// Where Play on the title screen leads.
struct TitleRoute {
    bool newPlayer = false;  // into level 1, tier 1 of the first truck
    int world = 1;           // otherwise this world's map
};
// A new player has the first truck's sheets, reach level 1 and no tier of
// level 1 done; everyone else goes to the newest world with an open first truck.
TitleRoute titleRoute();
int newestOpenWorld();

// Tags of what the title puts on its own layer.
constexpr int kTitleExitGameTag = 2020;
constexpr int kSyncOverlayTag = popupTag(PopupId::SyncProgress);
constexpr int kSyncOverlayZ = 100000;

// The title screen: Play, the cloud-save button, support, settings and the
// back key, over an entry animation of its decorations.
class MainScreen : public PopupBase {
public:
    static constexpr float kNewPlayerWait = 0.2f;
    static constexpr float kNewPlayerOverlaySeconds = 3.0f;
    static constexpr float kMapWait = 0.3f;
    static constexpr float kMapOverlaySeconds = 4.0f;
    // The cloud-save label's opacity says which look the button shows.
    static constexpr uint8_t kSignedOutLook = 255;
    static constexpr uint8_t kSignedInLook = 254;

    ENGINE_CREATE_FUNC(MainScreen);
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);
    void checkIsLogin();
    void EnabledKeyBack();
    void DisableKeyBack();

    engine::Layer* getContentLayer() const { return contentLayer; }
    MSSprite* getPlayButton() const { return playButton; }
    MSSprite* getCloudButton() const { return cloudButton; }
    MSSprite* getSupportButton() const { return supportButton; }
    MSSprite* getSettingButton() const { return settingButton; }
    engine::Label* getCloudLabel() const { return cloudLabel; }
    engine::Label* getAccountLabel() const { return accountLabel; }

private:
    void addDecorations();
    void addTitle();
    void addButtons();
    void addCornerButtons();  // the version, support and settings
    void playTapped();
    void startNewPlayerRoute();
    void startMapRoute(int world);
    // A wait then the step, run on the content layer (which blocks taps meanwhile).
    void later(float wait, std::function<void()> step, float after = 0);

    engine::Layer* contentLayer = nullptr;
    MSSprite* playButton = nullptr;
    MSSprite* cloudButton = nullptr;
    MSSprite* signInIcon = nullptr;
    engine::Label* cloudLabel = nullptr;
    engine::Label* accountLabel = nullptr;
    MSSprite* supportButton = nullptr;
    MSSprite* settingButton = nullptr;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener;
};
