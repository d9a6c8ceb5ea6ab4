#pragma once

#include <string>

#include "engine/application.h"

// The game's own name, as the window and the README give it.
constexpr const char* kGameName = "Lantern Vale Supper House";

// The game's application object: fits the screen, loads the volumes and runs
// the splash scene; stamps the background time and tells the screens about a
// long absence.
class GameApp : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Two host requests the application object offers after the engine's own
    // handlers; no screen calls them.
    virtual void ShowFullScreenAd();                    // the activity's interstitial
    virtual void PurchaseInApp(const std::string& id);  // the host's store, by product id
};

// A return after more than this many whole seconds counts as coming back
// from the background (the level in progress then pauses).
constexpr int kBackgroundPauseSeconds = 3;

// The native start entry the phone's glue calls when the library is loaded
// (javaEnv is the host's JNI environment, unused here). Creates the one
// GameApp; an earlier one is destroyed.
void GameAppNativeStart(void* javaEnv);
// The GameApp made by the start entry, or null.
GameApp* GameAppNativeInstance();
