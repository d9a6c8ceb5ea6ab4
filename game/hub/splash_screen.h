#pragma once

#include "core/ms_sprite.h"
#include "engine/ref.h"
#include "engine/scene.h"

// The first scene of every run: one picture for 1.5 s, then the default
// configuration, and 0.5 s later the title screen.
class SplashScreen : public engine::Layer {
public:
    static constexpr float kConfigurationDelay = 1.5f;
    static constexpr float kTitleDelay = 0.5f;

    ENGINE_CREATE_FUNC(SplashScreen);
    static engine::Scene* createScene();
    bool init() override;
    void RunMyScene(float);

private:
    MSSprite* splashSprite = nullptr;
};
