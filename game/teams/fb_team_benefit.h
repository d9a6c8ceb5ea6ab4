#pragma once

#include "core/popup_base.h"

class MSSprite;

// "Benefits of Team": what a team brings, with a close button.
class FB_TeamBenefit : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FB_TeamBenefit);
    static engine::Scene* createScene() { return createPopupScene<FB_TeamBenefit>(); }
    bool init() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
};
