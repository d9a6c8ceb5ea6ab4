#pragma once

#include <string>
#include <vector>

#include "core/popup_base.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/ref.h"
#include "engine/scene.h"

// Whether an overlay on the way back from a level may ask for an
// interstitial: ten levels completed, online, ads not bought and no
// membership running.
bool interstitialAllowed();

// The full-screen overlay a screen puts over itself while the next scene is
// prepared: ring, truck picture, a 2 s progress bar and a tip (a tap shows
// another). On the way back from a level it paces the interstitials and, when
// one shows, replaces the scene with the world map itself.
class LoadingScreen : public PopupBase {
public:
    static constexpr int kInterstitialFromLevels = 10;
    static constexpr int kPreloadFromLevels = 9;

    ENGINE_CREATE_FUNC(LoadingScreen);
    static engine::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    // Empty on the interstitial path.
    const std::vector<std::string>& getTips() const { return tips; }
    engine::Label* getTipLabel() const { return tipLabel; }
    engine::ProgressTimer* getProgress() const { return progress; }

private:
    // True when an interstitial is showing and the overlay stays empty.
    bool decideInterstitial();
    void build();
    std::string adviceText(const std::string& tip) const;

    engine::Layer* contentLayer = nullptr;
    engine::Node* background = nullptr;
    engine::Node* progressBack = nullptr;
    engine::ProgressTimer* progress = nullptr;
    engine::Label* tipLabel = nullptr;
    std::vector<std::string> tips;
};
