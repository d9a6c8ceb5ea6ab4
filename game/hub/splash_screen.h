#pragma once

#include "core/ms_sprite.h"
#include "engine/ref.h"
#include "engine/scene.h"

// The first scene of every run: one picture for 1.5 s, then the default
// configuration, and 0.5 s later the title screen. The configuration's files
// are parsed off the game thread meanwhile; should the worker still be at
// them at 1.5 s (a device gives it the time; a headless run's frames take
// far less), the configuration waits for it rather than parse them in its
// frame. The older flow's migration
// runs between the two, a truck a frame (a save with every truck played
// is too much for one frame), and the title waits for it to end; then the
// title is built a part a frame under the splash and shown once built and due. While the stored
// progress cannot be read, the splash says so and tries again every second instead: a first start
// on defaults would be taken for the player's progress.
class SplashScreen : public engine::Layer {
public:
    static constexpr float kConfigurationDelay = 1.5f;
    static constexpr float kTitleDelay = 0.5f;
    static constexpr float kUnreadRetrySeconds = 1.0f;
    static constexpr int kMigrationStepsPerFrame = 1;
    static constexpr const char* kClassName = "SplashScreen";

    ENGINE_CREATE_FUNC(SplashScreen);
    static engine::Scene* createScene();
    bool init() override;
    void RunMyScene(float);
    void RetryUnreadProgress(float);

private:
    void WaitForConfigurationFiles(float);
    void Configure();
    void MigrateSomeTrucks(float);
    void ShowTitleWhenReady();

    MSSprite* splashSprite = nullptr;
    engine::RefPtr<engine::Scene> title;
    bool migrated = false;
    bool titleBuilt = false;
    bool titleDue = false;
    bool titleShown = false;
};
